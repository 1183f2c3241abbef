#pragma once
#include "game/battle/in_battle.h"

namespace qm::game {

// The Ostreva battle's root. Karma is off, so a death is HP at 0 or below;
// the death is booked by the root's own handler of go_anim, connected as the
// scene is made, so it runs first among the signal's handlers: before the
// battle node starts the game-over animation and before the wave goes.
class in_battle_ostreva : public in_battle {
protected:
    void enter_tree() override;
    void die() override;
};

}  // namespace qm::game
