/*
 * Spreads one 64-bit seed over four state words and draws numbers from them. randf and randi_range
 * use one next_u64 call each, so the order of calls decides which value each caller gets.
 */
#include "engine/core/random.h"

namespace qm {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::seed_with(std::uint64_t seed) {
    // splitmix advances seed by reference, so the four words differ even for seed 0.
    for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t Random::next_u64() {
    std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

// Keeps the top 53 bits, which a double holds exactly.
double Random::randf() { return static_cast<double>(next_u64() >> 11) * (1.0 / 9007199254740992.0); }

std::int64_t Random::randi_range(std::int64_t from, std::int64_t to) {
    if (to < from) { auto t = from; from = to; to = t; }
    std::uint64_t span = static_cast<std::uint64_t>(to - from) + 1;
    if (span == 0) return static_cast<std::int64_t>(next_u64());
    return from + static_cast<std::int64_t>(next_u64() % span);
}

}  // namespace qm
