#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/null/null_audio_device.h"
#include "engine/render/renderer.h"
#include "game/battle/in_battle.h"
#include "game/boot/game.h"
#include "game/shell/global_script.h"

namespace qm::bench {

// The whole game as a player runs it, stepped in lockstep: drawn through the
// GLES3 renderer offscreen (or the null renderer), its sound pulled by hand
// from an offline device one frame's worth at a time, so songs are made and
// streamed as a sound card makes them play, in a data folder of its own.
class DrawnGame {
public:
    explicit DrawnGame(bool drawn = true);
    ~DrawnGame();
    DrawnGame(const DrawnGame&) = delete;
    DrawnGame& operator=(const DrawnGame&) = delete;

    // Null where no GL context could be made.
    static std::shared_ptr<Renderer> gl();

    game::Game& game() { return *game_; }
    SceneTree& tree() { return game_->tree(); }
    game::GlobalScript* gs() const;

    // One frame: the sound card's share of samples, then the update and the
    // drawing with the GL pipeline run to its end. Returns the seconds the
    // update and drawing took.
    double frame();

    // Boots and steps until the main menu shows; `settings` may change the
    // settings record first. False when it never came.
    bool open_menu(const std::function<void(game::setting_save&)>& settings = {});
    // Asks for the battle of `mode` from where the game is and steps until
    // its first frame is drawn; the seconds spent from the request on (all
    // frames, the loading screen's fixed wait stepped through at once).
    // Null battle when it never came.
    game::in_battle* start_battle(int mode, double* load_seconds = nullptr);
    // The scene shown in the game picture.
    Node* current_scene() const;

private:
    std::filesystem::path data_;
    OfflineAudioDevice* device_ = nullptr;
    std::shared_ptr<Renderer> backend_;
    std::unique_ptr<game::Game> game_;
    std::vector<float> sound_;
    double now_ = 0;
};

// Live attack objects: the scenes in the battle's two attack layers and the bones of a ring.
std::size_t live_attacks(const game::in_battle& battle);

}  // namespace qm::bench
