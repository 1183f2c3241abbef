#pragma once
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/audio/null/null_audio_device.h"
#include "engine/audio/pcm_stream.h"
#include "engine/core/scene_tree.h"

namespace qm::test {

// A tree with a mixer on the null device: positions follow the lockstep frames.
struct NullAudioTree {
    Mixer mixer{std::make_unique<NullAudioDevice>()};
    SceneTree tree;  // after the mixer, so it goes first
    NullAudioTree() {
        tree.set_service<Mixer>(&mixer);
        tree.add_server(&mixer);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) tree.step_lockstep();
    }
    AudioPlayer* player(std::shared_ptr<AudioStream> s, Node* parent = nullptr) {
        auto* p = (parent ? parent : tree.root())->make_child<AudioPlayer>("player");
        p->set_stream(std::move(s));
        return p;
    }
};

// A mixer whose output the test pulls by hand.
struct OfflineMixer {
    OfflineAudioDevice* device;
    Mixer mixer;
    SceneTree tree;
    explicit OfflineMixer(double latency = 0.0)
        : device(new OfflineAudioDevice(48000, latency)), mixer(std::unique_ptr<AudioDevice>(device)) {
        tree.set_service<Mixer>(&mixer);
        tree.add_server(&mixer);
    }
    std::vector<float> pull(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        mixer.render(out.data(), frames);
        return out;
    }
};

// Silence of a given length: nothing is allocated per sample until written.
inline std::shared_ptr<PcmStream> silent_stream(double seconds, int rate = 48000) {
    auto s = std::make_shared<PcmStream>(rate, std::llround(seconds * rate));
    for (int c = 0; c < s->chunk_count(); ++c) {
        std::fill(s->chunk_samples(c), s->chunk_samples(c) + s->chunk_length(c) * 2, std::int16_t{0});
        s->mark_chunk_ready(c);
    }
    return s;
}

inline std::shared_ptr<PcmStream> sine_stream(double hz, double seconds, double amplitude = 0.5, int rate = 48000) {
    std::vector<float> v(static_cast<std::size_t>(seconds * rate) * 2);
    for (std::size_t i = 0; i < v.size() / 2; ++i)
        v[i * 2] = v[i * 2 + 1] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate));
    return PcmStream::from_floats(rate, v);
}

inline std::shared_ptr<PcmStream> constant_stream(float value, double seconds, int rate = 48000) {
    return PcmStream::from_floats(rate, std::vector<float>(static_cast<std::size_t>(seconds * rate) * 2, value));
}

// Root mean square of the left channel over frames [from, to).
inline double rms(const std::vector<float>& stereo, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(stereo[i * 2]) * stereo[i * 2];
    return std::sqrt(sum / double(to - from));
}

}  // namespace qm::test
