#pragma once
#include "engine/core/node2d.h"

namespace qm {
class Area2D;
class CollisionPolygon2D;
class NinePatchRect;
class VisibleOnScreenNotifier2D;
}

namespace qm::game {

// The scene shape the scalable bones share: `Bone`, a nine-patch whose height
// is the length `siz`, with its on-screen notifier, and `Hitbox`, whose shape
// is one pixel tall so that the area's vertical scale is the length. `mode`
// anchors both: 1 centred on the position, 2 above it, anything else below.
class bone_layout : public Node2D {
public:
    int mode = 1;
    double siz = 0;
    double rspeed = 0;

    NinePatchRect* Bone = nullptr;
    Area2D* Hitbox = nullptr;
    CollisionPolygon2D* coll = nullptr;
    VisibleOnScreenNotifier2D* vosn = nullptr;

    // Sizes and places the parts for `mode` and `siz`. A length that has gone
    // negative (an easing overshoot) draws nothing and hits nothing.
    void layout();
    // For a bone that is a part of a bigger attack: leaving the screen no
    // longer frees it (its owner does).
    void keep_off_screen();

protected:
    // `free_on_exit`: the notifier's screen exit frees the bone.
    explicit bone_layout(std::string name, bool free_on_exit = true);
    void spin(double dt) {
        if (rspeed != 0) rotation_degrees += rspeed * dt;
    }
};

}  // namespace qm::game
