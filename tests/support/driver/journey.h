#pragma once
#include <vector>

#include "tests/support/driver/from_the_menu.h"
#include "tests/support/driver/game_driver.h"

namespace qm::game {
class GlobalScript;
class in_battle;
}  // namespace qm::game

namespace qm::test {

// The whole game, headless, as a player goes through it: the scene shown,
// waiting for a scene of some kind, fresh presses, and the way from the
// launch to a battle chosen in the main menu's mode chooser.
class Journey {
public:
    GameDriver d;
    std::vector<int> requests;  // every change_scene after the launch
    game::GlobalScript* gs = nullptr;

    Node* scene() { return shown_scene(d); }
    template <class T>
    T* wait_for(int max_frames) {
        return step_until_shown<T>(d, max_frames);
    }
    // A press on the next frame, released the frame after.
    void tap(const char* action) { test::tap(d, action); }
    // Boots with the start screen's warning taken as accepted, opens the
    // chooser and starts the mode of `code` from its page and row. Null when
    // the menu or the battle does not come.
    game::in_battle* battle_from_chooser(int code);
};

}  // namespace qm::test
