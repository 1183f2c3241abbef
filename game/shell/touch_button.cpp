/*
 * Turns one touch into a held input action. input() claims a finger by storing its index in
 * finger_, which is -1 while the button is free. Lifting, hiding, stopping and leaving the tree
 * all end the hold through release_touch().
 */
#include "game/shell/touch_button.h"

#include "engine/input/input.h"

namespace qm::game {

touch_button::touch_button(std::string name, std::shared_ptr<Texture> texture, std::string action_name)
    : Sprite2D(std::move(name), std::move(texture)), action(std::move(action_name)) {
    centered = false;
}

void touch_button::ready() { set_process_input(true); }

void touch_button::set_running(bool on) {
    // Let go first: once disabled, the button no longer gets input and would miss the finger's
    // lift.
    if (!on) release_touch();
    process_mode = on ? ProcessMode::Inherit : ProcessMode::Disabled;
}

bool touch_button::hit(Vec2 p) const {
    if (!texture || !is_visible_in_tree()) return false;
    Vec2 l = to_local(p);
    return l.x >= 0 && l.y >= 0 && l.x < texture->width() && l.y < texture->height();
}

void touch_button::release_touch() {
    if (finger_ < 0) return;
    // Cleared before the event and the signal go out, so a handler that calls back in here returns
    // at once.
    finger_ = -1;
    if (!action.empty() && tree())
        if (auto* in = tree()->service<Input>()) in->parse_input_event(InputEvent::action_event(action, false));
    released.emit();
}

void touch_button::process(double) {
    if (!is_visible_in_tree()) release_touch();
}

void touch_button::exit_tree() { release_touch(); }

void touch_button::input(const InputEvent& ev) {
    if (ev.type != InputEventType::Touch) return;
    if (ev.pressed) {
        if (finger_ >= 0 || !hit(ev.position)) return;
        finger_ = ev.index;
        if (!action.empty())
            if (auto* in = tree()->service<Input>()) in->parse_input_event(InputEvent::action_event(action, true));
        pressed.emit();
    } else if (ev.index == finger_) {
        release_touch();
    }
}

}  // namespace qm::game
