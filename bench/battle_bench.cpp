// The whole main battle, headless in lockstep, with a soul that ignores hits:
// simulated seconds of song per second of wall time, and the largest number
// of live attack objects at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/support/drawn_game.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/node2d.h"
#include "engine/core/resource_table.h"
#include "game/battle/battle_scene.h"
#include "game/battle/hit_table.h"
#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/boot/game.h"
#include "game/shell/global_script.h"
#include "game/waves/main_waves.h"

namespace {

using namespace qm;

// Stands in for the real songs at their full length without composing them: 205300 frames at 1000
// Hz are 205.3 s.
class SilentSong : public AudioStream {
public:
    int sample_rate() const override { return 1000; }
    std::int64_t length_frames() const override { return 205300; }
    int read(std::int64_t frame, int count, float* out) const override {
        // Clamping handles the end of the song. With 1024 frames asked at frame 205000, 300
        // remain, so 600 floats (two channels) are zeroed and 300 is returned; at or past the end
        // it returns 0.
        int n = static_cast<int>(std::clamp<std::int64_t>(length_frames() - frame, 0, count));
        std::fill(out, out + 2 * n, 0.0f);
        return n;
    }
};

// Kept at namespace scope because the player is handed only a pointer to it, which must outlive
// every game.
const game::HitTable kNoHits{.required = "no attack has this group", .rows = {}};

void BM_MainBattleWholeSong(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    std::size_t peak = 0;
    double song_seconds = 0;
    for (auto _ : state) {
        // A new game for each iteration, so no battle state carries over; the peak and the song
        // seconds are gathered outside it.
        game::Game game;
        auto* g = game.tree().root()->make_child<game::GlobalScript>();
        g->difficulty = mode;
        auto scene = game::make_battle_scene();
        auto* table = scene->get<ResourceTable>("res_preloader");
        game::register_main_waves(*table);
        auto song = std::make_shared<SilentSong>();
        // Every name maps to the one silent stream, so whichever of these songs a mode picks, its
        // length is the same.
        for (const char* s : {"qmk_original", "qmk_remix_2", "qmk_remix_3", "singing_qmk_rus_1", "qmk_vesk_remix_1",
                              "qmk_vesk_remix_3"})
            table->set<AudioStream>(s, song);
        // Swapped in before the scene joins the tree, so the first step already uses the empty
        // table.
        scene->get<game::player>("battle/BackBufferCopy/Player")->hits = &kNoHits;
        scene->mark_scene_root();
        auto* root = static_cast<game::in_battle*>(game.tree().root()->add_child(std::move(scene)));
        bool won = false;
        g->battle_beaten.connect([&] { won = true; });
        // The cap is 12600 steps, 210 s at 60 a second. That is a little more than the song, and
        // it ends the run if battle_beaten never fires.
        for (int frame = 0; frame < 60 * 210 && !won; ++frame) {
            game.step();
            peak = std::max(peak, bench::live_attacks(*root));
        }
        song_seconds += root->bgm()->get_length();
    }
    state.counters["song_s_per_wall_s"] = benchmark::Counter(song_seconds, benchmark::Counter::kIsRate);
    state.counters["peak_live_attacks"] = static_cast<double>(peak);
}
// All six modes: normal, practice, extreme, hard, twenty HP, mirror.
BENCHMARK(BM_MainBattleWholeSong)
    ->Arg(1)
    ->Arg(0)
    ->Arg(2)
    ->Arg(3)
    ->Arg(11)
    ->Arg(14)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
