/*
 * Builds the layer of touch controls and puts the stored layout onto its nodes. The constructor
 * creates the nodes; ready() then loads the record, and set_mode() and change_upper_btns() copy it
 * out, the first to the buttons and joystick, the second to the top row. The editor's handlers
 * change record and nodes together, so a later mode switch places the edited values. `on_settings`
 * links the two halves: while it is set, a mode change does not start or stop the joystick and the
 * debug toggle is ignored.
 */
#include "game/shell/mobile_controls.h"

#include <cmath>
#include <cstdio>

#include "engine/input/input.h"
#include "engine/render/canvas_item.h"
#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/art/shell/shell_art.h"
#include "game/shell/global_script.h"
#include "game/shell/h_slider.h"
#include "game/shell/touch_button.h"
#include "game/shell/touch_joystick.h"

namespace qm::game {
namespace {

constexpr int kLayer = 10;         // above the game and its border
constexpr double kTopScale = 2;    // the 22x22 icons are drawn at 44x44
constexpr double kRowHeight = 48;

// Where each group of the top row goes for `side` 0 and 1, and its buttons' x.
struct GroupPlace {
    bool right;  // anchored to the row's top-right corner (else top-left)
    Vec2 offset;
};
constexpr GroupPlace kC1[2] = {{false, {2, 2}}, {true, {-49, 2}}};
constexpr GroupPlace kC2[2] = {{true, {-2, 2}}, {false, {-46, 2}}};
// Positive x runs rightwards from a left-anchored group and negative x leftwards from a
// right-anchored one, so the two sides mirror each other. A sign here has to agree with the
// `right` flag of the same side above.
constexpr double kDebugX[2] = {50.5, -50.5};
// bt_nastroyki, bt_border, bt_b_spr_plus, bt_b_spr_minus, bt_restart
constexpr double kC2X[2][5] = {{-47.5, -47.5, -98, -148, -198}, {47.5, 47.5, 98, 148, 198}};

}  // namespace

// `control` has to exist before build_top_row() and build_editor(), which hang their nodes on it,
// and the editor's sliders have to exist before ready(), which fills one in.
MobileControls::MobileControls() : Node("MobileControls") {
    // The layer, its editor and its top row keep working while the tree is paused.
    process_mode = ProcessMode::Always;
    layer = make_child<CanvasLayer>("layer", kLayer);
    control = layer->make_child<Node2D>("control");

    joystick = control->make_child<touch_joystick>("joystick");
    joystick->visible = false;
    joystick->set_running(false);
    // `slot` points at the member pointer itself, so the loop below can fill in the class's
    // fields.
    struct B { touch_button** slot; const char* name; const char* art; const char* action; };
    const B buttons[] = {
        {&bt_left, "bt_left", "arrow_left", "left"},   {&bt_right, "bt_right", "arrow_right", "right"},
        {&bt_up, "bt_up", "arrow_up", "up"},           {&bt_down, "bt_down", "arrow_down", "down"},
        {&bt_z, "bt_z", "btn_z", "confirm"},           {&bt_x, "bt_x", "btn_x", "cancel"},
        {&bt_c, "bt_c", "btn_c", "menu"},
    };
    for (const B& b : buttons) {
        *b.slot = control->make_child<touch_button>(b.name, shell_texture(b.art), b.action);
        (*b.slot)->visible = false;
    }
    // Together these lists give controls 1-7 in index order. turn_settings() numbers its pickers
    // by joining them, so reordering either would make a picker choose the wrong control.
    movement_buttons = {bt_left, bt_right, bt_up, bt_down};
    action_buttons = {bt_z, bt_x, bt_c};

    build_top_row();

    fps_counter = control->make_child<Label>("fps_counter");
    fps_counter->position = {110, 0};
    fps_counter->font_size = 14;
    fps_counter->self_modulate.a = 0;
    fps_counter->visible = false;
    debug = control->make_child<RichTextLabel>("debug", "[rainbow]DEBUG[/rainbow]");
    debug->position = {110, 0};
    debug->size = {200, 30};
    debug->font_size = 14;
    debug->modulate.a = 0;
    debug->visible = false;
    // Stays disabled until debug_mode_pressed() sets it back to Inherit.
    debug->process_mode = ProcessMode::Disabled;

    build_editor();
}

MobileControls* MobileControls::of(const Node& any) {
    return any.tree() ? any.tree()->root()->get<MobileControls>("MobileControls") : nullptr;
}

GlobalScript* MobileControls::g() const { return GlobalScript::of(*this); }

int MobileControls::language() const {
    GlobalScript* gs = g();
    return gs ? gs->s_save.language : 0;
}

// Lays the row out for side 0; change_upper_btns() moves the buttons once the stored side is
// known.
void MobileControls::build_top_row() {
    top_buttons = control->make_child<RectItem>("top_buttons");
    top_buttons->size = {kDesignWidth, kRowHeight};
    c_1 = top_buttons->make_child<RectItem>("c_1");
    c_2 = top_buttons->make_child<RectItem>("c_2");
    auto icon = [](RectItem* group, touch_button*& slot, const char* name, const char* art, const char* action, Vec2 at) {
        slot = group->make_child<touch_button>(name, shell_texture(art), action);
        slot->scale = {kTopScale, kTopScale};
        slot->position = at;
    };
    // An empty action marks an icon whose work is done by a `pressed` handler connected below.
    icon(c_1, bt_settings, "bt_settings", "icon_settings", "", {0, 0});
    icon(c_1, bt_debug, "bt_debug", "icon_debug", "debug", {kDebugX[0], 0});
    icon(c_2, bt_nastroyki, "bt_nastroyki", "icon_nastroyki", "", {kC2X[0][0], 0});
    icon(c_2, bt_border, "bt_border", "icon_border", "Border", {kC2X[0][1], 50});
    icon(c_2, bt_b_spr_plus, "bt_b_spr_plus", "icon_plus", "border_change", {kC2X[0][2], 0});
    icon(c_2, bt_b_spr_minus, "bt_b_spr_minus", "icon_minus", "border_change_back", {kC2X[0][3], 0});
    icon(c_2, bt_restart, "bt_restart", "icon_restart", "F2", {kC2X[0][4], 0});
    bt_settings->pressed.connect(life(), [this] { on_settings_button(); });
    bt_nastroyki->pressed.connect(life(), [this] { _on_bt_nastroyki_pressed(); });

    // A child of `control`, not of `top_buttons`, so it can show while the row is hidden. Its x is
    // 854 / 2 - 22 = 405, which centres a 44 pixel icon.
    bt_clone_nastroyki = control->make_child<touch_button>("bt_clone_nastroyki", shell_texture("icon_nastroyki"));
    bt_clone_nastroyki->scale = {kTopScale, kTopScale};
    bt_clone_nastroyki->position = {kDesignWidth / 2 - 22, 2};
    bt_clone_nastroyki->visible = false;
    bt_clone_nastroyki->pressed.connect(life(), [this] { _on_bt_nastroyki_pressed(); });
}

// The record must be loaded before the slider, set_mode() and change_upper_btns() read it.
void MobileControls::ready() {
    set_process_input(true);
    if (GlobalScript* gs = g()) gs->touch_control = control;
    mbsave = load_data<mb_save>(mb_save::kFile);
    side_offset_slider->set_value(mbsave.side_offset, false);
    // on_side_offset_changed() does nothing while the editor is closed, so the number is written
    // here: an offset of 250 reads "250 / 1000".
    side_offset_slider->the_num->text = std::to_string(static_cast<long long>(mbsave.side_offset)) + " / 1000";
    lang();
    set_mode(mbsave.current_mode);
    change_upper_btns();
}

// --- control modes

void MobileControls::place_button(touch_button* b, const LayoutEntry& e, double alpha8) {
    b->position = e.position;
    b->scale = e.scale;
    // Slider edits can store fractions, which are cut here: 140.25 becomes 140, an alpha of about
    // 0.549.
    b->self_modulate.a = std::floor(alpha8) / 255.0;
}

void MobileControls::set_joystick_opacity(double alpha8) {
    joystick->opacity_idle = alpha8 / 2.55;
    joystick->opacity_pressed = (alpha8 + 5) / 2.55;
}

void MobileControls::place_joystick() {
    joystick->modulate.a = std::floor(mbsave.alpha_array[7]) / 255.0;
    joystick->position = mbsave.jstick.position;
    joystick->scale = mbsave.jstick.scale;
}

// Control k takes its place, scale and opacity from the record entry it uses in mode m.
void MobileControls::place_control(int k, int m) {
    // The joystick is not a touch_button, so it must not reach the cast below. Controls 5-7 have
    // no entry outside modes 1 and 2 and are then left as they are.
    if (k == 8) place_joystick();
    else if (LayoutEntry* e = entry_for(mbsave, k, m))
        place_button(static_cast<touch_button*>(control_node(k)), *e, mbsave.alpha_array[static_cast<std::size_t>(k - 1)]);
}

// A mode outside 0-2 changes no node but is still remembered, so a later save writes it back
// unchanged.
void MobileControls::set_mode(int a) {
    if (a == 0) {
        // While the editor is open the joystick stays stopped; turn_settings() starts it again on
        // closing if the mode is then 2.
        if (!on_settings) joystick->set_running(false);
        joystick->hide();
        for (auto* b : movement_buttons) b->hide();
        for (auto* b : action_buttons) b->hide();
    } else if (a == 1) {
        if (!on_settings) joystick->set_running(false);
        joystick->hide();
        // Z, X and C have separate entries for modes 1 and 2, so they must be placed again on each
        // switch.
        for (int k = kFirstControl[1]; k <= kLastControl[1]; ++k) place_control(k, 1);
        for (auto* b : movement_buttons) b->show();
        for (auto* b : action_buttons) b->show();
    } else if (a == 2) {
        if (!on_settings) joystick->set_running(true);
        set_joystick_opacity(mbsave.alpha_array[7]);
        for (int k = kFirstControl[2]; k <= kLastControl[2]; ++k) place_control(k, 2);
        joystick->show();
        for (auto* b : action_buttons) b->show();
        for (auto* b : movement_buttons) b->hide();
    }
    mode = a;
}

// `mode` is copied in first because set_mode() does not touch the record. The whole record is
// written, including layout edits made since the last save.
void MobileControls::save_changes() {
    mbsave.current_mode = mode;
    save_record(mbsave, mb_save::kFile);
}

void MobileControls::on_settings_button() {
    // Cycles 0, 1, 2 and back to 0; any other value also goes to 0.
    set_mode(mode == 0 ? 1 : mode == 1 ? 2 : 0);
    save_changes();
    // The selected control may be hidden in the new mode, or use another entry there, so the
    // selection is dropped.
    if (on_settings) {
        ch = last_ch = nullptr;
        chosen = last_chosen = 0;
        lock_sliders(true);
    }
}

// --- the top row

void MobileControls::change_upper_btns() {
    top_buttons->visible = !mbsave.hidden_upper_btns;
    // The row grows equally to both sides: an offset of 100 gives a width of 954 at x = -50, still
    // centred on 427.
    top_buttons->size.x = kDesignWidth + mbsave.side_offset;
    top_buttons->position.x = -mbsave.side_offset / 2;
    // With the row hidden, this copy is the button that closes the editor.
    bt_clone_nastroyki->visible = on_settings && mbsave.hidden_upper_btns;
    // Any stored side but 1 is laid out as 0, which keeps the table index in range.
    int s = mbsave.side == 1 ? 1 : 0;
    bt_debug->position.x = kDebugX[s];
    touch_button* c2[] = {bt_nastroyki, bt_border, bt_b_spr_plus, bt_b_spr_minus, bt_restart};
    for (int i = 0; i < 5; ++i) c2[i]->position.x = kC2X[s][i];
    // Comes after the new width is set, since right-anchored groups are placed from it.
    place_groups();
}

// The groups are anchored to their corners, so they follow the row's width.
void MobileControls::place_groups() {
    int s = mbsave.side == 1 ? 1 : 0;
    auto put = [this](RectItem* group, const GroupPlace& p) {
        double x = p.right ? top_buttons->size.x - group->size.x : 0;
        group->position = {x + p.offset.x, p.offset.y};
    };
    put(c_1, kC1[s]);
    put(c_2, kC2[s]);
}

// --- the FPS counter and debug mode

void MobileControls::run_fps_tw() {
    vis_of_fps = !vis_of_fps;
    // A fade still running would go on changing the same alpha, and a pending hide could remove a
    // counter just switched on.
    if (fps_tw) fps_tw->kill();
    fps_tw = create_tween();
    fps_tw->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    if (vis_of_fps) {
        fps_counter->show();
        fps_tw->tween_ref(fps_counter->self_modulate.a, kShownAlpha / 255.0, kFade);
    } else {
        fps_tw->tween_ref(fps_counter->self_modulate.a, 0.0, kFade);
        // Queued behind the fade, so the label stays visible until it has faded out.
        fps_tw->tween_callback([this] { fps_counter->hide(); });
    }
}

void MobileControls::debug_mode_pressed() {
    GlobalScript* gs = g();
    if (on_settings || !gs) return;
    gs->debug = !gs->debug;
    // Emitted after the flag flips, so listeners read the new value.
    gs->debug_active.emit();
    bool on = gs->debug;
    if (debug_tw) debug_tw->kill();
    debug_tw = create_tween();
    debug_tw->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    if (on) {
        debug->process_mode = ProcessMode::Inherit;
        debug->show();
        // Counter and marker share the spot (110, 0); the counter slides to y = 34 to clear the
        // marker's height of 30.
        debug_tw->tween_ref(fps_counter->position.y, 34.0, kFade);
        debug_tw->parallel()->tween_ref(debug->modulate.a, kShownAlpha / 255.0, kFade);
    } else {
        debug_tw->tween_ref(fps_counter->position.y, 0.0, kFade);
        debug_tw->parallel()->tween_ref(debug->modulate.a, 0.0, kFade);
        debug_tw->tween_callback([this] { debug->process_mode = ProcessMode::Disabled; });
    }
}

void MobileControls::count_frame(double dt) {
    fps_time_ += dt;
    ++fps_frames_;
    // Gives a figure before the first second is over: a dt of 1/60 shows 60. The small addition
    // stops 59.999... from being cut to 59.
    if (fps_ == 0 && dt > 0) fps_ = static_cast<int>(1.0 / dt + 1e-9);
    if (fps_time_ >= 1.0 - 1e-9) {
        // Averages over the time really elapsed: 30 frames in 1.5 seconds give 20.
        fps_ = static_cast<int>(fps_frames_ / fps_time_ + 1e-9);
        fps_time_ = 0;
        fps_frames_ = 0;
    }
}

void MobileControls::process(double dt) {
    count_frame(dt);
    if (vis_of_fps) fps_counter->text = "FPS: " + std::to_string(fps_);
    place_groups();
}

// --- input: dragging in the editor, then "fps" and "debug"

void MobileControls::input(const InputEvent& ev) {
    // Runs before the Input lookup, so dragging does not depend on that service.
    if (ev.type == InputEventType::Drag && ev.pressure > 0 && on_settings && chosen != 0) drag_to(ev.position);
    auto* in = tree()->service<Input>();
    if (!in) return;
    if (in->is_action_press(ev, "fps")) run_fps_tw();
    if (in->is_action_press(ev, "debug")) debug_mode_pressed();
}

}  // namespace qm::game
