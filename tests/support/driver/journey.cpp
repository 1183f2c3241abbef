#include "tests/support/driver/journey.h"

#include "game/battle/in_battle.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_modes.h"
#include "game/shell/global_script.h"
#include "game/shell/main_scene.h"

namespace qm::test {

Node* Journey::scene() {
    auto* ms = d.get<game::MainScene>("MainScene");
    return ms ? ms->current_scene() : nullptr;
}

void Journey::tap(const char* action) {
    d.press(action, d.frame() + 1);
    d.release(action, d.frame() + 2);
    d.step(2);
}

game::in_battle* Journey::battle_from_chooser(int code) {
    const game::MenuMode* mode = game::mode_by_code(code);
    if (!mode) return nullptr;
    d.boot();
    gs = d.get<game::GlobalScript>("GlobalScript");
    gs->disclaimed = true;
    gs->change_scene.connect([this](int id) { requests.push_back(id); });
    game::main_menu* menu = wait_for<game::main_menu>(300);
    if (!menu) return nullptr;
    for (int i = 0; i < 300 && !menu->can_interact; ++i) d.step();
    tap("confirm");
    for (int i = 0; i < mode->page; ++i) tap("right");
    for (int i = 0; i < mode->row; ++i) tap("down");
    tap("confirm");
    return wait_for<game::in_battle>(400);
}

}  // namespace qm::test
