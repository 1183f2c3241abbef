#pragma once
#include <SDL.h>

#include <map>
#include <vector>

#include "engine/input/input_event.h"

namespace qm {

// Where the content picture sits in the window: scaled to fit and centred
// (letterboxed), in the window points SDL reports pointer positions in.
struct ContentView {
    Vec2 window_size{854, 480};
    Vec2 content_size{854, 480};

    double scale() const;
    Vec2 offset() const;
    Vec2 to_content(Vec2 window_point) const;
    Vec2 delta_to_content(Vec2 window_delta) const;
};

Key key_from_sdl(SDL_Keycode k);

// Turns SDL events into our input events. Keeps the window size up to date
// from resize events and numbers fingers 0, 1, 2... in the order they touch.
class SdlInputTranslator {
public:
    ContentView view;

    // Appends what the event means as input (nothing for other events).
    void translate(const SDL_Event& e, std::vector<InputEvent>& out);

private:
    int finger_index(SDL_FingerID id);
    void release_finger(SDL_FingerID id);

    std::map<SDL_FingerID, int> fingers_;
    Vec2 mouse_pos_;
};

// Hints to set before SDL_Init: the phone's back request stays a notice and
// does not end the application; SDL makes no touches from the mouse (Input
// does that itself when asked).
void set_sdl_input_hints();
bool sdl_has_touchscreen();

}  // namespace qm
