#pragma once
#include "engine/core/node2d.h"

namespace qm {
class Area2D;
class CollisionPolygon2D;
class NinePatchRect;
}

namespace qm::game {

// A knife of settable length standing on its position and reaching up its
// local -y axis; its shape is authored for 50 px and scaled to `size`.
class knife_scaling : public Node2D {
public:
    knife_scaling();

    double size = 50;

    NinePatchRect* sprite = nullptr;
    Area2D* Hitbox = nullptr;
    CollisionPolygon2D* collision = nullptr;

    static constexpr double kAuthored = 50;

protected:
    void process(double dt) override;
};

}  // namespace qm::game
