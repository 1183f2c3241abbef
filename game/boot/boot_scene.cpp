/*
 * Fills the global scene registry with the game's scenes and creates the opening one from it.
 * Registration has to come before any lookup by name, so the opening scene's maker runs it itself.
 */
#include "game/boot/boot_scene.h"

#include "engine/core/node2d.h"
#include "engine/core/resource_table.h"
#include "game/battle/battle_scenes.h"
#include "game/menu/main_menu.h"
#include "game/screens/congratulations_screen/congratulations_screen.h"
#include "game/screens/extras_menu/extras_menu.h"
#include "game/screens/game_over_menu/game_over_menu.h"
#include "game/screens/komnata_achivok/komnata_achivok.h"
#include "game/screens/rhythm_test/rhythm_test.h"
#include "game/screens/select_language/select_language.h"
#include "game/screens/settings/settings.h"
#include "game/shell/shell_scenes.h"
#include "game/variants/old_version/battle_old_version.h"
#include "game/variants/ostreva/battle_ostreva.h"
#include "game/variants/phase_2/battle_phase_2.h"
#include "game/variants/wyx_hardmode/wyx_hardmode.h"

namespace qm::game {

void register_scenes() {
    auto& r = SceneRegistry::global();
    // Both Game::boot and make_boot_scene come through here, so this can run more than once; the
    // check keeps a boot scene that is already registered.
    if (!r.has("boot")) r.add("boot", [] { return std::make_unique<Node2D>("Boot"); });
    // Each subsystem's scenes; the shell's stand-ins go last, filling only the gaps.
    register_battle_scenes();
    register_old_version_scenes();
    register_ostreva_scenes();
    register_phase_2_scenes();
    register_wyx_scenes();
    register_menu_scenes();
    register_select_language();
    register_game_over_menu();
    register_congratulations_screen();
    register_settings_scenes();
    register_komnata_achivok();
    // No scene id leads to these two; they are opened only by loading them directly.
    register_extras_menu();
    register_rhythm_test();
    register_shell_scenes();
}

std::unique_ptr<Node> make_boot_scene() {
    register_scenes();
    // With the registration above, this yields a plain node named Boot unless another boot scene
    // was registered earlier.
    return SceneRegistry::global().instantiate("boot");
}

}  // namespace qm::game
