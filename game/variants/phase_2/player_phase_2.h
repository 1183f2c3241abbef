#pragma once
#include "game/battle/player.h"

namespace qm::game {

// The second phase's soul: the old-version soul whose mode colour goes on
// its heart sprite (`sprite`) while its own colour stays white, with a
// fourth changemode flag that stops the fall, and a plain fading glow.
class player_phase_2 : public player {
public:
    player_phase_2();

    // As player::changemode; `d` sets fall_speed to 0 after the change.
    void changemode(int a, bool b = false, bool c = false, bool d = false);

protected:
    void apply_mode(int a, bool tint) override;
    void mode_glow() override;
};

}  // namespace qm::game
