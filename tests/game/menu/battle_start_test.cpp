/*
 * Tests the way from the main menu's difficulty chooser into a battle. A start writes the mode's
 * choices into GlobalScript at once, then two timers run in turn while the music is filtered, and
 * then the scene is requested. The table-driven test takes every mode through this path; the
 * others cover the filter sweep, input during the transition, two keys in one frame and a restart
 * half way.
 */
#include "engine/audio/audio_player.h"
#include "engine/audio/low_pass_filter.h"
#include "game/menu/menu_modes.h"
#include "tests/game/menu/menu_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

class BattleStart : public test::MenuFixture {
protected:
    // Opens the chooser, walks it with `keys` and confirms; the frame of that confirm.
    std::uint64_t start(const std::vector<const char*>& keys) {
        tap("confirm");
        EXPECT_EQ(menu()->battle_act, 1) << "the opening confirm starts nothing";
        for (const char* k : keys) tap(k);
        // Taken before the tap, so it names the frame on which the confirm is pressed. The timers
        // are measured from it.
        const std::uint64_t at = d.frame() + 1;
        tap("confirm");
        return at;
    }
    // Turns a mode's place into keys: page rights first, then row downs. Code 2 on page 0, row 2
    // becomes two downs. The order matters, because a page change can move the row.
    std::uint64_t start(const MenuMode& m) {
        std::vector<const char*> keys(static_cast<std::size_t>(m.page), "right");
        keys.insert(keys.end(), static_cast<std::size_t>(m.row), "down");
        return start(keys);
    }
};

// Keys from the chooser's first row to a mode, and what its start writes and asks for.
struct Row {
    std::vector<const char*> keys;
    int code, hp;
    double first_timer;
    bool laugh;
    int scene;
};
// Googletest finds this by name and prints the code for a failing row in place of the raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << "code " << r.code; }

// The first fifteen rows start each code from 0 to 14 once. The last three come to codes 12 and 6
// again by way of a page change that moves the row.
const Row kRows[] = {
    {{}, 0, 150, 1.3, false, 1},
    {{"down"}, 1, 92, 1.3, false, 1},
    {{"up"}, 2, 1, 2.0, true, 1},  // up from the first row wraps to the last
    {{"right"}, 3, 100, 1.3, false, 1},
    {{"right", "down"}, 11, 20, 1.3, false, 1},
    {{"right", "up"}, 14, 120, 1.3, false, 1},
    {{"right", "right"}, 4, 20, 1.3, false, 2},
    {{"right", "right", "down"}, 5, 8, 1.3, false, 2},
    {{"right", "right", "down", "down"}, 6, 1, 2.0, true, 2},
    {{"left", "left"}, 7, 120, 1.3, false, 4},
    {{"left", "left", "down"}, 8, 92, 1.3, false, 4},
    {{"right", "right", "down", "down", "right"}, 9, 20, 1.3, false, 4},
    {{"left", "left", "up"}, 10, 1, 2.0, true, 4},
    {{"left"}, 12, 99, 2.0, true, 5},
    {{"left", "down"}, 13, 99, 2.0, true, 5},
    // The clamps: page 0's lower rows and page 3's fourth land on another page's first row.
    {{"up", "left"}, 12, 99, 2.0, true, 5},
    {{"left", "left", "up", "right"}, 12, 99, 2.0, true, 5},
    {{"left", "left", "up", "left"}, 6, 1, 2.0, true, 2},
};

class EveryMode : public BattleStart, public ::testing::WithParamInterface<Row> {};

}  // namespace

TEST_P(EveryMode, WritesItsRunChoicesAndRequestsItsBattleAfterBothTimers) {
    const Row& c = GetParam();
    main_menu* mm = open_to_list();
    ASSERT_NE(mm, nullptr);
    const std::uint64_t at = start(c.keys);
    EXPECT_EQ(gs()->difficulty, c.code);
    EXPECT_EQ(gs()->player.max_hp, c.hp);
    EXPECT_EQ(gs()->player.hp, c.hp);
    EXPECT_DOUBLE_EQ(gs()->krhp, c.hp);
    EXPECT_EQ(gs()->player.lv, 19);
    EXPECT_EQ(mm->evil_laugh->is_playing(), c.laugh);
    if (!c.laugh) {
        // The opening confirm has already played this sound, so playing alone proves little. A
        // position under 0.05 s shows that the start set it off afresh.
        EXPECT_TRUE(mm->menuconfirm->is_playing());
        EXPECT_LT(mm->menuconfirm->get_playback_position(), 0.05) << "played again by the start";
    }
    EXPECT_DOUBLE_EQ(mm->perehod->wait_time, c.first_timer);

    // Both waits are turned into frames together and rounded, so a product just under a whole
    // number does not lose a frame. The first timer's share is 78 frames for 1.3 s and 120 for 2.0
    // s.
    const auto due = at + static_cast<std::uint64_t>(std::llround((c.first_timer + main_menu::kSecondStartWait) * 60));
    d.step_to(due - 2);
    EXPECT_TRUE(requests.empty()) << "no scene before both timers";
    // Input after the confirm reaches nothing.
    EXPECT_EQ(mm->battle_act, 4);
    // The menu goes with the request; what it left is seen at that moment.
    int filters = -1;
    // Both variables begin with values that the checks below reject, so a handler that did not run
    // fails the test.
    bool music = true;
    gs()->change_scene.connect([&] {
        filters = mixer()->bus_effect_count(main_menu::kMusicBus);
        music = mm->bgm1->is_playing();
    });
    d.step_to(due + 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, c.scene);
    EXPECT_EQ(filters, 0) << "the filter goes with the music";
    EXPECT_FALSE(music);
}

INSTANTIATE_TEST_SUITE_P(Chooser, EveryMode, ::testing::ValuesIn(kRows));

TEST_F(BattleStart, FilterSweepsTo600HzInOneSecondAndLaterInputChangesNothing) {
    main_menu* mm = open_to_list();
    ASSERT_NE(mm, nullptr);
    const MenuMode& extreme = *mode_by_code(2);
    start(extreme);
    ASSERT_EQ(mixer()->bus_effect_count(main_menu::kMusicBus), 1);
    auto filter = std::dynamic_pointer_cast<LowPassFilter>(mixer()->bus_effect(main_menu::kMusicBus, 0));
    ASSERT_TRUE(filter);
    // The sweep starts high, above 10000 Hz, so the 600 Hz found after the 60 frames is the end of
    // a real movement.
    EXPECT_GT(filter->cutoff_hz(), 10000);
    EXPECT_FALSE(mm->choice_1->visible);
    // Each of these keys would move or close the chooser, or start again, if it were still
    // listening. The position {0, 2} and difficulty 2 below show that none got through.
    taps({"cancel", "left", "up", "confirm"});
    d.step(60);
    EXPECT_NEAR(filter->cutoff_hz(), 600, 1e-6);
    EXPECT_EQ(gs()->difficulty, 2);
    EXPECT_TRUE(mm->to_battle);
    EXPECT_FALSE(mm->on_dif);
    EXPECT_EQ(mm->dif, (ChooserPos{0, 2}));
    EXPECT_TRUE(mm->game_page_link->disabled && mm->channel_link->disabled);
    EXPECT_NEAR(mm->darkness->modulate.a, 1.0, 1e-9);
}

TEST_F(BattleStart, ConfirmAndCancelInOneFrameStartTheBattle) {
    main_menu* mm = open_to_list();
    ASSERT_NE(mm, nullptr);
    tap("confirm");
    // No step runs between the two calls, so both presses get the same frame number. Confirm has
    // to win, with the first row's difficulty 0.
    d.press("confirm", d.frame() + 1);
    d.press("cancel", d.frame() + 1);
    d.step();
    EXPECT_EQ(mm->battle_act, 4);
    EXPECT_EQ(gs()->difficulty, 0);
}

TEST_F(BattleStart, RestartDuringTheTransitionLeavesNoFilterBehind) {
    ASSERT_NE(open_to_list(), nullptr);
    start(*mode_by_code(1));
    // Half a second is less than the first timer's 1.3 s, so the restart comes in the middle of
    // the transition with the filter on the bus.
    d.step(30);
    ASSERT_EQ(mixer()->bus_effect_count(main_menu::kMusicBus), 1);
    main_menu* old = menu();
    tap("F2");
    // Waits for a menu other than the old one, for 60 frames at most. The old pointer is just
    // compared here, not followed, since its menu may be gone.
    for (int i = 0; i < 60 && (!menu() || menu() == old); ++i) d.step();
    ASSERT_NE(menu(), nullptr) << "F2 lands in the main menu";
    EXPECT_EQ(menu()->battle_act, 0);
    EXPECT_EQ(mixer()->bus_effect_count(main_menu::kMusicBus), 0);
}
