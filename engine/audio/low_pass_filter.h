#pragma once
#include <atomic>

#include "engine/audio/audio_effect.h"

namespace qm {

// A 24 dB per octave low-pass: two cascaded two-pole sections tuned as a
// fourth-order Butterworth (flat pass band, -3 dB at the cutoff). Each
// section is a biquad in state-variable form, which stays stable and quiet
// while the cutoff moves, so a tween may set it every frame without clicks:
// the cutoff glides to each new value over one mixing block.
class LowPassFilter : public AudioEffect {
public:
    explicit LowPassFilter(double cutoff_hz = 20000.0);

    void set_cutoff_hz(double hz);
    double cutoff_hz() const { return target_.load(std::memory_order_relaxed); }

    void prepare(int sample_rate) override;
    void process(float* stereo, int frames) override;

    // The magnitude of the filter's response at `hz` for the given cutoff and rate (for tests).
    static double response(double hz, double cutoff_hz, int sample_rate);

private:
    struct Section { float a1 = 0, a2 = 0, a3 = 0; };
    void tune(double cutoff);
    double clamp_cutoff(double hz) const;

    std::atomic<double> target_;
    double current_ = 0;  // audio thread
    int rate_ = 48000;
    Section sec_[2];
    float state_[2][2][2] = {};  // [section][channel][integrator]
};

}  // namespace qm
