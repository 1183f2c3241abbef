#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/node2d.h"
#include "game/battle/figure.h"
#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"
#include "game/waves/main_wave.h"
#include "tests/support/driver/battle_harness.h"
#include "tests/support/driver/silent_song.h"

namespace qm::test {

// The main battle with the real waves, headless in lockstep. The soul ignores
// every hit (its hit table requires a group no attack has), so a run reaches
// the song's end without marking it as cheated.
class BattleRun : public BattleHarness {
public:

    game::in_battle* open(int difficulty, const std::function<void(game::GlobalScript&)>& before = {});
    void step(int frames = 1) { d.step(frames); }
    // Steps until the song has passed `seconds` (or the wave is gone and the song ended).
    void run_to(double seconds);
    double song() const;

    game::main_wave* wave() const;
    game::player* soul() const;
    Node2D* AL() const;
    Node2D* nib() const;
    game::figure* fig(const char* name) const;
    Node2D* battle_child(const char* path) const;
    // How many the wave has made of a resource so far.
    int made(const std::string& name) const;

    // The song run_to follows: the battle's, or a test's own.
    AudioPlayer* song_player = nullptr;
    game::in_battle* root = nullptr;
};

class WaveTest : public ::testing::Test, public BattleRun {};

}  // namespace qm::test
