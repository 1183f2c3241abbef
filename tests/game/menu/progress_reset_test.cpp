/*
 * Checks how progress is erased and how the developer button fills it in, both in the saved file
 * and on the screen. Each test writes a record, opens the menu on it, goes through the panel or
 * presses the button, then loads the file again to see what was really stored. The checks walk
 * mode_records(), so a mode added to that table is covered without a change here.
 */
#include "engine/audio/audio_player.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/shader.h"
#include "game/menu/menu_modes.h"
#include "game/menu/menu_widgets.h"
#include "tests/game/menu/menu_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

// A player who has beaten everything and died a lot.
savefile veteran() {
    savefile s;
    developer_fill(s);
    s.ach_via_cheat = false;
    // No slot is zero, so a count that the reset misses shows up. The arrays hold 6, 3, 4 and 2
    // slots, the sizes checked after the erase.
    s.death_count = 42;
    s.qmk_deaths = {1, 2, 3, 4, 5, 6};
    s.ovd_deaths = {7, 8, 9};
    s.old_qmk_deaths = {1, 1, 1, 1};
    s.wyx_qmk_hm_deaths = {3, 3};
    return s;
}

class Reset : public test::MenuFixture {
protected:
    // From the cursor's row to Reset, then confirm.
    void open_panel(main_menu* m) {
        while (m->choice != 2) tap("down");
        tap("confirm");
        // A fatal check in a helper leaves only the helper, so the calling test goes on after a
        // failure here.
        ASSERT_TRUE(m->on_reset);
        ASSERT_TRUE(m->reset_q_bt2->focused) << "No first";
    }
};

}  // namespace

TEST_F(Reset, NoLeavesTheFileAndTheListIsShutWhileThePanelIsOpen) {
    main_menu* m = open_with(veteran());
    ASSERT_NE(m, nullptr);
    // The whole text of the file is kept, so any changed byte counts as a difference.
    const std::string before = read("save_1");
    open_panel(m);
    EXPECT_EQ(m->choice_1->text, "[center]Start\nExtras\n[color=#ff0000]Reset[/color]");
    // Both keys must be ignored: the cursor stays on row 2 and the view does not switch to the
    // art.
    taps({"up", "menu"});
    EXPECT_EQ(m->choice, 2);
    EXPECT_FALSE(m->looking_at_trio);
    tap("confirm");  // "No" is focused
    EXPECT_FALSE(m->on_reset);
    EXPECT_EQ(m->choice_1->text, "[center]Start\nExtras\n[color=#ffff00]Reset[/color]");
    EXPECT_EQ(read("save_1"), before);
    // "cancel" answers no as well.
    open_panel(m);
    tap("cancel");
    EXPECT_FALSE(m->on_reset);
    EXPECT_EQ(read("save_1"), before);
    // The answer takes effect at once, but the panel is still drawn 30 frames later and gone after
    // 70.
    d.step(30);
    EXPECT_TRUE(m->reset_q->visible) << "it sinks away first";
    d.step(40);
    EXPECT_FALSE(m->reset_q->visible);
}

TEST_F(Reset, YesErasesEveryFieldAndTheChooserShowsNothing) {
    main_menu* m = open_with(veteran());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->trophy->visible);
    open_panel(m);
    // The panel opens on No, and left moves to Yes.
    taps({"left", "confirm"});
    EXPECT_FALSE(m->on_reset);
    EXPECT_TRUE(m->erase->is_playing());
    const savefile after = load_data<savefile>(savefile::kFile);
    for (const ModeRecord& r : mode_records()) {
        // The table holds pointers to members of savefile, so after.*r.beaten reads the field that
        // this row names.
        EXPECT_FALSE(after.*r.beaten);
        EXPECT_FALSE(after.*r.beaten_with_food);
        EXPECT_EQ(after.*r.timer_text, "0:00");
        EXPECT_EQ(after.*r.timer, 0.0);
        EXPECT_EQ(deaths_of(after, r), 0);
    }
    // The reset zeroes the slots but keeps the arrays at full length.
    EXPECT_EQ(after.qmk_deaths.size(), 6u);
    EXPECT_EQ(after.ovd_deaths.size(), 3u);
    EXPECT_EQ(after.old_qmk_deaths.size(), 4u);
    EXPECT_EQ(after.wyx_qmk_hm_deaths.size(), 2u);
    EXPECT_EQ(after.death_count, 0);
    EXPECT_FALSE(m->trophy->visible);
    EXPECT_EQ(m->ach_counter->text, "Wins: 0/15\nw [img]bag[/img]: 0/15");
    for (Node2D* b : m->star_badges) EXPECT_FALSE(b->visible);
    for (const std::string& t : m->best_times) EXPECT_EQ(t, "0:00");
    // The cursor is still on Reset, row 2, so two steps up reach Start.
    tap("up");
    tap("up");
    tap("confirm");  // the chooser: practice
    EXPECT_NE(m->b_info->text.find("Not beaten\nDeaths:\n0 from this mode\n0 from all"), std::string::npos)
        << m->b_info->text;
    // The glitch runs one second, then goes with its rate at 0.
    ASSERT_TRUE(m->glitch->material);
    // At 60 frames a second, 61 frames are just over the one second.
    d.step(61);
    EXPECT_FALSE(m->glitch->visible);
    // The fallback of -1 tells a parameter that was never set from one that was brought to 0.
    EXPECT_EQ(m->glitch->material->get_number("shake_rate", -1), 0.0);
    EXPECT_NEAR(m->glitch->material->get_number("shake_power", -1), 0.0, 1e-9);
}

TEST_F(Reset, DeveloperFillMarksEverythingButKeepsTheDeaths) {
    savefile s = veteran();
    // Clears the modes first, then sets a few deaths, so every mark found later comes from the
    // button and the deaths can be seen to survive it.
    reset_progress(s);
    s.death_count = 5;
    s.ovd_deaths = {0, 0, 4};
    main_menu* m = open_with(s);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->dev_cheat_label->visible);
    m->dev_cheat_bt->press();
    const savefile after = load_data<savefile>(savefile::kFile);
    for (const ModeRecord& r : mode_records()) {
        EXPECT_TRUE(after.*r.beaten && after.*r.beaten_with_food) << r.code;
        EXPECT_EQ(after.*r.timer_text, r.win_text);
        EXPECT_DOUBLE_EQ(after.*r.timer, r.win_time);
    }
    EXPECT_TRUE(after.ach_via_cheat);
    EXPECT_EQ(after.death_count, 5);
    EXPECT_EQ(after.ovd_deaths, (std::vector<int>{0, 0, 4}));
    EXPECT_TRUE(m->dev_cheat_label->visible);
    EXPECT_TRUE(m->trophy->visible);
    EXPECT_TRUE(m->trophy_effect->is_emitting());
    EXPECT_EQ(m->ach_counter->text, "Wins: 15/15\nw [img]bag[/img]: 15/15");
    EXPECT_EQ(m->time_counter->text, "3:25");
    // Then Yes takes the mark away again.
    open_panel(m);
    // Right reaches Yes from No just as left does in the test above.
    taps({"right", "confirm"});
    EXPECT_FALSE(load_data<savefile>(savefile::kFile).ach_via_cheat);
    EXPECT_FALSE(m->dev_cheat_label->visible);
}
