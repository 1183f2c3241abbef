#pragma once
#include <memory>

#include "engine/core/node2d.h"
#include "engine/render/canvas_item.h"

namespace qm::game::spare {

// A resizable rectangular arena that can drift, turn and run out.
class ArenaMask : public Node2D {
public:
    ArenaMask() : Node2D("ArenaMask") {}
    Vec2 asize{155, 155};
    Vec2 speed;
    double rotspeed = 0;
    Vec2 lifetime;  // x 1: the lifetime runs; y: seconds left

    void mc(bool a);

protected:
    void physics_process(double dt) override;
};

// A circular arena.
class arenakrug : public Node2D {
public:
    arenakrug() : Node2D("arenakrug") {}
    Vec2 krugsize{1, 1};

    void mc(bool a);

protected:
    void physics_process(double dt) override;
};

// A box laid out as a rectangle whose lower mask piece follows its size.
class box_3 : public RectItem {
public:
    box_3() : RectItem("box_3") {}

protected:
    void physics_process(double dt) override;
};

std::unique_ptr<ArenaMask> make_arena_mask();
std::unique_ptr<arenakrug> make_arenakrug();
std::unique_ptr<box_3> make_box_3();
// The screen-copy node `Mask`; it has no behaviour of its own.
std::unique_ptr<Node> make_mask();

}  // namespace qm::game::spare
