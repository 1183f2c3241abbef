#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/node2d.h"
#include "game/battle/battle.h"
#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"
#include "tests/support/driver/battle_harness.h"
#include "tests/support/driver/silent_song.h"

namespace qm::test {

// The main battle, headless, under a GlobalScript of its own.
class BattleTest : public ::testing::Test, public BattleHarness {
protected:

    // Opens the battle for a mode code; `before` may change the run state or
    // the settings first.
    game::in_battle* open(int difficulty, const std::function<void(game::GlobalScript&)>& before = {});
    void step(int frames = 1) { d.step(frames); }

    game::player* soul() const;
    game::battle* battle_node() const;
    AudioPlayer* bgm() const;
    Node2D* attacks_layer() const;
    // Puts the song at a position (the clock then runs on from there).
    void seek(double seconds);

    // A hit area scene in the given groups, a square of `size` at `at`.
    Node2D* add_attack(std::initializer_list<const char*> groups, Vec2 at, double size = 16);
    game::in_battle* root = nullptr;
};

// A normal battle one frame in, the soul free to move and resting in the box centre.
class FreeSoulTest : public BattleTest {
protected:
    void SetUp() override {
        open(1);
        step();
        g->canMove = true;
        soul()->position = {0, 75};
    }
};

}  // namespace qm::test
