#pragma once
#include "engine/core/timer.h"
#include "game/attacks/straight_bullet.h"

namespace qm::game {

// A bullet that slides along a floor line, hops once when `bounce` runs out
// and then bounces on the line (`predel`) under gravity `acc`.
class bouncy_bullet : public straight_bullet {
public:
    bouncy_bullet();

    double tim = 1.0;  // seconds until the hop; 0: no hop
    bool fall = false;
    double acc = 400;
    double predel = 148;

    Timer* bounce = nullptr;

protected:
    void ready() override;
    void process(double dt) override;
};

}  // namespace qm::game
