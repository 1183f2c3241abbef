// What confirm, right and left do on each row, and where each change is kept.
#include "engine/scene/viewport.h"
#include "tests/game/settings/settings_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::game::testing::SettingsScreen;

namespace {

// Tells the key test which files to look at: RunOnly must leave both unchanged, Settings belongs
// to s_save and Layout to mbsave.
enum class Kept { RunOnly, Settings, Layout };

// One row's value in memory and, where it is saved, on disk.
struct RowField {
    // Both accessors work on int, so that flags, modes and limits can share one table of presses.
    std::function<int(SettingsScreen&)> get;
    std::function<void(SettingsScreen&, int)> set;
    Kept kept;
    // Stays empty for RunOnly rows. Calling an empty std::function throws, so kept has to be
    // looked at first.
    std::function<int(const setting_save&, const mb_save&)> on_disk;
};

// Opens the screen for each test and gives access to the frame-rate and window services of the
// running game, which hold values that no save record keeps.
class Rows : public SettingsScreen {
protected:
    void SetUp() override { ASSERT_NE(open(), nullptr); }
    FrameRateLimit& limit() { return *d.tree().service<FrameRateLimit>(); }
    WindowModes& window() { return *d.tree().service<WindowModes>(); }

    RowField field(int row);
};

// Maps a row number to the way its value is read, set and found on disk. A row used in the table
// of presses needs a case here; otherwise the test fails and gets accessors that can't be called.
RowField Rows::field(int row) {
    using S = SettingsScreen;
    // Takes a pointer to a member, so the same field is addressed in the live record and in the
    // one read back from disk.
    auto setting = [](int setting_save::*f) {
        return RowField{[f](S& s) { return s.gs().s_save.*f; }, [f](S& s, int v) { s.gs().s_save.*f = v; },
                        Kept::Settings, [f](const setting_save& r, const mb_save&) { return r.*f; }};
    };
    // The same for bool fields, turned to 0 or 1 on reading and from any nonzero number to true on
    // setting.
    auto flag = [](bool setting_save::*f) {
        return RowField{[f](S& s) { return int(s.gs().s_save.*f); }, [f](S& s, int v) { s.gs().s_save.*f = v != 0; },
                        Kept::Settings, [f](const setting_save& r, const mb_save&) { return int(r.*f); }};
    };
    switch (row) {
        case 2:
            // The limit belongs to a service of the driver's tree, so these lambdas capture the
            // fixture and ignore their parameter. They must not outlive the test.
            return {[this](S&) { return limit().max_fps; }, [this](S&, int v) { limit().max_fps = v; }, Kept::RunOnly, {}};
        case 3:
            // The border mode is held by both the border node and the global script. Setting the
            // two together keeps them in agreement before the key is pressed.
            return {[](S& s) { return s.gs().border; },
                    [](S& s, int v) { s.border().border = s.gs().border = v; },
                    Kept::Settings, [](const setting_save& r, const mb_save&) { return r.current_border; }};
        case 4:
            // The live flag is scr_mode, while the record keeps it as current_resolution.
            return {[](S& s) { return int(s.gs().scr_mode); }, [](S& s, int v) { s.gs().scr_mode = v != 0; },
                    Kept::Settings, [](const setting_save& r, const mb_save&) { return r.current_resolution; }};
        case 5:
            return {[this](S&) { return int(window().is_fullscreen()); },
                    [this](S&, int v) { window().set_fullscreen(v != 0); }, Kept::RunOnly, {}};
        case 7:
            return {[](S& s) { return int(s.mc().vis_of_fps); }, [](S& s, int v) { s.mc().vis_of_fps = v != 0; },
                    Kept::RunOnly, {}};
        case 8:
            // Read from the layout record of the mobile controls, so a change has to show up in
            // mbsave and not in s_save.
            return {[](S& s) { return int(s.mc().mbsave.hidden_upper_btns); },
                    [](S& s, int v) { s.mc().mbsave.hidden_upper_btns = v != 0; }, Kept::Layout,
                    [](const setting_save&, const mb_save& m) { return int(m.hidden_upper_btns); }};
        case 9: return setting(&setting_save::main_menu_particles);
        case 10: return setting(&setting_save::main_menu_trio);
        case 11: {
            RowField f = setting(&setting_save::current_bord_line);
            // The line theme is reached by stepping the border node forward until the record
            // matches. The target must be one the cycle visits, 0 to 16 in this table, or the loop
            // would not end.
            f.set = [](S& s, int v) {
                while (s.gs().s_save.current_bord_line != v) s.border().b_line_forward();
            };
            return f;
        }
        case 12: {
            RowField f = setting(&setting_save::current_bord_effect);
            // Border node, global script and save record each hold the effect, so all three are
            // set to the same starting value.
            f.set = [](S& s, int v) { s.border().bord_effect = s.gs().bord_effect = s.gs().s_save.current_bord_effect = v; };
            return f;
        }
        case 13: return {[](S& s) { return int(s.gs().debug); }, [](S& s, int v) { s.gs().debug = v != 0; }, Kept::RunOnly, {}};
        case 14:
            // Goes through set_mode instead of writing the mode field, so the controls switch the
            // way they do elsewhere.
            return {[](S& s) { return s.mc().mode; }, [](S& s, int v) { s.mc().set_mode(v); }, Kept::Layout,
                    [](const setting_save&, const mb_save& m) { return m.current_mode; }};
        case 15: return setting(&setting_save::game_over_type);
        case 17: return setting(&setting_save::menu_remix);
        case 18: return setting(&setting_save::qmk_remix);
        case 19: return setting(&setting_save::wyx_hardmode_remix);
        case 20: return flag(&setting_save::enable_subtitles);
        case 21: return setting(&setting_save::subtitles_pos);
        case 22: return flag(&setting_save::subtitles_dark);
        // ADD_FAILURE marks the test as failed but doesn't stop it, so a return value is still
        // needed.
        default: ADD_FAILURE() << "no field for row " << row; return {};
    }
}

// One line of the table: with the row at value from, pressing key must leave it at to.
struct Press {
    int row;
    int from;
    const char* key;
    int to;
};

}  // namespace

TEST_F(Rows, EachKeyChangesItsRowsValueAndKeepsItWhereTheRowSaysAtOnce) {
    // Some cases start from a value outside the row's range, and the rows differ in what follows.
    // Row 9 at 7 stays at 7, row 17 at 9 goes to 0 with right and to 1 with left, and row 21 at 5
    // goes to 1.
    const Press presses[] = {
        // frame-rate limit, for the run only
        {2, 60, "confirm", 120}, {2, 120, "right", 0}, {2, 0, "left", 120}, {2, 30, "left", 0}, {2, 45, "right", 45},
        // border mode, wrapping both ways
        {3, 0, "confirm", 1}, {3, 19, "right", 0}, {3, 0, "left", 19}, {3, 5, "left", 4},
        // screen size, every key flips it
        {4, 0, "confirm", 1}, {4, 1, "left", 0},
        // window mode (a desktop switches it), for the run only
        {5, 0, "confirm", 1}, {5, 1, "right", 0}, {5, 0, "left", 1},
        {7, 0, "confirm", 1}, {7, 1, "confirm", 0},
        {8, 1, "confirm", 0}, {8, 0, "confirm", 1},
        {9, 0, "confirm", 1}, {9, 2, "right", 0}, {9, 0, "left", 2}, {9, 7, "right", 7},
        {10, 0, "confirm", 1}, {10, 1, "left", 0}, {10, 4, "confirm", 4},
        // line theme and background effect, wrapping both ways
        {11, 3, "confirm", 4}, {11, 16, "right", 0}, {11, 0, "left", 16},
        {12, 0, "confirm", 1}, {12, 10, "right", 0}, {12, 0, "left", 10},
        {13, 0, "confirm", 1}, {13, 1, "left", 0},
        // control type: never "none" from here
        {14, 1, "confirm", 2}, {14, 2, "right", 1}, {14, 0, "left", 1},
        {15, 0, "confirm", 1}, {15, 2, "right", 0}, {15, 0, "left", 2}, {15, 9, "confirm", 1}, {15, 9, "left", 2},
        {17, 0, "confirm", 1}, {17, 2, "right", 0}, {17, 0, "left", 2}, {17, 9, "right", 0}, {17, 9, "left", 1},
        {18, 0, "confirm", 1}, {18, 5, "right", 0}, {18, 0, "left", 5}, {18, 8, "left", 8},
        {19, 0, "confirm", 1}, {19, 1, "left", 0}, {19, 3, "right", 3},
        {20, 1, "confirm", 0}, {20, 0, "right", 1},
        {21, 0, "confirm", 1}, {21, 1, "left", 0}, {21, 5, "right", 1},
        {22, 0, "confirm", 1}, {22, 1, "right", 0},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(::testing::Message() << "row " << p.row << " at " << p.from << ", " << p.key);
        RowField f = field(p.row);
        f.set(*this, p.from);
        // The cursor is placed directly, so no other row is passed on the way and no key but the
        // tested one is pressed.
        screen()->pos.y = p.row;
        // The files are read after the starting value is set, so a difference found later can only
        // come from the key press.
        const std::string settings_before = file("s_save"), layout_before = file("mbsave");
        // The sound may still be playing from the case before; stopping it ties the check below to
        // this press.
        screen()->menuconfirm->stop();
        d.press_next(p.key);
        // Only one step is run before the checks. Value, sound and file must all be up to date in
        // that frame, so a save put off until the screen is left would fail.
        d.step();
        EXPECT_EQ(f.get(*this), p.to);
        EXPECT_TRUE(screen()->menuconfirm->is_playing()) << "the accept sound";
        switch (f.kept) {
            case Kept::RunOnly:
                EXPECT_EQ(file("s_save"), settings_before);
                EXPECT_EQ(file("mbsave"), layout_before);
                break;
            // The new value is read back from disk, and the other file must be unchanged to the
            // byte, so a row can't write to both records unnoticed.
            case Kept::Settings:
                EXPECT_EQ(f.on_disk(saved_settings(), saved_layout()), p.to);
                EXPECT_EQ(file("mbsave"), layout_before);
                break;
            case Kept::Layout:
                EXPECT_EQ(f.on_disk(saved_settings(), saved_layout()), p.to);
                EXPECT_EQ(file("s_save"), settings_before);
                break;
        }
        // The key must be let go and a frame run, so that the next case starts with a fresh press.
        d.release_next(p.key);
        d.step();
        d.step(25);  // the resolution and border fades end before the next case
    }
}

TEST_F(Rows, KeysWithoutAnActionDoNothingNotEvenASound) {
    struct Quiet { int row; const char* key; };
    // On these rows confirm alone has an effect: it leaves, toggles a display or opens the editor.
    // Left and right must do nothing.
    for (const Quiet q : {Quiet{0, "right"}, {0, "left"}, {7, "right"}, {7, "left"}, {8, "right"}, {8, "left"},
                          {16, "right"}, {16, "left"}}) {
        SCOPED_TRACE(::testing::Message() << "row " << q.row << ", " << q.key);
        screen()->pos.y = q.row;
        // Redraws the page for the new cursor row first. Without it the text could change because
        // of the jump and not because of the key.
        screen()->move(false);
        const std::string page_before = page(), settings_before = file("s_save"), layout_before = file("mbsave");
        const bool fps = mc().vis_of_fps, top = mc().mbsave.hidden_upper_btns;
        screen()->menuconfirm->stop();
        tap(q.key);
        EXPECT_FALSE(screen()->menuconfirm->is_playing());
        EXPECT_EQ(page(), page_before);
        EXPECT_EQ(file("s_save"), settings_before);
        EXPECT_EQ(file("mbsave"), layout_before);
        EXPECT_EQ(mc().vis_of_fps, fps);
        EXPECT_EQ(mc().mbsave.hidden_upper_btns, top);
        // The last two checks rule out the actions that confirm has here: the editor was not
        // opened, and the screen is not being left.
        EXPECT_FALSE(mc().on_settings);
        EXPECT_TRUE(screen()->can);
    }
}

TEST_F(Rows, TheRowsShowTheirNewValueInTheSameFrame) {
    screen()->pos.y = 3;
    // Stepping back from mode 0 wraps to 19, the last one, so the right key below has to wrap to 0
    // again.
    border().b_change_back();  // to mode 19
    screen()->move(false);
    EXPECT_NE(page().find("Border: Window"), std::string::npos);
    d.press_next("right");
    // The page is checked before the key is released, one frame after the press.
    d.step();
    EXPECT_NE(page().find("Border: nothing"), std::string::npos);
    d.release_next("right");
    d.step(30);

    go_to(8);
    // The text names what the next press will do, so it offers to show the buttons while they are
    // hidden and to hide them once they are visible.
    EXPECT_NE(page().find("Show the top mobile buttons"), std::string::npos);
    tap("confirm");
    EXPECT_TRUE(mc().top_buttons->visible);
    EXPECT_NE(page().find("Hide the top mobile buttons"), std::string::npos);

    // From "none" (a launch on a desktop switches the touch controls off) the
    // controls row gives arrows, then the joystick, and never none again.
    mc().set_mode(0);
    go_to(14);
    EXPECT_NE(page().find("Controls type: none"), std::string::npos);
    // Three presses from mode 0 give 1, 2 and 1 again; the third shows that the cycle skips 0.
    const char* seen[] = {"Controls type: arrows", "Controls type: joystick", "Controls type: arrows"};
    for (const char* s : seen) {
        tap("confirm");
        EXPECT_NE(page().find(s), std::string::npos) << s;
    }
}

TEST_F(Rows, DebugModeSwitchesBothWaysAndTellsTheBattles) {
    int told = 0;
    // Counts the signal's emissions. The lambda refers to a local variable, so the signal must not
    // fire after this test's body has ended.
    gs().debug_active.connect([&] { ++told; });
    go_to(13);
    tap("confirm");
    EXPECT_TRUE(gs().debug);
    // The outline is yellow while the cursor is on the row and white when it has moved on; the
    // text itself stays black in both cases while the mode is on.
    EXPECT_NE(page().find("[outline_color=#ffff00][color=#000000]Debug mode: on"), std::string::npos);
    tap("down");
    EXPECT_NE(page().find("[outline_color=#ffffff][color=#000000]Debug mode: on"), std::string::npos);
    tap("up");
    tap("confirm");
    EXPECT_FALSE(gs().debug);
    // One emission for switching on and one for switching off; moving the cursor in between adds
    // none.
    EXPECT_EQ(told, 2);
}

TEST_F(Rows, TheEditorRowOpensTheLayoutEditorWithTheScreenPausedBehindIt) {
    go_to(16);
    tap("confirm");
    ASSERT_TRUE(mc().on_settings);
    EXPECT_TRUE(d.tree().paused());
    // The paused screen reads no keys.
    tap("up");
    // The cursor would be at 15 if the key had been read behind the editor.
    EXPECT_EQ(screen()->pos.y, 16);
    // Calls the editor's button handler directly. It ends the pause, and the next key press moves
    // the cursor again.
    mc()._on_bt_nastroyki_pressed();
    EXPECT_FALSE(d.tree().paused());
    tap("up");
    EXPECT_EQ(screen()->pos.y, 15);
}

TEST_F(Rows, TheFrameRateLimitReachesTheGameLoopAndLastsOnlyTheRun) {
    go_to(2);
    EXPECT_NE(page().find("Max FPS: 60"), std::string::npos);
    // The first press goes from 60 to 30, the second to 0, which the row shows as no limit.
    tap("left");
    tap("left");
    EXPECT_EQ(limit().max_fps, 0);
    EXPECT_NE(page().find("Max FPS: no limit"), std::string::npos);
    limit().max_fps = 45;  // no row has this value: the text is empty and the row leaves it
    screen()->move(false);
    EXPECT_NE(page().find("Max FPS: [/color]"), std::string::npos);
    // A second driver stands in for the next start. Its limit must be the default although the
    // first game is still set to 45.
    test::GameDriver next;  // a new launch
    next.boot();
    EXPECT_EQ(next.tree().service<FrameRateLimit>()->max_fps, FrameRateLimit::kDefault);
}

TEST_F(Rows, OnAPhoneTheWindowModeRowChangesNothingButStillSounds) {
    platform::set_os_name_override("Android");
    // The destructor resets the platform name however the test ends, so the tests that follow
    // don't run as if on a phone.
    struct Restore {
        ~Restore() { platform::set_os_name_override(std::nullopt); }
    } restore;
    go_to(5);
    screen()->menuconfirm->stop();
    tap("confirm");
    // The window stays as it was, yet the press is still taken and answered with the accept sound.
    EXPECT_FALSE(window().is_fullscreen());
    EXPECT_TRUE(screen()->menuconfirm->is_playing());
    EXPECT_NE(page().find("Window mode: window"), std::string::npos);
}

// The screen size: saved at once, animated, and restored at the next launch without the animation.
TEST_F(Rows, TheScreenSizeSwitchIsSavedAtOnceAndRestoredAtTheNextLaunch) {
    go_to(4);
    d.press_next("confirm");
    d.step();
    EXPECT_EQ(saved_settings().current_resolution, 1);
    // After a single frame the width is still below 960, which shows that the size is animated
    // while the record already holds the new value.
    const Vec2 mid = Viewport::of(d.tree()).size;
    EXPECT_LT(mid.x, 960);
    d.release_next("confirm");
    d.step(20);
    EXPECT_EQ(Viewport::of(d.tree()).size, Vec2(960, 540));
    EXPECT_NE(page().find("Screen mode: window-like"), std::string::npos);

    {
        // The next launch, with the same record.
        const auto record = d.data_dir() / "s_save";
        test::GameDriver next;
        // The record has to be in the new driver's data folder before boot, because the setting is
        // restored while booting.
        std::filesystem::copy(record, next.data_dir() / "s_save");
        next.boot();
        EXPECT_TRUE(next.get<GlobalScript>("GlobalScript")->scr_mode);
        // No step is run after boot, so the full size must be there at once; an animation would
        // still be on its way.
        EXPECT_EQ(Viewport::of(next.tree()).size, Vec2(960, 540));
    }

    tap("confirm");
    d.step(20);
    EXPECT_EQ(Viewport::of(d.tree()).size, Vec2(854, 480));
    EXPECT_EQ(saved_settings().current_resolution, 0);
}
