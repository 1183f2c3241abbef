/*
 * Turns a song position into the clock's text.
 */
#include "game/battle/battle_clock.h"

#include <cmath>

namespace qm::game {

std::string clock_text(double song_seconds) {
    if (!std::isfinite(song_seconds) || song_seconds < 0) song_seconds = 0;
    // Rounding comes before the split, so 59.6 s becomes 60 and shows "1:00 ", not "0:60 ".
    long s = std::lround(song_seconds);
    long minutes = s / 60, seconds1 = (s % 60) / 10, seconds2 = s % 10;
    return std::to_string(minutes) + ":" + std::to_string(seconds1) + std::to_string(seconds2) + " ";
}

}  // namespace qm::game
