/*
 * Folds keyboard, mouse, touch and code-made presses into one polled state that changes only while
 * deliver_input runs. Each run raises step_, completes releases held back from the step before,
 * replays the code changes queued since, and then takes events off the queue: apply updates the
 * state before the tree hands the event to the nodes. Changes to an action's pressed flag are
 * stamped with step_, and the just-pressed and just-released queries compare that stamp with the
 * current step.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cstdio>

namespace qm {

// --- bindings

void Input::add_action(const std::string& action) { actions_.try_emplace(action); }

void Input::bind_key(const std::string& action, Key key) {
    auto& a = actions_[action];
    if (std::find(a.keys.begin(), a.keys.end(), key) == a.keys.end()) a.keys.push_back(key);
}

void Input::erase_action(const std::string& action) {
    if (auto it = actions_.find(action); it != actions_.end()) actions_.erase(it);
}

bool Input::has_action(std::string_view action) const { return find(action) != nullptr; }

std::vector<Key> Input::keys_of(std::string_view action) const {
    auto* a = find(action);
    return a ? a->keys : std::vector<Key>{};
}

const Input::ActionState* Input::find(std::string_view action) const {
    auto it = actions_.find(action);
    return it == actions_.end() ? nullptr : &it->second;
}

Input::ActionState* Input::find(std::string_view action) {
    auto it = actions_.find(action);
    return it == actions_.end() ? nullptr : &it->second;
}

// --- polled state

bool Input::is_action_pressed(std::string_view action) const {
    auto* a = find(action);
    return a && a->pressed;
}

bool Input::is_action_just_pressed(std::string_view action) const {
    auto* a = find(action);
    // A press stamped in step 7 answers true while step_ is 7 and false from step 8 on, even if
    // the action stays held.
    return a && a->pressed && a->press_step == step_;
}

bool Input::is_action_just_released(std::string_view action) const {
    auto* a = find(action);
    // Stamps and step_ both start at 0, so without the last test an untouched action would read as
    // just released before the first input step.
    return a && !a->pressed && a->release_step == step_ && step_ > 0;
}

double Input::get_action_strength(std::string_view action) const {
    auto* a = find(action);
    if (!a || !a->pressed) return 0.0;
    // A held key wins over code: with a key down and code pressing at 0.4 the result is 1, and it
    // falls to 0.4 once the key is let go.
    return held_by_keys(*a) ? 1.0 : a->code_strength;
}

bool Input::held_by_keys(const ActionState& a) const {
    return std::any_of(a.keys.begin(), a.keys.end(), [&](Key k) { return keys_down_.count(k) > 0; });
}

// Brings the visible state in line with the sources, in the current input step.
void Input::refresh(ActionState& a) {
    bool want = a.code_held || held_by_keys(a);
    if (want) {
        // A source that presses again cancels a release still waiting. press_step is left alone
        // when the action is already pressed, so a second key on a held action does not count as a
        // new press.
        a.release_pending = false;
        if (!a.pressed) {
            a.pressed = true;
            a.press_step = step_;
        }
    } else if (a.pressed) {
        // Pressed and released in step 7: the flag stays up for the rest of that frame, and
        // deliver_input lowers it at the start of step 8, which becomes the release step.
        if (a.press_step == step_) {
            a.release_pending = true;  // the press must be seen for one frame
        } else {
            a.pressed = false;
            a.release_step = step_;
        }
    }
}

// --- actions from code

void Input::warn_unknown(const std::string& action) {
    if (warned_.insert(action).second)
        std::fprintf(stderr, "quellmark: input action \"%s\" does not exist; press ignored\n", action.c_str());
}

void Input::apply_code(const std::string& action, bool down, double strength) {
    auto* a = find(action);
    if (!a) { warn_unknown(action); return; }
    a->code_held = down;
    // A release keeps the old strength, because a press whose release is held back is still
    // pressed and must report its value for that frame.
    if (down) a->code_strength = strength;
    refresh(*a);
}

void Input::action_press(const std::string& action, double strength) {
    if (delivering_) apply_code(action, true, strength);
    else code_changes_.push_back({action, true, strength});
}

void Input::action_release(const std::string& action) {
    if (delivering_) apply_code(action, false, 0.0);
    else code_changes_.push_back({action, false, 0.0});
}

// --- handlers

bool Input::is_action_event(const InputEvent& ev, std::string_view action) const {
    // An action event matches by name alone, even when no such action is registered; a key event
    // needs the action to exist and list the key.
    if (ev.type == InputEventType::Action) return ev.action == action;
    if (ev.type != InputEventType::Key || ev.key == Key::Unknown) return false;
    auto* a = find(action);
    return a && std::find(a->keys.begin(), a->keys.end(), ev.key) != a->keys.end();
}

bool Input::is_action_press(const InputEvent& ev, std::string_view action, bool allow_echo) const {
    return ev.pressed && (allow_echo || !ev.echo) && is_action_event(ev, action);
}

bool Input::is_action_release(const InputEvent& ev, std::string_view action) const {
    return !ev.pressed && is_action_event(ev, action);
}

// --- events

void Input::parse_input_event(InputEvent ev) { queue_.push_back(std::move(ev)); }

void Input::schedule(std::uint64_t frame, InputEvent ev) { scheduled_.emplace(frame, std::move(ev)); }

void Input::schedule_action(std::uint64_t frame, const std::string& action, bool down, double strength) {
    schedule(frame, InputEvent::action_event(action, down, strength));
}

bool Input::is_touch_down(int finger) const {
    auto it = fingers_.find(finger);
    return it != fingers_.end() && it->second.down;
}

Vec2 Input::touch_position(int finger) const {
    auto it = fingers_.find(finger);
    return it == fingers_.end() ? Vec2{} : it->second.position;
}

void Input::apply(const InputEvent& ev) {
    switch (ev.type) {
        case InputEventType::Key: {
            if (ev.echo || ev.key == Key::Unknown) return;
            // insert and erase tell whether the key really changed, so a second down without an up
            // in between does nothing. The set must be updated before refresh, which reads it
            // through held_by_keys.
            bool changed = ev.pressed ? keys_down_.insert(ev.key).second : keys_down_.erase(ev.key) > 0;
            if (!changed) return;
            for (auto& [name, a] : actions_)
                if (std::find(a.keys.begin(), a.keys.end(), ev.key) != a.keys.end()) refresh(a);
            return;
        }
        case InputEventType::Action:
            apply_code(ev.action, ev.pressed, ev.strength);
            return;
        case InputEventType::MouseButton:
            mouse_pos_ = ev.position;
            if (ev.pressed) mouse_mask_ |= InputEvent::mask_of(ev.button);
            else mouse_mask_ &= ~InputEvent::mask_of(ev.button);
            return;
        case InputEventType::MouseMotion:
            mouse_pos_ = ev.position;
            return;
        case InputEventType::Touch:
            fingers_[ev.index] = {ev.pressed, ev.position};
            return;
        case InputEventType::Drag:
            fingers_[ev.index].position = ev.position;
            return;
        case InputEventType::Back:
            return;
    }
}

// The touch events the mouse makes as finger 0 (read before the mouse event is applied).
void Input::emulate_touch(const InputEvent& ev, std::vector<InputEvent>& out) const {
    if (!emulate_touch_from_mouse || ev.emulated) return;
    bool left_held = is_mouse_button_pressed(MouseButton::Left);
    InputEvent t;
    // The button state must be the one from before this event: once applied, the mask would
    // already agree with ev.pressed and no touch would be made.
    if (ev.type == InputEventType::MouseButton && ev.button == MouseButton::Left && ev.pressed != left_held) {
        t = InputEvent::touch(0, ev.position, ev.pressed);
    } else if (ev.type == InputEventType::MouseMotion && left_held) {
        t = InputEvent::drag(0, ev.position, ev.relative);
    } else {
        return;
    }
    t.emulated = true;
    out.push_back(std::move(t));
}

void Input::deliver_input(SceneTree& tree) {
    ++step_;
    delivering_ = true;

    // Releases carried over from the frame of their press, then code changes
    // made since the last step, then the events.
    for (auto& [name, a] : actions_) {
        // A waiting release means no source holds the action, since refresh clears the flag as
        // soon as one does, so the sources need no second look here.
        if (!a.release_pending) continue;
        a.release_pending = false;
        a.pressed = false;
        a.release_step = step_;
    }
    auto changes = std::move(code_changes_);
    code_changes_.clear();
    for (auto& c : changes) apply_code(c.action, c.down, c.strength);

    while (!scheduled_.empty() && scheduled_.begin()->first <= tree.frame_index()) {
        queue_.push_back(std::move(scheduled_.begin()->second));
        scheduled_.erase(scheduled_.begin());
    }

    std::vector<InputEvent> made;
    for (std::size_t n = 0; n < kMaxEventsPerStep && !queue_.empty(); ++n) {
        InputEvent ev = std::move(queue_.front());
        // The event leaves the queue before delivery, since a handler may append to it; what it
        // appends runs in this same loop while the limit allows.
        queue_.pop_front();
        made.clear();
        emulate_touch(ev, made);
        apply(ev);
        tree.deliver_input_event(ev);
        if (ev.type == InputEventType::Back) back_requested.emit();
        // The touch follows its mouse event and goes through apply first too, so is_touch_down
        // already agrees with it when the nodes see it.
        for (auto& t : made) {
            apply(t);
            tree.deliver_input_event(t);
        }
    }
    delivering_ = false;
}

}  // namespace qm
