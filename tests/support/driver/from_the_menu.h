#pragma once
#include "tests/support/driver/game_driver.h"

namespace qm { class Node; }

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

// Boots the game past the start screen's warning and picks the mode of
// `code` in the main menu's chooser with the keys; true once the battle's
// scene was asked for.
bool start_from_the_menu(GameDriver& d, int code);

}  // namespace qm::test
