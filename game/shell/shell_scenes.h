#pragma once

namespace qm::game {

// Registers the shell's scenes, and a small stand-in for every scene id whose
// screen the game does not have yet, so that switching works everywhere.
void register_shell_scenes();

// Adds the singletons and the root scene under the tree's root, in start order:
// GlobalScript, MobileControls, g_border, then MainScene.
class Game;
void add_singletons(Game& game);

}  // namespace qm::game
