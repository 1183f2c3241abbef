#pragma once
#include "engine/core/resource_table.h"

namespace qm::game {

// The battles that hold attack objects; one resource name can mean different
// objects in different battles.
enum class BattleKind { Main, OldVersion, Wyx, Ostreva };

// Puts every attack object of that battle into its resource table under the
// battle's resource names. The WYX battle's table also gets the pictures its
// wave draws without hit areas ("decorative_knife", and "P_Spam_2", the bone
// row of the winning slam) and its soul's bouncing companions (the afterimage
// scene "soulshadow_b_o" and the glow texture "heart_b_o").
void register_attack_scenes(ResourceTable& table, BattleKind battle);

}  // namespace qm::game
