/*
 * Turns one finger's travel into a vector and into held direction actions. input() claims the
 * finger and places the base, follow() works out the knob and output_, and press_directions()
 * sends only what changed against held_. Lifting, hiding, stopping and leaving the tree all end in
 * let_go().
 */
#include "game/shell/touch_joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "game/art/shell/shell_art.h"

namespace qm::game {
namespace {
constexpr const char* kDirs[4] = {"left", "right", "up", "down"};
}

touch_joystick::touch_joystick(std::string name)
    : Node2D(std::move(name)), base_tex_(shell_texture("joy_base")), knob_tex_(shell_texture("joy_knob")) {
    base_ = knob_ = size * 0.5;
}

void touch_joystick::ready() {
    set_process_input(true);
    base_ = knob_ = size * 0.5;
}

void touch_joystick::set_running(bool on) {
    if (!on) let_go();
    process_mode = on ? ProcessMode::Inherit : ProcessMode::Disabled;
}

void touch_joystick::process(double) {
    if (!is_visible_in_tree()) let_go();
}

void touch_joystick::exit_tree() { let_go(); }

void touch_joystick::input(const InputEvent& ev) {
    if (ev.type == InputEventType::Touch) {
        if (ev.pressed && finger_ < 0 && is_visible_in_tree()) {
            Vec2 l = to_local(ev.position);
            // Measured from the middle, not from the base. The base then moves under the finger,
            // so a new touch starts with zero output.
            if ((l - size * 0.5).length() > touch_radius) return;
            finger_ = ev.index;
            base_ = l;
            follow(ev.position);
        } else if (!ev.pressed && ev.index == finger_) {
            let_go();
        }
    } else if (ev.type == InputEventType::Drag && ev.index == finger_) {
        follow(ev.position);
    }
}

void touch_joystick::follow(Vec2 p) {
    // With radius 128, a finger 256 to the right is cut back to 128 and gives output 1. At 32 it
    // gives 0.25: past the deadzone, but below the 0.3 threshold, so no direction is pressed.
    Vec2 d = to_local(p) - base_;
    double len = d.length();
    if (len > radius) d = d * (radius / len);
    knob_ = base_ + d;
    Vec2 out = d * (1.0 / radius);
    output_ = out.length() < deadzone ? Vec2{} : out;
    press_directions();
}

void touch_joystick::press_directions() {
    const bool want[4] = {output_.x <= -threshold, output_.x >= threshold, output_.y <= -threshold, output_.y >= threshold};
    auto* in = tree() ? tree()->service<Input>() : nullptr;
    for (int i = 0; i < 4; ++i) {
        if (want[i] == held_[i]) continue;
        held_[i] = want[i];
        if (in) in->parse_input_event(InputEvent::action_event(kDirs[i], want[i]));
    }
}

// With output_ at zero no direction is wanted, so press_directions() releases just those still
// held. Repeated calls on a hidden joystick therefore send nothing more.
void touch_joystick::let_go() {
    finger_ = -1;
    output_ = {};
    base_ = knob_ = size * 0.5;
    if (tree()) press_directions();
}

void touch_joystick::draw(Canvas& canvas) {
    double a = std::clamp((is_pressed() ? opacity_pressed : opacity_idle) / 100.0, 0.0, 1.0);
    Color c(1, 1, 1, a);
    Vec2 bs = base_tex_->size() * 2, ks = knob_tex_->size() * 2;
    canvas.draw_texture_rect(*base_tex_, {base_ - bs * 0.5, bs}, c);
    canvas.draw_texture_rect(*knob_tex_, {knob_ - ks * 0.5, ks}, c);
}

}  // namespace qm::game
