#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_modes.h"
#include "game/shell/global_script.h"
#include "game/shell/loading_screen.h"
#include "tests/support/driver/battle_harness.h"
#include "tests/support/driver/journey.h"

using namespace qm;
using namespace qm::game;

namespace {

// A new player: launch, the start screen, the chooser, a whole battle, the menu again.
class Journey : public ::testing::TestWithParam<int>, public qm::test::Journey {};

}  // namespace

TEST_P(Journey, FromTheStartScreenThroughAWholeBattleBackToTheMenuWithTheWin) {
    const MenuMode& mode = *mode_by_code(GetParam());
    d.boot();
    auto* gs = d.get<GlobalScript>("GlobalScript");
    ASSERT_NE(gs, nullptr);
    gs->change_scene.connect([this](int id) { requests.push_back(id); });

    // The start screen comes first on every launch: English, the intro, the warning, each with "confirm".
    for (int i = 0; i < 120 && (!scene() || dynamic_cast<loading_screen*>(scene())); ++i) d.step();
    ASSERT_NE(scene(), nullptr);
    ASSERT_EQ(requests, (std::vector<int>{7})) << "the start screen, not the menu";
    for (int i = 0; i < 3; ++i) {
        d.step(5);
        tap("confirm");
    }
    main_menu* menu = wait_for<main_menu>(300);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(gs->disclaimed);
    for (int i = 0; i < 300 && !menu->can_interact; ++i) d.step();
    ASSERT_TRUE(menu->can_interact);

    // A fresh folder: nothing beaten yet.
    const auto row = static_cast<std::size_t>(&mode - menu_modes().data());
    EXPECT_EQ(menu->best_times[row], "0:00");
    tap("confirm");
    for (int i = 0; i < mode.page; ++i) tap("right");
    for (int i = 0; i < mode.row; ++i) tap("down");
    EXPECT_NE(menu->b_info->text.find("Not beaten"), std::string::npos);
    tap("confirm");

    auto* battle = wait_for<in_battle>(400);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(gs->difficulty, mode.code);
    auto* soul = battle->get<player>("battle/BackBufferCopy/Player");
    ASSERT_NE(soul, nullptr);
    soul->hits = &test::no_hits();
    const std::uint64_t began = d.frame();
    ASSERT_NE(battle->bgm(), nullptr);
    EXPECT_TRUE(battle->bgm()->is_playing()) << "the song is the battle's clock";

    // The whole song, the fade and the way back.
    menu = wait_for<main_menu>(60 * 215);
    ASSERT_NE(menu, nullptr) << "back in the menu after the song";
    EXPECT_GE(d.frame() - began, 205u * 60u) << "the song played to its end";
    EXPECT_EQ(requests, (std::vector<int>{7, 0, 1, 0}));
    EXPECT_FALSE(gs->isdead);

    // The menu shows the win: best time, star badge, status and the counter.
    for (int i = 0; i < 300 && !menu->can_interact; ++i) d.step();
    ASSERT_TRUE(menu->can_interact);
    EXPECT_EQ(menu->best_times[row], "3:25");
    tap("confirm");
    for (int i = 0; i < mode.page; ++i) tap("right");
    for (int i = 0; i < mode.row; ++i) tap("down");
    EXPECT_TRUE(menu->star_badges[row]->visible);
    EXPECT_EQ(menu->time_counter->text, "3:25");
    EXPECT_NE(menu->b_info->text.find("Beaten"), std::string::npos) << menu->b_info->text;
    EXPECT_EQ(menu->b_info->text.find("Not beaten"), std::string::npos);
    EXPECT_EQ(menu->ach_counter->text, "Wins: 1/15\nw [img]bag[/img]: 0/15");
}

// The main battle's modes whose timelines are built: practice, normal, 20 HP, mirror.
INSTANTIATE_TEST_SUITE_P(MainBattle, Journey, ::testing::Values(0, 1, 11, 14));
