#pragma once
#include "engine/core/timer.h"
#include "engine/render/nodes/nine_patch_rect.h"

namespace qm {
class CollisionShape2D;
class StaticBody2D;
class VisibleOnScreenNotifier2D;
}

namespace qm::game {

// The WYX battle's resizable one-way platform: a panel whose position is its
// top-left corner and whose top edge is the surface. Mode 0 carries at half
// its speed, 1 does not, any other mode leaves the carrying to its creator.
class platform_b : public NinePatchRect {
public:
    platform_b();

    Vec2 speed;
    Node2D* player = nullptr;
    int mode = 0;

    StaticBody2D* slide = nullptr;
    CollisionShape2D* collision = nullptr;
    VisibleOnScreenNotifier2D* vosn = nullptr;
    Timer* lt = nullptr;

    // Resizes and fits the shape and notifier at once.
    void set_size(Vec2 s);

protected:
    void ready() override { fit(); }
    void process(double dt) override;

private:
    void fit();
    Vec2 fitted_{-1, -1};
};

}  // namespace qm::game
