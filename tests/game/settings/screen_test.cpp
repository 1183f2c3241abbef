// The screen itself: its pages, counter, hints and arrows, the language switch,
// the redraw after the shortcut keys, and the walls it opens and leaves behind.
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/shell/h_slider.h"
#include "tests/game/settings/settings_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::game::testing::SettingsScreen;

namespace {

// Opens the screen for each test and shortens access to its title and its drawn lines, which the
// tests compare as text.
class Screen : public SettingsScreen {
protected:
    void SetUp() override { ASSERT_NE(open(), nullptr); }
    settings& s() { return *screen(); }
    // Returns the title with its markup, since the tests also check the alignment and font size
    // tags.
    std::string title() { return s().nadpis->text; }
    // The lines of the page as they are drawn, without the markup.
    std::string shown() { return s().commands->get_parsed_text(); }
};

// Builds the markup the page puts around the row under the cursor, so a test can tell which line
// is highlighted.
std::string yellow(const std::string& line) { return "[color=#ffff00]" + line + "[/color]"; }

}  // namespace

TEST_F(Screen, ItOpensOnTheBasicPageWithTheWallsSlidingApart) {
    EXPECT_EQ(s().pos.y, 0);
    EXPECT_TRUE(s().can);
    EXPECT_EQ(title(), "[center]Settings\n[font_size=26]basic");
    // The counter starts at one: row 0 shows 1 and row 22 shows 23.
    EXPECT_EQ(s().shagi->text, "[right]1 / 23");
    EXPECT_TRUE(s().down_arrow->visible);
    EXPECT_FALSE(s().up_arrow->visible);
    EXPECT_TRUE(s().volume_bar->visible);
    EXPECT_EQ(s().volume_bar->position.x, 130);
    EXPECT_EQ(shown(),
              "Exit\n\nLanguage: English\nMax FPS: 60\nBorder: nothing\nScreen mode: normal\nWindow mode: window\nVolume:");
    // Compares only the start of the page, which is enough to show that the first row is the
    // highlighted one.
    EXPECT_EQ(page().substr(0, yellow("Exit").size()), yellow("Exit"));
    EXPECT_TRUE(s().bgm->is_playing());
    // Keys count from the first frame, while the walls still move.
    tap("down");
    EXPECT_EQ(s().pos.y, 1);
    EXPECT_TRUE(s().wall_2->visible);
    d.step(60);
    // After a second the walls have reached their open positions, and both are hidden so that they
    // no longer cover anything.
    EXPECT_EQ(s().wall_1->position.x, -820);
    EXPECT_EQ(s().wall_2->position.x, 500);
    EXPECT_FALSE(s().wall_1->visible);
    EXPECT_FALSE(s().wall_2->visible);
}

// The gears stand at the places each page gives them and clear the word
// between them on every page, in both languages.
TEST_F(Screen, TheGearsBesideEachTitleClearItsWord) {
    for (int lang : {0, 1}) {
        // Sets the language in the record without pressing keys; the move(false) call below then
        // redraws title and gears for it.
        gs().s_save.language = lang;
        // One row from each page is enough, as the title and the gears depend on the page: 0 is
        // basic, 7 advanced and 17 remixes.
        for (int row : {0, 7, 17}) {
            s().pos.y = row;
            s().move(false);
            const std::string& t = s().nadpis->text;
            // The tag has 14 characters, so adding 14 to its position gives the first character of
            // the word.
            const std::string word = t.substr(t.find("[font_size=26]") + 14);
            const double width = s().nadpis->font->string_width(word, 26);
            // The word is centred in the label. In a label 200 wide, a word of 80 would reach from
            // 60 to 140.
            const double left = s().nadpis->size.x / 2 - width / 2, right = left + width;
            // Distance from the middle of a gear to its side: half the texture's width times the
            // scale. A texture 64 wide at scale 0.5 reaches 16.
            auto reach = [](const Sprite2D* g) { return g->texture->width() / 2.0 * g->scale.x; };
            // The left gear's right side must end at least 2 pixels before the word, and the right
            // gear must begin at least 2 pixels after it.
            EXPECT_GE(left - (s().gear_1->position.x + reach(s().gear_1)), 2) << word;
            EXPECT_GE(s().gear_2->position.x - reach(s().gear_2) - right, 2) << word;
        }
    }
}

// Only the backdrop moves by itself; the two gears beside the title stand still.
TEST_F(Screen, TheBackdropDriftsWhileTheGearsStandStill) {
    const Vec2 origin = s().bg->region_rect.position;
    d.step(60);
    const Vec2 moved = s().bg->region_rect.position - origin;
    // Thirty pixels in 60 frames on both axes is half a pixel a frame.
    EXPECT_NEAR(moved.x, 30, 1e-6);
    EXPECT_NEAR(moved.y, 30, 1e-6);
    EXPECT_EQ(s().gear_1->rotation_degrees, 0);
    EXPECT_EQ(s().gear_2->rotation_degrees, 0);
}

TEST_F(Screen, TheCursorWrapsBetweenTheFirstAndLastRowsAndEachPageSetsItsLooks) {
    // From row 0 the up key wraps to row 22, so the last page is entered from its end and must
    // still set its title, gears, arrows and volume bar.
    tap("up");
    EXPECT_EQ(s().pos.y, 22);
    EXPECT_EQ(s().shagi->text, "[right]23 / 23");
    EXPECT_EQ(title(), "[center]Settings\n[font_size=26]remixes");
    EXPECT_EQ(s().gear_1->position.x, 51);
    EXPECT_EQ(s().gear_2->position.x, 181);
    EXPECT_TRUE(s().up_arrow->visible);
    EXPECT_FALSE(s().down_arrow->visible);
    EXPECT_FALSE(s().volume_bar->visible);
    EXPECT_EQ(shown(),
              "\nMain menu music: original\nQuellmark: original\nWYX!Hardmode music: original\nSubtitles: on\n"
              "Subtitles position: up\nDarkening subtitles: off");
    tap("down");
    EXPECT_EQ(s().pos.y, 0);
    EXPECT_EQ(title(), "[center]Settings\n[font_size=26]basic");
    EXPECT_FALSE(s().up_arrow->visible);
    EXPECT_TRUE(s().down_arrow->visible);
    EXPECT_TRUE(s().volume_bar->visible);
    // The counter follows every move.
    for (int row = 1; row <= 7; ++row) {
        tap("down");
        EXPECT_EQ(s().shagi->text, "[right]" + std::to_string(row + 1) + " / 23");
    }
    EXPECT_EQ(title(), "[center]Settings\n[font_size=26]advanced");
    EXPECT_TRUE(s().up_arrow->visible);
    EXPECT_TRUE(s().down_arrow->visible);
    EXPECT_FALSE(s().volume_bar->visible);
}

TEST_F(Screen, TheAdvancedPageScrollsOneLineAtATimeForItsLastTwoRows) {
    // Row 14 is the last one for which the page still begins with row 7. Rows 15 and 16 each push
    // one line out at the top.
    go_to(14);
    const std::string rows_7_to_14 = shown();
    EXPECT_EQ(rows_7_to_14,
              "\nShow FPS counter\nShow the top mobile buttons\nMain menu particles: dust\nMenu theme: original\n"
              "Line theme: 4\nBackground effect: off\nDebug mode: off\nControls type: arrows");
    tap("down");
    EXPECT_EQ(shown().find("Show FPS counter"), std::string::npos);
    EXPECT_NE(shown().find("Death animation: smooth 1"), std::string::npos);
    tap("down");
    EXPECT_EQ(shown().find("Show the top mobile buttons"), std::string::npos);
    // Cutting after the last line break leaves the bottom line, which has to be the row that just
    // scrolled in.
    EXPECT_EQ(shown().substr(shown().rfind('\n') + 1), "Redact controls");
    EXPECT_NE(page().find(yellow("Redact controls")), std::string::npos);
    tap("up");
    EXPECT_NE(shown().find("Show the top mobile buttons"), std::string::npos);
    tap("up");
    // Scrolling back must restore exactly the same text, so no line may stay shifted.
    EXPECT_EQ(shown(), rows_7_to_14);
}

TEST_F(Screen, TheHintLineFollowsItsRowsAndTheOthersLeaveIt) {
    // An empty text means that the row clears the line, which differs from a row that leaves it
    // alone.
    struct Hint { int row; const char* text; };
    const Hint hints[] = {{7, ""}, {8, "Expands mobile controls."}, {9, ""}, {12, "Some effects may cause severe lags."},
                          {13, ""}, {16, "Opens the menu for editing."}, {17, "Press [pulse]C[/pulse] to check"},
                          {19, "Press [pulse]C[/pulse] to check"}, {20, ""}};
    // No row sets this word, so it survives only as long as no row on the way writes to the line.
    s().press_c_for->text = "kept";  // what the line held when the screen opened
    go_to(6);
    EXPECT_EQ(s().press_c_for->text, "kept");
    for (const Hint& h : hints) {
        go_to(h.row);
        EXPECT_EQ(s().press_c_for->text, h.text) << "row " << h.row;
    }
    // The cursor is on row 20. One step and then four more lead over 21, 22, 0 and 1 to 2, and
    // none of them may replace the word.
    s().press_c_for->text = "kept";
    tap("down");  // rows 21, 22, 0 and on leave it
    taps("down", 4);
    EXPECT_EQ(s().press_c_for->text, "kept");
}

TEST_F(Screen, TheLanguageSwitchRedrawsThePageInTheOtherLanguageAndRelabelsTheEditor) {
    go_to(1);
    // With two languages the key simply goes to the other one. Record, file, page, title and
    // layout must all have followed by the time the tap is done.
    tap("right");
    EXPECT_EQ(gs().s_save.language, 1);
    EXPECT_EQ(saved_settings().language, 1);
    EXPECT_EQ(s().pos.y, 1);
    EXPECT_EQ(title(), "[center]Настройки\n[font_size=26]основные");
    // The positions depend on the language as well, because the Russian words have other widths:
    // the volume bar moves from 130 to 188.
    EXPECT_EQ(s().gear_1->position.x, 46);
    EXPECT_EQ(s().volume_bar->position.x, 188);
    EXPECT_EQ(shown(),
              "Выйти\n\nЯзык: Русский\nМакс FPS: 60\nРамка: ничего\nРежим экрана: нормальный\n"
              "Режим окна: оконный\nГромкость:");
    EXPECT_NE(page().find(yellow("Язык: Русский")), std::string::npos);
    // The layout editor belongs to another part of the game, so its label shows that the switch
    // reaches beyond this screen.
    EXPECT_EQ(mc().scale_slider->the_text->text, "Размер");
    // Russian texts that take two lines push the rest down.
    gs().s_save.current_bord_effect = 4;
    go_to(12);
    EXPECT_NE(shown().find("Эффект заднего фона:\nпикселизация"), std::string::npos);
    EXPECT_EQ(title(), "[center]Настройки\n[font_size=26]дополнительные");
    go_to(1);
    tap("left");
    EXPECT_EQ(gs().s_save.language, 0);
    EXPECT_EQ(s().volume_bar->position.x, 130);
    EXPECT_EQ(mc().scale_slider->the_text->text, "Scale");
}

TEST_F(Screen, AnUnknownLanguageLeavesTheWordsAsTheyAreAndOnlyTheCounterMoves) {
    // Texts exist for 0 and 1. With 7 nothing is redrawn, so page and title must equal the copies
    // taken before any key.
    gs().s_save.language = 7;
    const std::string before = page(), named = title();
    go_to(1);
    tap("confirm");
    EXPECT_EQ(gs().s_save.language, 7);
    // The press on the language row still writes the record, with the unknown value in it.
    EXPECT_EQ(saved_settings().language, 7);
    // Two steps up from row 1 go to 0 and then wrap to 22, so the counter shows 23 while the words
    // stay those of the first page.
    taps("up", 2);
    EXPECT_EQ(s().shagi->text, "[right]23 / 23");
    EXPECT_EQ(page(), before);
    EXPECT_EQ(title(), named);
}

// A value no row has a name for shows the row's fallback text and stays until the row changes it.
TEST_F(Screen, EditedValuesShowTheFallbackTextAndAreKept) {
    // The reference edits the live record, as if a file with such values had been loaded.
    setting_save& v = gs().s_save;
    v.main_menu_particles = 9;
    v.main_menu_trio = 4;
    v.current_bord_line = 40;
    v.current_bord_effect = -2;
    v.game_over_type = 5;
    v.qmk_remix = 12;
    v.subtitles_pos = 3;
    gs().border = 25;
    go_to(1);
    // The border row has an empty fallback, so the line ends right after the label; the other rows
    // fall back to a named choice.
    EXPECT_NE(shown().find("Border: \n"), std::string::npos);
    go_to(9);
    for (const char* t : {"Main menu particles: dust", "Menu theme: original", "Line theme: 1", "Background effect: off"})
        EXPECT_NE(shown().find(t), std::string::npos) << t;
    go_to(15);
    EXPECT_NE(shown().find("Death animation: smooth 1"), std::string::npos);
    go_to(18);
    EXPECT_NE(shown().find("Quellmark: original"), std::string::npos);
    EXPECT_NE(shown().find("Subtitles position: up"), std::string::npos);
    // Drawing a row must not correct its value: the odd numbers are still there after their pages
    // were shown.
    EXPECT_EQ(v.main_menu_particles, 9);
    EXPECT_EQ(v.qmk_remix, 12);
    EXPECT_EQ(v.subtitles_pos, 3);
}

TEST_F(Screen, ShortcutKeysActAsEverywhereAndTheRowsShowTheResultInTheSameFrame) {
    go_to(3);
    // This is the shortcut action, not the row's own key, so the row has to notice a change it
    // didn't make itself.
    d.press_next("border_change");
    d.step();
    EXPECT_EQ(border().border, 1);
    EXPECT_NE(shown().find("Border: screen copy\n"), std::string::npos);
    d.release_next("border_change");
    d.step();
    d.press_next("fullscreen");
    d.step();
    EXPECT_NE(shown().find("Window mode: fullscreen"), std::string::npos);
    d.release_next("fullscreen");
    d.step();
    // Also after leaving has begun.
    go_to(0);
    tap("confirm");
    ASSERT_FALSE(s().can);
    d.press_next("Border");
    d.step();
    // Leaving has turned the screen's own keys off, but the shortcut still switches the size, and
    // the page is still redrawn to show it.
    EXPECT_NE(shown().find("Screen mode: window-like"), std::string::npos);
    d.release_next("Border");
    d.step();
}

TEST_F(Screen, LeavingClosesTheWallsFadesTheMusicAndAsksForTheMenuAfterThem) {
    d.step(60);  // opened
    tap("confirm");
    // The tap has already run a frame beyond the press, so leaving began one frame before the
    // current one. The times below are counted from there.
    const std::uint64_t left_at = d.frame() - 1;
    EXPECT_FALSE(s().can);
    EXPECT_TRUE(s().wall_1->visible);
    EXPECT_TRUE(s().wall_2->visible);
    // No key acts any more; the requested scene follows 0.25 s after the 1 s close.
    const int row = s().pos.y;
    const std::string settings_before = file("s_save");
    // Includes the keys that would move the cursor, change a value or start a preview; neither the
    // row nor the settings file may change.
    for (const char* k : {"down", "up", "confirm", "left", "right", "menu"}) tap(k);
    EXPECT_EQ(s().pos.y, row);
    EXPECT_EQ(file("s_save"), settings_before);
    // Steps to an absolute frame, so the frames used by the taps above don't shift the end of the
    // close.
    d.step_to(left_at + 60);
    EXPECT_EQ(s().wall_1->position.x, -320);
    EXPECT_EQ(s().wall_2->position.x, 0);
    EXPECT_NEAR(s().bgm->volume_db(), settings::kFadeToDb, 1e-6);
    // The walls have just met, and the menu must not be asked for yet.
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(s().wall_1->visible) << "the closed walls stay";
    // A quarter of a second is 15 frames; one more lets the request go out.
    d.step_to(left_at + 60 + 16);
    // Exactly one request is allowed, so the confirm tapped again during the close must not have
    // added another.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 0);
}

TEST_F(Screen, LeavingDuringTheOpeningTurnsTheWallsAroundFromWhereTheyStand) {
    // After 20 frames the wall is between closed, at 0, and open, at 500, which the two checks
    // below make sure of.
    d.step(20);
    const double x = s().wall_2->position.x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 500);
    tap("confirm");
    // The wall must turn around from where it stands; a jump to the open position before closing
    // would make x larger.
    EXPECT_LE(s().wall_2->position.x, x + 1e-9);
    // Covers the one-second close and also the moment when the opening would have hidden the
    // walls, about 60 frames after the start.
    d.step(62);
    EXPECT_EQ(s().wall_2->position.x, 0);
    EXPECT_TRUE(s().wall_2->visible) << "the opening's hiding was called off";
    // Together with the 62 frames before, this goes past the close and the quarter second after
    // it, so the request must have been made once.
    d.step(20);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 0);
}
