/*
 * Answers reads with stereo zeros.
 */
#include "tests/support/driver/silent_song.h"

#include <algorithm>

namespace qm::test {

int SilentStream::read(std::int64_t frame, int count, float* out) const {
    // With 50 frames left, a count of 64 gives 50.
    int n = static_cast<int>(std::clamp<std::int64_t>(frames_ - frame, 0, count));
    std::fill(out, out + 2 * n, 0.0f);
    return n;
}

}  // namespace qm::test
