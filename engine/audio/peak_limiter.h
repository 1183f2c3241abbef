#pragma once
#include <algorithm>
#include <cmath>

namespace qm {

// The master bus's last stage: a stereo-linked peak limiter with no look-ahead
// (so it adds no latency to the heard clock). The gain falls at once to what
// keeps a sample at the ceiling and recovers smoothly; below the ceiling, with
// the gain recovered, samples pass untouched.
class PeakLimiter {
public:
    // -1 dBFS.
    static constexpr float kCeiling = 0.8912f;
    static constexpr double kReleaseSeconds = 0.1;

    void prepare(int sample_rate) {
        recover_ = static_cast<float>(std::exp(-1.0 / (kReleaseSeconds * std::max(sample_rate, 1))));
    }
    void process(float& left, float& right) {
        // The gain is kept as its distance below 1, which shrinks without
        // stalling on float rounding and reaches exactly 0.
        dip_ = dip_ < 1e-7f ? 0.0f : dip_ * recover_;
        const float peak = std::max(std::fabs(left), std::fabs(right));
        if (peak * (1.0f - dip_) > kCeiling) dip_ = 1.0f - kCeiling / peak;
        if (dip_ > 0.0f) {
            left *= 1.0f - dip_;
            right *= 1.0f - dip_;
        }
    }
    float gain() const { return 1.0f - dip_; }

private:
    float dip_ = 0.0f;
    float recover_ = 0.9998f;
};

}  // namespace qm
