#pragma once
#include "game/attacks/bullet1_wyx.h"

namespace qm { class ColorRect; }

namespace qm::game {

// A WYX bullet that holds still for `tim` s while its warning rectangle
// flashes red and yellow, then flies with the `speed` of that moment.
class bullet1_wyx_warning : public bullet1_wyx {
public:
    bullet1_wyx_warning();

    Vec2 speed_real;
    double tim = 0.6;

    ColorRect* warn = nullptr;
    Timer* w_timer = nullptr;

    static constexpr double kFlashPeriod = 0.05;

protected:
    void ready() override;
    void process(double dt) override;
};

}  // namespace qm::game
