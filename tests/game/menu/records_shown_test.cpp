/*
 * Checks how the saved record turns into times, badges, counters and the chooser's info text.
 * Records come in three kinds: none at all, text that is damaged or incomplete, and one built by
 * hand with chosen flags. The menu reads the record while opening, so the file has to be in place
 * before that. Badges depend on the page shown as well as on the flags.
 */
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/menu/menu_modes.h"
#include "tests/game/menu/menu_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

class RecordsShown : public test::MenuFixture {};

}  // namespace

TEST_F(RecordsShown, FreshFolderShowsDefaultTimesAndNoProgress) {
    main_menu* m = open_to_list();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(read("save_1").empty()) << "the defaults are written at once";
    for (const std::string& t : m->best_times) EXPECT_EQ(t, "0:00");
    for (Node2D* b : m->star_badges) EXPECT_FALSE(b->visible);
    for (Sprite2D* b : m->line_badges) EXPECT_FALSE(b->visible);
    EXPECT_FALSE(m->trophy->visible);
    EXPECT_EQ(m->ach_counter->text, "Wins: 0/15\nw [img]bag[/img]: 0/15");
    tap("confirm");
    EXPECT_NE(m->b_info->text.find("Not beaten"), std::string::npos);
    EXPECT_EQ(m->time_counter->text, "0:00");
}

// The parameter is the raw text of the save file, not a record.
class DamagedFile : public test::MenuFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedFile, GivesDefaultsWithoutACrash) {
    main_menu* m = open_with_file(GetParam());
    ASSERT_NE(m, nullptr);
    for (const std::string& t : m->best_times) EXPECT_EQ(t, "0:00");
    // The mirror mode reads the sixth slot, which a short array lacks.
    m->dif = {1, 2};
    // Called directly, because setting dif by hand does not refresh the info text.
    m->dif_info_change();
    EXPECT_NE(m->b_info->text.find("0 from this mode"), std::string::npos) << m->b_info->text;
}

// The later rows are well-formed but unsuitable: a record of another type, then one with a single
// death slot, a word where a count belongs and a number where the time text belongs.
INSTANTIATE_TEST_SUITE_P(
    ShortOrDamaged, DamagedFile,
    ::testing::Values("", "{", "\x01\x02\x03 not a record", R"({"record":"setting_save","language":1})",
                      R"({"record":"savefile","qmk_deaths":[1],"death_count":"many","normal_mode_timer":17})"));

TEST_F(RecordsShown, BadgesOfThePageFollowTheTwoFlags) {
    savefile s;
    // Food without the plain win, the reverse of Hardmode below, so that each flag is seen to work
    // alone.
    s.hp_20_beaten_with_food = true;
    s.hardmode_beaten = true;
    s.n_timer = 99;
    s.normal_mode_timer = "1:39";
    s.practice_mode_beaten = true;
    s.practice_mode_beaten_with_food = true;
    s.mirror_mode_beaten = true;
    s.ovd_easy_mode_beaten = true;
    s.ovd_normal_mode_beaten = true;
    s.old_qmk_easy_mode_beaten = true;
    s.old_qmk_normal_mode_beaten = true;
    s.old_qmk_hard_mode_beaten = true;
    s.old_qmk_extreme_mode_beaten = true;
    s.wyx_qmk_hm_noob_mode_beaten = true;
    s.wyx_qmk_hm_normal_mode_beaten = true;
    s.extreme_mode_beaten = true;
    s.normal_mode_beaten = true;
    s.ovd_hard_mode_beaten = true;
    s.ovd_easy_mode_beaten_with_food = true;
    s.normal_mode_beaten_with_food = true;  // 14 beaten and 4 with food: 18, the trophy
    main_menu* m = open_with(s);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->trophy->visible);
    // With 18 of the 30 flags the trophy shows, but its effect stays off.
    EXPECT_FALSE(m->trophy_effect->is_emitting());
    taps({"confirm", "right"});  // page 1: Hardmode, 20 HP, mirror
    // mode_by_code points into the menu_modes() array, so the subtraction gives the mode's index,
    // which is also the index of its badges.
    auto idx = [](int code) { return mode_by_code(code) - menu_modes().data(); };
    // Hardmode has only the plain win and gets the star; 20 HP, code 11, has only the win with
    // food and gets the line.
    EXPECT_TRUE(m->star_badges[idx(3)]->visible);
    EXPECT_FALSE(m->line_badges[idx(3)]->visible);
    EXPECT_FALSE(m->star_badges[idx(11)]->visible);
    EXPECT_TRUE(m->line_badges[idx(11)]->visible);
    EXPECT_FALSE(m->star_badges[idx(0)]->visible) << "only the shown page";
    // Pages count from 0 inside and from 1 on the screen.
    EXPECT_EQ(m->page_counter->text, "2 / 5");
    tap("down");
    EXPECT_NE(m->b_info->text.find("Beaten with food only"), std::string::npos);
    tap("cancel");
    EXPECT_FALSE(m->to_battle);
    EXPECT_EQ(m->battle_act, 0);
    // Leaves the list time to fade back in before it is used again.
    d.step(40);
    EXPECT_NEAR(m->choice_1->modulate.a, 1.0, 1e-9);
    tap("confirm");
    EXPECT_EQ(m->dif, (ChooserPos{1, 1})) << "the chooser reopens where it was";
    EXPECT_NE(m->b_info->text.find("20 HP"), std::string::npos);
}
