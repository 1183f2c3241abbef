#include "game/boot/game.h"

#include "game/boot/boot_scene.h"

namespace qm::game {

Game::Game(GameOptions options) : options_(options), tree_(std::make_unique<SceneTree>()) {
    // Engine servers are installed here, in the order the frame needs them.
}

Game::~Game() {
    tree_.reset();  // nodes may still talk to servers while they exit
    owned_.clear();
}

void Game::boot() { tree_->root()->add_child(make_boot_scene()); }

}  // namespace qm::game
