/*
 * Implements menu controls for pointer and keys. Buttons and sliders convert pointer events to
 * their own space and report through signals. The two key handlers steer buttons from outside:
 * they set the buttons' focused flags, which each button turns into a caption colour on its next
 * process, and call press() on the chosen one. A small animation also sways its parent node.
 */
#include "game/menu/menu_widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace qm::game {

MenuButton::MenuButton(std::string name, Vec2 sz, std::string text) : Node2D(std::move(name)), size(sz) {
    frame_ = make_child<ColorRect>("frame", sz, Color(0, 0, 0, 0.85));
    caption_ = make_child<Label>("caption", std::move(text));
    caption_->size = sz;
    caption_->horizontal_alignment = HAlign::Center;
    caption_->vertical_alignment = VAlign::Center;
    set_process_input(true);
}

// Colours are taken from the flags on every call, so other code can set focused or disabled
// without asking for a redraw.
void MenuButton::process(double) {
    // The focused button wears a yellow caption, as the list's highlight does.
    caption_->font_color = focused ? Color(1, 1, 0) : Color::white();
    frame_->color = disabled ? Color(0.2, 0.2, 0.2, 0.85) : Color(0, 0, 0, 0.85);
}

void MenuButton::input(const InputEvent& ev) {
    if (ev.type == InputEventType::MouseMotion) {
        const Vec2 p = to_local(pointer_in_world(*this, ev.position));
        const bool inside = p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y && is_visible_in_tree();
        // Emits only on the step from outside to inside. hovered_ is kept up to date even while
        // the button is disabled, so enabling it under a resting pointer emits nothing until the
        // pointer leaves and returns.
        if (inside && !hovered_ && !disabled && takes_pointer) mouse_entered.emit();
        hovered_ = inside;
        return;
    }
    // A touch and the mouse event made from it are one press: take only the real one.
    const bool pointer = !ev.emulated && ((ev.type == InputEventType::MouseButton && ev.button == MouseButton::Left) ||
                                          ev.type == InputEventType::Touch);
    if (!pointer) return;
    // A release is handled before the disabled and visibility tests and wherever the pointer is. A
    // button that was disabled, hidden or left during the press still emits its matching released.
    if (!ev.pressed) {
        if (held_) {
            held_ = false;
            released.emit();
        }
        return;
    }
    if (disabled || !takes_pointer || !is_visible_in_tree()) return;
    Vec2 p = to_local(pointer_in_world(*this, ev.position));
    if (p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y) {
        held_ = true;
        pressed.emit();
    }
}

MenuSlider::MenuSlider(std::string name, Vec2 sz, double max, bool across)
    : Node2D(std::move(name)), size(sz), max_value(max), horizontal(across) {
    make_child<ColorRect>("track", sz, Color(1, 1, 1, 0.25));
    knob_ = make_child<ColorRect>("knob", across ? Vec2{16, sz.y} : Vec2{sz.x, 16}, Color(1, 1, 1, 0.9));
    set_process_input(true);
}

// Stores a whole number from 0 to max_value and moves the knob without telling listeners.
// max_value must not be negative, as std::clamp needs ordered bounds.
void MenuSlider::set_value_no_signal(double v) {
    value_ = std::clamp(std::round(v), 0.0, max_value);
    place_knob();
}

void MenuSlider::set_value(double v) {
    const double old = value_;
    set_value_no_signal(v);
    // The comparison uses the rounded value: going from 3 to 3.4 rounds back to 3 and emits
    // nothing. A drag therefore signals once per step, not once per motion event.
    if (value_ != old) value_changed.emit(value_);
}

void MenuSlider::place_knob() {
    // The knob travels the track's length less its own: on a track 116 wide with a knob of 16,
    // value 5 of 10 puts it at 50. A maximum of zero keeps it at the start and avoids a division
    // by zero.
    const double along = max_value > 0 ? value_ / max_value : 0;
    if (horizontal) knob_->position.x = (size.x - knob_->size.x) * along;
    else knob_->position.y = (size.y - knob_->size.y) * along;
}

void MenuSlider::input(const InputEvent& ev) {
    // An event that arrives while the slider is hidden ends the drag, so it does not go on
    // following the pointer when shown again.
    if (!is_visible_in_tree()) {
        dragging_ = false;
        return;
    }
    if (ev.type == InputEventType::MouseButton && ev.pressed &&
        (ev.button == MouseButton::WheelUp || ev.button == MouseButton::WheelDown)) {
        // The wheel moves the value by one without looking at the pointer's position; set_value
        // stops it at both ends.
        set_value(value_ + (ev.button == MouseButton::WheelDown ? 1 : -1));
        return;
    }
    const bool pointer = !ev.emulated && ((ev.type == InputEventType::MouseButton && ev.button == MouseButton::Left) ||
                                          ev.type == InputEventType::Touch);
    const Vec2 p = to_local(pointer_in_world(*this, ev.position));
    // A release clears the drag before the value is computed below, so letting go does not move
    // the knob.
    if (pointer && !ev.pressed) dragging_ = false;
    if (pointer && ev.pressed && p.x >= 0 && p.x < size.x && p.y >= 0 && p.y < size.y) dragging_ = true;
    const bool drag = ev.type == InputEventType::MouseMotion || ev.type == InputEventType::Drag;
    const double length = horizontal ? size.x : size.y;
    // On a slider 200 long with a maximum of 10, a pointer at 135 gives 6.75, which becomes 7. A
    // drag may run past either end, where the value is clamped.
    if (dragging_ && (pointer || drag) && length > 0) set_value((horizontal ? p.x : p.y) / length * max_value);
}

// Both pointers are kept and later used without a null test, so the buttons must exist for as long
// as this node works with them.
YesNoKeys::YesNoKeys(std::string name, MenuButton* yes, MenuButton* no) : Node(std::move(name)), yes_(yes), no_(no) {}

// The choice starts on No, so confirming at once declines.
void YesNoKeys::open() {
    active_ = true;
    yes_->focused = false;
    no_->focused = true;
    opened_frame_ = tree() ? tree()->frame_index() : 0;
}

void YesNoKeys::process(double) {
    // The key press that opened the question can still count as just pressed in that same frame.
    // Skipping the frame keeps it from answering too.
    if (!active_ || !tree() || tree()->frame_index() == opened_frame_) return;
    auto* in = tree()->service<Input>();
    if (!in) return;
    auto just = [in](const char* a) { return in->is_action_just_pressed(a) && in->get_action_strength(a) > 0; };
    if (just("left") || just("right")) {
        // Either direction swaps the two choices, since there are only two. Left and right in the
        // same frame count as one swap.
        const bool yes_now = !yes_->focused;
        yes_->focused = yes_now;
        no_->focused = !yes_now;
    }
    // Cancel answers No whichever button is focused, and wins if confirm arrives in the same
    // frame.
    if (in->is_action_just_pressed("cancel")) {
        no_->press();
    } else if (in->is_action_just_pressed("confirm")) {
        (yes_->focused ? yes_ : no_)->press();
    }
}

// Each call connects a handler to every button given and removes no earlier ones. The handler lets
// hovering move the key focus, so pointer and keys share one highlighted button.
void FocusKeys::set_buttons(std::vector<MenuButton*> order) {
    order_ = std::move(order);
    for (MenuButton* b : order_)
        b->mouse_entered.connect(life(), [this, b] {
            if (enabled) focus(b);
        });
}

void FocusKeys::focus(MenuButton* b) {
    focused_ = b;
    mark();
}

// Built afresh for each process call, because buttons can be hidden or disabled between frames.
std::vector<MenuButton*> FocusKeys::shown() const {
    std::vector<MenuButton*> out;
    for (MenuButton* b : order_)
        if (b->is_visible_in_tree() && !b->disabled) out.push_back(b);
    return out;
}

void FocusKeys::mark() {
    for (MenuButton* b : order_) b->focused = enabled && b == focused_;
}

void FocusKeys::process(double) {
    const std::vector<MenuButton*> list = shown();
    auto at = std::find(list.begin(), list.end(), focused_);
    // If the focused button is no longer available, focus falls to the first one shown. Moving the
    // iterator as well keeps the index computed below in step with focused_.
    if (at == list.end()) {
        focused_ = list.empty() ? nullptr : list.front();
        at = list.begin();
    }
    auto* in = tree() ? tree()->service<Input>() : nullptr;
    if (in && enabled && focused_) {
        auto just = [in](const char* a) { return in->is_action_just_pressed(a) && in->get_action_strength(a) > 0; };
        const int n = static_cast<int>(list.size());
        int i = static_cast<int>(at - list.begin());
        // The differences of the truth values give -1, 0 or 1, and opposite keys cancel out.
        const int step = (just("down") || just("right")) - (just("up") || just("left"));
        if (step != 0 && n > 1) {
            // Adding n keeps the remainder from going negative: with 4 buttons, stepping up from
            // index 0 gives (0 - 1 + 4) % 4 = 3, the last one.
            focused_ = list[static_cast<std::size_t>((i + step + n) % n)];
            moved.emit();
        } else if (in->is_action_just_pressed("confirm")) {
            // Focus may have moved earlier in this call, so the flags are refreshed before the
            // press handlers run.
            mark();
            focused_->press();
        }
    }
    // Also runs when there is no input or enabled is off; in the latter case it clears the
    // highlight from all the buttons.
    mark();
}

void WobbleAnimation::process(double dt) {
    auto* bag = Node2D::as_node2d(parent());
    if (!playing_ || !bag) return;
    t_ += dt;
    // Swings 12 degrees to each side, with one full swing taking 2 pi / 6, about 1.05 units of dt.
    // When playing stops, this method leaves the angle where it was.
    bag->rotation_degrees = 12.0 * std::sin(t_ * 6.0);
}

}  // namespace qm::game
