// The main battle as a player sees it: the whole song drawn through the GLES3
// renderer offscreen in lockstep, the soul ignoring hits, in border mode 0
// (the picture alone) and in border mode 1 (the screen copy around it at
// 960x540) with the costliest background effect. Each frame's update and
// drawing is timed with the GL pipeline run to its end.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/support/drawn_game.h"
#include "bench/support/fresh_process.h"
#include "engine/render/render_server.h"
#include "game/shell/bg_effects.h"

namespace {

using namespace qm;

// Opens the menu with a border mode and effect; at 960x540 where the border shows.
bool open_menu(bench::DrawnGame& g, int border, int effect) {
    if (!g.open_menu([&](game::setting_save& s) {
            s.current_border = border;
            s.current_bord_effect = effect;
        }))
        return false;
    if (border != 0) {
        g.gs()->change_res();
        for (int i = 0; i < 40; ++i) g.frame();
    }
    return true;
}

void BM_MainBattleDrawn(benchmark::State& state) {
    const int border = static_cast<int>(state.range(0)), effect = static_cast<int>(state.range(1));
    if (!bench::DrawnGame::gl()) return state.SkipWithError("no OpenGL ES 3 context");
    bench::DrawnGame g;
    if (!open_menu(g, border, effect)) return state.SkipWithError("the menu never came");
    std::vector<double> ms;
    double draw_calls = 0;
    std::size_t peak_attacks = 0;
    for (auto _ : state) {
        game::in_battle* b = g.start_battle(1);
        if (!b) return state.SkipWithError("the battle never came");
        bool won = false;
        g.gs()->battle_beaten.connect([&] { won = true; });
        auto& rs = *g.tree().service<RenderServer>();
        for (int f = 0; f < 60 * 215 && !won; ++f) {
            ms.push_back(g.frame() * 1000);
            draw_calls = std::max<double>(draw_calls, rs.last_stats().draw_calls);
            if (!won) peak_attacks = std::max(peak_attacks, bench::live_attacks(*b));
        }
    }
    const auto s = bench::spread(ms);
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["frame_ms_median"] = s.median;
    bench::report(state, "frame_ms_p99", s.p99, 6.0);
    bench::report(state, "frame_ms_max", s.max, 12.0);
    state.counters["draw_calls_max"] = draw_calls;
    state.counters["peak_live_attacks"] = static_cast<double>(peak_attacks);
}
// Mode 1 with effect 10, the radial blur, once the costliest by far (34 ms a
// frame on the menu where the plainest took 11); now that effects shade only
// the ring around the picture, every effect is within about 2 ms of none (see
// BM_BorderEffectCost), the water circles (6) and the kaleidoscope (5) a little above it.
BENCHMARK(BM_MainBattleDrawn)->ArgNames({"border", "effect"})->Args({0, 0})->Args({1, 10})->Args({1, 6})
    ->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// What each background effect of the screen copy costs a frame: the menu
// drawn at 960x540 in border mode 1 through effect e.
void BM_BorderEffectCost(benchmark::State& state) {
    if (!bench::DrawnGame::gl()) return state.SkipWithError("no OpenGL ES 3 context");
    bench::DrawnGame g;
    if (!open_menu(g, 1, static_cast<int>(state.range(0)))) return state.SkipWithError("the menu never came");
    std::vector<double> ms;
    for (auto _ : state) ms.push_back(g.frame() * 1000);
    state.counters["frame_ms_median"] = bench::spread(ms).median;
}
BENCHMARK(BM_BorderEffectCost)->ArgName("effect")->DenseRange(0, qm::game::kBgEffectCount - 1)
    ->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
