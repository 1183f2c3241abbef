/*
 * Tests the chooser's rules and texts as plain functions, without a running game. Moves take a
 * page and row and return the new place, which must hold a mode. The texts are built from a place
 * or a savefile and a language, 0 for English and 1 for Russian, and are compared with their
 * markup.
 */
#include <gtest/gtest.h>

#include "game/menu/chooser_texts.h"
#include "game/menu/menu_modes.h"
#include "game/shell/scene_ids.h"

using namespace qm::game;

TEST(ChooserMoves, PagesWrapAndRowsAreClampedOntoTheNewPage) {
    struct Case {
        ChooserPos from;
        char key;
        ChooserPos to;
    };
    // Up and down wrap within a page: {3, 0} up gives {3, 3}. Left and right keep the row where
    // the new page has it and cut it to the last row otherwise, so {3, 3} left gives {2, 2}. Page
    // 4 is entered on row 0 even from row 1, which it does have: {3, 1} right gives {4, 0}.
    const Case cases[] = {
        {{0, 2}, 'L', {4, 0}}, {{0, 1}, 'L', {4, 0}}, {{4, 1}, 'R', {0, 1}}, {{3, 3}, 'L', {2, 2}},
        {{3, 3}, 'R', {4, 0}}, {{3, 1}, 'R', {4, 0}}, {{4, 1}, 'L', {3, 1}}, {{2, 2}, 'R', {3, 2}},
        {{3, 0}, 'U', {3, 3}}, {{4, 1}, 'D', {4, 0}}, {{0, 0}, 'U', {0, 2}}, {{3, 3}, 'D', {3, 0}},
    };
    for (const Case& c : cases) {
        ChooserPos got = c.key == 'L'   ? chooser_left(c.from)
                         : c.key == 'R' ? chooser_right(c.from)
                         : c.key == 'U' ? chooser_up(c.from)
                                        : chooser_down(c.from);
        EXPECT_EQ(got, c.to) << "from page " << c.from.page << " row " << c.from.row << " key " << c.key;
        EXPECT_NE(mode_at(got.page, got.row), nullptr);
    }
}

TEST(ChooserMoves, EveryModeHasOneRowAndItsBattle) {
    int total = 0;
    for (int p = 0; p < kChooserPages; ++p) total += rows_on_page(p);
    // The pages hold 3, 3, 3, 4 and 2 rows.
    EXPECT_EQ(total, 15);
    for (const MenuMode& m : menu_modes()) {
        // Addresses are compared, so the lookup must return the table's own entry. A code used
        // twice would fail for one of its two entries.
        EXPECT_EQ(mode_by_code(m.code), &m);
        EXPECT_EQ(battle_scene_for(m.code), m.scene) << "the shell plays the mode in the scene the menu asks for";
        EXPECT_NE(mode_record(m.code), nullptr) << m.code;
    }
    for (int second_phase : {15, 16, 17}) EXPECT_EQ(mode_by_code(second_phase), nullptr);
}

TEST(ChooserTexts, PanelMarksTheSelectedRow) {
    EXPECT_EQ(dif_panel_text({0, 1}, 0),
              "[center]Difficulty:\nPractice\n[color=#ffff00]Normal[/color]\nExtreme\n\nBest Time:\n ");
    // The mark depends on the mode: yellow for the row above, other colours and effects for those
    // here and below.
    EXPECT_EQ(dif_panel_text({4, 1}, 0),
              "[center]WYX\n[shake]Hardmode[/shake]:\n[rainbow freq=0.5]Noob[/rainbow]\n[color=#ff0000]Normal[/color]"
              "\n\nBest Time:\n ");
    EXPECT_EQ(dif_panel_text({1, 0}, 1),
              "[center]Фанатское:\n[color=#ff004d][tornado radius=2.0 freq=2.0]''Сложный режим''[/tornado][/color]\n20 "
              "ОЗ\nЗеркальный\n\nЛучшее время:\n ");
    // Pages count from 0 inside and from 1 on the screen.
    EXPECT_EQ(page_counter_text(4), "5 / 5");
}

TEST(ChooserTexts, StatusFollowsTheTwoFlagsAndTheModesLook) {
    savefile s;
    s.death_count = 9;
    // Six different numbers, so that a wrong index shows. The extreme mode reads the third one, 3,
    // while the line for all modes takes death_count, 9.
    s.qmk_deaths = {1, 2, 3, 4, 5, 6};
    // The three cases with something to show: both flags here, then food alone, then the plain win
    // alone. A mode with neither reads "Not beaten".
    s.extreme_mode_beaten = s.extreme_mode_beaten_with_food = true;
    s.wyx_qmk_hm_noob_mode_beaten_with_food = true;
    s.practice_mode_beaten = true;
    const std::string extreme = dif_info_text(s, *mode_by_code(2), 0);
    EXPECT_NE(extreme.find("[color=#ff0000][shake]Beaten+[/shake][/color]"), std::string::npos) << extreme;
    EXPECT_NE(extreme.find("\nDeaths:\n3 from this mode\n9 from all"), std::string::npos);
    EXPECT_NE(dif_info_text(s, *mode_by_code(0), 0).find("[color=#ffff00]Beaten[/color]"), std::string::npos);
    // Food only: yellow in English, plain in Russian, for this one mode.
    EXPECT_NE(dif_info_text(s, *mode_by_code(12), 0).find("[color=#ffff00]Beaten with food only[/color]"),
              std::string::npos);
    const std::string ru = dif_info_text(s, *mode_by_code(12), 1);
    EXPECT_NE(ru.find("[/left]Пройдено с едой только"), std::string::npos) << ru;
    EXPECT_NE(dif_info_text(s, *mode_by_code(1), 0).find("[/left]Not beaten\n"), std::string::npos);
}

TEST(ChooserTexts, WinsCounterAndTrophyThresholds) {
    savefile s;
    EXPECT_EQ(wins_counter_text(count_wins(s), 0), "Wins: 0/15\nw [img]bag[/img]: 0/15");
    // A win with food raises its own counter and leaves the plain one at 0.
    s.hardmode_beaten_with_food = true;
    WinCounts w = count_wins(s);
    EXPECT_EQ(w.wins, 0);
    EXPECT_EQ(w.food_wins, 1);
    developer_fill(s);
    EXPECT_EQ(count_wins(s).total(), kAllFlags);
    // Fifteen modes with two flags each make 30, the full count; 18 gets a lesser text.
    EXPECT_NE(trophy_text(30, 0).find("absolutely"), std::string::npos);
    EXPECT_NE(trophy_text(18, 0).find("enough achievements"), std::string::npos);
}
