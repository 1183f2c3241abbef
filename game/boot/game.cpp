#include "game/boot/game.h"

#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/freed_memory.h"
#include "engine/platform/platform.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_server.h"
#include "game/art/battle/pixel_font.h"
#include "game/boot/boot_scene.h"
#include "game/shell/shell_scenes.h"
#include "game/shell/input_map.h"
#include "game/shell/services.h"
#include "game/sound/audio_setup.h"

namespace qm::game {
namespace {

// The shell's window-mode switch, on the renderer's window.
class RendererWindowModes : public WindowModes {
public:
    explicit RendererWindowModes(RenderServer& r) : r_(r) {}
    bool is_fullscreen() const override { return r_.window_mode() == WindowMode::Fullscreen; }
    bool is_windowed() const override { return r_.window_mode() == WindowMode::Windowed; }
    void set_fullscreen(bool on) override { r_.set_window_mode(on ? WindowMode::Fullscreen : WindowMode::Windowed); }

private:
    RenderServer& r_;
};

}  // namespace

Game::Game(GameOptions options) : options_(options), tree_(std::make_unique<SceneTree>()) {
    art::install_pixel_font();  // every label, in both languages, draws the game's pixel font
    // Engine servers are installed here, in the order the frame needs them.
    // The song clock first: every later reader in the frame sees this frame's position.
    add_game_buses(*own_server(std::make_unique<Mixer>(options_.audio_device ? options_.audio_device()
                                                                            : open_game_audio(options_.headless))));
    auto* input = own_server(std::make_unique<Input>());
    install_input_map(*input);
    input->emulate_touch_from_mouse = platform::is_desktop();  // the app clears it when a touchscreen is found
    own_server(std::make_unique<PhysicsWorld>());
    // Drawing comes last in the frame; headless (or given no backend) it is the null renderer.
    std::shared_ptr<Renderer> backend = options_.headless ? nullptr : options_.renderer;
    auto* render = own_server(std::make_unique<RenderServer>(backend ? backend : std::make_shared<NullRenderer>()));
    // After the drawing: what the frame (and the driver) freed goes back now and then.
    own_server(std::make_unique<FreedMemoryReturn>());
    tree_->set_service<WindowModes>(keep(std::make_unique<RendererWindowModes>(*render)));
    tree_->set_service<FrameRateLimit>(keep(std::make_unique<FrameRateLimit>()));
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
