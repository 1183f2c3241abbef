#include "game/boot/game.h"

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "game/boot/boot_scene.h"
#include "game/shell/shell_scenes.h"
#include "game/shell/input_map.h"

namespace qm::game {

Game::Game(GameOptions options) : options_(options), tree_(std::make_unique<SceneTree>()) {
    // Engine servers are installed here, in the order the frame needs them.
    auto* input = own_server(std::make_unique<Input>());
    install_input_map(*input);
    input->emulate_touch_from_mouse = platform::is_desktop();  // the app clears it when a touchscreen is found
}

Game::~Game() {
    tree_.reset();  // nodes may still talk to servers while they exit
    owned_.clear();
}

void Game::boot() {
    register_scenes();
    add_singletons(*this);
}

}  // namespace qm::game
