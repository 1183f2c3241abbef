#pragma once
#include "engine/core/timer.h"
#include "game/attacks/straight_bullet.h"

namespace qm::game {

// The old-version battle's straight bullet (px/s) with a lifetime timer
// `lt` (the child `lifetimer`) that the creator may start.
class bullet_1_old : public straight_bullet {
public:
    bullet_1_old();
    Timer* lt = nullptr;
};

}  // namespace qm::game
