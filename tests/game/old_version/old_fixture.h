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
#include "tests/support/driver/battle_harness.h"
#include "tests/support/driver/silent_song.h"

namespace qm::test {

// The old-version battle headless, under a GlobalScript of its own. Without
// `with_timeline` the wave is the idle one, so nothing attacks.
class OldBattle : public ::testing::Test, public BattleHarness {
public:

    game::in_battle* open(int code, const std::function<void(game::GlobalScript&)>& before = {},
                          bool with_timeline = false, double song_seconds = 120);
    void step(int frames = 1) { d.step(frames); }
    void seek(double seconds) { bgm()->seek(seconds); }
    double song() const { return bgm()->get_playback_position(); }
    // Steps until the song has passed `seconds`.
    void run_to(double seconds);
    // The wave, while it lives.
    game::old_normal* wave() const;
    // Hits need a group no attack has: the soul lives through the whole song.
    void untouchable();
    // What the soul reports for a hit at 1 HP with no karma left: the root
    // ends the run in the next frame.
    void karma_kill();

    game::player* soul() const;
    game::battle* battle_node() const { return root->battle_node(); }
    AudioPlayer* bgm() const { return root->bgm(); }
    game::UI* hud() const { return root->hud(); }
    game::Box* box() const;
    Node2D* AL() const;
    Node2D* nib() const;
    game::figure* fig(const char* name) const;
    template <class T = Node2D>
    T* at(const std::string& path) const { return root->get<T>(path); }

    // A hit area scene in the given groups, a square of `size` at `at`, in AL.
    Node2D* add_attack(const std::vector<const char*>& groups, Vec2 at, double size = 16);

    game::in_battle* root = nullptr;
};

}  // namespace qm::test
