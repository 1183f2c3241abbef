#pragma once
#include "engine/core/node2d.h"

namespace qm {
class Area2D;
class CollisionPolygon2D;
class NinePatchRect;
class Sprite2D;
}

namespace qm::game {

// A row of bones that rises from one box wall after a warning, rattles while
// raised and sinks back. Rotation 0 rises from below, 180 from above.
class bonefloor : public Node2D {
public:
    bonefloor();

    double timer = 0.5;  // the warning shows while this is above 0.5
    Vec2 size{202, 100};
    double speed = 1;
    double wait = 0.6;

    Area2D* Hitbox = nullptr;
    Sprite2D* sprite = nullptr;
    CollisionPolygon2D* shape = nullptr;
    NinePatchRect* warning = nullptr;

    static constexpr double kLowered = 110;  // the hit area's y behind the wall

protected:
    void process(double dt) override;
};

}  // namespace qm::game
