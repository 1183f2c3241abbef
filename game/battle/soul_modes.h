#pragma once
#include <iterator>

#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace qm::game {

// The look of each soul mode and how it moves.
struct SoulMode {
    enum class Move { Free, Gravity, Orange, Vertical };
    Color tint;
    double rotation;   // degrees
    Move move;
    Vec2 up;           // the body's up direction set by changemode (gravity modes set theirs each step)
    const char* jump;  // gravity modes: the jump action
    Vec2 jump_direction;
    bool axis_vertical;  // gravity modes: gravity along x, input moves along y
    double sign;         // gravity modes: the fall speed's sign along its axis
};

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kOrange{1, 0.58, 0};

inline constexpr SoulMode kSoulModes[] = {
    {kRed, 0, SoulMode::Move::Free, {0, -1}, nullptr, {0, 0}, false, 0},
    {kBlue, 0, SoulMode::Move::Gravity, {0, -1}, "up", {0, -1}, false, 1},
    {kBlue, 180, SoulMode::Move::Gravity, {0, 1}, "down", {0, 1}, false, -1},
    {kBlue, 90, SoulMode::Move::Gravity, {1, 0}, "right", {1, 0}, true, -1},
    {kBlue, 270, SoulMode::Move::Gravity, {-1, 0}, "left", {-1, 0}, true, 1},
    {kOrange, 0, SoulMode::Move::Orange, {0, -1}, nullptr, {0, 0}, false, 0},
    {kBlue, 270, SoulMode::Move::Vertical, {-1, 0}, nullptr, {0, 0}, false, 0},
};

inline const SoulMode* soul_mode(int m) {
    return m >= 0 && m < static_cast<int>(std::size(kSoulModes)) ? &kSoulModes[m] : nullptr;
}

}  // namespace qm::game
