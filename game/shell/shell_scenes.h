#pragma once

namespace qm::game {

// Registers the shell's scenes, and a small stand-in for every scene id whose
// screen the game does not have yet, so that switching works everywhere.
// With `stand_ins_everywhere` every scene id gets its stand-in, replacing real
// screens (the shell's own tests use it to run the switch on its own).
void register_shell_scenes(bool stand_ins_everywhere = false);

// Adds the singletons and the root scene under the tree's root, in start order:
// GlobalScript, MobileControls, g_border, then MainScene.
class Game;
void add_singletons(Game& game);

}  // namespace qm::game
