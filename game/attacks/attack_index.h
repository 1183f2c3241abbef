#pragma once
#include "engine/core/resource_table.h"

namespace qm::game {

// The battles that hold attack objects; one resource name can mean different
// objects in different battles.
enum class BattleKind { Main, OldVersion, Wyx, Ostreva };

// Puts every attack object of that battle into its resource table under the
// battle's resource names.
void register_attack_scenes(ResourceTable& table, BattleKind battle);

}  // namespace qm::game
