/*
 * Filters interleaved stereo in place through two second-order sections in series, which together
 * form a fourth-order low-pass. The wanted cutoff arrives through an atomic, and process() glides
 * from the current cutoff to it within one block. prepare() sets the rate and clears the filter
 * memory. response() computes the matching gain at one frequency without touching any state.
 */
#include "engine/audio/low_pass_filter.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace qm {

namespace {
// Quality factors of the two sections of a fourth-order Butterworth.
constexpr double kQ[2] = {0.54119610, 1.30656296};
// The cutoff moves in steps of this many frames while it glides.
constexpr int kRetuneFrames = 16;
}  // namespace

LowPassFilter::LowPassFilter(double cutoff_hz) : target_(cutoff_hz) {
    current_ = clamp_cutoff(cutoff_hz);
    tune(current_);
}

void LowPassFilter::set_cutoff_hz(double hz) {
    if (std::isfinite(hz)) target_.store(hz, std::memory_order_relaxed);
}

// The upper limit stays below half the sample rate, where the tangent in tune() grows without
// bound; at 48000 Hz it is 23520 Hz.
double LowPassFilter::clamp_cutoff(double hz) const { return std::clamp(hz, 10.0, rate_ * 0.49); }

void LowPassFilter::prepare(int sample_rate) {
    rate_ = sample_rate > 0 ? sample_rate : 48000;
    current_ = clamp_cutoff(target_.load(std::memory_order_relaxed));
    tune(current_);
    for (auto& s : state_)
        for (auto& c : s) c[0] = c[1] = 0;
}

// g is the cutoff warped for the bilinear transform and k the damping, the inverse of the
// section's quality factor.
void LowPassFilter::tune(double cutoff) {
    double g = std::tan(std::numbers::pi * cutoff / rate_);
    for (int i = 0; i < 2; ++i) {
        double k = 1.0 / kQ[i];
        double a1 = 1.0 / (1.0 + g * (g + k));
        sec_[i].a1 = static_cast<float>(a1);
        sec_[i].a2 = static_cast<float>(g * a1);
        sec_[i].a3 = static_cast<float>(g * g * a1);
    }
}

void LowPassFilter::process(float* x, int frames) {
    const double target = clamp_cutoff(target_.load(std::memory_order_relaxed));
    const double from = current_;
    // Glide in log frequency over this block.
    const double ratio = target / from;
    // Rounds up: 100 frames make 7 steps, the last covering 4 frames. The minimum of 1 keeps the
    // division by steps valid for an empty block.
    const int steps = std::max(1, (frames + kRetuneFrames - 1) / kRetuneFrames);
    for (int step = 0; step < steps; ++step) {
        // Equal ratios per step: from 1000 to 4000 Hz the midpoint is 2000. The last exponent is
        // 1, so the glide ends on the target.
        if (ratio != 1.0) tune(from * std::pow(ratio, static_cast<double>(step + 1) / steps));
        int begin = step * kRetuneFrames, end = std::min(frames, begin + kRetuneFrames);
        // The second section filters what the first has just written back to x.
        for (int s = 0; s < 2; ++s) {
            const Section c = sec_[s];
            for (int ch = 0; ch < 2; ++ch) {
                float ic1 = state_[s][ch][0], ic2 = state_[s][ch][1];
                for (int i = begin; i < end; ++i) {
                    float v0 = x[i * 2 + ch];
                    float v3 = v0 - ic2;
                    float v1 = c.a1 * ic1 + c.a2 * v3;
                    float v2 = ic2 + c.a2 * ic1 + c.a3 * v3;
                    // Integrator memory for the next sample; v2 is the section's low-pass output.
                    ic1 = 2 * v1 - ic1;
                    ic2 = 2 * v2 - ic2;
                    x[i * 2 + ch] = v2;
                }
                state_[s][ch][0] = ic1;
                state_[s][ch][1] = ic2;
            }
        }
    }
    current_ = target;
    // Let silence settle to zero instead of crawling through denormals.
    for (auto& s : state_)
        for (auto& c : s)
            for (float& v : c)
                if (std::fabs(v) < 1e-20f) v = 0;
}

double LowPassFilter::response(double hz, double cutoff_hz, int sample_rate) {
    // The bilinear transform of the analog prototype, as the sections realise it.
    double g = std::tan(std::numbers::pi * std::clamp(cutoff_hz, 10.0, sample_rate * 0.49) / sample_rate);
    std::complex<double> z = std::polar(1.0, 2 * std::numbers::pi * hz / sample_rate);
    std::complex<double> s = (z - 1.0) / (z + 1.0) / g;  // normalised analog frequency
    std::complex<double> h = 1.0;
    // At the cutoff each factor's size equals its q, so the gain is 0.5412 x 1.3066 = 0.707, or -3
    // dB.
    for (double q : kQ) h /= s * s + s / q + 1.0;
    return std::abs(h);
}

}  // namespace qm
