#pragma once
#include <memory>

#include "engine/core/node.h"

namespace qm::game {

// Registers every scene of the game under its path.
void register_scenes();
// The scene the game opens with.
std::unique_ptr<Node> make_boot_scene();

}  // namespace qm::game
