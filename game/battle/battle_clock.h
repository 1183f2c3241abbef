#pragma once
#include <string>

namespace qm::game {

// The battle clock as the HUD shows it: one minute digit, a colon, two
// seconds digits and a trailing blank ("3:25 "), the position rounded to the
// nearest second. The same text is stored as the time of a death.
std::string clock_text(double song_seconds);

}  // namespace qm::game
