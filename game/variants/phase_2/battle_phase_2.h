#pragma once
#include "engine/core/resource_table.h"
#include "game/battle/battle_config.h"

namespace qm::game {

// The second-phase battle, scene id 9, codes 15 to 17: the old version's
// battle with no wave, no death rule, no song and no records. Nothing in
// the game opens it.
const BattleConfig& phase_2_config();

void fill_phase_2_resources(ResourceTable& table);

// Registers "scenes/qmk_phase_2/battle_phase_2".
void register_phase_2_scenes();

}  // namespace qm::game
