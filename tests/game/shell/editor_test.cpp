/*
 * Works the on-screen controls' layout editor by touches and direct calls. Opening it pauses the
 * scene and stops the controls, so a touch picks and drags one instead of pressing it. Changes go
 * to the live node and to the layout in memory, and reach the file by the save button or a mode
 * change. A control is first chosen and then handed over by the unfocus area, and after that the
 * sliders and the single reset act on it.
 */
#include "engine/render/nodes/label.h"
#include "game/art/shell/shell_art.h"
#include "game/shell/h_slider.h"
#include "game/shell/touch_button.h"
#include "game/shell/touch_joystick.h"
#include "tests/game/shell/shell_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::game::testing::ShellGame;

namespace {

// Booted in the arrows mode, mode 1, unless a test sets another.
class Editor : public ShellGame {
protected:
    void SetUp() override { boot(); }
    mb_save saved_layout() { return load_data<mb_save>(mb_save::kFile); }
    // The handler is a toggle, so calling this with the editor open would close it and fail the
    // check. A fatal failure in here leaves only this helper, and the test itself goes on.
    void open() {
        mc()._on_bt_nastroyki_pressed();
        ASSERT_TRUE(mc().on_settings);
    }
    // Aims at the middle of the texture in the button's own space, so position and scale are taken
    // into account.
    void press(touch_button& b) {
        Vec2 p = centre_of(b, b.texture->size());
        touch(p, true);
        touch(p, false);
    }
    // Touches control k's picker and drags it to `to`.
    void drag_control(Node2D& n, Vec2 local_size, Vec2 to) {
        touch(centre_of(n, local_size), true);
        drag(to);
        touch(to, false);
    }
    Vec2 button_size() { return {kButtonW, kButtonH}; }
};

}  // namespace

TEST_F(Editor, ItOpensOnlyWhereAllowedButAlwaysCloses) {
    mc().set_can_nastroyki(false);
    mc()._on_bt_nastroyki_pressed();
    EXPECT_FALSE(mc().on_settings);
    mc().set_can_nastroyki(true);
    open();
    EXPECT_TRUE(d.tree().paused());
    EXPECT_TRUE(mc().bt_clone_nastroyki->visible);  // the row is hidden: the clone closes it
    // The permission is withdrawn while the editor is open, to show that it guards opening and not
    // closing. Otherwise the scene would stay paused.
    mc().set_can_nastroyki(false);
    press(*mc().bt_clone_nastroyki);
    EXPECT_FALSE(mc().on_settings);
    EXPECT_FALSE(d.tree().paused());
    EXPECT_FALSE(mc().bt_clone_nastroyki->visible);
}

TEST_F(Editor, ItPausesTheSceneAndASceneChangeWaitsForItToClose) {
    ASSERT_TRUE(run_until_scene("scenes/select_language"));
    open();
    gs().change_scene.emit(8);
    // A full second passes with the request pending. It is kept, not dropped, and goes through
    // once the editor closes.
    d.step(60);
    EXPECT_NE(current_scene(), "scenes/komnata_achivok");
    mc()._on_bt_nastroyki_pressed();
    EXPECT_TRUE(run_until_scene("scenes/komnata_achivok", 12));
}

TEST_F(Editor, ADragMovesTheButtonAndOnlyTheSaveButtonWritesIt) {
    open();
    auto& b = *mc().bt_left;
    // Stopped buttons cannot fire game actions while they are dragged about.
    for (auto* bt : mc().movement_buttons) EXPECT_FALSE(bt->running());
    drag_control(b, button_size(), {300, 200});
    // The pointer holds the middle of the 27x29 picture at scale 3.5.
    EXPECT_EQ(b.position, Vec2(300 - 47.25, 200 - 50.75));
    EXPECT_EQ(mc().mbsave.bt_left.position, b.position);
    // The label drops the fractions of (252.75, 149.25), while the node and the layout in memory
    // keep them.
    EXPECT_EQ(mc().pos->text, "Position = (252, 149)");
    EXPECT_EQ(mc().info_label->text, "bt_left");
    EXPECT_EQ(saved_layout().bt_left.position, Vec2(40, 350));

    mc()._on_bt_nastroyki_pressed();  // closing keeps it in memory only
    EXPECT_EQ(b.position, Vec2(252.75, 149.25));
    EXPECT_EQ(saved_layout().bt_left.position, Vec2(40, 350));
    EXPECT_EQ(mc().info_label->text, "------");
    EXPECT_EQ(mc().pos->text, "Position = (x, y)");
    EXPECT_TRUE(b.running());

    open();
    // Nothing was dragged after reopening, so what gets written is the position kept in memory
    // from before.
    press(*mc().save_bt);
    EXPECT_EQ(saved_layout().bt_left.position, Vec2(252.75, 149.25));
    EXPECT_EQ(saved_layout().current_mode, 1);
}

TEST_F(Editor, TheJoystickIsDraggedByItsCentreAndTheSlidersActAfterUnfocus) {
    mc().set_mode(2);
    open();
    auto& j = *mc().joystick;
    EXPECT_FALSE(j.running());
    touch(j.to_global(j.size * 0.5), true);
    // Controls are numbered from 1 and alpha_array from 0, so control 8, the joystick, has entry
    // 7.
    EXPECT_EQ(mc().chosen, 8);
    drag({200, 300});
    touch({200, 300}, false);
    EXPECT_EQ(mc().pos->text, "Position = (200, 300)");
    // The pointer holds the centre while the position is the top left corner, so half of the
    // scaled size is taken off.
    EXPECT_EQ(mc().mbsave.jstick.position, j.size * j.scale.x * -0.5 + Vec2(200, 300));

    // Sliders are locked until the unfocus area hands the target over.
    EXPECT_FALSE(mc().alpha_slider->live());
    press(*mc().bt_unfocus);
    EXPECT_EQ(mc().last_chosen, 8);
    EXPECT_TRUE(mc().alpha_slider->live());
    mc().alpha_slider->set_value(0.5);
    EXPECT_DOUBLE_EQ(j.opacity_idle, 50);
    // The pressed opacity is the idle one plus 5, in percent, and is not capped: 50 gives 55 and
    // 100 gives 105.
    EXPECT_DOUBLE_EQ(j.opacity_pressed, 55);
    // Stored on a scale of 255: 0.5 * 255 = 127.5, which the label shows as 127.
    EXPECT_DOUBLE_EQ(mc().mbsave.alpha_array[7], 127.5);
    EXPECT_EQ(mc().alpha_slider->the_num->text, "127 / 255");
    mc().alpha_slider->set_value(1.0);
    EXPECT_DOUBLE_EQ(j.opacity_pressed, 105);
    mc().scale_slider->set_value(2.0);
    EXPECT_EQ(j.scale, Vec2(2, 2));
    EXPECT_EQ(mc().mbsave.jstick.scale, Vec2(2, 2));
    // The label counts in tenths, so a scale of 2.0 reads as 20.
    EXPECT_EQ(mc().scale_slider->the_num->text, "20 / 50");

    mc()._on_bt_nastroyki_pressed();
    EXPECT_TRUE(j.running());
    EXPECT_EQ(mc().alpha_slider->the_num->text, "- / 255");
    EXPECT_EQ(mc().scale_slider->the_num->text, "- / 50");
}

// Whatever the control's scale, the point the finger took stays under it.
TEST_F(Editor, ADragKeepsTheGrabPointUnderTheFingerAtAnyScale) {
    struct Case { int mode; double scale; };
    for (const Case c : {Case{2, 0.7}, Case{2, 2.5}, Case{1, 3.5}, Case{1, 0.5}}) {
        mc().set_mode(c.mode);
        open();
        Node2D& n = c.mode == 2 ? static_cast<Node2D&>(*mc().joystick) : *mc().bt_left;
        // Deliberately off centre, since a grab at the exact middle would also pass if the control
        // snapped to the finger.
        Vec2 local = c.mode == 2 ? mc().joystick->size * 0.5 + Vec2(60, -40) : Vec2(kButtonW * 0.8, kButtonH * 0.2);
        n.scale = {c.scale, c.scale};
        // Both are taken before the touch, as the reference for the two drags.
        const Vec2 grab = n.to_global(local), start = n.position;
        touch(grab, true);
        ASSERT_NE(mc().chosen, 0) << c.scale;
        drag(grab + Vec2(1, 0));
        // One pixel of finger travel must move the control by one pixel. A wrong grab offset would
        // show here as a jump.
        EXPECT_NEAR(n.position.x, start.x + 1, 1e-9) << c.scale;
        EXPECT_NEAR(n.position.y, start.y, 1e-9) << c.scale;
        drag(grab + Vec2(-90, 35));
        touch(grab + Vec2(-90, 35), false);
        EXPECT_NEAR((n.to_global(local) - (grab + Vec2(-90, 35))).length(), 0, 1e-9) << c.scale;
        // Closes the editor so that the next case can change the mode and open it afresh.
        mc()._on_bt_nastroyki_pressed();
    }
}

TEST_F(Editor, ResetOneNeedsTheUnfocusedTargetAndResetAllGoesByMode) {
    open();
    auto& m = mc();
    m.choose_bt(1);
    m.bt_left->position = {1, 1};
    m.mbsave.bt_left.position = {1, 1};
    // The choice has not been handed over yet, so there is no reset target and the edited position
    // survives.
    m.on_reset_one();  // straight after choosing: only the choice goes
    EXPECT_EQ(m.chosen, 0);
    EXPECT_EQ(m.mbsave.bt_left.position, Vec2(1, 1));

    m.choose_bt(1);
    m.on_unfocus();
    m.mbsave.alpha_array[0] = 10;
    m.on_reset_one();
    EXPECT_EQ(m.mbsave.bt_left.position, Vec2(40, 350));
    EXPECT_EQ(m.bt_left->position, Vec2(40, 350));
    EXPECT_EQ(m.mbsave.alpha_array[0], 140);
    EXPECT_EQ(m.last_chosen, 1);  // the slider target stays
    EXPECT_TRUE(m.scale_slider->live());

    // The 7 is a marker: entries that still hold it afterwards were not reset.
    for (auto& a : m.mbsave.alpha_array) a = 7;
    m.on_reset_all();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(m.mbsave.alpha_array[static_cast<std::size_t>(i)], 140);
    EXPECT_EQ(m.mbsave.alpha_array[7], 7);  // the arrows mode leaves the joystick alone
    EXPECT_EQ(m.last_chosen, 0);
    EXPECT_FALSE(m.scale_slider->live());

    // Each press goes on to the next mode, 1 to 2 to 0, and writes the layout.
    m.on_settings_button();  // 1 -> 2, saved, targets dropped
    EXPECT_EQ(saved_layout().current_mode, 2);
    for (auto& a : m.mbsave.alpha_array) a = 7;
    m.on_reset_all();
    EXPECT_EQ(m.mbsave.alpha_array[0], 7);
    // In joystick mode entry 4 returns to 140 and the joystick's entry 7 to 128, while entry 0, a
    // movement arrow, keeps the marker.
    EXPECT_EQ(m.mbsave.alpha_array[4], 140);
    EXPECT_EQ(m.mbsave.alpha_array[7], 128);
    // The default of 128 on the 255 scale also reaches the node at once, as an alpha of about
    // 0.502.
    EXPECT_DOUBLE_EQ(m.joystick->modulate.a, 128 / 255.0);

    m.on_settings_button();  // 2 -> 0: only the side offset
    m.mbsave.side_offset = 300;
    m.side_offset_slider->the_num->text = "300 / 1000";
    m.on_reset_all();
    EXPECT_EQ(m.mbsave.side_offset, 0);
    // With no offset the row is back to the picture's width of 854.
    EXPECT_EQ(m.top_buttons->size.x, 854);
    EXPECT_EQ(m.side_offset_slider->the_num->text, "300 / 1000");
}

TEST_F(Editor, TheSideOffsetSliderWidensTheRowAtOnce) {
    open();
    mc().side_offset_slider->set_value(200);
    EXPECT_EQ(mc().mbsave.side_offset, 200);
    EXPECT_EQ(mc().top_buttons->size.x, 1054);
    // The row grows by the offset, 854 + 200 = 1054, and moves left by half of it, which keeps it
    // centred.
    EXPECT_EQ(mc().top_buttons->position.x, -100);
    EXPECT_EQ(mc().c_2->position.x, 1054 - 2);
    EXPECT_EQ(mc().side_offset_slider->the_num->text, "200 / 1000");
    // The file still has 0, because the slider changes only the layout in memory.
    EXPECT_EQ(saved_layout().side_offset, 0);
}
