/*
 * Turns SDL events into InputEvents, with positions changed from window to content pixels.
 * translate appends what one SDL event is worth to the caller's list: nothing, one event, or two
 * for a wheel turn. It carries three things between calls: the view, whose window size follows
 * window events; the last mouse position, which wheel events reuse; and the numbers given to
 * fingers that are down.
 */
#include "engine/input/sdl_input.h"

#include <algorithm>

namespace qm {

namespace {
// A minimised window (or no picture yet) maps one to one.
bool degenerate(const ContentView& v) {
    return v.content_size.x <= 0 || v.content_size.y <= 0 || v.window_size.x <= 0 || v.window_size.y <= 0;
}
}  // namespace

double ContentView::scale() const {
    if (degenerate(*this)) return 1.0;
    // The smaller ratio keeps the whole picture visible: 854x480 in a 1708x1080 window gives
    // ratios 2 and 2.25, so the scale is 2.
    return std::min(window_size.x / content_size.x, window_size.y / content_size.y);
}

Vec2 ContentView::offset() const {
    if (degenerate(*this)) return {};
    return (window_size - content_size * scale()) * 0.5;
}

// In a 1708x1080 window an 854x480 picture has (1080 - 960) / 2 = 60 pixels above it, so window
// point (854, 600) becomes (854, 540) and then (427, 270). A point on a bar lands outside the
// content.
Vec2 ContentView::to_content(Vec2 p) const { return (p - offset()) / scale(); }

Vec2 ContentView::delta_to_content(Vec2 d) const { return d / scale(); }

Key key_from_sdl(SDL_Keycode k) {
    // Letters, digits and function keys run without gaps on both sides, so the distance from the
    // first one carries over: SDLK_c is 2 past SDLK_a and gives Key::C. Reordering Key within
    // these runs would break this.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_KP_ENTER: return Key::KpEnter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_RCTRL: return Key::RightCtrl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::Unknown;
    }
}

namespace {

MouseButton button_from_sdl(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return MouseButton::None;
    }
}

// SDL orders its bits left, middle, right, while mask_of uses left, right, middle, so each bit is
// moved on its own: left and right held is 5 in SDL and 3 here.
unsigned mask_from_sdl(Uint32 state) {
    unsigned m = 0;
    if (state & SDL_BUTTON_LMASK) m |= InputEvent::mask_of(MouseButton::Left);
    if (state & SDL_BUTTON_RMASK) m |= InputEvent::mask_of(MouseButton::Right);
    if (state & SDL_BUTTON_MMASK) m |= InputEvent::mask_of(MouseButton::Middle);
    return m;
}

}  // namespace

// A number stays with its finger until release_finger. With 0 and 1 down, lifting 0 frees that
// number for the next finger while the other remains 1.
int SdlInputTranslator::finger_index(SDL_FingerID id) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    int index = 0;  // the lowest number no finger holds
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == index; })) ++index;
    fingers_[id] = index;
    return index;
}

void SdlInputTranslator::release_finger(SDL_FingerID id) { fingers_.erase(id); }

void SdlInputTranslator::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            if (e.key.keysym.sym == SDLK_AC_BACK) {
                if (down && !e.key.repeat) out.push_back(InputEvent::back_request());
                return;
            }
            out.push_back(InputEvent::key_event(key_from_sdl(e.key.keysym.sym), down, e.key.repeat != 0));
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            MouseButton b = button_from_sdl(e.button.button);
            if (b == MouseButton::None) return;
            mouse_pos_ = view.to_content({double(e.button.x), double(e.button.y)});
            auto ev = InputEvent::mouse_button(b, mouse_pos_, e.type == SDL_MOUSEBUTTONDOWN);
            // Marks mouse events SDL made from a touch, so Input::emulate_touch does not turn them
            // into another touch.
            ev.emulated = e.button.which == SDL_TOUCH_MOUSEID;
            out.push_back(ev);
            return;
        }
        case SDL_MOUSEMOTION: {
            mouse_pos_ = view.to_content({double(e.motion.x), double(e.motion.y)});
            auto ev = InputEvent::mouse_motion(mouse_pos_, view.delta_to_content({double(e.motion.xrel), double(e.motion.yrel)}),
                                               mask_from_sdl(e.motion.state));
            ev.emulated = e.motion.which == SDL_TOUCH_MOUSEID;
            out.push_back(ev);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.y == 0) return;
            MouseButton b = e.wheel.y > 0 ? MouseButton::WheelUp : MouseButton::WheelDown;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) b = b == MouseButton::WheelUp ? MouseButton::WheelDown : MouseButton::WheelUp;
            // A wheel has no held state: the release follows at once so its bit does not stay in
            // the mouse mask. The size of e.wheel.y is ignored, giving one pair per event.
            out.push_back(InputEvent::mouse_button(b, mouse_pos_, true));
            out.push_back(InputEvent::mouse_button(b, mouse_pos_, false));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // Input makes its own from the mouse
            // SDL gives finger positions as fractions of the window: 0.5 of 1708 is 854, which is
            // 427 in the content at scale 2.
            Vec2 pos = view.to_content(Vec2{e.tfinger.x, e.tfinger.y} * view.window_size);
            int index = finger_index(e.tfinger.fingerId);
            if (e.type == SDL_FINGERMOTION) {
                Vec2 rel = view.delta_to_content(Vec2{e.tfinger.dx, e.tfinger.dy} * view.window_size);
                out.push_back(InputEvent::drag(index, pos, rel, e.tfinger.pressure));
            } else {
                bool down = e.type == SDL_FINGERDOWN;
                out.push_back(InputEvent::touch(index, pos, down, e.tfinger.pressure));
                // Done last, because finger_index needs the entry to give the up event the same
                // number as its down.
                if (!down) release_finger(e.tfinger.fingerId);
            }
            return;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                view.window_size = {double(e.window.data1), double(e.window.data2)};
            return;
        default:
            return;
    }
}

void set_sdl_input_hints() {
    // Keeps Android from acting on the back button itself, so translate can turn it into a back
    // request.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool sdl_has_touchscreen() {
    int n = SDL_GetNumTouchDevices();
    // A direct device is a touchscreen; a trackpad that reports touches is indirect and does not
    // count.
    for (int i = 0; i < n; ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
}

}  // namespace qm
