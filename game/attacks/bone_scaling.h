#pragma once
#include "game/attacks/bone_layout.h"

namespace qm::game {

// A bone of settable length moving at a set velocity, optionally speeding
// up or slowing down sideways (`uskorenie` 1 or 2 by `speedup` px/s per second).
class BoneScaling : public bone_layout {
public:
    BoneScaling() : bone_layout("BoneScaling") {}

    double xspeed = 0, yspeed = 0;
    int uskorenie = 0;
    double speedup = 100;

protected:
    void process(double dt) override;
};

}  // namespace qm::game
