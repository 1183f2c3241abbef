// The start screen: language, intro, warning, the gear's panel, and the way on.
#include <gtest/gtest.h>

#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_widgets.h"
#include "game/screens/select_language/select_language.h"
#include "game/shell/h_slider.h"
#include "game/shell/mb_save.h"
#include "game/shell/settings_save.h"
#include "tests/game/screens/screens_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

// `s` is set by `launch` and goes stale once the screen hands over to the menu.
class StartScreen : public test::ScreensFixture {
protected:
    select_language* s = nullptr;

    // A launch with the language already chosen (Russian when asked).
    void launch_chosen(int lang = 0) {
        // The settings are written before the boot, so the screen finds a chosen language and
        // starts with the intro instead of the question.
        setting_save st;
        st.is_lang_chosen = true;
        st.language = lang;
        write_file(setting_save::kFile, record_to_json(st).dump());
        launch();
    }
    void launch() {
        boot();
        s = wait_for<select_language>();
        ASSERT_NE(s, nullptr);
        d.step(2);  // past the 0.01 s start
        // Without this, the request that opened the start screen would break the tests that expect
        // an empty list or exactly one entry.
        requests.clear();  // the launch's own request of this screen
    }
    // Expects the intro to be showing with the focus on its button, as it is right after
    // `launch_chosen`.
    void to_warning() {
        tap("confirm");  // bt5
        d.step(40);      // the warning has slid in
    }
    setting_save saved_settings() { return load_data<setting_save>(setting_save::kFile); }
};

TEST_F(StartScreen, AFreshInstallAsksTheLanguageAndRussianSwitchesEveryTextAtOnce) {
    launch();
    EXPECT_TRUE(s->bt1->visible && s->bt2->visible && s->lol->visible);
    EXPECT_FALSE(s->intro->visible);
    EXPECT_EQ(s->focus->focused(), s->bt1) << "the first button shown has the focus";
    tap("right");
    EXPECT_EQ(s->focus->focused(), s->bt2);
    tap("confirm");

    // Read from disk, not from memory, so this shows that the choice was saved at the press
    // itself.
    const setting_save st = saved_settings();
    EXPECT_TRUE(st.is_lang_chosen);
    EXPECT_EQ(st.language, 1);
    EXPECT_FALSE(s->bt1->visible || s->bt2->visible || s->lol->visible);
    EXPECT_TRUE(s->intro->visible && s->bt5->visible);
    EXPECT_NE(s->intro->text.find("Спасибо"), std::string::npos);
    EXPECT_EQ(s->disc->text, "Предупреждение!");
    EXPECT_EQ(s->bt3->caption()->text, "Продолжить");
    EXPECT_EQ(s->bt4->caption()->text, "Закрыть");
    EXPECT_EQ(s->reset_s_offset->caption()->text, "Сбросить боковое смещение");
    EXPECT_EQ(s->hint->text, "Мобильное управление");
    EXPECT_EQ(s->extra_bts->caption()->text, "Дополнительные кнопки");
    // Together with the next check this fixes the Russian width: -253 + 506 / 2 = 0.
    EXPECT_EQ(s->intro->position.x, -253);
    EXPECT_DOUBLE_EQ(s->intro->position.x + s->intro->size.x / 2, 0) << "the credits stay centred on the picture";
    EXPECT_EQ(s->extra_bts->position.y, 38);
    EXPECT_EQ(mc()->scale_slider->the_text->text, "Размер") << "the layout editor speaks Russian too";
}

TEST_F(StartScreen, AChosenLanguageShowsTheIntroAtOnceInThatLanguage) {
    launch_chosen(1);
    EXPECT_FALSE(s->bt1->visible);
    EXPECT_TRUE(s->intro->visible);
    EXPECT_NE(s->intro->text.find("Спасибо"), std::string::npos);
    EXPECT_EQ(s->focus->focused(), s->bt5);
}

TEST_F(StartScreen, TheWarningSlidesInAndAcceptingClosesTheWallsAndOpensTheMenuAfterOneAndAHalfSeconds) {
    launch_chosen();
    tap("confirm");  // bt5
    EXPECT_TRUE(s->bt5->disabled);
    EXPECT_TRUE(s->disc->visible && s->explanation->visible && s->mini_settings->visible);
    // With the tap's two frames, about 45 frames or 0.75 s have passed, half of a reveal that
    // takes 1.5 s. The 50 frames further down carry it past its end.
    d.step(44);  // 0.75 s into the reveal
    EXPECT_NEAR(s->explanation->visible_ratio(), 0.5, 0.05);
    EXPECT_FALSE(s->intro->visible) << "the intro has faded out and hidden";
    EXPECT_DOUBLE_EQ(s->disc->position.y, -170);
    EXPECT_DOUBLE_EQ(s->bt3->position.x, -244);
    EXPECT_DOUBLE_EQ(s->bt4->position.x, 85);
    EXPECT_DOUBLE_EQ(s->mini_settings->position.y, 178);
    d.step(50);
    EXPECT_DOUBLE_EQ(s->explanation->visible_ratio(), 1.0);

    EXPECT_EQ(s->focus->focused(), s->bt3);
    // Pressed by hand instead of with `tap`, so that only one frame runs and `pressed_at` is the
    // exact frame of the press.
    d.press("confirm", d.frame() + 1);
    d.step();
    const std::uint64_t pressed_at = d.frame();
    EXPECT_TRUE(gs()->disclaimed);
    // By now the focus could reach the close button. These taps must neither move on to it nor add
    // a second request.
    tap("right");
    tap("confirm");  // the keys are quiet while the screen leaves
    d.step_to(pressed_at + 88);
    EXPECT_TRUE(requests.empty());
    EXPECT_DOUBLE_EQ(s->wall_1->position.x, -320);
    EXPECT_DOUBLE_EQ(s->wall_2->position.x, 0);
    d.step(2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 0);
    // Counting the press frame as the first, pressed_at + 89 is the 90th frame, which is 1.5 s at
    // 60 frames a second.
    EXPECT_EQ(requests[0].second, pressed_at + 89) << "1.5 s after the press";
    EXPECT_NE(wait_for<main_menu>(), nullptr);
}

TEST_F(StartScreen, TheGearTurnsOnByHalfTurnsAndSwapsTheWarningForThePanel) {
    launch_chosen();
    to_warning();
    click({0, 198});  // the gear, by the pointer
    EXPECT_TRUE(s->s_mode);
    EXPECT_FALSE(s->disc->visible || s->bt3->visible || s->bt4->visible || s->explanation->visible);
    EXPECT_TRUE(s->reset_s_offset->visible && s->extra_bts->visible && s->choose_arrows->visible &&
                s->choose_joystick->visible);
    // The second press comes while the first half turn is still running. Each press adds 180 to
    // the target `s_rot`, so the gear ends at 360 even though the panel is closed again.
    click({0, 198});
    EXPECT_FALSE(s->s_mode);
    EXPECT_TRUE(s->bt3->visible && !s->reset_s_offset->visible);
    d.step(40);
    EXPECT_DOUBLE_EQ(s->s_rot, 360);
    EXPECT_DOUBLE_EQ(s->gear->rotation_degrees, 360) << "two presses end at 360, not back at 0";
}

TEST_F(StartScreen, TheKeysReachTheGearAndItShowsTheFocusItHas) {
    launch_chosen();
    to_warning();
    d.step();
    EXPECT_EQ(s->gear->self_modulate, Color::white());
    // The focus goes from `bt3` to `bt4` and then to the gear. Only the colour shows it there, as
    // the gear has no caption.
    tap("right");
    tap("right");
    d.step();
    ASSERT_EQ(s->focus->focused(), s->mini_settings);
    EXPECT_EQ(s->gear->self_modulate, Color(1, 1, 0)) << "a focused gear is yellow, as a focused caption is";
    tap("confirm");
    EXPECT_TRUE(s->s_mode);
    tap("down");
    d.step();
    EXPECT_EQ(s->focus->focused(), s->reset_s_offset);
    EXPECT_EQ(s->gear->self_modulate, Color::white());
}

TEST_F(StartScreen, ThePanelResetsTheOffsetAndSavesTheModeInForceButAModeChoiceAloneIsNotSaved) {
    mb_save layout;
    layout.side_offset = 40;
    // The saved mode differs from the one in force, which a desktop start sets to 0. That lets the
    // test tell a save of the layout from a save of the running mode.
    layout.current_mode = 2;
    write_file(mb_save::kFile, record_to_json(layout).dump());
    launch_chosen();
    to_warning();
    EXPECT_EQ(mc()->mode, 0) << "a desktop hides the touch controls for the run";
    // The panel's handlers are called directly, so this test doesn't depend on focus or pointer
    // positions.
    s->on_gear();
    s->on_choose_mode(2);
    EXPECT_EQ(mc()->mode, 2);
    const std::string before = read(mb_save::kFile);
    s->on_choose_mode(1);
    EXPECT_EQ(read(mb_save::kFile), before) << "a mode choice alone writes nothing";

    s->on_reset_side_offset();
    mb_save saved = load_data<mb_save>(mb_save::kFile);
    // Resetting writes the whole layout, so the mode chosen just before goes to disk along with
    // the zero offset. The top bar then spans the full picture width of 854 again.
    EXPECT_EQ(saved.side_offset, 0);
    EXPECT_EQ(saved.current_mode, 1) << "the mode in force is saved with the layout";
    EXPECT_EQ(mc()->top_buttons->size.x, 854);
    EXPECT_EQ(mc()->top_buttons->position.x, 0);

    const bool hidden = mc()->mbsave.hidden_upper_btns;
    s->on_extra_buttons();
    EXPECT_EQ(load_data<mb_save>(mb_save::kFile).hidden_upper_btns, !hidden);
    // Visibility is the opposite of the new flag and so equals the old one: if `hidden` was false,
    // the file now holds true and the buttons are not visible.
    EXPECT_EQ(mc()->top_buttons->visible, hidden);
}

TEST_F(StartScreen, CloseQuitsWithoutAcceptingOrWritingAnything) {
    launch_chosen();
    to_warning();
    // A file that doesn't exist reads as empty, so the comparisons below also catch one that
    // closing would create with content.
    const std::string settings = read(setting_save::kFile), layout = read(mb_save::kFile), save = read("save_1");
    tap("right");
    EXPECT_EQ(s->focus->focused(), s->bt4);
    tap("confirm");
    EXPECT_TRUE(d.tree().quit_requested());
    EXPECT_FALSE(gs()->disclaimed);
    EXPECT_EQ(read(setting_save::kFile), settings);
    EXPECT_EQ(read(mb_save::kFile), layout);
    EXPECT_EQ(read("save_1"), save);
    EXPECT_TRUE(requests.empty());
}

struct OsCase {
    const char* os;
    int mode;  // the control mode in force after the start
};

// Runs the start under a pretended system name, since the default control mode depends on it.
class StartScreenOs : public StartScreen, public ::testing::WithParamInterface<OsCase> {};

TEST_P(StartScreenOs, ADesktopHidesTheTouchControlsForTheRunWithoutSavingIt) {
    // Must be in place before the launch, because the control mode is settled during the start.
    platform::set_os_name_override(GetParam().os);
    launch_chosen();
    // Cleared straight away so that later tests see the real system. This is reached even if the
    // launch fails, as an ASSERT inside the helper leaves only the helper.
    platform::set_os_name_override(std::nullopt);
    EXPECT_EQ(mc()->mode, GetParam().mode);
    // The saved mode stays 1 on every system, although a desktop runs with 0. The override lasts
    // for the run and never reaches the file.
    EXPECT_EQ(load_data<mb_save>(mb_save::kFile).current_mode, 1);
}

// The system name doubles as the test name, so it may hold only characters that gtest allows
// there: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Systems, StartScreenOs,
                         ::testing::Values(OsCase{"Windows", 0}, OsCase{"Linux", 0}, OsCase{"Android", 1}),
                         [](const auto& info) { return std::string(info.param.os); });

}  // namespace
