#pragma once
#include <array>

namespace qm::game {

// The lines of the sung arrangement ("singing_qmk_rus_1"): element k - 1 is
// the song position in seconds where line k (1 to 100) begins, and element
// 100 is where the last line ends (205.0 s). Line 92 is the one without
// words. The lead voice starts a phrase at each of these, so subtitles timed
// by this table follow the singing.
const std::array<double, 101>& sung_line_starts();

}  // namespace qm::game
