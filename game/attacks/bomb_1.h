#pragma once
#include "engine/core/easing.h"
#include "engine/core/resource_table.h"
#include "engine/render/nodes/sprite_2d.h"

namespace qm::game {

// A bomb that flies to `c_pos` and bursts into `clones` stars ("star1" from
// `res_preloader`), each aimed from its scattered start at `target` and
// added to the layer `nib`.
class bomb_1 : public Sprite2D {
public:
    bomb_1();

    Vec2 c_pos;
    double move_timer = 0.8;
    Ease move_ease = Ease::In;
    Trans move_trans = Trans::Quad;
    double rot_speed = 90;
    int clones = 3;
    double b_offset = 50;
    Node* nib = nullptr;
    ResourceTable* res_preloader = nullptr;
    Node2D* target = nullptr;

    static constexpr double kStarSpeed = 500;

protected:
    void ready() override;
    void process(double dt) override;

private:
    void burst();
};

}  // namespace qm::game
