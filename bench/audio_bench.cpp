#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "engine/audio/audio_player.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/audio/mixer.h"
#include "engine/audio/null/null_audio_device.h"
#include "engine/audio/pcm_stream.h"
#include "game/music/songs.h"
#include "game/sound/sequence_stream.h"

namespace {

std::shared_ptr<qm::PcmStream> tone(double hz, double seconds) {
    std::vector<float> v(static_cast<std::size_t>(seconds * 48000) * 2);
    for (std::size_t i = 0; i < v.size() / 2; ++i)
        v[i * 2] = v[i * 2 + 1] = static_cast<float>(0.03 * std::sin(2 * std::numbers::pi * hz * i / 48000));
    return qm::PcmStream::from_floats(48000, v);
}

}  // namespace

// One second of audio mixed from 32 voices (half of them resampled) through a
// bus with the low-pass filter, its cutoff moving every 1024-frame callback.
// "cpu_s_per_audio_s" is the fraction of real time the mixer takes.
static void BM_Mixer32VoicesWithFilter(benchmark::State& state) {
    qm::Mixer mixer(std::make_unique<qm::OfflineAudioDevice>());
    qm::SceneTree tree;
    tree.set_service<qm::Mixer>(&mixer);
    tree.add_server(&mixer);
    int music = mixer.add_bus("Music");
    auto lp = std::make_shared<qm::LowPassFilter>(20000.0);
    mixer.add_bus_effect(music, lp, 0);
    for (int i = 0; i < 32; ++i) {
        auto* p = tree.root()->make_child<qm::AudioPlayer>("p");
        p->set_stream(tone(110.0 * (1 + i % 7), 600.0));
        p->set_bus("Music");
        p->set_pitch_scale(i % 2 ? 1.0 : 1.37);
        p->play();
    }
    std::vector<float> out(1024 * 2);
    constexpr int kCallbacks = 47;  // 47 x 1024 frames: about one second
    double cutoff = 20000;
    for (auto _ : state) {
        for (int cb = 0; cb < kCallbacks; ++cb) {
            cutoff = cutoff < 700 ? 20000 : cutoff * 0.97;
            lp->set_cutoff_hz(cutoff);
            mixer.render(out.data(), 1024);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["cpu_s_per_audio_s"] =
        benchmark::Counter(kCallbacks * 1024 / 48000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Mixer32VoicesWithFilter)->Unit(benchmark::kMillisecond);

// A whole 205.3 s battle song, composed and rendered on the worker threads
// (what a battle start waits for at most).
static void BM_RenderBattleSong(benchmark::State& state) {
    for (auto _ : state) {
        qm::game::SequenceStream s(qm::game::song_sequence("singing_qmk_rus_1"), false);
        s.wait_ready();
        benchmark::DoNotOptimize(s.samples()->samples());
    }
}
BENCHMARK(BM_RenderBattleSong)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The same song rendered on one thread, for comparison.
static void BM_RenderBattleSongOneThread(benchmark::State& state) {
    auto seq = qm::game::song_sequence("qmk_original");
    for (auto _ : state) benchmark::DoNotOptimize(qm::game::render_all(*seq).data());
}
BENCHMARK(BM_RenderBattleSongOneThread)->Unit(benchmark::kMillisecond)->Iterations(2);
