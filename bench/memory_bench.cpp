// Resident memory as a player's game holds it, each figure in a fresh
// process: on the menu, and all through the main battle (its busiest moment,
// the most live attack objects, and its peak).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/support/drawn_game.h"
#include "bench/support/fresh_process.h"

namespace {

using namespace qm;

void BM_ResidentOnMenu(benchmark::State& state) {
    // __func__ passes this benchmark's own name, so the call has to stay here; from a shared
    // helper it would name the helper.
    if (bench::ran_in_fresh_process(state, __func__)) return;
    double rss = 0;
    for (auto _ : state) {
        bench::DrawnGame g;
        if (!g.open_menu()) return state.SkipWithError("the menu never came");
        // The reading comes 180 frames after the menu opens, three seconds at 60 a second, not at
        // its first picture.
        for (int i = 0; i < 180; ++i) g.frame();
        rss = bench::resident_mb();
    }
    bench::report(state, "resident_mb", rss, 120);
}
BENCHMARK(BM_ResidentOnMenu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_ResidentInMainBattle(benchmark::State& state) {
    if (bench::ran_in_fresh_process(state, __func__)) return;
    double busiest = 0, peak = 0, at = 0;
    std::size_t most = 0;
    for (auto _ : state) {
        bench::DrawnGame g;
        if (!g.open_menu()) return state.SkipWithError("the menu never came");
        game::in_battle* b = g.start_battle(1);
        if (!b) return state.SkipWithError("the battle never came");
        bool won = false;
        g.gs()->battle_beaten.connect([&] { won = true; });
        // At most 14400 frames, 240 s at 60 a second, should the win never come.
        for (int f = 0; f < 60 * 240 && !won; ++f) {
            g.frame();
            // The win can arrive inside g.frame(); leaving at once means b is not read after it.
            if (won) break;
            const double rss = bench::resident_mb();
            peak = std::max(peak, rss);
            const std::size_t n = bench::live_attacks(*b);
            // All three assignments hang on the if. The strict comparison keeps the earliest of
            // equal peaks, and frame 3000 would be noted as 50 s.
            if (n > most) most = n, busiest = rss, at = f / 60.0;
        }
    }
    bench::report(state, "resident_mb_busiest", busiest, 120);
    bench::report(state, "resident_mb_peak", peak, 120);
    state.counters["busiest_at_s"] = at;
    state.counters["busiest_live_attacks"] = static_cast<double>(most);
}
BENCHMARK(BM_ResidentInMainBattle)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
