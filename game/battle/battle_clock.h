#pragma once
#include <string>

namespace qm::game {

// Slack for thresholds on clocks summed from 1/60 s frames, so that 1.0 s is
// frame 60 (and a period of 0.1 s six frames) whatever the rounding of the sum.
inline constexpr double kClockEps = 1e-9;

// The battle clock as the HUD shows it: one minute digit, a colon, two
// seconds digits and a trailing blank ("3:25 "), the position rounded to the
// nearest second. The same text is stored as the time of a death.
std::string clock_text(double song_seconds);

}  // namespace qm::game
