/*
 * Builds the table of line starts once, on first use, by spreading the lines between two
 * neighbouring anchors evenly. The anchors must rise in line number from 1 to 101, or entries
 * would stay zero.
 */
#include "game/music/sung_lines.h"

#include <cmath>

namespace qm::game {

namespace {
struct Anchor {
    int line;
    double at;
};
// Lines fixed by the song's phrasing; those between are spread evenly.
constexpr Anchor kAnchors[] = {
    {1, 0.225},   {2, 2.0},     {5, 7.0},     {6, 8.65},    {21, 33.65},  {22, 35.3},   {29, 47.1},   {30, 48.4},
    {39, 73.6},   {40, 76.75},  {58, 106.85}, {59, 113.75}, {62, 133.65}, {63, 134.5},  {76, 148.68}, {77, 150.35},
    {92, 176.0},  {93, 177.5},  {95, 183.8},  {96, 187.2},  {97, 190.4},  {98, 193.6},  {99, 196.8},  {100, 200.35},
    {101, 205.0},
};
}  // namespace

const std::array<double, 101>& sung_line_starts() {
    static const std::array<double, 101> table = [] {
        std::array<double, 101> t{};
        for (std::size_t a = 0; a + 1 < std::size(kAnchors); ++a) {
            const Anchor lo = kAnchors[a], hi = kAnchors[a + 1];
            for (int line = lo.line; line < hi.line; ++line) {
                double x = lo.at + (hi.at - lo.at) * (line - lo.line) / (hi.line - lo.line);
                t[line - 1] = line == lo.line ? lo.at : std::round(x * 20.0) / 20.0;
            }
        }
        // The loop stops short of the last anchor's line, so the closing time is written here.
        t[100] = kAnchors[std::size(kAnchors) - 1].at;
        return t;
    }();
    return table;
}

}  // namespace qm::game
