#include "game/shell/joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "game/art/shell/shell_art.h"
#include "game/shell/touch_button.h"

namespace qm::game {

joystick::joystick(std::string name) : Node2D(std::move(name)) {
    // The knob comes first, so it sees where a touch lands before the button reports it.
    knob = make_child<j_knob>();
    auto tex = shell_texture("joy_base");
    button = make_child<touch_button>("button", tex);
    button->position = tex->size() * -0.5;
    button->pressed.connect(life(), [this] { knob->on_button_down(); });
    button->released.connect(life(), [this] { knob->on_button_up(); });
}

void joystick::process(double) {
    bool v = is_visible_in_tree();
    if (was_visible_ && !v) knob->on_base_hidden();
    was_visible_ = v;
}

j_knob::j_knob() : Sprite2D("j_knob", shell_texture("joy_knob")) { z_index = 1; }

joystick* j_knob::base() const { return dynamic_cast<joystick*>(parent()); }

void j_knob::ready() {
    set_process_input(true);
    // The travel is kept in screen pixels.
    if (joystick* b = base()) maxLength *= b->scale.x;
}

void j_knob::input(const InputEvent& ev) {
    if (ev.type == InputEventType::Touch || ev.type == InputEventType::Drag || ev.type == InputEventType::MouseMotion ||
        ev.type == InputEventType::MouseButton)
        pointer = ev.position;
}

void j_knob::place() {
    joystick* b = base();
    Vec2 c = b->global_position();
    Vec2 d = pointer - c;
    set_global_position(d.length() <= maxLength ? pointer : c + d.normalized() * maxLength);
}

void j_knob::update_vector() {
    joystick* b = base();
    Vec2 off = global_position() - b->global_position();
    if (std::fabs(off.x) >= deadzone) b->posVector.x = off.x / maxLength;
    if (std::fabs(off.y) >= deadzone) b->posVector.y = off.y / maxLength;
}

void j_knob::release_all() {
    if (auto* in = tree()->service<Input>())
        for (const char* a : {"left", "right", "up", "down"}) in->action_release(a);
}

void j_knob::process(double dt) {
    joystick* b = base();
    auto* in = tree()->service<Input>();
    if (!b || !in || !b->is_visible_in_tree()) return;
    if (pressing) {
        place();
        update_vector();
    } else {
        // Capped at the whole distance, so a slow frame cannot throw the knob past the centre.
        double k = std::min(1.0, kReturnRate * dt);
        Vec2 c = b->global_position();
        set_global_position(global_position() + (c - global_position()) * k);
        b->posVector = {};
    }
    Vec2 v = b->posVector;
    auto axis = [&](double x, const char* neg, const char* pos) {
        if (x <= -kThreshold && pressing) {
            in->action_release(pos);
            in->action_press(neg, 1);
        } else if (x >= kThreshold && pressing) {
            in->action_release(neg);
            in->action_press(pos, 1);
        } else {
            in->action_release(neg);
            in->action_release(pos);
        }
    };
    axis(v.x, "left", "right");
    axis(v.y, "up", "down");
}

void j_knob::on_button_down() {
    joystick* b = base();
    auto* in = tree()->service<Input>();
    if (b && in && b->is_visible_in_tree()) {
        place();
        update_vector();
        Vec2 v = b->posVector;
        // Strength 0 at touch-down: held, but adding nothing to an axis until the frame's own press.
        if (v.x <= -kThreshold) in->action_press("left", 0);
        else if (v.x >= kThreshold) in->action_press("right", 0);
        if (v.y <= -kThreshold) in->action_press("up", 0);
        else if (v.y >= kThreshold) in->action_press("down", 0);
    }
    pressing = true;
}

void j_knob::on_button_up() {
    pressing = false;
    release_all();
}

// Hidden, the knob lets go; its directions are released too, so none stays held.
void j_knob::on_base_hidden() {
    pressing = false;
    release_all();
}

}  // namespace qm::game
