#pragma once
#include <memory>

#include "engine/core/node2d.h"
#include "engine/core/tween.h"

namespace qm::game {

// Six bone arms, 60 degrees apart, sweeping 180 degrees backwards in 0.66 s;
// then the sweep frees itself.
class wyx_atk_pack : public Node2D {
public:
    wyx_atk_pack();

    double rot = 270.0;
    std::shared_ptr<Tween> tw;
    Node2D* holder = nullptr;

    static constexpr double kSweepTime = 0.66;
    static constexpr double kArmOffsets[6] = {0, 180, 60, 120, 240, 300};

protected:
    void ready() override;
    void process(double dt) override;
};

}  // namespace qm::game
