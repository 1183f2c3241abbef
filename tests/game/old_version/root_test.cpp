/*
 * Checks what the old-version battle's root does around the fight: the mode's stats and HUD,
 * meals, the clock, the records written on death and win, debug mode, language and subtitles. The
 * tests change the GlobalScript `g` or the save before or after open(), step a few frames and read
 * the HUD nodes or the save file back. Since the root works frame by frame, a change to `g` is
 * seen only after a step.
 */
#include <cmath>
#include <filesystem>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/battle/subtitles_for_song.h"
#include "game/shell/save_file.h"
#include "tests/game/old_version/old_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::OldBattle;

namespace {
// Reads the file anew on each call, so the checks see what was written and not a copy held in
// memory.
savefile stored() { return load_data<savefile>(savefile::kFile); }

struct ModeRow {
    int code, lv, hp, food;
    bool extreme;
};
// Each row holds the mode code, LV, HP, meals and whether the extreme HUD is used. Code 10 has a
// negative LV, which the bar width has to cope with.
constexpr ModeRow kModes[] = {
    {7, 19, 120, 1, false},
    {8, 18, 92, 2, false},
    {9, 1, 20, 3, false},
    {10, -4, 1, 99, true},
};

class Modes : public OldBattle, public ::testing::WithParamInterface<ModeRow> {};
}  // namespace

TEST_P(Modes, LvHpFoodAndTheHudForTheMode) {
    const ModeRow m = GetParam();
    // A karma value left above HP is not reset by the start.
    open(m.code, [&](GlobalScript& gs) {
        gs.items = true;
        gs.krhp = m.hp + 50;
    });
    step(2);
    EXPECT_TRUE(g->kr);
    EXPECT_EQ(g->player.lv, m.lv);
    EXPECT_EQ(g->player.hp, m.hp);
    EXPECT_EQ(g->player.max_hp, m.hp);
    // Two frames of drain have taken a little off the 50 extra points, so the check asks for more
    // than 49 and not for the exact start value.
    EXPECT_GT(g->krhp, m.hp + 49);
    EXPECT_EQ(battle_node()->food, m.food);
    EXPECT_EQ(g->player.name, "Veyra");
    auto* statshp = hud()->get<Node2D>("statshp");
    // LV 19 gives 20 + 100.13 = 120.13. LV -4 gives 20 - 21.08, below zero, and the width stops at
    // 0.
    double bar = std::max(0.0, 20 + 5.27 * m.lv);
    EXPECT_NEAR(hud()->get<ColorRect>("hpbarmax")->size.x, bar, 1e-9);
    if (m.extreme) {
        // The karma bar is shown again every frame, at no width (the LV is below -3).
        for (const char* c : {"hp", "kr", "hpbar", "hpbarmax"}) EXPECT_FALSE(hud()->get<Node2D>(c)->visible) << c;
        EXPECT_DOUBLE_EQ(hud()->get<ColorRect>("hpbarkr")->size.x, 0);
        EXPECT_DOUBLE_EQ(hud()->get<Node2D>("stats")->position.x, -140);
        EXPECT_EQ(statshp->position, Vec2(-36, 161));
        EXPECT_DOUBLE_EQ(hud()->get<Node2D>("totaltimer")->position.x, 62);
    } else {
        // The number moves right with the bar: at LV 1 it stands at 9.27, and the node 19 to its
        // left at -9.73.
        EXPECT_NEAR(statshp->position.x, 4 + 5.27 * m.lv, 1e-9);
        Vec2 kr = hud()->get<Node2D>("kr")->position;
        EXPECT_NEAR(kr.x, statshp->position.x - 19, 1e-9);
        EXPECT_NEAR(kr.y, statshp->position.y + 10.5, 1e-9);
        EXPECT_TRUE(hud()->get<Node2D>("hp")->visible);
    }
}

INSTANTIATE_TEST_SUITE_P(OldVersion, Modes, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return "code_" + std::to_string(info.param.code); });

TEST_F(OldBattle, HpBarsAndTheKarmaNumber) {
    open(7);
    step();
    g->player.hp = 60;
    g->krhp = 70.6;
    step();
    EXPECT_NEAR(hud()->get<ColorRect>("hpbarmax")->size.x, 120.13, 1e-9);
    // The bar is the full width times HP over max HP: 120.13 * 60 / 120 = 60.065.
    EXPECT_NEAR(hud()->get<ColorRect>("hpbar")->size.x, 60.065, 1e-9);
    auto* number = hud()->get<RichTextLabel>("statshp");
    // The number shows the karma value, not HP, with its fraction dropped: 70.6 reads as 70. It is
    // magenta while karma is above HP and white once the two are equal.
    EXPECT_EQ(number->text, " 70 / 120");
    EXPECT_EQ(number->modulate, Color(1, 0, 1));
    // The drain aims at HP - 1 and the root lifts it back to HP.
    step(60 * 20);
    EXPECT_DOUBLE_EQ(g->krhp, 60);
    EXPECT_EQ(number->text, " 60 / 120");
    EXPECT_EQ(number->modulate, Color::white());
}

TEST_F(OldBattle, TheNameKeepsItsTextUntilThirteenPointFourThenFlickers) {
    open(8);
    step();
    auto* stats = hud()->get<RichTextLabel>("stats");
    g->player.name = "nobody";
    seek(13.3);
    // Five frames bring the song to about 13.38 s, just short of the change, so neither the label
    // nor the name in `g` has been touched yet.
    step(5);
    EXPECT_EQ(stats->text, " Veyra ");
    EXPECT_EQ(g->player.name, "nobody");
    run_to(13.4);
    step(2);
    EXPECT_NE(g->player.name, "nobody");
    EXPECT_EQ(stats->text, " " + g->player.name + " ");
    EXPECT_EQ(hud()->get<RichTextLabel>("totaltimer")->text, "0:13 ");
}

TEST_F(OldBattle, MealsAfterSixPointFourSecondsAlsoDuringTheDeath) {
    open(8, [](GlobalScript& gs) { gs.items = true; });
    step(2);
    g->player.hp = 40;
    // A tap at 6.3 s does nothing and uses up no meal; the same tap at 6.5 s fills HP to its
    // maximum and takes one.
    seek(6.3);
    tap("menu");
    EXPECT_EQ(g->player.hp, 40);
    EXPECT_EQ(battle_node()->food, 2);
    seek(6.5);
    tap("menu");
    EXPECT_EQ(g->player.hp, 92);
    EXPECT_EQ(battle_node()->food, 1);
    EXPECT_EQ(at<RichTextLabel>("battle/items/food")->text, "Food: 1");
    // The karma value is left to the root, which lifts it to HP.
    karma_kill();
    step(2);
    ASSERT_TRUE(g->isdead);
    step(3);
    tap("menu");
    EXPECT_EQ(g->player.hp, 92);
    EXPECT_EQ(battle_node()->food, 0);
}

TEST_F(OldBattle, FoodOffNeverHealsNorWritesTheLabel) {
    open(8);
    step(2);
    std::string before = at<RichTextLabel>("battle/items/food")->text;
    g->player.hp = 40;
    // At 20 s meals are long allowed, so only `items` being off can keep HP at 40.
    seek(20);
    tap("menu");
    EXPECT_EQ(g->player.hp, 40);
    EXPECT_EQ(at<RichTextLabel>("battle/items/food")->text, before);
}

// The clock's text is the one on screen at the death: the HUD last wrote it a
// frame before, so a death in the frame the clock turns keeps the old second.
TEST_F(OldBattle, ADeathAboveTheRecordTakesTheShownClockTextAndCountsOnce) {
    struct Case {
        double at;
        const char* text;
    };
    for (Case c : {Case{75.4, "1:15 "}, Case{75.5, "1:15 "}}) {
        SCOPED_TRACE(c.at);
        savefile s;
        // The stored 60 s is below both death times, so each case sets a new record.
        s.old_qmk_n_timer = 60.0;
        save_record(s, savefile::kFile);
        go_anims.clear();
        open(8);
        step();
        // Two frames short, one step, the kill and one more step put the death exactly at c.at. In
        // the second case that is 75.5 s, where the clock would turn to 1:16, while the HUD last
        // wrote at about 75.48 s.
        seek(c.at - 2 / 60.0);
        step();
        karma_kill();
        step();
        savefile after = stored();
        EXPECT_EQ(after.old_qmk_normal_mode_timer, c.text);
        EXPECT_NEAR(after.old_qmk_n_timer, c.at, 1e-6);
        // One slot per mode in code order from 7; mode 8 is the second.
        EXPECT_EQ(after.old_qmk_deaths, (std::vector<int>{0, 1, 0, 0}));
        EXPECT_EQ(after.death_count, 1);
        EXPECT_EQ(g->c_time_death_str, c.text);
        EXPECT_NEAR(g->c_time_death_fl, c.at, 1e-6);
        step(30);
        EXPECT_EQ(go_anims, std::vector<int>{0});
        EXPECT_EQ(stored().death_count, 1);
        root->queue_free();
        step();
        // `g` outlives the scene, so the death has to be cleared from it before the next case
        // opens a battle.
        g->reset_run_state();
    }
}

TEST_F(OldBattle, ADeathBelowTheRecordKeepsItAndPassesTheClock) {
    savefile s;
    // 100 s is above the coming 30.2 s, so the time and its text must both stay, while the death
    // is still counted and the clock text handed on.
    s.old_qmk_h_timer = 100.0;
    s.old_qmk_hard_mode_timer = "1:40";
    save_record(s, savefile::kFile);
    open(9);
    step();
    seek(30.2);
    step();
    karma_kill();
    step();
    savefile after = stored();
    EXPECT_EQ(after.old_qmk_hard_mode_timer, "1:40");
    EXPECT_DOUBLE_EQ(after.old_qmk_h_timer, 100.0);
    EXPECT_EQ(after.old_qmk_deaths[2], 1);
    EXPECT_EQ(g->c_time_death_str, "0:30 ");
}

TEST_F(OldBattle, AWinStoresTheFixedTimeAndOneFlag) {
    savefile s;
    // 200 is longer than a win's fixed 110.3, which shows that a win writes its time even over a
    // higher one.
    s.old_qmk_ex_timer = 200;
    save_record(s, savefile::kFile);
    // The win without food comes first and sets only the plain flag. The win with food then adds
    // its own, and the plain flag is kept from the saved file.
    for (bool food : {false, true}) {
        open(10, [food](GlobalScript& gs) { gs.items = food; });
        step();
        g->battle_beaten.emit();
        savefile after = stored();
        EXPECT_EQ(after.old_qmk_extreme_mode_timer, "1:50");
        EXPECT_DOUBLE_EQ(after.old_qmk_ex_timer, 110.3);
        EXPECT_EQ(after.old_qmk_extreme_mode_beaten_with_food, food);
        EXPECT_TRUE(after.old_qmk_extreme_mode_beaten);  // from the first win
        root->queue_free();
        step();
    }
}

TEST_F(OldBattle, DebugOnAndOffAgainRecordsNothingAndTheSoulCannotDie) {
    open(8);
    step();
    // Removing the file first lets the last checks tell by its mere existence whether anything was
    // written.
    std::filesystem::remove(d.data_dir() / savefile::kFile);
    g->debug = true;
    g->debug_active.emit();
    g->debug = false;
    g->debug_active.emit();
    EXPECT_TRUE(at<CanvasLayer>("debug_layer")->visible);
    EXPECT_EQ(g->c_time_death_str, "0:00");
    // The kill fails only while debug is on at that moment. Having been on earlier does not
    // protect the soul, but it does keep the later death and win out of the save.
    g->debug = true;
    karma_kill();
    step();
    EXPECT_FALSE(g->isdead);
    EXPECT_EQ(g->player.hp, 92);
    g->debug = false;
    karma_kill();
    step();
    EXPECT_TRUE(g->isdead);
    g->battle_beaten.emit();
    EXPECT_FALSE(std::filesystem::exists(d.data_dir() / savefile::kFile));
    EXPECT_EQ(g->c_time_death_str, "0:00");
}

TEST_F(OldBattle, RussianSwitchesTheHudButNotTheSong) {
    open(7, [](GlobalScript& gs) {
        gs.s_save.language = 1;
        gs.s_save.qmk_remix = 4;
        // Without `items` the food label is never written, so its Russian text could not be
        // checked.
        gs.items = true;
    });
    step(2);
    EXPECT_EQ(at<AnimatedSprite2D>("battle/UI/kr")->frame(), 1);
    EXPECT_EQ(at<AnimatedSprite2D>("battle/UI/Mercy/AnimatedSprite2D")->animation(), "rus");
    EXPECT_EQ(at<RichTextLabel>("debug_layer/debugged")->text, "Режим отладки был включен");
    EXPECT_EQ(at<RichTextLabel>("battle/items/food")->text, "Еда: 1");
    EXPECT_EQ(bgm()->stream(), root->get<ResourceTable>("res_preloader")->get<AudioStream>("qmk_vesk_remix_1"));
}

TEST_F(OldBattle, TheSungSongBringsItsSubtitlesLow) {
    open(8, [](GlobalScript& gs) {
        gs.s_save.qmk_remix = 3;
        gs.s_save.enable_subtitles = true;
        gs.s_save.subtitles_pos = 1;
    });
    step();
    auto* layer = root->get<subtitles_for_song>("subtitles_for_song");
    ASSERT_NE(layer, nullptr);
    EXPECT_DOUBLE_EQ(layer->offset.y, subtitles_for_song::kLowOffset);
    // The subtitles have to follow the same player that plays the song, so the pointer itself is
    // compared.
    EXPECT_EQ(layer->bgm, bgm());
    EXPECT_LT(song(), 0.1);
}
