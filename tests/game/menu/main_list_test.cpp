/*
 * Drives the main list of the menu through key presses: the intro skip, cursor movement, the items
 * switch, the rows that leave for other scenes, the link rows and the icon tints. Each test boots
 * its own game through MenuFixture, then reads the menu's public state, the recorded scene
 * requests, the opened links or the data folder. Rows are reached by counting presses from row 0,
 * so a change in row order breaks these tests.
 */
#include "engine/audio/audio_player.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/menu/menu_links.h"
#include "game/menu/menu_widgets.h"
#include "tests/game/menu/menu_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {
class MainList : public test::MenuFixture {};
}  // namespace

TEST_F(MainList, ConfirmDuringTheFadeSkipsToTheRevealAndTheListWaitsForPrepare) {
    main_menu* m = open();
    ASSERT_NE(m, nullptr);
    ASSERT_FALSE(m->logo_timer->is_stopped());
    // The press lands while logo_timer still runs, which is the case under test; open() returns as
    // soon as the menu exists, without waiting for the list.
    tap("confirm");
    EXPECT_DOUBLE_EQ(m->logo->modulate.a, 1.0);
    EXPECT_TRUE(m->wait_1->is_stopped());
    EXPECT_FALSE(m->prepare->is_stopped());
    EXPECT_FALSE(m->to_battle) << "the skip press does nothing else";
    // Seconds become frames at 60 per second, with one extra frame so the timer has surely fired
    // before can_interact is read.
    d.step(static_cast<int>(main_menu::kPrepareTime * 60) + 1);
    EXPECT_TRUE(m->can_interact);
    EXPECT_TRUE(m->wait_1->is_stopped());
    EXPECT_EQ(m->choice_1->text, "[center][color=#ffff00]Start[/color]\nExtras\nReset");
}

TEST_F(MainList, CursorWrapsAndTheListClosesUnderOtherScreens) {
    main_menu* m = open_to_list();
    ASSERT_NE(m, nullptr);
    tap("up");
    // Up from row 0 lands on 7, and the down below returns to 0, so the rows run from 0 to 7.
    EXPECT_EQ(m->choice, 7);
    EXPECT_TRUE(m->menumove->is_playing());
    EXPECT_DOUBLE_EQ(m->channel_link->modulate.a, 1.0);
    tap("down");
    EXPECT_EQ(m->choice, 0);
    // Slid away: the cursor still moves, confirm does nothing, "menu" brings it back.
    tap("menu");
    EXPECT_TRUE(m->looking_at_trio);
    taps({"down", "confirm"});
    EXPECT_EQ(m->choice, 1);
    EXPECT_FALSE(m->on_credits);
    tap("menu");
    EXPECT_FALSE(m->looking_at_trio);
    // On the extras screen the list's keys are not the list's.
    tap("confirm");
    ASSERT_TRUE(m->on_credits);
    taps({"down", "menu"});
    EXPECT_EQ(m->choice, 1);
    EXPECT_FALSE(m->looking_at_trio);
    tap("cancel");
    EXPECT_FALSE(m->on_credits);
    tap("cancel");  // nothing to leave now
    EXPECT_FALSE(m->on_credits);
}

TEST_F(MainList, FoodSwitchIsNeverWrittenToAnyFile) {
    main_menu* m = open_to_list();
    ASSERT_NE(m, nullptr);
    // Taken before the first switch, as the baseline for the comparison at the end.
    const auto before = files();
    taps({"down", "down", "down"});
    ASSERT_EQ(m->choice, 3);
    tap("confirm");
    EXPECT_TRUE(gs()->items);
    EXPECT_TRUE(m->heal_sound->is_playing());
    EXPECT_EQ(m->items->text, "[center][tornado freq=2.0 radius=4.0]Items");
    EXPECT_TRUE(m->anim_of_bag->is_playing());
    d.step(20);
    tap("confirm");
    EXPECT_FALSE(gs()->items);
    EXPECT_TRUE(m->menuconfirm->is_playing());
    EXPECT_FALSE(m->anim_of_bag->is_playing());
    EXPECT_DOUBLE_EQ(m->icons[3]->rotation_degrees, 0.0);
    EXPECT_EQ(m->icons[3]->modulate, Color::white());
    // This third confirm turns the switch on again, so the files are compared after on, off and
    // on, with 30 frames left for a late write.
    tap("confirm");
    d.step(30);
    EXPECT_EQ(files(), before);
    for (const auto& [name, text] : files()) EXPECT_EQ(text.find("items"), std::string::npos) << name;
}

// One case: the row to confirm, the scene id it must request, and the frames from the press to
// that request.
struct Leave {
    int row;
    int scene;
    int frames;  // the walls, then the wait on the global clock
};
class LeaveList : public test::MenuFixture, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeaveList, WallsCloseThenTheSceneIsRequestedAndTheListStaysShut) {
    const Leave c = GetParam();
    main_menu* m = open_to_list();
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < c.row; ++i) tap("down");
    // tap() schedules its press for the next frame, so the count starts there and not at the
    // current frame.
    const std::uint64_t at = d.frame() + 1;
    tap("confirm");
    EXPECT_TRUE(m->to_settings);
    // Both keys arrive while the walls are closing; the choice must not move and no second request
    // may follow.
    taps({"up", "confirm"});
    EXPECT_EQ(m->choice, c.row);
    // Brackets the request within three frames: for row 4, none by at + 73 and exactly one by at +
    // 76.
    d.step_to(at + c.frames - 2);
    EXPECT_TRUE(requests.empty());
    // Shut, the walls cover the picture from edge to edge (854 by 480 about the centre).
    for (Node2D* wall : {m->wall1, m->wall2}) {
        auto* panel = wall->get<ColorRect>("panel");
        ASSERT_NE(panel, nullptr);
        const Vec2 top_left = panel->to_global({0, 0}), bottom_right = panel->to_global(panel->size);
        const bool left = wall == m->wall1;
        // Each wall has to reach the middle from its own side: the left one spans at least -427 to
        // 0, the right one 0 to 427.
        EXPECT_LE(top_left.x, left ? -427.0 : 0.0);
        EXPECT_GE(bottom_right.x, left ? 0.0 : 427.0);
        EXPECT_LE(top_left.y, -240.0);
        EXPECT_GE(bottom_right.y, 240.0);
    }
    d.step_to(at + c.frames + 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, c.scene);
}

INSTANTIATE_TEST_SUITE_P(SettingsAndAchievements, LeaveList,
                         ::testing::Values(Leave{4, 6, 75}, Leave{5, 8, 120}));

TEST_F(MainList, LinkRowsOpenOnlyTheGamesAddresses) {
    main_menu* m = open_to_list();
    ASSERT_NE(m, nullptr);
    taps({"up", "confirm"});
    ASSERT_EQ(d.opened_links().size(), 1u);
    EXPECT_EQ(d.opened_links()[0], menu_link_url("channel"));
    // The cursor is still on row 7 after the first link, so one more up reaches row 6.
    taps({"up", "confirm"});
    ASSERT_EQ(d.opened_links().size(), 2u);
    EXPECT_EQ(d.opened_links()[1], menu_link_url("game_page"));
    // A target that is not in the table never reaches the opener.
    EXPECT_FALSE(open_menu_link("https://example.com/somewhere-else"));
    EXPECT_FALSE(open_menu_link("file:///etc/passwd"));
    // This call returns nothing to check here, so the unchanged count of two below shows that the
    // target was refused.
    m->on_credits_link("javascript:alert(1)");
    EXPECT_EQ(d.opened_links().size(), 2u);
    // The credits' own links are table links.
    EXPECT_TRUE(open_menu_link(menu_link_url("credit_music")));
    EXPECT_EQ(d.opened_links().size(), 3u);
}

TEST_F(MainList, LabelHighlightTintsTheIconsOfItemsSettingsAndAchievements) {
    main_menu* m = open_to_list([](setting_save& s) { s.main_menu_trio = 1; });
    ASSERT_NE(m, nullptr);
    const Color yellow(1, 1, 0);
    for (int row = 3; row <= 5; ++row) {
        while (m->choice != row) tap("down");
        // All three icons are checked at each row, so a tint left behind on the previous row fails
        // too. global_modulate() includes tints inherited from parent nodes.
        for (int i = 3; i <= 5; ++i)
            EXPECT_EQ(m->icons[i]->global_modulate(), i == row ? yellow : Color::white())
                << "row " << row << " icon " << i;
    }
}

TEST_F(MainList, ItemsSwitchInAnUnknownLanguageSetsNoLook) {
    main_menu* m = open_to_list([](setting_save& s) { s.language = 5; });
    ASSERT_NE(m, nullptr);
    // Read before the switch is used, so the later comparison shows the label was left as it
    // stood.
    const std::string scene_text = m->items->text;
    taps({"down", "down", "down", "confirm"});
    ASSERT_TRUE(gs()->items);
    EXPECT_EQ(m->items->text, scene_text);
    EXPECT_EQ(m->icons[3]->modulate, Color::white());
    EXPECT_FALSE(m->anim_of_bag->is_playing());
}
