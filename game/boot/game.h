#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/scene_tree.h"

namespace qm {
class Renderer;
}

namespace qm::game {

struct GameOptions {
    // Headless: the null renderer and the null audio device, no window.
    bool headless = true;
    // The drawing backend the window loop made (the GL one); null: the null renderer.
    std::shared_ptr<Renderer> renderer;
    // Makes the sound output in place of the one `headless` picks (a
    // benchmark's device that it pulls samples from by hand).
    std::function<std::unique_ptr<AudioDevice>()> audio_device;
};

// The game's whole runtime: the scene tree and the engine servers hooked into
// it (input, physics, audio, drawing). The window loop in app/ and the test
// driver both run the game through this.
class Game {
public:
    explicit Game(GameOptions options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    SceneTree& tree() { return *tree_; }
    const GameOptions& options() const { return options_; }

    // One lockstep frame: dt exactly 1/60 and one fixed step.
    void step() { tree_->step_lockstep(); }
    void frame(double dt) { tree_->frame(dt); }

    // Boots the game as a player sees it: the singletons, then the root scene.
    void boot();

    // Keeps a server alive as long as the game and hooks it into the frame.
    template <class T>
    T* own_server(std::unique_ptr<T> s) {
        T* raw = s.get();
        tree_->add_server(raw);
        tree_->set_service<T>(raw);
        owned_.push_back(std::shared_ptr<void>(std::move(s)));
        return raw;
    }

    // Keeps any helper object alive as long as the game.
    template <class T>
    T* keep(std::unique_ptr<T> p) {
        T* raw = p.get();
        owned_.push_back(std::shared_ptr<void>(std::move(p)));
        return raw;
    }

private:
    GameOptions options_;
    std::vector<std::shared_ptr<void>> owned_;  // servers; freed after the tree
    std::unique_ptr<SceneTree> tree_;
};

}  // namespace qm::game
