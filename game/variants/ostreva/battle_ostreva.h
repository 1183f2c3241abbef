#pragma once
#include "engine/core/resource_table.h"
#include "game/battle/battle_config.h"

namespace qm::game {

// The Ostreva battle, scene id 2, codes 4 (easy), 5 (normal) and 6 (hard):
// karma off, LV and HP from its own table (raised in mid-fight by
// starvel_veyra's laser), 4 HP for every hit with 0.5 s of invulnerability
// after it, its own song, and one wave for all three modes.
const BattleConfig& ostreva_config();

// Its resource table: the shared soul, HUD and death pieces, the game-over
// animation "gameisover", the wave "ovs_normal" and the attack objects under
// the Ostreva battle's names.
void fill_ostreva_resources(ResourceTable& table);

// Registers "scenes/battle_ostreva".
void register_ostreva_scenes();

}  // namespace qm::game
