/*
 * Drives the game from launch to a chosen battle by key presses, as a player would. Each stage
 * steps the driver until the next can take input.
 */
#include "tests/support/driver/from_the_menu.h"

#include "game/menu/main_menu.h"
#include "game/menu/menu_modes.h"
#include "game/shell/global_script.h"
#include "game/shell/main_scene.h"

namespace qm::test {

Node* shown_scene(GameDriver& d) {
    auto* ms = d.get<game::MainScene>("MainScene");
    return ms ? ms->current_scene() : nullptr;
}

void tap(GameDriver& d, const char* action) {
    d.press(action, d.frame() + 1);
    d.release(action, d.frame() + 2);
    // Running both frames finishes the release, so the next tap is a separate press.
    d.step(2);
}

game::GlobalScript* boot_past_the_warning(GameDriver& d) {
    d.boot();
    auto* gs = d.get<game::GlobalScript>("GlobalScript");
    if (gs) gs->disclaimed = true;
    return gs;
}

bool choose_in_the_menu(GameDriver& d, int code) {
    const game::MenuMode* mode = game::mode_by_code(code);
    if (!mode) return false;
    auto* menu = step_until_shown<game::main_menu>(d, 300);
    if (!menu) return false;
    for (int i = 0; i < 300 && !menu->can_interact; ++i) d.step();
    tap(d, "confirm");  // the first entry opens the chooser
    // Counted from the chooser's first page and row: page 1, row 2 takes one right and two downs.
    for (int i = 0; i < mode->page; ++i) tap(d, "right");
    for (int i = 0; i < mode->row; ++i) tap(d, "down");
    tap(d, "confirm");
    return true;
}

bool start_from_the_menu(GameDriver& d, int code) {
    // An unknown code returns false before anything boots.
    return game::mode_by_code(code) && boot_past_the_warning(d) && choose_in_the_menu(d, code);
}

}  // namespace qm::test
