#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/hit_table.h"
#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_modes.h"
#include "game/screens/game_over_menu/game_over_menu.h"
#include "game/shell/global_script.h"
#include "game/shell/main_scene.h"
#include "game/shell/save_file.h"
#include "tests/support/driver/game_driver.h"

using namespace qm;
using namespace qm::game;

namespace {
const HitTable kNoHits{.required = "no attack has this group", .rows = {}};

// The whole game from the main menu (the start screen's warning taken as
// accepted): the chooser's old-version page, the battle, and what follows it.
class OldJourney : public ::testing::TestWithParam<int> {
protected:
    test::GameDriver d;
    std::vector<int> requests;
    GlobalScript* gs = nullptr;

    Node* scene() {
        auto* ms = d.get<MainScene>("MainScene");
        return ms ? ms->current_scene() : nullptr;
    }
    template <class T>
    T* wait_for(int max_frames) {
        for (int i = 0; i < max_frames; ++i) {
            if (auto* s = dynamic_cast<T*>(scene())) return s;
            d.step();
        }
        return dynamic_cast<T*>(scene());
    }
    void tap(const char* action) {
        d.press(action, d.frame() + 1);
        d.release(action, d.frame() + 2);
        d.step(2);
    }
    // From launch to the battle of `code`, chosen in the menu.
    in_battle* to_battle(int code) {
        const MenuMode& mode = *mode_by_code(code);
        d.boot();
        gs = d.get<GlobalScript>("GlobalScript");
        gs->disclaimed = true;
        gs->change_scene.connect([this](int id) { requests.push_back(id); });
        main_menu* menu = wait_for<main_menu>(300);
        if (!menu) return nullptr;
        for (int i = 0; i < 300 && !menu->can_interact; ++i) d.step();
        tap("confirm");
        for (int i = 0; i < mode.page; ++i) tap("right");
        for (int i = 0; i < mode.row; ++i) tap("down");
        tap("confirm");
        return wait_for<in_battle>(400);
    }
};
}  // namespace

TEST_P(OldJourney, FromTheChooserToTheWinAndBack) {
    const int code = GetParam();
    in_battle* battle = to_battle(code);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(gs->difficulty, code);
    EXPECT_EQ(battle->config->scene_id, 4);
    battle->get<player>("battle/BackBufferCopy/Player")->hits = &kNoHits;
    const std::uint64_t began = d.frame();
    if (code == 10) {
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
    in_battle* battle = to_battle(9);
    ASSERT_NE(battle, nullptr);
    d.step(60 * 3);
    gs->player.hp = 1;
    gs->krhp = 1;
    gs->krkill = true;
    auto* over = wait_for<game_over_menu>(60 * 6);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(requests.back(), 3);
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
