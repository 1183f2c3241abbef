#pragma once
#include "engine/core/timer.h"
#include "game/attacks/bone_layout.h"

namespace qm::game {

// The scalable bone with a velocity vector, an acceleration and a lifetime
// timer `lt` that the creator starts.
class bone_scaling_wyx : public bone_layout {
public:
    bone_scaling_wyx() : bone_scaling_wyx("bone_scaling_wyx") {}

    Vec2 speed;
    Vec2 acc;
    double sp_1 = 0;  // the timeline's own per-bone note
    Timer* lt = nullptr;

protected:
    explicit bone_scaling_wyx(std::string name);
    void process(double dt) override;
};

}  // namespace qm::game
