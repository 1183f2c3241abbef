// What the mixer hands a real device: bus and voice volumes in dB, mute,
// resampling, streams not made yet, and the heard position on a device clock.
#include <gtest/gtest.h>

#include "audio_fixtures.h"
#include "engine/audio/decibels.h"
#include "engine/audio/layered_stream.h"

using namespace qm;
using qm::test::constant_stream;
using qm::test::OfflineMixer;
using qm::test::rms;
using qm::test::sine_stream;

TEST(MixerOutput, BusAndVoiceVolumesAreInDecibels) {
    struct Case { double music_db, master_db, voice_db; bool mute; };
    const Case cases[] = {{0, 0, 0, false}, {-6, 0, 0, false}, {-12, -6, 0, false}, {3, 0, -9, false},
                          {0, 0, 0, true}, {-100, 0, 0, false}};
    for (const Case& c : cases) {
        OfflineMixer m;
        int music = m.mixer.add_bus("Music");
        ASSERT_EQ(m.mixer.bus_index("Music"), music);
        // A new bus sends to index 0, the Master, which is why the volume set on bus 0 below also
        // scales this voice.
        ASSERT_EQ(m.mixer.bus_send(music), 0);
        auto* p = m.tree.root()->make_child<AudioPlayer>("p");
        p->set_stream(constant_stream(0.25f, 1.0));
        p->set_bus("Music");
        p->set_volume_db(c.voice_db);
        p->play();
        m.mixer.set_bus_volume_db(music, c.music_db);
        m.mixer.set_bus_volume_db(0, c.master_db);
        m.mixer.set_bus_mute(music, c.mute);
        m.pull(Mixer::kBlockFrames);  // gains glide to new values over one block
        auto out = m.pull(1000);
        double want = c.mute ? 0.0 : 0.25 * db_to_linear(c.music_db + c.master_db + c.voice_db);
        EXPECT_NEAR(out[500 * 2], want, 1e-5) << c.music_db << " " << c.master_db << " " << c.voice_db;
        // On a constant signal the RMS equals the level only if the whole pull sits there, so this
        // catches a gain still gliding that the single sample at frame 500 would miss.
        EXPECT_NEAR(rms(out, 0, 1000), want, 1e-5);
    }
}

// Stream and device both run at 48000 Hz here, so pitch is the only source of resampling.
TEST(MixerOutput, PitchResamplesSoSpeedAndPitchChangeTogether) {
    OfflineMixer m;
    auto tone = sine_stream(1000.0, 2.0);
    auto* p = m.tree.root()->make_child<AudioPlayer>("p");
    p->set_stream(tone);
    p->play();
    auto same = m.pull(4800);
    std::vector<float> src(4800 * 2);
    ASSERT_EQ(tone->read(0, 4800, src.data()), 4800);
    EXPECT_EQ(same, src);  // pitch 1 copies samples untouched

    // Counts sign changes on the left channel. A sine changes sign twice per cycle, so 2 kHz over
    // 0.5 s is 1000 cycles and about 2000 changes; the tolerance covers the edges of the pull.
    auto crossings = [](const std::vector<float>& v) {
        int n = 0;
        for (std::size_t i = 1; i < v.size() / 2; ++i) n += (v[i * 2 - 2] < 0) != (v[i * 2] < 0);
        return n;
    };
    p->set_pitch_scale(2.0);
    // Restarts the tone, since the first pull already used up 4800 frames of it.
    p->play(0.0);
    auto fast = m.pull(48000 / 2);  // 0.5 s heard: 1 s of the tone at 2 kHz
    EXPECT_NEAR(crossings(fast), 2000, 4);
    // The device clock is put beyond everything mixed so far, so the position stops at the end of
    // the mixed sound. That is 24000 output frames at pitch 2, or 1.0 s of stream time.
    m.device->set_now(1.0);
    m.tree.step_lockstep();
    EXPECT_NEAR(p->get_playback_position(), 1.0, 1e-3);
}

// None of the stream's chunks is marked ready at first. The voice must neither skip ahead nor end
// while it waits, even though the device clock moves on by 0.5 s.
TEST(MixerOutput, AStreamNotMadeYetHoldsItsVoiceSilentAndStill) {
    OfflineMixer m;
    auto pcm = std::make_shared<PcmStream>(48000, 96000);
    auto* p = m.tree.root()->make_child<AudioPlayer>("p");
    p->set_stream(pcm);
    p->play();
    auto out = m.pull(1024);
    EXPECT_EQ(rms(out, 0, 1024), 0.0);
    m.device->set_now(0.5);
    m.tree.step_lockstep();
    EXPECT_EQ(p->get_playback_position(), 0.0);
    for (int c = 0; c < pcm->chunk_count(); ++c) {
        // Chunk lengths count stereo frames, hence the doubling. The value 8192 / 32768 reads back
        // as 0.25.
        std::fill(pcm->chunk_samples(c), pcm->chunk_samples(c) + pcm->chunk_length(c) * 2, std::int16_t{8192});
        pcm->mark_chunk_ready(c);
    }
    out = m.pull(1024);
    EXPECT_NEAR(out[100 * 2], 0.25, 1e-6);
}

TEST(MixerOutput, HeardPositionSubtractsLatencyNeverRunsBackAndShowsSeeksAtOnce) {
    const double latency = 0.02;
    OfflineMixer m(latency);
    auto* p = m.tree.root()->make_child<AudioPlayer>("p");
    p->set_stream(constant_stream(0.1f, 10.0));
    p->play();
    double last = 0;
    // Callbacks of 1024 frames; frames read the clock in between.
    double t = 0;
    for (int cb = 0; cb < 40; ++cb) {
        // The clock must be set before the pull, because the mixer ties each mixed block to the
        // device time at which it was asked for.
        m.device->set_now(t);
        m.pull(1024);
        // Two readings, at t and t + 0.01, both fall before the next callback at about t + 0.0213.
        // The position therefore has to move between callbacks and not only when one arrives.
        for (int f = 0; f < 2; ++f) {
            m.device->set_now(t + f * 0.01);
            m.tree.step_lockstep();
            double pos = p->get_playback_position();
            EXPECT_GE(pos, last);
            EXPECT_LE(pos, (cb + 1) * 1024 / 48000.0 + 1e-9);  // never ahead of what was mixed
            last = pos;
        }
        t += 1024 / 48000.0;
    }
    // What was mixed at time t0 is heard from t0 + latency.
    m.device->set_now(t - 1024 / 48000.0 + latency + 0.01);
    m.tree.step_lockstep();
    // The last block starts at stream time 39 * 1024 / 48000 = 0.832 and has been heard for 0.01
    // s, which gives 0.842.
    EXPECT_NEAR(p->get_playback_position(), 40 * 1024 / 48000.0 + 0.01 - 1024 / 48000.0, 1e-6);

    p->seek(5.0);
    // The seek shows before anything is mixed from the new place, so a caller that seeks and reads
    // back never sees the old position.
    EXPECT_EQ(p->get_playback_position(), 5.0);
    m.device->set_now(t + 0.1);
    // This block, mixed at t + 0.1, is the first from 5.0 and is heard from t + 0.12. The reading
    // at t + 0.11 must hold, and the one at t + 0.13 is 0.01 s in.
    m.pull(1024);
    m.device->set_now(t + 0.1 + latency / 2);
    m.tree.step_lockstep();
    EXPECT_EQ(p->get_playback_position(), 5.0);  // the new place is not heard yet: hold
    m.device->set_now(t + 0.1 + latency + 0.01);
    m.tree.step_lockstep();
    EXPECT_NEAR(p->get_playback_position(), 5.01, 1e-6);
}

// The one pull mixes past the end of the stream at time 0, but with 0.01 s of latency the end is
// heard only at 0.06. The signal must wait for that, so 0.03 is too early and 0.07 is late enough.
TEST(MixerOutput, FinishedOnADeviceClockComesWhenTheEndIsHeard) {
    OfflineMixer m(0.01);
    auto* p = m.tree.root()->make_child<AudioPlayer>("p");
    p->set_stream(constant_stream(0.1f, 0.05));  // 2400 frames
    int finished = 0;
    p->finished.connect([&] { ++finished; });
    p->play();
    m.device->set_now(0.0);
    m.pull(4096);
    m.device->set_now(0.03);
    m.tree.step_lockstep();
    EXPECT_EQ(finished, 0);
    m.device->set_now(0.07);
    m.tree.step_lockstep();
    // A second step at the same time shows that the signal is not sent again.
    m.tree.step_lockstep();
    EXPECT_EQ(finished, 1);
    EXPECT_DOUBLE_EQ(p->get_playback_position(), 0.05);
}

TEST(MixerOutput, BusEffectsInsertAtAnIndexAndRemove) {
    struct Gain : AudioEffect {
        float k;
        explicit Gain(float k) : k(k) {}
        // Samples are interleaved stereo and changed in place, so there are two per frame.
        void process(float* x, int frames) override {
            for (int i = 0; i < frames * 2; ++i) x[i] *= k;
        }
    };
    OfflineMixer m;
    int music = m.mixer.add_bus("Music");
    auto half = std::make_shared<Gain>(0.5f);
    auto tenth = std::make_shared<Gain>(0.1f);
    m.mixer.add_bus_effect(music, half);
    // Index 0 puts this effect ahead of the one already there. Gains multiply to the same 0.5 *
    // 0.5 * 0.1 = 0.025 in either order, so the order itself is checked through bus_effect.
    m.mixer.add_bus_effect(music, tenth, 0);
    EXPECT_EQ(m.mixer.bus_effect_count(music), 2);
    EXPECT_EQ(m.mixer.bus_effect(music, 0), tenth);
    auto* p = m.tree.root()->make_child<AudioPlayer>("p");
    p->set_stream(constant_stream(0.5f, 1.0));
    p->set_bus("Music");
    p->play();
    EXPECT_NEAR(m.pull(64)[10], 0.025, 1e-6);
    m.mixer.remove_bus_effect(music, 0);
    EXPECT_EQ(m.mixer.bus_effect_count(music), 1);
    EXPECT_EQ(m.mixer.bus_effect(music, 0), half);
    EXPECT_NEAR(m.pull(64)[10], 0.25, 1e-6);
    m.mixer.remove_bus_effect(music, 5);  // out of range: nothing
    EXPECT_EQ(m.mixer.bus_effect_count(music), 1);
    // An unknown bus name plays on Master.
    p->set_bus("Nowhere");
    // The effect left on Music would give 0.25, so hearing 0.5 shows that the voice has left that
    // bus.
    EXPECT_NEAR(m.pull(64)[10], 0.5, 1e-6);
}

TEST(MixerOutput, LayersPlaySampleLockedEachAtItsOwnVolume) {
    OfflineMixer m;
    auto layered = std::make_shared<LayeredStream>(std::vector<std::shared_ptr<AudioStream>>{
        constant_stream(0.2f, 1.0), constant_stream(0.4f, 0.5), sine_stream(440.0, 1.0)});
    ASSERT_EQ(layered->layer_count(), 3);
    // The length is that of the longest layer, 1 s, not of the 0.5 s one.
    EXPECT_EQ(layered->length_frames(), 48000);
    layered->set_layer_volume_db(1, -6.0);
    // The sine is silenced so that the expected sum stays constant: 0.2 + 0.4 * 0.501, about 0.4.
    layered->set_layer_volume_db(2, kSilenceDb);
    auto* p = m.tree.root()->make_child<AudioPlayer>("p");
    p->set_stream(layered);
    p->play();
    auto out = m.pull(1000);
    EXPECT_NEAR(out[10 * 2], 0.2 + 0.4 * db_to_linear(-6.0), 1e-4);
    p->seek(0.75);  // past the short layer's end
    out = m.pull(1000);
    EXPECT_NEAR(out[500 * 2], 0.2, 1e-4);
}

// Master ends in a limiter: a sum past full scale comes out at -1 dBFS at
// most, with no sample clamped, and once the gain has recovered quiet sound
// passes untouched.
TEST(MixerOutput, LoudSumsAreLimitedUnderFullScaleAndQuietSoundPassesUntouched) {
    OfflineMixer m;
    // Both sines have the same frequency and start together, so their peaks add up to 1.3, well
    // past full scale.
    for (float v : {0.7f, 0.6f}) {
        auto* p = m.tree.root()->make_child<AudioPlayer>("p");
        p->set_stream(sine_stream(220, 0.5, v));
        p->play();
    }
    // Made now but started only after the recovery, so it adds nothing to the loud sum.
    auto* quiet = m.tree.root()->make_child<AudioPlayer>("quiet");
    quiet->set_stream(constant_stream(0.25f, 3.0));
    auto loud = m.pull(24000);
    float peak = 0;
    for (float s : loud) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, PeakLimiter::kCeiling + 1e-6f);
    EXPECT_GT(peak, 0.85f) << "limited, not silenced";
    m.pull(24000 + 48000);  // the sines end; a second for the gain to recover
    quiet->play();
    auto out = m.pull(1000);
    // The comparison is exact, so the limiter's gain must be back at 1 and not just near it. 0.25
    // itself has an exact 16-bit value.
    for (int k = 0; k < 1000; ++k) ASSERT_EQ(out[k * 2], 0.25f) << k;
}
