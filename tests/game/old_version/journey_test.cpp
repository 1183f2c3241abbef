/*
 * Plays the game through its own screens, from the chooser through an old-version battle to the
 * scene that follows a win or a death. The win test runs the full song for each mode code and then
 * reads the save file. The death test forces a karma death, goes through the game over menu and
 * retries. Scene changes are followed in `requests`, where 0 is the main menu, 3 the game over
 * menu, 4 the battle and 10 the end of the extreme mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_modes.h"
#include "game/screens/game_over_menu/game_over_menu.h"
#include "game/shell/global_script.h"
#include "game/shell/save_file.h"
#include "tests/support/driver/battle_harness.h"
#include "tests/support/driver/journey.h"

using namespace qm;
using namespace qm::game;

namespace {
// The whole game from the main menu (the start screen's warning taken as
// accepted): the chooser's old-version page, the battle, and what follows it.
class OldJourney : public ::testing::TestWithParam<int>, public test::Journey {};
}  // namespace

TEST_P(OldJourney, FromTheChooserToTheWinAndBack) {
    const int code = GetParam();
    in_battle* battle = battle_from_chooser(code);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(gs->difficulty, code);
    EXPECT_EQ(battle->config->scene_id, 4);
    battle->get<player>("battle/BackBufferCopy/Player")->hits = &test::no_hits();
    const std::uint64_t began = d.frame();
    if (code == 10) {
        // The limit is 6900 frames, 115 s, a little more than the 110.6 s a win takes, so a win
        // that never comes ends in a failed check and not in an endless loop.
        for (int i = 0; i < 60 * 115 && requests.back() != 10; ++i) d.step();
        EXPECT_EQ(requests, (std::vector<int>{0, 4, 10}));
    } else {
        main_menu* menu = wait_for<main_menu>(60 * 115);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(requests, (std::vector<int>{0, 4, 0}));
    }
    // 107.1 s of song, 3 s of fade and half a second of black.
    EXPECT_GE(d.frame() - began, static_cast<std::uint64_t>(110 * 60));
    savefile s = load_data<savefile>(savefile::kFile);
    EXPECT_EQ(s.*(mode_record(code)->timer_text), "1:50");
    EXPECT_TRUE(s.*(mode_record(code)->beaten));
}

INSTANTIATE_TEST_SUITE_P(OldVersion, OldJourney, ::testing::Values(7, 8, 9, 10));

TEST_F(OldJourney, ADeathLeadsToTheGameOverMenuWhoseRetryComesBack) {
    in_battle* battle = battle_from_chooser(9);
    ASSERT_NE(battle, nullptr);
    d.step(60 * 3);
    gs->player.hp = 1;
    gs->krhp = 1;
    gs->krkill = true;
    // Six seconds leave room for the 4.5 s death sequence before the menu appears.
    auto* over = wait_for<game_over_menu>(60 * 6);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(requests.back(), 3);
    // The deaths are stored per mode in code order from 7, so mode 9 has index 2.
    EXPECT_EQ(load_data<savefile>(savefile::kFile).old_qmk_deaths[2], 1);
    EXPECT_EQ(gs->c_time_death_str.size(), 5u);  // "0:03 " with its blank
    d.step(60 * 3);
    tap("confirm");
    in_battle* again = wait_for<in_battle>(400);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(requests.back(), 4);
    d.step(2);
    EXPECT_EQ(gs->player.hp, 20);
    EXPECT_EQ(gs->player.lv, 1);
    EXPECT_FALSE(gs->isdead);
}
