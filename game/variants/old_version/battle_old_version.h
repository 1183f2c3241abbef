#pragma once
#include "engine/core/resource_table.h"
#include "game/battle/battle_config.h"

namespace qm::game {

// The old-version battle, scene id 4, codes 7 (easy) to 10 (extreme).
const BattleConfig& old_version_config();

// Its hit table: a red hit kills, a knife obeys its colour.
const HitTable& old_hit_table();

// Its resource table: the shared soul and song pieces, the death sequence
// "game_over_script2", the wave "old_normal", the eye flashes and the attack
// objects under the old version's names.
void fill_old_version_resources(ResourceTable& table);

// Registers "scenes/old_version/battle_old_version".
void register_old_version_scenes();

}  // namespace qm::game
