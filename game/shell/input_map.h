#pragma once
#include <string>
#include <vector>

#include "engine/input/key.h"

namespace qm {
class Input;
}

namespace qm::game {

// One of the game's input actions and the keys that press it.
struct ActionKeys {
    std::string action;
    std::vector<Key> keys;
};

// The game's one key table, in the order the README lists it.
const std::vector<ActionKeys>& input_map();

// Declares every action of the table in `input` and binds its keys.
void install_input_map(Input& input);

}  // namespace qm::game
