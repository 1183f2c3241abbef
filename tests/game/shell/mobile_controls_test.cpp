/*
 * Checks the on-screen controls in a booted game: the arrow and action buttons, the joystick, the
 * upper row, the debug and fps displays and the layout saved in "mbsave". Most expectations turn
 * on the mode, where 0 shows no controls, 1 the seven buttons, and 2 the joystick with the action
 * buttons. Input goes in as touches or action taps, and results are read from the nodes, the
 * pressed actions and the file. A test that needs a prepared file or platform sets it up before
 * boot(), because the layout is read and the start mode settled from there on.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/platform.h"
#include "engine/render/canvas_item.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/shell/touch_button.h"
#include "game/shell/touch_joystick.h"
#include "tests/game/shell/shell_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::game::testing::ShellGame;

namespace {

class Touch : public ShellGame {
protected:
    mb_save saved_layout() { return load_data<mb_save>(mb_save::kFile); }
    Vec2 centre(const touch_button& b) { return centre_of(b, b.texture->size()); }
    void press_button(const touch_button& b) {
        touch(centre(b), true);
        touch(centre(b), false);
    }
    bool held(const char* action) { return d.input().is_action_pressed(action); }
    std::vector<touch_button*> seven() {
        // This is a copy, so appending the action buttons does not lengthen the layer's own
        // movement list.
        auto v = mc().movement_buttons;
        v.insert(v.end(), mc().action_buttons.begin(), mc().action_buttons.end());
        return v;
    }
};

}  // namespace

TEST_F(Touch, AFirstLaunchWritesTheDefaultLayoutAndShowsTheArrows) {
    boot();
    EXPECT_TRUE(std::filesystem::exists(platform::data_dir() / "mbsave"));
    EXPECT_EQ(mc().mode, 1);
    for (auto* b : seven()) {
        EXPECT_TRUE(b->visible) << b->name();
        EXPECT_DOUBLE_EQ(b->self_modulate.a, 140 / 255.0);
    }
    EXPECT_FALSE(mc().joystick->visible);
    EXPECT_FALSE(mc().joystick->running());
    EXPECT_FALSE(mc().top_buttons->visible);
    EXPECT_EQ(mc().bt_left->position, Vec2(40, 350));
    EXPECT_EQ(gs().touch_control, mc().control);
}

TEST_F(Touch, OnADesktopTheStartScreenSwitchesThemOffUnsavedAndTheModeButtonCyclesAndSaves) {
    boot();
    ASSERT_TRUE(run_until_scene("scenes/select_language"));
    // The start screen changes the running mode alone: the file still holds the 1 that the first
    // launch wrote, so the desktop default never replaces a stored choice.
    EXPECT_EQ(mc().mode, 0);
    EXPECT_EQ(saved_layout().current_mode, 1);
    // The first launch leaves the upper row hidden, and a hidden button presses nothing, so the
    // row is shown before bt_settings is touched.
    mc().mbsave.hidden_upper_btns = false;
    mc().change_upper_btns();
    for (int expected : {1, 2, 0}) {
        press_button(*mc().bt_settings);
        EXPECT_EQ(mc().mode, expected);
        EXPECT_EQ(saved_layout().current_mode, expected);
    }
}

TEST_F(Touch, OnAPhoneTheStartScreenLeavesTheSavedMode) {
    // The override is lifted in a destructor because a failing ASSERT_TRUE returns from the test
    // at once; otherwise later tests would run as if on Android. It has to be in force before
    // boot().
    struct Phone {
        Phone() { platform::set_os_name_override("Android"); }
        ~Phone() { platform::set_os_name_override(std::nullopt); }
    } phone;
    boot();
    ASSERT_TRUE(run_until_scene("scenes/select_language"));
    EXPECT_EQ(mc().mode, 1);
}

TEST_F(Touch, EachModeShowsItsControlsAndOnlyThem) {
    boot();
    auto& m = mc();
    m.set_mode(0);
    for (auto* b : seven()) EXPECT_FALSE(b->visible);
    EXPECT_FALSE(m.joystick->visible);
    EXPECT_FALSE(m.joystick->running());

    m.set_mode(2);
    for (auto* b : m.movement_buttons) EXPECT_FALSE(b->visible);
    for (auto* b : m.action_buttons) EXPECT_TRUE(b->visible);
    EXPECT_TRUE(m.joystick->visible);
    EXPECT_TRUE(m.joystick->running());
    // The joystick's opacities are percentages while the layout stores 0 to 255: 128 / 255 gives
    // 50.196, and 52.157 is 133 / 255.
    EXPECT_NEAR(m.joystick->opacity_idle, 50.196, 1e-3);
    EXPECT_NEAR(m.joystick->opacity_pressed, 52.157, 1e-3);
    EXPECT_DOUBLE_EQ(m.joystick->modulate.a, 128 / 255.0);
    EXPECT_EQ(m.joystick->position, Vec2(-208, -15));

    m.set_mode(1);
    EXPECT_FALSE(m.joystick->visible);
    EXPECT_FALSE(m.joystick->running());

    // Z, X and C: a place per mode, one opacity.
    m.mbsave.alpha_array[4] = 200.7;
    m.set_mode(2);
    EXPECT_EQ(m.bt_z->position, Vec2(565, 350));
    EXPECT_DOUBLE_EQ(m.bt_z->self_modulate.a, 200 / 255.0);
    m.set_mode(1);
    EXPECT_EQ(m.bt_z->position, Vec2(640, 140));
    EXPECT_DOUBLE_EQ(m.bt_z->self_modulate.a, 200 / 255.0);

    // An unknown mode moves nothing but is kept and saved as it is.
    m.set_mode(5);
    EXPECT_EQ(m.mode, 5);
    // The buttons are visible because mode 1 came just before, and mode 5 leaves that state alone.
    for (auto* b : seven()) EXPECT_TRUE(b->visible);
    m.save_changes();
    // A file that cannot be read becomes "{}", and the lookup then gives -1, so the test fails on
    // the comparison instead of on a parse exception.
    auto text = platform::read_file(platform::data_dir() / "mbsave").value_or("{}");
    EXPECT_EQ(nlohmann::json::parse(text).value("current_mode", -1), 5);
}

TEST_F(Touch, ButtonsHoldTheirActionWhileTouchedAndHiddenOnesPressNothing) {
    boot();
    auto& b = *mc().bt_left;
    touch(centre(b), true);
    EXPECT_TRUE(held("left"));
    touch(centre(b), false);
    EXPECT_FALSE(held("left"));

    // The spot is taken while the button still shows, so the second touch lands exactly where the
    // first one worked.
    Vec2 p = centre(b);
    mc().set_mode(0);
    touch(p, true);
    EXPECT_FALSE(held("left"));
    touch(p, false);
}

TEST_F(Touch, TheJoystickPressesTheDirectionsItIsDraggedTo) {
    boot();
    mc().set_mode(2);
    auto& j = *mc().joystick;
    Vec2 c = j.to_global(j.size * 0.5);
    touch(c, true);
    // y grows downwards, so (-100, 100) from the centre means left and down together.
    drag(c + Vec2{-100, 100});
    EXPECT_TRUE(held("left"));
    EXPECT_TRUE(held("down"));
    EXPECT_FALSE(held("right"));
    touch(c, false);
    EXPECT_FALSE(held("left"));
    EXPECT_FALSE(held("down"));
    // Stopped while held: it lets go.
    touch(c, true);
    drag(c + Vec2{100, 0});
    EXPECT_TRUE(held("right"));
    mc().set_mode(1);
    // The joystick lets go of its action during a frame, so one has to pass after the mode change.
    // No touch release is sent.
    d.step();
    EXPECT_FALSE(held("right"));
}

TEST_F(Touch, DebugEmitsOnEveryToggleAndIsIgnoredWhileTheEditorIsOpen) {
    boot();
    int emitted = 0;
    gs().debug_active.connect([&] { ++emitted; });
    tap("debug");
    EXPECT_TRUE(gs().debug);
    EXPECT_EQ(emitted, 1);
    // Twenty frames are enough for the slide and the fade to reach their end values, which the
    // next lines compare exactly.
    d.step(20);
    EXPECT_EQ(mc().fps_counter->position.y, 34);  // moved although the counter is off
    EXPECT_DOUBLE_EQ(mc().debug->modulate.a, 140 / 255.0);
    tap("debug");
    EXPECT_FALSE(gs().debug);
    EXPECT_EQ(emitted, 2);
    d.step(20);
    EXPECT_EQ(mc().fps_counter->position.y, 0);
    EXPECT_EQ(mc().debug->modulate.a, 0);
    EXPECT_EQ(mc().debug->process_mode, ProcessMode::Disabled);

    // The ASSERT makes sure the editor really opened; without it the ignored tap below would prove
    // nothing.
    mc()._on_bt_nastroyki_pressed();
    ASSERT_TRUE(mc().on_settings);
    tap("debug");
    EXPECT_EQ(emitted, 2);
    EXPECT_FALSE(gs().debug);
    tap("fps");  // works while the editor is open
    EXPECT_TRUE(mc().vis_of_fps);
}

TEST_F(Touch, TheFpsCounterFreezesWhenSwitchedOffAndHidesAfterItsFade) {
    boot();
    tap("fps");
    EXPECT_TRUE(mc().fps_counter->visible);
    d.step(20);
    EXPECT_EQ(mc().fps_counter->text, "FPS: 60");
    EXPECT_DOUBLE_EQ(mc().fps_counter->self_modulate.a, 140 / 255.0);
    tap("fps");
    // A marker the counter would overwrite if it were still updating. After 5 frames it is still
    // fading and visible, after 20 in all it is hidden.
    mc().fps_counter->text = "frozen";
    d.step(5);
    EXPECT_EQ(mc().fps_counter->text, "frozen");
    EXPECT_TRUE(mc().fps_counter->visible);
    d.step(15);
    EXPECT_FALSE(mc().fps_counter->visible);
}

TEST_F(Touch, TheSavedLayoutReturnsAtTheNextLaunch) {
    mb_save m;
    m.current_mode = 2;
    m.jstick = {{100, 50}, {0.9, 0.9}};
    m.side_offset = 200;
    m.hidden_upper_btns = false;
    m.side = 1;
    // The file must exist before boot(), which would otherwise write and show the default layout.
    save_record(m, mb_save::kFile);
    boot();
    EXPECT_EQ(mc().mode, 2);
    EXPECT_EQ(mc().joystick->position, Vec2(100, 50));
    EXPECT_EQ(mc().joystick->scale, Vec2(0.9, 0.9));
    EXPECT_TRUE(mc().top_buttons->visible);
    // The offset widens the row evenly on both sides: 854 + 200 = 1054, and it starts at -200 / 2
    // = -100.
    EXPECT_EQ(mc().top_buttons->size.x, 1054);
    EXPECT_EQ(mc().top_buttons->position.x, -100);
    // Side 1: c_1 at the top-right corner, c_2 at the top-left.
    EXPECT_EQ(mc().c_1->position, Vec2(1054 - 49, 2));
    EXPECT_EQ(mc().c_2->position, Vec2(-46, 2));
    EXPECT_EQ(mc().bt_debug->position.x, -50.5);
    EXPECT_EQ(mc().bt_restart->position.x, 198);
}
