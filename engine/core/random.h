#pragma once
#include <cstdint>

namespace qm {

// A small seeded stream (xoshiro256**), the same on every platform, so a
// test that fixes the seed sees the same draws everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) { seed_with(seed); }
    void seed_with(std::uint64_t seed);
    std::uint64_t next_u64();
    double randf();  // [0, 1)
    double randf_range(double from, double to) { return from + (to - from) * randf(); }
    // Inclusive on both ends.
    std::int64_t randi_range(std::int64_t from, std::int64_t to);
    bool chance(double p) { return randf() < p; }

private:
    std::uint64_t s_[4];
};

}  // namespace qm
