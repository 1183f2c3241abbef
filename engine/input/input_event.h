#pragma once
#include <string>

#include "engine/input/key.h"
#include "engine/math/vec2.h"

namespace qm {

enum class InputEventType {
    Key,          // a keyboard key (or a key event made in code)
    Action,       // a named action pressed or released by a touch button
    MouseButton,
    MouseMotion,
    Touch,        // a finger down or up
    Drag,         // a finger moving while down
    Back,         // the system back request of a phone (button or gesture)
};

enum class MouseButton { None, Left, Right, Middle, WheelUp, WheelDown };

// One input event, plain data: the fields a type does not use keep their
// defaults. Positions are in content pixels (the 854x480 picture).
struct InputEvent {
    InputEventType type = InputEventType::Key;
    bool pressed = false;  // Key, Action, MouseButton, Touch
    bool echo = false;     // Key: a key repeat while the key is held

    Key key = Key::Unknown;  // Key

    std::string action;    // Action
    double strength = 1.0;  // Action

    MouseButton button = MouseButton::None;  // MouseButton
    unsigned button_mask = 0;                // MouseMotion: bit (button - 1) per held button

    int index = 0;        // Touch, Drag: finger 0, 1, 2... in order of touching
    Vec2 position;        // pointer events
    Vec2 relative;        // MouseMotion, Drag
    double pressure = 0;  // Touch, Drag
    // A touch made from the mouse, or a mouse event made from a touch; never
    // turned back into the other kind.
    bool emulated = false;

    static InputEvent key_event(Key k, bool down, bool repeat = false) {
        InputEvent e;
        e.type = InputEventType::Key;
        e.key = k;
        e.pressed = down;
        e.echo = repeat && down;
        return e;
    }
    static InputEvent action_event(std::string name, bool down, double strength = 1.0) {
        InputEvent e;
        e.type = InputEventType::Action;
        e.action = std::move(name);
        e.pressed = down;
        e.strength = down ? strength : 0.0;
        return e;
    }
    static InputEvent mouse_button(MouseButton b, Vec2 pos, bool down) {
        InputEvent e;
        e.type = InputEventType::MouseButton;
        e.button = b;
        e.position = pos;
        e.pressed = down;
        return e;
    }
    static InputEvent mouse_motion(Vec2 pos, Vec2 rel, unsigned mask = 0) {
        InputEvent e;
        e.type = InputEventType::MouseMotion;
        e.position = pos;
        e.relative = rel;
        e.button_mask = mask;
        return e;
    }
    static InputEvent touch(int finger, Vec2 pos, bool down, double pressure = 1.0) {
        InputEvent e;
        e.type = InputEventType::Touch;
        e.index = finger;
        e.position = pos;
        e.pressed = down;
        e.pressure = down ? pressure : 0.0;
        return e;
    }
    static InputEvent drag(int finger, Vec2 pos, Vec2 rel, double pressure = 1.0) {
        InputEvent e;
        e.type = InputEventType::Drag;
        e.index = finger;
        e.position = pos;
        e.relative = rel;
        e.pressure = pressure;
        return e;
    }
    static InputEvent back_request() {
        InputEvent e;
        e.type = InputEventType::Back;
        return e;
    }

    static constexpr unsigned mask_of(MouseButton b) {
        return b == MouseButton::None ? 0u : 1u << (static_cast<unsigned>(b) - 1);
    }
};

}  // namespace qm
