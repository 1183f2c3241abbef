#pragma once
#include <memory>

#include "engine/core/resource_table.h"
#include "game/battle/battle_config.h"
#include "game/battle/in_battle.h"

namespace qm::game {

// The black covers `darkness` and `darkness2`: a square that hides the whole
// view of either screen size however the camera turns it, with room for a shake.
inline constexpr Vec2 kDarknessSize{1200, 1200};

// A battle scene built from its description: the root (of the battle's own
// kind), res_preloader, the camera, debug_layer and the battle node with the
// dispatcher, the figures, the layer group (box, AttacksLayer, not_in_box,
// the soul, DialogLayer), the HUD, items/food, BGM1 and the black overlays,
// every node under the names the battle scripts look them up by.
std::unique_ptr<in_battle> make_battle_scene(const BattleConfig& config);

// The main battle scene, scene id 1.
std::unique_ptr<in_battle> make_battle_scene();

// The soul with its sprite, hit area, body shape and sounds, set up for a battle.
class player;
std::unique_ptr<player> make_soul(ResourceTable* table, const BattleConfig& config);
std::unique_ptr<player> make_soul(ResourceTable* table);

// The main battle's three figures, under the battle node.
void add_main_figures(Node& battle);

}  // namespace qm::game
