/*
 * Owns one game and moves it on by explicit steps. Input calls just put events into the game's
 * Input under a frame number, and step() or step_to() then runs the frames that deliver them, so
 * input is queued before its frame runs. Live drivers form a stack through g_current and outer_,
 * and the platform's data folder and link recorder follow the top of it.
 */
#include "tests/support/driver/game_driver.h"

#include <cstdio>

#include "engine/platform/platform.h"
#include "engine/render/render_server.h"
#include "game/boot/boot_scene.h"

namespace qm::test {

namespace {
GameDriver* g_current = nullptr;  // the innermost live driver
}  // namespace

void GameDriver::take_platform() {
    platform::set_data_dir_override(data_.path());
    // The recorder holds this driver's address, so it must be replaced before the driver is gone;
    // the destructor does that.
    platform::set_link_recorder([this](const std::string& url) { links_.push_back(url); });
}

GameDriver::GameDriver(game::GameOptions options) : data_("quellmark-driver"), outer_(g_current) {
    // Before the game exists: its start-up may already read or write records.
    g_current = this;
    take_platform();
    game_ = std::make_unique<game::Game>(options);
    game::register_scenes();
}

GameDriver::~GameDriver() {
    // The game ends first, while the folder and recorder are still this driver's, so its shutdown
    // cannot reach the outer driver's.
    game_.reset();
    g_current = outer_;
    if (outer_) {
        outer_->take_platform();
    } else {
        platform::set_link_recorder(nullptr);
        platform::set_data_dir_override(std::nullopt);
    }
}

void GameDriver::boot() { game_->boot(); }

Node* GameDriver::open_scene(const std::string& path) {
    auto scene = SceneRegistry::global().instantiate(path);
    if (!scene) {
        std::fprintf(stderr, "game driver: no scene is registered as \"%s\"\n", path.c_str());
        return nullptr;
    }
    return tree().root()->add_child(std::move(scene));
}

Node* GameDriver::open_scene(const SceneFactory& factory) {
    auto scene = factory();
    if (!scene) return nullptr;
    scene->mark_scene_root();
    return tree().root()->add_child(std::move(scene));
}

void GameDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) game_->step();
}

// At frame 3 a target of 5 runs two steps.
void GameDriver::step_to(std::uint64_t target) {
    while (frame() < target) game_->step();
}

void GameDriver::press(const std::string& action, std::uint64_t at) { input().schedule_action(at, action, true); }

void GameDriver::release(const std::string& action, std::uint64_t at) { input().schedule_action(at, action, false); }

void GameDriver::script(const std::vector<ScriptedAction>& steps) {
    for (const auto& s : steps) input().schedule_action(s.frame, s.action, s.down);
}

void GameDriver::key(Key k, bool down, std::uint64_t at) { input().schedule(at, InputEvent::key_event(k, down)); }

Node* GameDriver::node(std::string_view path) const { return game_->tree().root()->get_node(path); }

bool GameDriver::capture_frame_png(const std::filesystem::path& file) {
    auto* server = tree().service<RenderServer>();
    // Without a render server the answer is also false.
    return server && server->save_screenshot(file);
}

}  // namespace qm::test
