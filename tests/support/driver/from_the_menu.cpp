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

bool start_from_the_menu(GameDriver& d, int code) {
    const game::MenuMode* mode = game::mode_by_code(code);
    if (!mode) return false;
    d.boot();
    auto* gs = d.get<game::GlobalScript>("GlobalScript");
    if (!gs) return false;
    gs->disclaimed = true;
    auto* menu = step_until_shown<game::main_menu>(d, 300);
    if (!menu) return false;
    for (int i = 0; i < 300 && !menu->can_interact; ++i) d.step();
    auto key = [&d](const char* action) {
        d.press(action, d.frame() + 1);
        d.release(action, d.frame() + 2);
        d.step(2);
    };
    key("confirm");  // the first entry opens the chooser
    for (int i = 0; i < mode->page; ++i) key("right");
    for (int i = 0; i < mode->row; ++i) key("down");
    key("confirm");
    return true;
}

}  // namespace qm::test
