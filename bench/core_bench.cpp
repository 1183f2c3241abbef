#include <benchmark/benchmark.h>

#include "engine/core/node2d.h"
#include "engine/core/scene_tree.h"

// The bare frame loop: process and physics over a flat scene of nodes.
static void BM_FrameLoop(benchmark::State& state) {
    qm::SceneTree tree;
    for (int i = 0; i < state.range(0); ++i) tree.root()->make_child<qm::Node2D>("n");
    for (auto _ : state) tree.step_lockstep();
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000);
