#pragma once
#include "game/attacks/straight_bullet.h"

namespace qm::game {

// A spinning star bullet whose colour runs through every hue each 2 s; only
// bomb_1 makes them.
class star_1 : public straight_bullet {
public:
    star_1();
    double r_speed = 90;

protected:
    void process(double dt) override;
};

}  // namespace qm::game
