// The Ostreva battle as a player reaches it: the mode chooser's Ostreva
// page, the whole battle to its win and the next scene; and a death through
// the game-over menu back into the battle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/battle/battle.h"
#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_modes.h"
#include "game/screens/congratulations_screen/congratulations_screen.h"
#include "game/screens/game_over_menu/game_over_menu.h"
#include "game/shell/global_script.h"
#include "game/variants/ostreva/ovs_normal.h"
#include "tests/support/driver/battle_harness.h"
#include "tests/support/driver/journey.h"

using namespace qm;
using namespace qm::game;

namespace {

class OstrevaJourney : public ::testing::TestWithParam<int>, public test::Journey {};

ovs_normal* wave_of(in_battle& b) {
    for (const auto& c : b.battle_node()->children())
        if (auto* w = dynamic_cast<ovs_normal*>(c.get())) return w;
    return nullptr;
}

}  // namespace

TEST_P(OstrevaJourney, FromTheChooserThroughTheWholeBattleToItsNextScene) {
    const int code = GetParam();
    in_battle* battle = battle_from_chooser(code);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(gs->difficulty, code);
    EXPECT_EQ(gs->player.max_hp, mode_by_code(code)->hp);
    battle->get<player>("battle/BackBufferCopy/Player")->hits = &test::no_hits();
    ASSERT_NE(wave_of(*battle), nullptr);
    ASSERT_TRUE(battle->bgm()->is_playing()) << "the battle's own song";
    EXPECT_NEAR(battle->bgm()->get_length(), 90.0, 1e-6) << "past the black screen at 89.2 s";
    requests.clear();

    if (code == 6) {
        ASSERT_NE(wait_for<congratulations_screen>(60 * 95), nullptr) << "an honest hard win";
        EXPECT_EQ(requests, (std::vector<int>{10}));
        return;
    }
    main_menu* menu = wait_for<main_menu>(60 * 95);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(requests, (std::vector<int>{0}));
    for (int i = 0; i < 300 && !menu->can_interact; ++i) d.step();
    const auto row = static_cast<std::size_t>(mode_by_code(code) - menu_modes().data());
    EXPECT_EQ(menu->best_times[row], "1:30");
}

INSTANTIATE_TEST_SUITE_P(OstrevaModes, OstrevaJourney, ::testing::Values(4, 5, 6),
                         [](const auto& info) { return "code_" + std::to_string(info.param); });

TEST_F(OstrevaJourney, ADeathLeadsThroughTheGameOverMenuBackIntoTheBattle) {
    in_battle* battle = battle_from_chooser(5);
    ASSERT_NE(battle, nullptr);
    // The boomerang bones cross the middle of the box, where the soul waits.
    ASSERT_NE(wait_for<game_over_menu>(60 * 30), nullptr) << "the soul dies in normal mode by 30 s";
    EXPECT_EQ(requests.back(), 3);
    EXPECT_NE(gs->c_time_death_str, "0:00");
    for (int i = 0; i < 240; ++i) d.step();
    tap("confirm");  // "Try again" has the focus
    in_battle* again = wait_for<in_battle>(400);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(requests.back(), 2);
    EXPECT_EQ(gs->difficulty, 5);
    EXPECT_EQ(gs->player.hp, 8);
    EXPECT_FALSE(gs->isdead);
    EXPECT_NE(wave_of(*again), nullptr);
}

// The laser's level-up lasts for the run it happened in: the game-over
// animation keeps the raised max HP in the run state until its retry, and
// the battle asked for again starts with the mode's own LV and HP.
TEST(OstrevaRetry, ARetryAfterTheLevelUpStartsAgainWithTheModesHp) {
    struct Case {
        int code, raised_max, lv, hp;
    } cases[] = {{4, 48, 1, 20}, {5, 16, -2, 8}, {6, 1, -4, 1}};
    for (const Case& c : cases) {
        test::Journey j;
        in_battle* battle = j.battle_from_chooser(c.code);
        ASSERT_NE(battle, nullptr);
        battle->get<player>("battle/BackBufferCopy/Player")->hits = &test::no_hits();
        while (battle->bgm()->get_playback_position() < 33.0) j.d.step();
        ASSERT_EQ(j.gs->player.max_hp, c.raised_max) << c.code;
        j.gs->player.hp = 0;
        j.d.step();
        ASSERT_TRUE(j.gs->isdead);
        j.requests.clear();
        j.tap("confirm");
        j.tap("confirm");
        ASSERT_EQ(j.requests, (std::vector<int>{2})) << c.code;
        EXPECT_EQ(j.gs->player.max_hp, c.raised_max) << "the animation restores the max HP of the death";
        EXPECT_EQ(j.gs->player.hp, c.raised_max);
        in_battle* again = j.wait_for<in_battle>(400);
        ASSERT_NE(again, nullptr);
        j.d.step(2);
        EXPECT_EQ(j.gs->player.lv, c.lv) << c.code;
        EXPECT_EQ(j.gs->player.hp, c.hp) << c.code;
        EXPECT_EQ(j.gs->player.max_hp, c.hp) << c.code;
        EXPECT_EQ(dynamic_cast<RichTextLabel*>(again->get_node("battle/UI/statshp"))->text,
                  " " + std::to_string(c.hp) + " / " + std::to_string(c.hp));
    }
}
