/*
 * Checks what a run leaves in the save file: the death count, the best time and the beaten flags.
 * Each test opens a battle, ends it by a karma kill, a win or the end of the song, and reads the
 * file back through the fixture. The file is shared with the running battle, so a known record is
 * stored before open, and the file is deleted later where a test must show that nothing more is
 * written.
 */
#include "tests/game/battle/battle_fixture.h"

#include <filesystem>

#include "engine/render/nodes/canvas_layer.h"
#include "game/shell/save_file.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

namespace {
class Records : public BattleTest {
protected:
    std::filesystem::path save_path() const { return d.data_dir() / savefile::kFile; }
    savefile stored() { return load_data<savefile>(savefile::kFile); }
    void store(const savefile& s) { save_record(s, savefile::kFile); }
    // A hit at 1 HP with no karma left: the karma kill.
    void lethal_hit() {
        g->player.hp = 1;
        g->krhp = 1;
        soul()->position = {0, 75};
        add_attack({"Bullet", "Knife"}, soul()->position);
        step();
    }
};
}  // namespace

TEST_F(Records, AKarmaKillEndsTheRunOnceAndWritesTheRecordOnce) {
    savefile s;
    // The record of 50 s lies below the coming death at 63.4 s, so this death must replace it.
    s.n_timer = 50.0;
    store(s);
    open(1);
    step();
    // Two frames follow, the next step and the one inside lethal_hit, so the song stands at 63.4 s
    // at the death, which reads as 1:03.
    seek(63.4 - 2 / 60.0);
    step();  // the HUD shows the clock of the frame before the death
    int before = g->deathcount;
    lethal_hit();
    EXPECT_EQ(go_anims, (std::vector<int>{0}));
    EXPECT_EQ(g->deathcount, before + 1);
    EXPECT_TRUE(g->isdead);
    EXPECT_EQ(g->player.hp, 0);
    EXPECT_DOUBLE_EQ(g->krhp, 0);
    EXPECT_FALSE(g->krkill);
    savefile after = stored();
    EXPECT_EQ(after.death_count, 1);
    EXPECT_EQ(after.qmk_deaths[1], 1);
    EXPECT_EQ(after.normal_mode_timer, "1:03 ");
    EXPECT_NEAR(after.n_timer, 63.4, 1e-6);
    EXPECT_EQ(g->c_time_death_str, "1:03 ");
    EXPECT_NEAR(g->c_time_death_fl, 63.4, 1e-6);

    // Nothing more is written for the rest of the battle.
    std::filesystem::remove(save_path());
    step(60);
    EXPECT_FALSE(std::filesystem::exists(save_path()));
    EXPECT_EQ(go_anims.size(), 1u);
}

TEST_F(Records, ADeathBelowTheRecordKeepsItButStillTellsTheTime) {
    savefile s;
    s.n_timer = 100.0;
    // 1:40 is the same 100 s as text. The death at 63.4 s must leave both forms alone.
    s.normal_mode_timer = "1:40";
    store(s);
    open(1);
    step();
    seek(63.4 - 2 / 60.0);
    step();  // the HUD shows the clock of the frame before the death
    lethal_hit();
    savefile after = stored();
    EXPECT_EQ(after.normal_mode_timer, "1:40");
    EXPECT_DOUBLE_EQ(after.n_timer, 100.0);
    EXPECT_EQ(g->c_time_death_str, "1:03 ");
}

TEST_F(Records, DebugRefillsAndWritesNothingEvenWhenSwitchedOffAgain) {
    open(1);
    step();
    std::filesystem::remove(save_path());
    g->debug = true;
    // Setting the flag and telling the listeners are separate steps here, so the signal is emitted
    // by hand after each change.
    g->debug_active.emit();
    lethal_hit();
    EXPECT_EQ(g->player.hp, 92);
    EXPECT_DOUBLE_EQ(g->krhp, 92);
    EXPECT_FALSE(g->krkill);
    EXPECT_FALSE(g->isdead);
    EXPECT_TRUE(go_anims.empty());
    EXPECT_TRUE(root->get<CanvasLayer>("debug_layer")->visible);

    g->debug = false;
    g->debug_active.emit();
    // These frames let the invulnerability from the first hit run out, so that the second hit
    // counts.
    step(3);
    lethal_hit();
    EXPECT_EQ(go_anims.size(), 1u);
    // The cheat mark outlives the debug switch: this death plays its animation, but its time stays
    // 0:00 and the win below writes no file.
    EXPECT_TRUE(root->cheat);
    EXPECT_EQ(g->c_time_death_str, "0:00");
    g->battle_beaten.emit();
    step();
    EXPECT_FALSE(std::filesystem::exists(save_path()));
}

TEST_F(Records, DebugOnAtTheStartMarksTheRun) {
    open(1, [](GlobalScript& gs) { gs.debug = true; });
    step();
    EXPECT_TRUE(root->cheat);
    EXPECT_TRUE(root->get<CanvasLayer>("debug_layer")->visible);
}

TEST_F(Records, AWinSetsTheFlagOfItsFoodChoiceAndTheFullTime) {
    // The pass with food comes first: after it the food flag alone is set, and after the pass
    // without food both flags are.
    for (bool items : {true, false}) {
        open(1, [&](GlobalScript& gs) { gs.items = items; });
        step();
        g->battle_beaten.emit();
        savefile s = stored();
        EXPECT_EQ(s.normal_mode_timer, "3:25");
        EXPECT_DOUBLE_EQ(s.n_timer, 205.3);
        EXPECT_EQ(s.normal_mode_beaten_with_food, true);
        EXPECT_EQ(s.normal_mode_beaten, !items);
        EXPECT_EQ(s.death_count, 0);
        // The old battle needs a frame to go before the next pass opens its own.
        root->queue_free();
        step();
    }
}

TEST_F(Records, TheSongsEndWinsFadesAndReturnsToTheMenu) {
    open(14);
    step();
    seek(205.0);
    int frames = 0;
    // The cap of 600 frames, 10 s, turns a missing scene request into a failure instead of an
    // endless loop.
    while (scene_requests.empty() && frames < 600) { step(); ++frames; }
    EXPECT_EQ(scene_requests, (std::vector<int>{0}));
    // 0.3 s of song, 2 s of fade, 1 s of wait.
    EXPECT_NEAR(frames / 60.0, 3.3, 0.1);
    EXPECT_TRUE(stored().mirror_mode_beaten);
    EXPECT_DOUBLE_EQ(root->get<Node2D>("battle/darkness")->modulate.a, 1.0);
}
