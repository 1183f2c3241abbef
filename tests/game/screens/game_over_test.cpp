// The game-over menu: title, times, the new-record mark, and the choice.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/render/nodes/rich_text_label.h"
#include "game/battle/in_battle.h"
#include "game/menu/menu_widgets.h"
#include "game/screens/game_over_menu/game_over_menu.h"
#include "game/screens/game_over_menu/game_over_texts.h"
#include "game/shell/save_file.h"
#include "tests/game/screens/screens_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

// `open` leaves the menu in `m` rather than returning it, because a gtest ASSERT can only stand in
// a function that returns void. The pointer holds only while the menu is the current scene.
class GameOver : public test::ScreensFixture {
protected:
    game_over_menu* m = nullptr;

    // The menu as a death in mode `code` opens it.
    void open(int code, const std::string& time = "1:07 ", double seconds = 67.2, int lang = 0,
              const savefile& save = {}) {
        // The record is on disk before the boot, so whatever the game reads at its start already
        // sees it.
        write_file("save_1", record_to_json(save).dump());
        d.boot();
        gs()->disclaimed = true;
        d.step(2);
        gs()->difficulty = code;
        // The clock text and the seconds are set separately and nothing here derives one from the
        // other, so a caller must pass a matching pair, such as "2:05 " with 125.0.
        gs()->c_time_death_str = time;
        gs()->c_time_death_fl = seconds;
        gs()->s_save.language = lang;
        // No mode in the table below restores 55 HP, so finding 55 after the choice proves that
        // the menu left HP alone.
        gs()->player.hp = gs()->player.max_hp = 55;
        gs()->krhp = 55;
        gs()->change_scene.emit(3);
        m = wait_for<game_over_menu>();
        ASSERT_NE(m, nullptr);
        // Connected after the menu has opened, so request 3 is not recorded and the first entry is
        // the player's choice.
        gs()->change_scene.connect([this](int a) { requests.push_back({a, d.frame()}); });
    }
};

struct ModeCase {
    int code;
    const char* title_part;  // a piece of the English title ("" for none)
    int scene;               // where "Try again" leads
    int hp;                  // HP, max HP and karma HP after a retry (55: untouched)
    double time_y;           // where the time label stands
};

// The base already brings gtest's Test class, so the parameter comes from WithParamInterface.
// TestWithParam would add a second Test base.
class GameOverModes : public GameOver, public ::testing::WithParamInterface<ModeCase> {};

// Opens the menu for one code, confirms the preselected "Try again", and then checks the requested
// scene together with the HP it left for the battle.
TEST_P(GameOverModes, ShowsTheTitleAndRetriesTheModesBattleWithItsHp) {
    const ModeCase& c = GetParam();
    open(c.code);
    EXPECT_EQ(m->current_mode->text, std::string("[center]") + game_over_title(c.code, 0));
    // The line above compares with the game's own title function, so this literal piece is the
    // independent check. An empty piece is found in any string, which leaves the untitled codes to
    // the equality.
    EXPECT_NE(m->current_mode->text.find(c.title_part), std::string::npos);
    EXPECT_DOUBLE_EQ(m->current_time->position.y, c.time_y);
    // The default "1:07 " loses its trailing space and its colon becomes a dash.
    EXPECT_EQ(m->current_time->text, "Time : [wave]1-07");
    tap("confirm");
    // Darkening takes 36 frames, so 40 leave a small reserve, and the loop ends as soon as the
    // request is in.
    for (int i = 0; i < 40 && requests.empty(); ++i) d.step();  // the menu resets HP once it is in
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, c.scene);
    EXPECT_EQ(gs()->player.hp, c.hp);
    EXPECT_EQ(gs()->player.max_hp, c.hp);
    EXPECT_DOUBLE_EQ(gs()->krhp, c.hp);
    EXPECT_EQ(gs()->difficulty, c.code) << "the mode stays for the retry";
}

// Code 5, for example, retries scene 2 with 8 HP and has its time label at -61. The label stands
// at -61 for codes 4 to 6, at -93 for 7 to 13 and at -157 for the rest. The test name uses code +
// 1 because gtest names can't hold a minus sign: code -1 becomes "code_0".
INSTANTIATE_TEST_SUITE_P(
    Codes, GameOverModes,
    ::testing::Values(ModeCase{0, "Practice mode", 1, 150, -157}, ModeCase{1, "Normal mode", 1, 92, -157},
                      ModeCase{2, "[shake]Extreme mode", 1, 1, -157}, ModeCase{3, "''Hardmode''", 1, 100, -157},
                      ModeCase{4, "Ostreva\nEasy", 2, 20, -61}, ModeCase{5, "Ostreva\nNormal", 2, 8, -61},
                      ModeCase{6, "Hard mode", 2, 1, -61}, ModeCase{7, "Old\nVornholt\nEasy", 4, 120, -93},
                      ModeCase{8, "Normal mode", 4, 92, -93}, ModeCase{9, "Hard mode", 4, 20, -93},
                      ModeCase{10, "Extreme mode", 4, 1, -93}, ModeCase{11, "[pulse]20 HP mode", 1, 20, -93},
                      ModeCase{12, "[rainbow freq=0.5]Noob mode", 5, 99, -93},
                      ModeCase{13, "Normal Mode", 5, 99, -93}, ModeCase{14, "[wave]Mirror mode", 1, 120, -157},
                      // Codes no screen sets: no title, and the menu with HP untouched.
                      ModeCase{-1, "", 0, 55, -157}, ModeCase{15, "", 0, 55, -157},
                      ModeCase{99, "", 0, 55, -157}),
    [](const auto& info) { return "code_" + std::to_string(info.param.code + 1); });

// A death at 0 s is not short of an empty record at all, so the margin tested below would not hide
// the mark by itself. It stays hidden because the code belongs to no mode.
TEST_F(GameOver, AnUnknownCodeShowsNoMarkAndTheEmptyRecord) {
    open(42, "0:00", 0.0);
    EXPECT_FALSE(m->new_record->visible);
    EXPECT_EQ(m->record_time->text, "Your record : [wave]0-00");
}

struct RecordCase {
    const char* name;
    double record, death;
    bool mark;
};

class GameOverRecord : public GameOver, public ::testing::WithParamInterface<RecordCase> {};

// The mark is decided from the seconds, while the label shows the saved text. That text is "1:40 "
// in every row, even where the record is 0.0 s, and the death reads "1:39 ", so the label can't
// have come from either the seconds or the death.
TEST_P(GameOverRecord, TheMarkShowsForADeathAtMostAFiftiethShortOfTheRecord) {
    savefile s;
    s.n_timer = GetParam().record;
    s.normal_mode_timer = "1:40 ";
    open(1, "1:39 ", GetParam().death, 0, s);
    EXPECT_EQ(m->new_record->visible, GetParam().mark);
    EXPECT_EQ(m->record_time->text, "Your record : [wave]1-40");
}

// The cut lies between 0.04 and 0.06 s short of the record: 99.96 against 100 still earns the
// mark, 99.94 does not. A death at 0 s fails against 100 but passes against 0.04, since it is then
// only 0.04 short.
INSTANTIATE_TEST_SUITE_P(Margins, GameOverRecord,
                         ::testing::Values(RecordCase{"first_death", 0.0, 12.0, true},
                                           RecordCase{"new_record", 100.0, 100.0, true},
                                           RecordCase{"short_by_004", 100.0, 99.96, true},
                                           RecordCase{"short_by_006", 100.0, 99.94, false},
                                           RecordCase{"cheated_run", 100.0, 0.0, false},
                                           RecordCase{"cheated_run_no_record", 0.04, 0.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The minute is the first symbol and the seconds are the third and fourth, so "1:" lacks two and
// gives "1-00". Both Cyrillic letters take two bytes in UTF-8, so picking by byte would cut them
// apart.
TEST(GameOverTimes, TheClockTextShowsAsMinutesDashSecondsAndMissingSymbolsReadAsZero) {
    EXPECT_EQ(death_time_digits("2:05 "), "2-05");
    EXPECT_EQ(death_time_digits("3:25"), "3-25");
    EXPECT_EQ(death_time_digits("1:"), "1-00");
    EXPECT_EQ(death_time_digits(""), "0-00");
    EXPECT_EQ(death_time_digits("ж:ё9"), "ж-ё9") << "symbols, not bytes";
}

// Either key flips the choice whatever its direction, so a second "left" returns to "Try again".
// After the confirm, neither a further flip nor a second confirm may have an effect.
TEST_F(GameOver, LeftAndRightToggleOnFreshPressesAndConfirmLocksTheChoice) {
    open(1);
    EXPECT_TRUE(m->choice);
    EXPECT_EQ(m->try_again->text, "[color=#ffff00]Try again");
    tap("left");
    EXPECT_FALSE(m->choice);
    EXPECT_EQ(m->go_to_menu->text, "[color=#ffff00]Go to menu");
    EXPECT_EQ(m->try_again->text, "Try again");
    tap("left");
    EXPECT_TRUE(m->choice);
    d.press("right", d.frame() + 1);
    d.step(20);  // held
    EXPECT_FALSE(m->choice) << "a held key flips once";
    d.release("right", d.frame() + 1);
    d.step();

    tap("confirm");  // during the fade-in
    EXPECT_TRUE(m->c_pressed);
    tap("left");
    tap("confirm");
    EXPECT_FALSE(m->choice);
    // The three taps above take two frames each, so about 39 frames have passed since the first
    // confirm, just beyond the 36 of the fade.
    d.step(33);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 0);
    EXPECT_EQ(gs()->player.hp, 55) << "the menu leaves HP alone";
}

TEST_F(GameOver, TheCoverClearsIn06SecondsAndConfirmDarkensItAgainIn06Seconds) {
    open(1);
    d.step(36);
    EXPECT_DOUBLE_EQ(m->darkness->modulate.a, 0.0);
    tap("confirm");
    // `tap` steps two frames and the press falls on the first, so the press happened one frame
    // before the current one.
    const std::uint64_t at = d.frame() - 1;
    d.step(16);  // 0.3 s since the press
    EXPECT_NEAR(m->darkness->modulate.a, 0.5, 0.01) << "half way, eased in and out";
    d.step(30);
    ASSERT_EQ(requests.size(), 1u);
    // 0.6 s at 60 frames a second is 36 frames, with one frame of tolerance for where the press is
    // counted.
    EXPECT_NEAR(double(requests[0].second - at), 36, 1);
}

TEST_F(GameOver, RussianTextsAndTheGlowPulse) {
    open(3, "2:05 ", 125.0, 1);
    EXPECT_EQ(m->current_time->text, "Время : [wave]2-05");
    EXPECT_EQ(m->record_time->text, "Твой рекорд : [wave]0-00");
    EXPECT_EQ(m->try_again->text, "[center][color=#ffff00]Снова");
    EXPECT_EQ(m->go_to_menu->text, "[center]В меню");
    EXPECT_EQ(m->new_record->text, "[center]Новый рекорд!");
    EXPECT_NE(m->current_mode->text.find("''Сложный режим''"), std::string::npos);
    tap("right");
    EXPECT_EQ(m->go_to_menu->text, "[center][color=#ffff00]В меню");

    // The glow: 120 + 120 cos(t / 1.2) of 255, starting from t = 2.7 s.
    for (RichTextLabel* l : m->glow_group) {
        EXPECT_EQ(l->outline_size, 8);
        EXPECT_EQ(l->shadow_outline_size, 16);
        // The low byte of the RGBA value is the alpha. The expected value is computed from the
        // menu's own timer, so the check doesn't depend on how many frames have run. At 2.7 s it
        // is 120 + 120 cos(2.25), about 44.6, which is floored to 44.
        EXPECT_EQ(l->outline_color.to_rgba8() & 0xff, static_cast<unsigned>(std::floor(120 + 120 * std::cos(m->timer / 1.2))));
    }
    const double hue = m->f_o_color.hue();
    d.step(30);
    // Thirty frames are 0.5 s, a quarter of the 2 s turn. Adding 1 before the fmod handles the
    // wrap: from 0.9 to 0.15 the difference is -0.75, which becomes 0.25.
    EXPECT_NEAR(std::fmod(m->f_o_color.hue() - hue + 1.0, 1.0), 0.25, 0.01) << "a full turn every 2 s";
    EXPECT_EQ(m->f_o_color.to_rgba8() & 0xff, 164u);
}

TEST_F(GameOver, ThePointerPicksAndChoosesAnOption) {
    open(14);
    const Vec2 menu_option = m->go_to_menu_area->position + m->go_to_menu_area->size * 0.5;
    hover(menu_option);
    EXPECT_FALSE(m->choice) << "pointing selects";
    const Vec2 retry_option = m->try_again_area->position + m->try_again_area->size * 0.5;
    // The hover has just moved the choice to the menu, and one click on the other option both
    // selects it and confirms it. The request and HP below are therefore those of a retry in mode
    // 14.
    click(retry_option);
    EXPECT_TRUE(m->c_pressed);
    d.step(40);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 1);
    EXPECT_EQ(gs()->player.hp, 120);
}

TEST_F(GameOver, TheScreenNeverWritesTheProgressRecord) {
    namespace fs = std::filesystem;
    savefile s;
    s.set_meta("mirrormode_timer", 0.0);
    write_file("save_1", record_to_json(s).dump());
    // The file is dated an hour back so that a rewrite shows in its time even if it produces the
    // same bytes. `open` can't be used here, as it writes the record and boots in one go.
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(d.data_dir() / "save_1", long_ago);
    const std::string before = read("save_1");
    d.boot();
    // This keeps the start screen away, and with it the upgrade that would rewrite a record
    // holding just one marker.
    gs()->disclaimed = true;
    d.step(2);
    gs()->change_scene.emit(3);
    ASSERT_NE(wait_for<game_over_menu>(), nullptr);
    tap("confirm");
    // Forty frames carry the menu through its 36-frame fade, so its way out is covered by the
    // check as well.
    d.step(40);
    EXPECT_EQ(read("save_1"), before);
    EXPECT_EQ(fs::last_write_time(d.data_dir() / "save_1"), long_ago);
}

}  // namespace
