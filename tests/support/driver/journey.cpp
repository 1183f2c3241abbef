/*
 * Starts a battle through the game's menu, giving up with null at the first stage that fails.
 */
#include "tests/support/driver/journey.h"

#include "game/battle/in_battle.h"
#include "game/menu/menu_modes.h"
#include "game/shell/global_script.h"

namespace qm::test {

game::in_battle* Journey::battle_from_chooser(int code) {
    // An unknown code is refused before anything boots.
    if (!game::mode_by_code(code)) return nullptr;
    gs = boot_past_the_warning(d);
    if (!gs) return nullptr;
    gs->change_scene.connect([this](int id) { requests.push_back(id); });
    if (!choose_in_the_menu(d, code)) return nullptr;
    return wait_for<game::in_battle>(400);
}

}  // namespace qm::test
