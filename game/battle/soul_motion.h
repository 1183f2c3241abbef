#pragma once
#include <array>
#include <optional>

#include "engine/math/vec2.h"

namespace qm {
class CharacterBody2D;
class Input;
}  // namespace qm

namespace qm::game {

// The movement state a soul carries from step to step: references to the
// soul's own members, so the battle soul and the editor's preview soul share
// one movement rule.
struct SoulMotion {
    Vec2& osoul;
    bool& onslam;
    double& fall_speed;
    double& fall_gravity;
    bool& jump_input;
    Vec2& jump_direction;
    Vec2& move_input;
    double speed;
    double fl_speed1;
    double fl_speed2;
};

// What one step reads of the input.
struct SoulSticks {
    Vec2 axis;                       // right - left and down - up, by strength
    std::array<bool, 4> held{};      // left, right, up, down, as the soul counts an orange-mode press
    std::optional<bool> jump;        // the gravity modes' jump key; empty: not read, it keeps its last state
};

// How a soul counts a direction in the orange mode.
enum class PressRule { AboveZero, AnyStrength };

// Reads the sticks for mode `mode`; the jump key only when `read_jump`.
SoulSticks read_sticks(const Input* in, int mode, PressRule rule, bool read_jump);

// changemode's look of a soul mode: its tint (when `tint`), its rotation and,
// outside the gravity modes (which set theirs every step), its up direction.
void apply_soul_mode(CharacterBody2D& body, int mode, bool tint);

// One fixed-rate movement step of `body` in soul mode `mode` (0-6). True when
// a slam landed in this step (the soul then asks for a camera shake).
bool soul_motion_step(CharacterBody2D& body, int mode, SoulMotion s, const SoulSticks& in, double dt);

}  // namespace qm::game
