// The low-pass filter measured on rendered sines, and its sweep without clicks.
#include <gtest/gtest.h>

#include "audio_fixtures.h"
#include "engine/audio/decibels.h"
#include "engine/audio/low_pass_filter.h"

using namespace qm;
using qm::test::OfflineMixer;
using qm::test::rms;
using qm::test::sine_stream;

TEST(LowPassFilter, AttenuatesTwentyFourDecibelsPerOctave) {
    struct Case { double hz, want_db; };
    // A fourth-order Butterworth at 1 kHz: flat below, -3 dB at the cutoff, 24 dB per octave above
    // (a little more far up, as the bilinear transform bends the curve toward half the rate).
    const Case cases[] = {{125, 0.0}, {250, -0.0002}, {1000, -3.01}, {2000, -24.2}, {4000, -48.9}};
    for (const Case& c : cases) {
        OfflineMixer m;
        int bus = m.mixer.add_bus("Music");
        auto lp = std::make_shared<LowPassFilter>(1000.0);
        m.mixer.add_bus_effect(bus, lp, 0);
        auto* p = m.tree.root()->make_child<AudioPlayer>("p");
        p->set_stream(sine_stream(c.hz, 1.0));
        p->set_bus("Music");
        p->play();
        auto out = m.pull(48000);
        double db = linear_to_db(rms(out, 24000, 48000) / (0.5 / std::sqrt(2.0)));
        EXPECT_NEAR(db, c.want_db, 0.5) << c.hz << " Hz";
        EXPECT_NEAR(db, linear_to_db(LowPassFilter::response(c.hz, 1000.0, 48000)), 0.05) << c.hz << " Hz";
    }
}

TEST(LowPassFilter, ACutoffMovedEveryFrameSweepsWithoutClicks) {
    OfflineMixer m;
    int bus = m.mixer.add_bus("Music");
    auto lp = std::make_shared<LowPassFilter>(20000.0);
    m.mixer.add_bus_effect(bus, lp, 0);
    auto* p = m.tree.root()->make_child<AudioPlayer>("p");
    p->set_stream(sine_stream(300.0, 2.0));
    p->set_bus("Music");
    p->play();
    // A 1 s tween from 20000 Hz to 600 Hz, one step per 800-frame frame.
    std::vector<float> out;
    for (int f = 0; f <= 60; ++f) {
        lp->set_cutoff_hz(20000.0 + (600.0 - 20000.0) * f / 60.0);
        auto part = m.pull(800);
        out.insert(out.end(), part.begin(), part.end());
    }
    double max_step = 0;
    for (std::size_t i = 1; i < out.size() / 2; ++i) max_step = std::max(max_step, double(std::fabs(out[i * 2] - out[i * 2 - 2])));
    // A clean 300 Hz sine of amplitude 0.5 moves by at most 0.0196 per sample.
    EXPECT_LT(max_step, 0.025);
    // 300 Hz is half an octave below 600 Hz: still nearly untouched.
    double level = linear_to_db(rms(out, out.size() / 2 - 9600, out.size() / 2) / (0.5 / std::sqrt(2.0)));
    EXPECT_NEAR(level, linear_to_db(LowPassFilter::response(300.0, 600.0, 48000)), 0.3);
    EXPECT_EQ(lp->cutoff_hz(), 600.0);
}
