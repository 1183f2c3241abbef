#pragma once
#include "engine/core/node2d.h"
#include "engine/core/timer.h"

namespace qm::game {

class bone_scaling_wyx;

// Four bones on the arms of a cross closing on the centre while it spins;
// they meet after offset / speed seconds and fly on past it.
class bones_rot_wyx : public Node2D {
public:
    bones_rot_wyx();

    double offset = 500;
    double speed = 500;
    double rot_speed = 120;
    double timer = 4.0;

    bone_scaling_wyx* bone1 = nullptr;
    bone_scaling_wyx* bone2 = nullptr;
    bone_scaling_wyx* bone3 = nullptr;
    bone_scaling_wyx* bone4 = nullptr;
    Timer* lifetime = nullptr;

protected:
    void ready() override;
    void process(double dt) override;
};

}  // namespace qm::game
