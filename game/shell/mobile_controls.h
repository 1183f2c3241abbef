#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/tween.h"
#include "engine/math/vec2.h"
#include "game/shell/main_scene.h"
#include "game/shell/mb_save.h"

namespace qm {
class CanvasLayer;
class ColorRect;
class Label;
class NinePatchRect;
class Node2D;
class RectItem;
class RichTextLabel;
}  // namespace qm

namespace qm::game {

class GlobalScript;
class bt_chooser;
class h_slider;
class touch_button;
class touch_joystick;

// The singleton layer of on-screen touch controls: one of three control
// modes (0 none, 1 arrows, 2 joystick), a row of top buttons, an FPS counter,
// a debug marker, and the layout editor. It owns the touch-layout record and
// keeps running while the tree is paused.
class MobileControls : public Node, public EditorGate {
public:
    MobileControls();
    static MobileControls* of(const Node& any);

    // --- nodes
    CanvasLayer* layer = nullptr;
    Node2D* control = nullptr;  // design pixels of 854x480; GlobalScript scales it
    touch_joystick* joystick = nullptr;
    touch_button *bt_left = nullptr, *bt_right = nullptr, *bt_up = nullptr, *bt_down = nullptr;
    touch_button *bt_z = nullptr, *bt_x = nullptr, *bt_c = nullptr;
    RectItem* top_buttons = nullptr;
    RectItem *c_1 = nullptr, *c_2 = nullptr;
    touch_button *bt_settings = nullptr, *bt_debug = nullptr;
    touch_button *bt_nastroyki = nullptr, *bt_border = nullptr, *bt_b_spr_plus = nullptr, *bt_b_spr_minus = nullptr,
                 *bt_restart = nullptr;
    touch_button* bt_clone_nastroyki = nullptr;
    Label* fps_counter = nullptr;
    RichTextLabel* debug = nullptr;
    // the editor's widgets
    touch_button* bt_unfocus = nullptr;
    Label* info_label = nullptr;
    Label* pos = nullptr;
    h_slider *scale_slider = nullptr, *alpha_slider = nullptr, *side_offset_slider = nullptr;
    touch_button *reset_bt = nullptr, *bt_resetter = nullptr, *save_bt = nullptr, *bt_side_changer = nullptr,
                 *bt_top_hider = nullptr;
    std::vector<touch_button*> action_buttons;    // Z, X, C
    std::vector<touch_button*> movement_buttons;  // left, right, up, down

    // --- state
    std::shared_ptr<Tween> fps_tw, debug_tw;
    int mode = 0;
    bool on_settings = false;
    Vec2 pos_offset;
    Node2D* ch = nullptr;  // drag target
    int chosen = 0;
    Node2D* last_ch = nullptr;  // slider target
    int last_chosen = 0;
    mb_save mbsave;
    bool can_nastroyki = true;
    bool vis_of_fps = false;

    // --- operations
    void set_mode(int a = 1);
    void save_changes();
    void lang();
    void change_upper_btns();
    void run_fps_tw();
    void debug_mode_pressed();
    void _on_bt_nastroyki_pressed();
    void turn_settings(bool a = true);
    void choose_bt(int ind = 0);
    // The touch that chose the drag target holds it where it landed: the
    // grab offset becomes the control's place less that point.
    void grab_at(Vec2 content_point);
    void set_can_nastroyki(bool v) override { can_nastroyki = v; }

    // --- the editor's widgets
    void on_unfocus();
    void on_scale_changed(double v);
    void on_alpha_changed(double v);
    void on_side_offset_changed(double v);
    void on_reset_all();
    void on_reset_one();
    void on_save();
    void on_side_change();
    void on_top_hide();
    void on_settings_button();  // the top row's mode button

    // Control k (1-8 as the editor names them), or null.
    Node2D* control_node(int k) const;
    static const char* control_name(int k);
    // The record entry that control k uses in the current mode, or null.
    LayoutEntry* layout_entry(int k);
    static LayoutEntry* entry_for(mb_save& rec, int k, int mode);

    // The controls each mode shows, by index: 1-7 in mode 1, 5-8 in mode 2.
    static constexpr int kFirstControl[3] = {0, 1, 5};
    static constexpr int kLastControl[3] = {-1, 7, 8};
    static constexpr double kDesignWidth = 854;
    static constexpr Vec2 kJoystickPickerSize{297, 287};
    static constexpr double kFade = 0.33;
    static constexpr double kShownAlpha = 140;  // 8-bit, the counter and the marker when shown

protected:
    void ready() override;
    void process(double dt) override;
    void input(const InputEvent& ev) override;

private:
    GlobalScript* g() const;
    int language() const;
    void build_top_row();
    void build_editor();
    void place_groups();
    void place_button(touch_button* b, const LayoutEntry& e, double alpha8);
    void place_joystick();
    void place_control(int k, int m);
    void reset_control(int k);
    void set_joystick_opacity(double alpha8);
    void lock_sliders(bool locked);
    void drag_to(Vec2 content_point);
    std::optional<std::string> idle_position_text() const;
    void set_idle_position_text();
    void show_editor_widgets(bool on);
    void count_frame(double dt);

    ColorRect* dim_ = nullptr;
    bt_chooser* joy_picker_ = nullptr;
    NinePatchRect* joy_frame_ = nullptr;
    std::vector<bt_chooser*> pickers_;
    double fps_time_ = 0;
    int fps_frames_ = 0;
    int fps_ = 0;
};

}  // namespace qm::game
