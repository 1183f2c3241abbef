#pragma once
#include <memory>

#include "engine/core/resource_table.h"
#include "game/battle/in_battle.h"

namespace qm::game {

// The main battle scene, scene id 1: the whole node tree with its names as
// the other battle scripts look them up.
std::unique_ptr<in_battle> make_battle_scene();

// The soul with its sprite, hit area, body shape and sounds (the variants share it).
class player;
std::unique_ptr<player> make_soul(ResourceTable* table);

}  // namespace qm::game
