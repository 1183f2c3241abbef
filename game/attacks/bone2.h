#pragma once
#include "engine/core/node2d.h"

namespace qm::game {

// A bone flying along its facing; no battle makes it. `speed` counts tens of
// px/s, `rotat` is a spin in degrees per second.
class Bone2 : public Node2D {
public:
    Bone2();

    double speed = 10;
    double rotat = 0;

protected:
    void process(double dt) override;
};

}  // namespace qm::game
