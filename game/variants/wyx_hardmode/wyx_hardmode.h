#pragma once
#include "engine/core/resource_table.h"
#include "game/battle/battle_config.h"

namespace qm::game {

// The WYX battle, scene id 5, codes 12 (noob) and 13 (normal).
const BattleConfig& wyx_config();

// Its resource table: the shared soul, HUD and death pieces, the wave
// "wyx_normal", the death and win sequences, the songs "mus_1" and "mus_2",
// the figures' pictures and the WYX attack objects.
void fill_wyx_resources(ResourceTable& table);

// Registers "scenes/wyx_hardmode/battle_wyx_hardmode".
void register_wyx_scenes();

}  // namespace qm::game
