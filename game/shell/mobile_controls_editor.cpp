// The touch layout editor of MobileControls: it pauses the tree, lays a
// picker over every control, and lets the player drag, scale, fade and reset
// the controls. Changes stay in memory until something saves.
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_item.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "game/art/shell/shell_art.h"
#include "game/shell/bt_chooser.h"
#include "game/shell/global_script.h"
#include "game/shell/h_slider.h"
#include "game/shell/mobile_controls.h"
#include "game/shell/touch_button.h"
#include "game/shell/touch_joystick.h"

namespace qm::game {
namespace {

// Slot 0 is a blank, so a control's index 1-8 picks its name directly.
constexpr const char* kNames[] = {"", "bt_left", "bt_right", "bt_up", "bt_down", "bt_z", "bt_x", "bt_c", "joystick"};
// These repeat the `alpha_array` defaults of mb_save, which reset_control() does not read; change
// both together.
constexpr double kDefaultAlpha = 140, kDefaultJoystickAlpha = 128;

std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }  // cut toward zero

}  // namespace

void MobileControls::build_editor() {
    info_label = control->make_child<Label>("info_label", "------");
    info_label->position = {317, 64};
    info_label->font_size = 14;
    pos = info_label->make_child<Label>("pos", "Position = (x, y)");
    pos->position = {0, 18};
    pos->font_size = 12;
    // Uses the limits that mb_save::repair() checks, so a scale set here is not replaced on
    // loading. Narrowing them would reset layouts already stored.
    scale_slider = control->make_child<h_slider>("scale_slider", mb_save::kMinScale, mb_save::kMaxScale, 0.1, 3.0);
    scale_slider->position = {317, 130};
    // The label counts tenths, so the top scale of 5.0 reads as 50.
    scale_slider->the_num->text = "- / 50";
    alpha_slider = control->make_child<h_slider>("alpha_slider", 0.0, 1.0, 0.01, 0.55);
    alpha_slider->position = {317, 180};
    alpha_slider->the_num->text = "- / 255";
    side_offset_slider = control->make_child<h_slider>("side_offset_slider", 0.0, mb_save::kMaxSideOffset, 1.0, 0.0);
    side_offset_slider->position = {317, 230};
    side_offset_slider->the_num->text = "0 / 1000";
    scale_slider->value_changed.connect(life(), [this](double v) { on_scale_changed(v); });
    alpha_slider->value_changed.connect(life(), [this](double v) { on_alpha_changed(v); });
    side_offset_slider->value_changed.connect(life(), [this](double v) { on_side_offset_changed(v); });

    // Each row ties a widget's field to its art and to the member function its press calls.
    struct W { touch_button** slot; const char* name; const char* art; void (MobileControls::*handler)(); };
    const W widgets[] = {
        {&reset_bt, "reset_bt", "icon_reset_all", &MobileControls::on_reset_all},
        {&bt_resetter, "bt_resetter", "icon_reset_one", &MobileControls::on_reset_one},
        {&save_bt, "save_bt", "icon_save", &MobileControls::on_save},
        {&bt_side_changer, "bt_side_changer", "icon_side", &MobileControls::on_side_change},
        {&bt_top_hider, "bt_top_hider", "icon_top_hider", &MobileControls::on_top_hide},
        {&bt_unfocus, "bt_unfocus", "icon_unfocus", &MobileControls::on_unfocus},
    };
    double x = 287;
    for (const W& w : widgets) {
        *w.slot = control->make_child<touch_button>(w.name, shell_texture(w.art));
        (*w.slot)->scale = {2, 2};
        (*w.slot)->position = {x, 270};
        // Puts the six icons at x = 287, 335, 383, 431, 479 and 527.
        x += 48;
        // Copied because the lambda outlives `widgets`, a local array; a captured reference to `w`
        // would dangle.
        auto handler = w.handler;
        (*w.slot)->pressed.connect(life(), [this, handler] { (this->*handler)(); });
    }
    // Nothing is selected yet, so there is no control for the scale and opacity sliders to act on.
    lock_sliders(true);
    show_editor_widgets(false);
    info_label->visible = false;
}

// --- texts

std::optional<std::string> MobileControls::idle_position_text() const {
    int l = language();
    if (l == 0) return "Position = (x, y)";
    if (l == 1) return "Позиция = (x, y)";
    return std::nullopt;
}

// In a language other than 0 or 1 there is no text, and the label keeps what it shows.
void MobileControls::set_idle_position_text() {
    if (auto t = idle_position_text()) pos->text = *t;
}

void MobileControls::lang() {
    int l = language();
    if (l != 0 && l != 1) return;
    scale_slider->the_text->text = l == 0 ? "Scale" : "Размер";
    alpha_slider->the_text->text = l == 0 ? "Opacity" : "Непрозрачность";
    side_offset_slider->the_text->text = l == 0 ? "Side offset" : "Боковое смещение";
    set_idle_position_text();
}

// --- controls by index

Node2D* MobileControls::control_node(int k) const {
    // This numbering is shared with `kNames`, entry_for(), the pickers' `ind` and `alpha_array`,
    // where control k uses slot k - 1. A change in one place has to be made in all of them.
    switch (k) {
        case 1: return bt_left;
        case 2: return bt_right;
        case 3: return bt_up;
        case 4: return bt_down;
        case 5: return bt_z;
        case 6: return bt_x;
        case 7: return bt_c;
        case 8: return joystick;
        default: return nullptr;
    }
}

const char* MobileControls::control_name(int k) { return k >= 1 && k <= 8 ? kNames[k] : ""; }

// Takes the record as a parameter so that reset_control() can look up the same entry in a default
// record.
LayoutEntry* MobileControls::entry_for(mb_save& rec, int k, int mode) {
    switch (k) {
        case 1: return &rec.bt_left;
        case 2: return &rec.bt_right;
        case 3: return &rec.bt_up;
        case 4: return &rec.bt_down;
        // Z, X and C keep one place for the arrows and another for the joystick. Other modes give
        // null, which callers must check for.
        case 5: return mode == 1 ? &rec.bt_z_arrows : mode == 2 ? &rec.bt_z_joystick : nullptr;
        case 6: return mode == 1 ? &rec.bt_x_arrows : mode == 2 ? &rec.bt_x_joystick : nullptr;
        case 7: return mode == 1 ? &rec.bt_c_arrows : mode == 2 ? &rec.bt_c_joystick : nullptr;
        case 8: return &rec.jstick;
        default: return nullptr;
    }
}

LayoutEntry* MobileControls::layout_entry(int k) { return entry_for(mbsave, k, mode); }

// --- opening and closing

void MobileControls::_on_bt_nastroyki_pressed() {
    // Opens the editor only if it is closed and opening is allowed. Otherwise the call falls
    // through to closing, which does nothing to an editor already closed beyond clearing the
    // selection.
    if (!on_settings && can_nastroyki) {
        turn_settings(true);
        return;
    }
    ch = last_ch = nullptr;
    chosen = last_chosen = 0;
    lock_sliders(true);
    turn_settings(false);
}

void MobileControls::show_editor_widgets(bool on) {
    for (Node2D* w : std::initializer_list<Node2D*>{bt_side_changer, reset_bt, save_bt, bt_resetter, scale_slider,
                                                   alpha_slider, side_offset_slider, bt_top_hider, bt_unfocus})
        w->visible = on;
}

void MobileControls::turn_settings(bool a) {
    // Opening twice would add a second dim and second pickers and lose the pointers needed to free
    // the first ones.
    if (a == on_settings) return;
    if (a) {
        on_settings = true;
        // The layer's process mode is Always, so the editor goes on working while the rest is
        // paused.
        tree()->set_paused(true);
        auto dim = std::make_unique<ColorRect>("dim", Vec2{1400, 900}, Color::rgb8(0, 0, 0, 150));
        // Covers x from -300 to 1100 and y from -200 to 700, well past the 854x480 layout on every
        // side.
        dim->position = {-300, -200};
        dim_ = static_cast<ColorRect*>(control->add_child(std::move(dim)));
        // As first child the dim lies behind the controls and the editor's widgets.
        control->move_child(dim_, 0);
        joystick->set_running(false);
        bt_unfocus->show();
        info_label->show();
        std::vector<touch_button*> order = movement_buttons;
        order.insert(order.end(), action_buttons.begin(), action_buttons.end());
        // Counts from 1 through left, right, up, down, Z, X and C, matching control_node(); the
        // joystick's picker takes 8 separately.
        int ind = 1;
        for (touch_button* b : order) {
            b->set_running(false);
            auto* p = b->make_child<bt_chooser>();
            p->the_owner = this;
            p->ind = ind++;
            // The picker is the button's child, so it takes the unscaled size and follows the
            // button's scale and place.
            p->size = b->texture ? b->texture->size() : Vec2{kButtonW, kButtonH};
            pickers_.push_back(p);
        }
        // The joystick's picker lies over its base, in the middle of its area.
        joy_picker_ = joystick->make_child<bt_chooser>();
        joy_picker_->the_owner = this;
        joy_picker_->ind = 8;
        joy_picker_->size = kJoystickPickerSize;
        joy_picker_->position = (joystick->size - kJoystickPickerSize) * 0.5;
        joy_frame_ = joystick->make_child<NinePatchRect>("outline", shell_texture("pixel"));
        joy_frame_->set_margins(10);
        joy_frame_->draw_center = false;
        joy_frame_->size = joystick->size;
        joy_frame_->z_index = -1;
        show_editor_widgets(true);
        lock_sliders(true);
        bt_clone_nastroyki->visible = mbsave.hidden_upper_btns;
        return;
    }
    on_settings = false;
    for (bt_chooser* p : pickers_) p->queue_free();
    // The pickers are only queued for deletion above, so the list is emptied at once to keep no
    // pointer to them.
    pickers_.clear();
    for (touch_button* b : movement_buttons) b->set_running(true);
    for (touch_button* b : action_buttons) b->set_running(true);
    for (Node* n : std::initializer_list<Node*>{dim_, joy_picker_, joy_frame_})
        if (n) n->queue_free();
    dim_ = nullptr;
    joy_picker_ = nullptr;
    joy_frame_ = nullptr;
    // Opening stopped the joystick whatever the mode; it runs again only in the mode that shows
    // it. The mode may have changed while editing.
    if (mode == 2) joystick->set_running(true);
    show_editor_widgets(false);
    info_label->hide();
    info_label->text = "------";
    set_idle_position_text();
    alpha_slider->the_num->text = "- / 255";
    scale_slider->the_num->text = "- / 50";
    if (mbsave.hidden_upper_btns) bt_clone_nastroyki->hide();
    tree()->set_paused(false);
}

// The side offset slider is left out because it acts on the top row and needs no selected control.
void MobileControls::lock_sliders(bool locked) {
    scale_slider->set_live(!locked);
    alpha_slider->set_live(!locked);
}

// --- choosing and dragging

void MobileControls::choose_bt(int ind) {
    lock_sliders(true);
    last_ch = nullptr;
    last_chosen = 0;
    Node2D* target = control_node(ind);
    ch = target;
    chosen = target ? ind : 0;
    if (!target) return;
    // Without a touch to hold it by, the control's middle comes under the pointer.
    if (ind == 8) pos_offset = joystick->size * target->scale.x * -0.5;
    else pos_offset = Vec2{kButtonW, kButtonH} * target->scale.x * -0.5;
    info_label->text = control_name(ind);
}

void MobileControls::grab_at(Vec2 content_point) {
    // Call after choose_bt(), whose centring offset this replaces. A control at (160, 350) touched
    // at (170, 360) gets the offset (-10, -10), so dragging to (200, 400) puts it at (190, 390)
    // without a jump.
    if (ch) pos_offset = ch->position - control->to_local(content_point);
}

void MobileControls::drag_to(Vec2 content_point) {
    if (!ch) return;
    ch->position = control->to_local(content_point) + pos_offset;
    // The entry is the one for the current mode, so moving Z among the arrows leaves its joystick
    // place alone.
    if (LayoutEntry* e = layout_entry(chosen)) e->position = ch->position;
    // The joystick is stored by its corner but reported by its middle; buttons report the stored
    // position.
    Vec2 shown = chosen == 8 ? ch->position + joystick->size * joystick->scale.x * 0.5 : ch->position;
    int l = language();
    if (l == 0 || l == 1)
        pos->text = std::string(l == 0 ? "Position = (" : "Позиция = (") + whole(shown.x) + ", " + whole(shown.y) + ")";
}

// Passes the drag target on to the sliders. Pressed again with nothing held, it clears the slider
// target too and locks them.
void MobileControls::on_unfocus() {
    last_ch = ch;
    last_chosen = chosen;
    ch = nullptr;
    chosen = 0;
    if (last_chosen) {
        lock_sliders(false);
        info_label->text = control_name(last_chosen);
    } else {
        lock_sliders(true);
        info_label->text = "------";
        set_idle_position_text();
    }
}

// --- the sliders

void MobileControls::on_scale_changed(double v) {
    // Without a slider target there is nothing to scale, and the record must not change.
    if (!on_settings || !last_ch) return;
    last_ch->scale = {v, v};
    if (LayoutEntry* e = layout_entry(last_chosen)) e->scale = {v, v};
    // A scale of 3.5 reads "35 / 50".
    scale_slider->the_num->text = whole(v * 10) + " / 50";
}

void MobileControls::on_alpha_changed(double v) {
    if (!on_settings || !last_ch) return;
    if (last_chosen >= 1 && last_chosen <= 7) {
        last_ch->self_modulate.a = v;
        // The slider runs from 0 to 1 and the record from 0 to 255: 0.55 is stored as 140.25 and
        // shown as 140. place_button() cuts the fraction when it next places the button.
        mbsave.alpha_array[static_cast<std::size_t>(last_chosen - 1)] = v * 255;
    } else if (last_chosen == 8) {
        // The joystick's own opacities are percentages, so 0.5 gives 50 idle and about 55 pressed.
        joystick->opacity_idle = v * 100;
        joystick->opacity_pressed = (v + 0.05) * 100;
        joystick->modulate.a = v;
        mbsave.alpha_array[7] = v * 255;
    } else {
        return;
    }
    alpha_slider->the_num->text = whole(v * 255) + " / 255";
}

void MobileControls::on_side_offset_changed(double v) {
    if (!on_settings) return;
    mbsave.side_offset = v;
    // Same sums as in change_upper_btns(), so the row looks alike after a reload: 200 gives a
    // width of 1054 at x = -100.
    top_buttons->size.x = kDesignWidth + v;
    top_buttons->position.x = -v / 2;
    // Needed after the width changes, or the right-anchored group would stay at the old edge.
    place_groups();
    side_offset_slider->the_num->text = whole(v) + " / 1000";
}

// --- resets, save, side and row

// Control k's entry of the current mode and its opacity go back to the defaults (in memory).
void MobileControls::reset_control(int k) {
    mb_save d;
    // Both lookups use the same k and mode, so when the first finds an entry the second does too.
    if (LayoutEntry* e = layout_entry(k)) *e = *entry_for(d, k, mode);
    // Needs k from 1 to 8; both callers take it from the ranges of modes 1 and 2.
    mbsave.alpha_array[static_cast<std::size_t>(k - 1)] = k == 8 ? kDefaultJoystickAlpha : kDefaultAlpha;
}

void MobileControls::on_reset_all() {
    if (!on_settings) return;
    // Mode 0 shows no controls, so the reset applies to the row's width instead.
    if (mode == 0) {
        mbsave.side_offset = 0;
        top_buttons->size.x = kDesignWidth;
        top_buttons->position.x = 0;
        place_groups();
        return;
    }
    // Also keeps an odd stored mode from indexing past the three-element range tables below.
    if (mode != 1 && mode != 2) return;
    // The joystick's idle and touched opacity stay as they are.
    for (int k = kFirstControl[mode]; k <= kLastControl[mode]; ++k) {
        // The record is reset first because place_control() copies from it to the node.
        reset_control(k);
        place_control(k, mode);
    }
    ch = last_ch = nullptr;
    chosen = last_chosen = 0;
    lock_sliders(true);
}

void MobileControls::on_reset_one() {
    if (!on_settings) return;
    ch = nullptr;
    chosen = 0;
    // Acts on the slider target, so a control still held for dragging must first be released with
    // on_unfocus(). With none selected k is 0, which is below both modes' ranges, and nothing is
    // reset.
    int k = last_chosen;
    // The mode is tested first because it indexes the range tables.
    if ((mode == 1 || mode == 2) && k >= kFirstControl[mode] && k <= kLastControl[mode]) {
        reset_control(k);
        place_control(k, mode);
    }
}

void MobileControls::on_save() {
    if (!on_settings) return;
    // Ends dragging but keeps the slider target, so scale and opacity can still be adjusted after
    // a save.
    ch = nullptr;
    chosen = 0;
    save_changes();
}

void MobileControls::on_side_change() {
    // Any side other than 0 goes back to 0. The change is in memory until the next save.
    mbsave.side = mbsave.side == 0 ? 1 : 0;
    change_upper_btns();
}

void MobileControls::on_top_hide() {
    mbsave.hidden_upper_btns = !mbsave.hidden_upper_btns;
    // Besides showing or hiding the row, this swaps in the copy of the editor button, so the
    // editor can still be closed.
    change_upper_btns();
}

}  // namespace qm::game
