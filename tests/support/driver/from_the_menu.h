#pragma once
#include "tests/support/driver/game_driver.h"

namespace qm { class Node; }
namespace qm::game { class GlobalScript; }

namespace qm::test {

// The scene the root scene shows now, or null.
Node* shown_scene(GameDriver& d);

// Steps until the root scene shows a scene of kind T, at most `frames` frames.
template <class T>
T* step_until_shown(GameDriver& d, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (auto* s = dynamic_cast<T*>(shown_scene(d))) return s;
        d.step();
    }
    return dynamic_cast<T*>(shown_scene(d));
}

// A press of an action on the next frame, released the frame after; two frames run.
void tap(GameDriver& d, const char* action);

// Boots the game with the start screen's warning taken as accepted, so the
// launch leads to the main menu; the run state, or null.
game::GlobalScript* boot_past_the_warning(GameDriver& d);

// Waits for the main menu to take keys and picks the mode of `code` in its
// chooser with the keys; true once the battle's scene was asked for.
bool choose_in_the_menu(GameDriver& d, int code);

// Both: from the launch to the battle of `code` chosen in the menu.
bool start_from_the_menu(GameDriver& d, int code);

}  // namespace qm::test
