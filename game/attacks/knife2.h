#pragma once
#include "engine/core/node2d.h"

namespace qm {
class Area2D;
class Sprite2D;
class VisibleOnScreenNotifier2D;
}

namespace qm::game {

// The straight flying knife. `speed` counts tens of px/s in the layer's axes,
// `aspeed` opacity per 0.1 s. Its first child is the warning sprite, its
// second the main sprite (the timelines rely on that order).
class knife2 : public Node2D {
public:
    knife2();

    Vec2 speed{0, 2};
    double lifetime = 4.0;
    double aspeed = 0;
    bool VOSN = false;  // free it when it leaves the screen
    double timer = 0;
    double ochered = 0;

    Sprite2D* warning = nullptr;
    Sprite2D* sprite = nullptr;
    Area2D* Hitbox = nullptr;
    VisibleOnScreenNotifier2D* notifier = nullptr;

protected:
    void process(double dt) override;
};

}  // namespace qm::game
