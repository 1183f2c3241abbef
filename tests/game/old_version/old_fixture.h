#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/node2d.h"
#include "game/battle/battle.h"
#include "game/battle/box.h"
#include "game/battle/figure.h"
#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/battle/ui.h"
#include "game/shell/global_script.h"
#include "game/variants/old_version/old_normal.h"
#include "tests/support/driver/battle_run.h"
#include "tests/support/driver/silent_song.h"

namespace qm::test {

// The old-version battle headless, under a GlobalScript of its own. Without
// `with_timeline` the wave is the idle one, so nothing attacks.
class OldBattle : public ::testing::Test, public BattleRun<game::in_battle> {
public:
    game::in_battle* open(int code, const std::function<void(game::GlobalScript&)>& before = {},
                          bool with_timeline = false, double song_seconds = 120);
    // Steps until the song has passed `seconds`.
    void run_to(double seconds);
    // The wave, while it lives.
    game::old_normal* wave() const;
    // Hits need a group no attack has: the soul lives through the whole song.
    void untouchable();

    game::player* soul() const;
    game::battle* battle_node() const { return root->battle_node(); }
    game::UI* hud() const { return root->hud(); }
    game::figure* fig(const char* name) const;
};

}  // namespace qm::test
