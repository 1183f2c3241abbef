#pragma once
#include <memory>

#include "engine/core/node2d.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"

namespace qm {
class Area2D;
class NinePatchRect;
}

namespace qm::game {

class bone_scaling_wyx;

// A warning frame flashing for `lt` s on one side of the box, then a bone
// row that pokes out, four bones that rise, and two knives that cross; it
// frees itself 1.16 s after spawn.
class wyx_warning : public Node2D {
public:
    wyx_warning();

    double lt = 0.5;
    bool mode = true;  // the next flash colour is yellow
    int random_1 = 0;  // the bone pattern
    std::shared_ptr<Tween> tw_1, tw_2, tw_3, tw_4;

    Timer* life_timer = nullptr;
    Timer* flash = nullptr;  // the child `Timer`
    NinePatchRect* spr = nullptr;
    Area2D* bones = nullptr;
    Node2D* bones_2 = nullptr;
    bone_scaling_wyx* rising[4] = {};
    Node2D* knife_1 = nullptr;
    Node2D* knife_2 = nullptr;

    static constexpr double kFlashPeriod = 0.05;

protected:
    void ready() override;

private:
    void strike();
    Task cross_knives();
};

}  // namespace qm::game
