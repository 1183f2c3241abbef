// A song on a real sound device streams: a few seconds of samples from the
// playing position on are made and held, exactly the samples of a whole
// render, and a seek makes its place first and gives back what it left.
#include <gtest/gtest.h>

#include <thread>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/audio/null/null_audio_device.h"
#include "game/music/songs.h"
#include "game/sound/sequence_stream.h"

using namespace qm;
using namespace qm::game;

namespace {

struct RealDevice {
    OfflineAudioDevice* device = new OfflineAudioDevice();
    Mixer mixer{std::unique_ptr<AudioDevice>(device)};
    SceneTree tree;
    double now = 0;
    RealDevice() {
        tree.set_service<Mixer>(&mixer);
        tree.add_server(&mixer);
    }
    // One frame as a sound card plays it: 800 frames mixed, then the game's frame.
    std::vector<float> frame() {
        std::vector<float> out(800 * 2);
        device->set_now(now);
        mixer.render(out.data(), 800);
        now += 1.0 / 60;
        device->set_now(now);
        tree.step_lockstep();
        return out;
    }
};

// Until [from, to) can be read, and the frame after it that the mixer reads ahead.
void wait_for(const PcmStream& pcm, std::int64_t from, std::int64_t to) {
    while (!pcm.ready_at(from) || !pcm.ready_at(to)) std::this_thread::yield();
}

int ready_chunks(const PcmStream& pcm) {
    int n = 0;
    for (int c = 0; c < pcm.chunk_count(); ++c) n += pcm.is_chunk_ready(c);
    return n;
}

// What the mixer must hand over at [from, from + frames): the whole render's samples.
std::vector<float> expected(const Sequence& seq, std::int64_t from, int frames) {
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(frames) * 2);
    render_pcm(seq, from, frames, pcm.data());
    std::vector<float> out(pcm.size());
    for (std::size_t i = 0; i < pcm.size(); ++i) out[i] = pcm[i] * (1.0f / 32768.0f);
    return out;
}

}  // namespace

TEST(SongStreaming, PlaysTheWholeRendersSamplesFromAWindowAndASeekMakesItsPlaceFirst) {
    RealDevice d;
    auto s = std::static_pointer_cast<SequenceStream>(song("qmk_original"));
    auto* bgm = d.tree.root()->make_child<AudioPlayer>("BGM1");
    bgm->set_stream(s);
    bgm->play(0);
    auto pcm = s->samples();
    ASSERT_NE(pcm, nullptr);
    const auto want = expected(s->sequence(), 0, 48000 * 12);
    for (int f = 0; f < 60 * 12; ++f) {
        wait_for(*pcm, f * 800, f * 800 + 800);
        const auto got = d.frame();
        ASSERT_TRUE(std::equal(got.begin(), got.end(), want.begin() + f * 1600)) << "frame " << f;
    }
    EXPECT_DOUBLE_EQ(bgm->get_playback_position(), 12.0);
    // Twelve seconds in, far less than the song is held: the start, and the window from here on.
    EXPECT_LE(ready_chunks(*pcm), 30) << "of " << pcm->chunk_count();
    EXPECT_FALSE(pcm->ready_at(5 * 48000)) << "what was played is given back";

    bgm->seek(150.0);  // as a timeline's skip or the settings' seek slider does
    d.tree.step_lockstep();
    EXPECT_DOUBLE_EQ(bgm->get_playback_position(), 150.0) << "the clock lands at once";
    wait_for(*pcm, 150 * 48000, 150 * 48000 + 800);
    const auto at = expected(s->sequence(), 150 * 48000, 800);
    const auto got = d.frame();
    EXPECT_TRUE(std::equal(got.begin(), got.end(), at.begin()));
    EXPECT_FALSE(pcm->ready_at(11 * 48000));
    EXPECT_TRUE(pcm->ready_at(0)) << "the start stays for a restart";

    bgm->set_stream(nullptr);
    EXPECT_EQ(s->samples(), nullptr);  // nothing held once the last player lets go
}
