// The WYX battle's start, respawns, deaths, records and HUD.
#include <cmath>

#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/shell/save_file.h"
#include "tests/support/driver/wyx_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::WyxBattle;

namespace {
// Reads the file again on each call, so the checks see what was written to disk and not the save
// held in memory.
savefile stored() { return load_data<savefile>(savefile::kFile); }

struct Start {
    int code;
    bool items;
    int remix;
    const char* song;
    double invulnerable;
};
// Only remix 1 selects mus_2; 5 falls back to mus_1 like 0. The invulnerable time depends on the
// code alone, and the food switch changes neither.
constexpr Start kStarts[] = {
    {12, false, 0, "mus_1", 0.03}, {12, true, 1, "mus_2", 0.03}, {13, false, 1, "mus_2", 0.02},
    {13, true, 0, "mus_1", 0.02},  {13, false, 5, "mus_1", 0.02},
};
class Starts : public WyxBattle, public ::testing::WithParamInterface<Start> {};
}  // namespace

TEST_P(Starts, LvHpFoodKarmaAndTheSongForTheMode) {
    const Start s = GetParam();
    // The callback's values are in place before the battle starts, so the start has to deal with
    // them.
    open(s.code, [&](GlobalScript& gs) {
        gs.items = s.items;
        gs.s_save.wyx_hardmode_remix = s.remix;
        gs.isdead = true;  // left over: the start clears it
        gs.krhp = 80;      // the start keeps what the menu or a retry wrote
    }, {.timeline = false});
    step();
    EXPECT_TRUE(g->kr);
    EXPECT_FALSE(g->isdead);
    EXPECT_EQ(g->player.lv, 19);
    EXPECT_EQ(g->player.hp, 99);
    EXPECT_EQ(g->player.max_hp, 99);
    EXPECT_EQ(root->respawns, 2);
    // Compares pointers: the player must hold the very stream that the preloader's table has under
    // that name.
    EXPECT_EQ(bgm()->stream(), at<ResourceTable>("res_preloader")->get<AudioStream>(s.song));
    EXPECT_TRUE(bgm()->is_playing());
    EXPECT_DOUBLE_EQ(soul()->maxcooldown, s.invulnerable);
    EXPECT_EQ(battle_node()->food, 8);
    EXPECT_EQ(battle_node()->maxfood, 8);
    EXPECT_EQ(wave(), nullptr);  // the wave comes 0.01 s later
    step();
    EXPECT_NE(at<Node>("battle/wyx_normal"), nullptr);
    EXPECT_NEAR(g->krhp, 99, 1e-9);  // lifted to HP by the death rule
}

// Code, food and remix together make each name unique, as gtest requires, for example
// code_13_nofood_remix_5. A new row that repeats all three would clash.
INSTANTIATE_TEST_SUITE_P(Wyx, Starts, ::testing::ValuesIn(kStarts), [](const auto& info) {
    return "code_" + std::to_string(info.param.code) + (info.param.items ? "_food" : "_nofood") + "_remix_" +
           std::to_string(info.param.remix);
});

TEST_F(WyxBattle, TwoKarmaDeathsRespawnWithARedFlashAndTheThirdEndsTheRun) {
    savefile s;
    // An earlier record of 20.0 s, which the final death further into the song has to replace.
    s.wyx_qmk_hm_normal_timer = 20.0;
    save_record(s, savefile::kFile);
    open(13, {}, {.timeline = false});
    step(2);
    seek(30.0);
    step();
    // Below the full 8, so that the refill at the first respawn shows.
    battle_node()->food = 3;
    auto* red = at("battle/red_screen");
    for (int life = 2; life >= 1; --life) {
        const double before = song();
        karma_death();
        EXPECT_EQ(root->respawns, life - 1);
        EXPECT_EQ(g->player.hp, 99);
        EXPECT_DOUBLE_EQ(g->krhp, 99);
        EXPECT_FALSE(g->krkill);
        EXPECT_FALSE(g->isdead);
        EXPECT_EQ(battle_node()->food, 8);
        EXPECT_TRUE(red->visible);
        EXPECT_EQ(red->modulate.r, 1);
        EXPECT_EQ(red->modulate.g, 0);
        EXPECT_GT(red->modulate.a, 0.9);  // full red, one frame into its fade
        EXPECT_NEAR(song() - before, 1 / 60.0, 1e-9);  // the song goes on without a jump
        EXPECT_TRUE(go_anims.empty());
        // The flash fades over about one second. This is 31 frames in, where a cubic ease-out
        // leaves (29/60)^3, about 0.11; a linear fade would still be near 0.48.
        step(30);
        EXPECT_GT(red->modulate.a, 0);
        EXPECT_LT(red->modulate.a, 0.2);  // cubic, easing out
    }
    // 1 + 30 + 31 = 62 frames after the second death, so the flash is over and hidden.
    step(31);
    EXPECT_FALSE(red->visible);
    EXPECT_EQ(stored().death_count, 0);

    karma_death();
    EXPECT_EQ(go_anims, std::vector<int>{0});
    EXPECT_TRUE(g->isdead);
    EXPECT_EQ(g->player.hp, 0);
    const savefile after = stored();
    EXPECT_EQ(after.death_count, 1);
    EXPECT_EQ(after.wyx_qmk_hm_deaths, (std::vector<int>{0, 1}));
    EXPECT_NEAR(after.wyx_qmk_hm_normal_timer, song(), 1e-9);
    // 95 frames after the seek to 30.0 s the song stands at about 31.58 s, so the seconds are not
    // simply cut off. The trailing space belongs to the text of a death; a win stores "2:47"
    // without it.
    EXPECT_EQ(after.wyx_qmk_hm_normal_mode_timer, "0:32 ");
    EXPECT_EQ(g->c_time_death_str, "0:32 ");
    EXPECT_EQ(battle_node()->food, 0);
    // The player stays dead with HP at 0. A second of further frames must neither send the signal
    // again nor count another death.
    step(60);
    EXPECT_EQ(go_anims.size(), 1u);
    EXPECT_EQ(stored().death_count, 1);
}

TEST_F(WyxBattle, ARespawnDuringAFadingFlashStartsItAgainFromFullRed) {
    open(12, {}, {.timeline = false});
    step(2);
    karma_death();
    step(20);
    auto* red = at("battle/red_screen");
    // 21 frames into the fade: (39/60)^3 is about 0.27.
    ASSERT_LT(red->modulate.a, 0.5);
    karma_death();
    EXPECT_GT(red->modulate.a, 0.9);
    // 59 frames into the second flash. The first fade would have ended about 20 frames earlier, so
    // if it were still running it would have hidden the screen by now.
    step(58);
    EXPECT_TRUE(red->visible);
    step(2);
    EXPECT_FALSE(red->visible);
}

TEST_F(WyxBattle, WithDebugModeAKarmaDeathHealsAndUsesNoRespawnAndNothingIsRecorded) {
    open(13, [](GlobalScript& gs) { gs.debug = true; }, {.timeline = false});
    step(2);
    // Four deaths are one more than a normal run survives to see: two respawns, then the end on
    // the third.
    for (int i = 0; i < 4; ++i) {
        karma_death();
        EXPECT_EQ(g->player.hp, 99);
        EXPECT_EQ(root->respawns, 2);
    }
    EXPECT_TRUE(go_anims.empty());
    g->battle_beaten.emit();
    EXPECT_FALSE(stored().wyx_qmk_hm_normal_mode_beaten);
    EXPECT_EQ(g->c_time_death_str, "0:00");
}

TEST_F(WyxBattle, AWinStoresTheFixedTimeWithTheFoodFlagOfTheRun) {
    for (int code : {12, 13})
        for (bool food : {false, true}) {
            open(code, [food](GlobalScript& gs) { gs.items = food; }, {.timeline = false});
            step();
            // Emitted by hand after a single frame, yet the stored time is 167.37 s, or 2:47: it
            // does not come from the song's position.
            g->battle_beaten.emit();
            const savefile after = stored();
            // The record holds pointers to members of savefile, so the same checks read the fields
            // of either mode.
            const ModeRecord& r = *mode_record(code);
            EXPECT_EQ(after.*(r.timer_text), "2:47");
            EXPECT_DOUBLE_EQ(after.*(r.timer), 167.37);
            EXPECT_EQ(after.*(r.beaten_with_food), food);
            EXPECT_TRUE(after.*(r.beaten));  // from the food-off win before
            // The old battle must be gone before the next open; the deletion is queued, so a frame
            // has to pass. The save file carries over between the rounds.
            root->queue_free();
            step();
        }
}

TEST_F(WyxBattle, TheHudFlickersFromSevenPointFourAndPlacesItsNumberByTheLiveKarmaFlag) {
    open(13, {}, {.timeline = false});
    step();
    auto* stats = hud()->get<RichTextLabel>("stats");
    // A marker. Before 7.4 s the HUD does not show it, and its absence later proves that the
    // flicker writes the global name, which the label repeats between two spaces.
    g->player.name = "nobody";
    seek(7.3);
    step(3);
    EXPECT_EQ(stats->text, " Veyra ");
    run_to(7.4);
    step(2);
    EXPECT_NE(g->player.name, "nobody");
    EXPECT_EQ(stats->text, " " + g->player.name + " ");

    auto* statshp = hud()->get<Node2D>("statshp");
    auto* kr = hud()->get<Node2D>("kr");
    EXPECT_NEAR(statshp->position.x, 104.13, 1e-9);
    EXPECT_NEAR(kr->position.x, 85.13, 1e-9);
    EXPECT_NEAR(kr->position.y, statshp->position.y + 10.5, 1e-9);
    EXPECT_TRUE(kr->visible);
    EXPECT_TRUE(hud()->get<Node2D>("hpbarkr")->visible);
    g->kr = false;  // read live, not the start-up copy
    step();
    // Without karma the number moves 33 to the left: 104.13 - 33 = 71.13.
    EXPECT_NEAR(statshp->position.x, 71.13, 1e-9);
    g->player.lv = 1;
    g->kr = true;
    step();
    // The level counts too: at level 1 the number sits 94.86 further left than at level 19.
    EXPECT_NEAR(statshp->position.x, 9.27, 1e-9);
}

TEST_F(WyxBattle, ASongThatEndsBeforeTheWinIsToldOnStderr) {
    // Capturing starts before open, because the message comes while the battle starts. A song of
    // 120 s ends before the win at 167.37 s, but the battle still runs.
    testing::internal::CaptureStderr();
    open(13, {}, {.timeline = false, .song_seconds = 120});
    step();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("mus_1"), std::string::npos) << err;
    EXPECT_NE(err.find("cannot be won"), std::string::npos) << err;
    EXPECT_TRUE(bgm()->is_playing());
}
