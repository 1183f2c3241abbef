#pragma once

namespace qm::game {

// The battle engine's scenes: the main battle ("battle", scene id 1) and the
// pieces registered under their own paths.
void register_battle_scenes();

}  // namespace qm::game
