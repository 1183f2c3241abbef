#pragma once
#include "game/variants/old_version/game_over_script2.h"

namespace qm::game {

// The WYX death: the old-version soul break; a second "confirm" retries
// the WYX battle (the battle node hands it its scene id).
class game_over_script_wyx_hardmode : public game_over_script2 {
public:
    game_over_script_wyx_hardmode() : game_over_script2("game_over_script_wyx_hardmode") {}
};

// The WYX win, after the last slam: black at once whatever the settings say,
// the song playing on, the soul trembling for 1.0 s, cracking and breaking
// as in a death; no keys; the main menu at 4.5 s.
class fake_game_over_script_wyx_hardmode : public game_over_script2 {
public:
    fake_game_over_script_wyx_hardmode() : game_over_script2("fake_game_over_script_wyx_hardmode") {}

protected:
    void darken(int game_over_type) override;
    bool reads_keys() const override { return false; }
    int last_scene() const override { return 0; }
};

}  // namespace qm::game
