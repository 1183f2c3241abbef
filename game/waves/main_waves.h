#pragma once
#include "engine/core/resource_table.h"

namespace qm::game {

// Puts the main battle's waves ("normal_mode", "practice_mode", "hardmode",
// "extreme_mode", "no_attack0") into its resource table, with the decor the
// timelines spawn: the scenes "smile", "fake_target", "slash" and "chainsaw"
// and the textures of the eye flashes, the movement hint, the target board,
// the fake beam skull and the heart halves.
void register_main_waves(ResourceTable& table);

}  // namespace qm::game
