// The WYX battle reached from the main menu's chooser, played into its
// fight, and its third death into the game-over menu and a retry.
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/screens/game_over_menu/game_over_menu.h"
#include "game/shell/save_file.h"
#include "tests/support/driver/wyx_fixture.h"
#include "tests/support/driver/from_the_menu.h"

using namespace qm;
using namespace qm::game;

namespace {
class WyxJourney : public ::testing::TestWithParam<int> {
protected:
    test::GameDriver d;
    GlobalScript* gs() { return d.get<GlobalScript>("GlobalScript"); }
    // Puts the player one point from death with the karma kill flag up, then lets one frame of the
    // game carry the death out. HP and karma are set on each call because a respawn refills both
    // to 99.
    void karma_death() {
        gs()->player.hp = 1;
        gs()->krhp = 1;
        gs()->krkill = true;
        d.step();
    }
};
}  // namespace

TEST_P(WyxJourney, FromTheChooserIntoTheFightThenThreeDeathsAndARetry) {
    const int code = GetParam();
    ASSERT_TRUE(test::start_from_the_menu(d, code));
    auto* battle = test::step_until_shown<in_battle_wyx_hardmode>(d, 400);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(gs()->difficulty, code);
    EXPECT_GT(battle->bgm()->stream()->length_seconds(), 167.0);  // the real song
    auto* soul = battle->get<player_wyx_hardmode>("battle/BackBufferCopy/Player");
    // The cast expects the shape to be the hitbox's first child. With it disabled no attack
    // touches the soul, so HP is still 99 at 20 s.
    dynamic_cast<CollisionShapeNode*>(soul->hitbox()->child(0))->disabled = true;
    // Bounded at 1500 frames, so a song that stalls fails the checks below and does not hang the
    // test.
    for (int i = 0; i < 60 * 25 && battle->bgm()->get_playback_position() < 20.0; ++i) d.step();
    EXPECT_TRUE(gs()->canMove);
    EXPECT_EQ(gs()->player.hp, 99);
    auto* wave = battle->get<wyx_normal>("battle/wyx_normal");
    ASSERT_NE(wave, nullptr);
    // The state is the next step to fire: 0 to 7 are done and 8 waits for 24.0 s.
    EXPECT_EQ(wave->state, 8);
    EXPECT_GT(wave->made("vuld_blaster"), 0);

    for (int i = 0; i < 3; ++i) karma_death();
    auto* over = test::step_until_shown<game_over_menu>(d, 60 * 6);
    ASSERT_NE(over, nullptr);
    const savefile s = load_data<savefile>(savefile::kFile);
    // One counter per mode, indexed from code 12: code 13 uses entry 1. The two respawns before
    // the last death are not counted.
    EXPECT_EQ(s.wyx_qmk_hm_deaths[code - 12], 1);
    EXPECT_EQ(s.death_count, 1);
    d.step(60 * 3);
    d.press("confirm", d.frame() + 1);
    d.release("confirm", d.frame() + 2);
    auto* again = test::step_until_shown<in_battle_wyx_hardmode>(d, 400);
    ASSERT_NE(again, nullptr);
    d.step(2);
    EXPECT_EQ(again->respawns, 2);
    EXPECT_EQ(gs()->player.hp, 99);
    EXPECT_DOUBLE_EQ(gs()->krhp, 99);
}

INSTANTIATE_TEST_SUITE_P(Wyx, WyxJourney, ::testing::Values(12, 13));
