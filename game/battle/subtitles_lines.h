#pragma once
#include <array>

namespace qm::game {

// Who sings a line: the label takes that figure's font.
enum class Singer { Keep = -2, Veyra = 0, Tolv = 1, Kelvo = 2 };
// What a row does to the singer clock (the random fonts of the mixed verse).
enum class SingerClock { None, Restart, Stop };

struct SubtitleRow {
    int line;
    double from, to;
    Singer singer = Singer::Keep;
    SingerClock clock = SingerClock::None;
};

inline constexpr int kSubtitleLines = 100;
extern const char* const kSongLyrics;
// Row n shows line n from `from` (inclusive) to `to` (exclusive) of song
// position; the rows follow the sung line starts of the song.
const std::array<SubtitleRow, kSubtitleLines>& subtitle_rows();
// The end row: from here the label fades out, once.
inline constexpr double kSubtitleEndFrom = 205.0, kSubtitleEndTo = 206.0;

}  // namespace qm::game
