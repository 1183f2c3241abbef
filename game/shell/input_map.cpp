/*
 * Keeps the key bindings in one table and feeds it to the input service row by row, declaring each
 * action before its keys are bound. Several keys may share an action.
 */
#include "game/shell/input_map.h"

#include "engine/input/input.h"

namespace qm::game {

const std::vector<ActionKeys>& input_map() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<ActionKeys> table = {
        {"left", {Key::Left, Key::A}},
        {"right", {Key::Right, Key::D}},
        {"up", {Key::Up, Key::W}},
        {"down", {Key::Down, Key::S}},
        {"confirm", {Key::Z, Key::Enter}},
        {"cancel", {Key::X, Key::LeftShift, Key::RightShift}},
        {"menu", {Key::C, Key::LeftCtrl, Key::RightCtrl}},
        {"Esc", {Key::Escape}},
        {"F2", {Key::F2}},
        {"fullscreen", {Key::F4, Key::F11}},
        {"Border", {Key::F3}},
        {"border_change", {Key::F6}},
        {"border_change_back", {Key::F5}},
        {"bord_line_change", {Key::F7}},
        {"fps", {Key::F8}},
        {"debug", {Key::F9}},
    };
    return table;
}

void install_input_map(Input& input) {
    for (const auto& row : input_map()) {
        input.add_action(row.action);
        for (Key k : row.keys) input.bind_key(row.action, k);
    }
}

}  // namespace qm::game
