/*
 * Runs a complete game with no visible window and no sound card, so that benchmarks can time its
 * frames and the start of a battle. The constructor redirects the data folder, chooses the
 * renderer and gives the game a factory for an offline audio device. After that, progress comes
 * from frame(), which moves the audio clock, pulls the sound and steps the game. open_menu() and
 * start_battle() call it until the node they wait for appears, and of the two only open_menu()
 * boots the game.
 */
#include "bench/support/drawn_game.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "engine/platform/platform.h"
#include "engine/render/gles3/gles3_renderer.h"
#include "game/battle/hit_table.h"
#include "game/battle/player.h"
#include "game/menu/main_menu.h"
#include "game/shell/main_scene.h"

namespace qm::bench {

namespace {

// Lives at namespace scope because start_battle() leaves the player holding its address after
// returning.
const game::HitTable kNoHits{.required = "no attack has this group", .rows = {}};

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Looks at most two levels down and never inside a scene root it has counted. A layer with two
// scene roots and a plain node holding three more gives 5.
std::size_t count_scenes(const Node* layer) {
    std::size_t n = 0;
    if (!layer) return 0;
    for (const auto& c : layer->children()) {
        if (c->is_scene_root()) ++n;
        else
            for (const auto& cc : c->children()) n += cc->is_scene_root();
    }
    return n;
}

}  // namespace

std::shared_ptr<Renderer> DrawnGame::gl() {
    // Made once and kept: closing the context would unload the driver.
    static auto* r = new std::shared_ptr<Renderer>([] {
        WindowOptions o;
        o.hidden = true;
        o.vsync = false;
        return std::shared_ptr<Renderer>(Gles3Renderer::create(o));
    }());
    return *r;
}

// One frame at 60 Hz is 48000 / 60 = 800 stereo frames, or 1600 floats; the buffer holds 1602.
DrawnGame::DrawnGame(bool drawn) : sound_(static_cast<std::size_t>(2 * 48000 / 60 + 2)) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qm-bench-XXXXXX").string();
    // mkdtemp writes the final name into tmpl. If it fails, data_ stays empty and the destructor
    // has no folder to delete.
    if (mkdtemp(tmpl.data())) data_ = tmpl;
    platform::set_data_dir_override(data_);
    game::GameOptions o;
    if (drawn && gl()) {
        o.headless = false;
        o.renderer = backend_ = gl();
    }
    // The game gets ownership of the device and device_ only borrows it. frame() uses device_
    // unchecked, so the game must have called this factory by then.
    o.audio_device = [this] {
        auto d = std::make_unique<OfflineAudioDevice>(48000, 0.0);
        device_ = d.get();
        return d;
    };
    game_ = std::make_unique<game::Game>(o);
}

DrawnGame::~DrawnGame() {
    // The game is destroyed while its data folder and the override still exist. The error_code
    // form of remove_all reports failure without throwing from the destructor.
    game_.reset();
    platform::set_data_dir_override(std::nullopt);
    std::error_code ec;
    if (!data_.empty()) std::filesystem::remove_all(data_, ec);
}

game::GlobalScript* DrawnGame::gs() const { return game_->tree().root()->get<game::GlobalScript>("GlobalScript"); }

double DrawnGame::frame() {
    // 800 frames of sound heard by the time this frame's clock is read.
    device_->set_now(now_);
    if (auto* m = game_->tree().service<Mixer>()) m->render(sound_.data(), 800);
    now_ += 1.0 / 60.0;
    device_->set_now(now_);
    // Timing starts after the mixer has rendered, so the result leaves that work out. finish()
    // falls inside it, since GL may otherwise still have drawing queued.
    const auto t0 = std::chrono::steady_clock::now();
    game_->step();
    if (backend_) backend_->finish();
    return seconds_since(t0);
}

Node* DrawnGame::current_scene() const {
    auto* m = game_->tree().root()->get<game::MainScene>("MainScene");
    return m ? m->current_scene() : nullptr;
}

bool DrawnGame::open_menu(const std::function<void(game::setting_save&)>& settings) {
    game_->boot();
    if (auto* g = gs()) {
        g->disclaimed = true;  // past the start screen, as after its warning
        if (settings) settings(g->s_save);
    }
    // 600 frames are ten seconds of game time at 1/60 s each.
    for (int i = 0; i < 600; ++i) {
        frame();
        if (tree().root()->find_child("main_menu", true)) return true;
    }
    return false;
}

game::in_battle* DrawnGame::start_battle(int mode, double* load_seconds) {
    game::GlobalScript* g = gs();
    if (!g) return nullptr;
    g->difficulty = mode;
    double spent = 0;
    g->change_scene.emit(1);
    // Gives up after 120 frames, two seconds of game time. load_seconds is written only when the
    // battle appears.
    for (int i = 0; i < 120; ++i) {
        const double t = frame();
        spent += t;
        if (std::getenv("QM_BENCH_TRACE")) std::fprintf(stderr, "load frame %d: %.2f ms\n", i, t * 1000);
        auto* b = dynamic_cast<game::in_battle*>(current_scene());
        if (b) {
            if (auto* p = b->get<game::player>("battle/BackBufferCopy/Player")) p->hits = &kNoHits;
            if (load_seconds) *load_seconds = spent;
            return b;
        }
    }
    return nullptr;
}

std::size_t live_attacks(const game::in_battle& battle) {
    return count_scenes(battle.get_node("battle/BackBufferCopy/AttacksLayer")) +
           count_scenes(battle.get_node("battle/BackBufferCopy/not_in_box"));
}

}  // namespace qm::bench
