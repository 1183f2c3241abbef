#pragma once
#include "engine/core/node2d.h"
#include "engine/core/timer.h"

namespace qm {
class CollisionShape2D;
class StaticBody2D;
}

namespace qm::game {

// The one-way rule every platform follows: solid while the soul is above the
// surface, open while it is below, unchanged when level with it.
void one_way_test(CollisionShape2D& shape, double surface_y, double soul_y);

// A moving one-way platform; its top surface lies at the root's y. In mode 0
// it carries a soul standing on it at half its horizontal speed.
class platform : public Node2D {
public:
    platform() : platform("platform") {}

    Vec2 speed;
    int mode = 0;

    StaticBody2D* slide = nullptr;
    CollisionShape2D* shape = nullptr;

    static constexpr Vec2 kSize{40, 6};

protected:
    explicit platform(std::string name);
    void process(double dt) override;
};

// The old-version platform, with a lifetime timer `lt` (the child `Timer`).
class platform_old : public platform {
public:
    platform_old();
    Timer* lt = nullptr;
};

}  // namespace qm::game
