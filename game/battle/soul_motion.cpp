/*
 * Turns input into one movement step for a soul body. read_sticks samples the actions,
 * soul_motion_step picks the rule from the mode table, and gravity_step handles the four gravity
 * modes with a single signed fall speed. State that outlives the step is written back through
 * SoulMotion's references. An unknown mode changes nothing and reports no landing.
 */
#include "game/battle/soul_motion.h"

#include "engine/input/input.h"
#include "engine/physics/character_body_2d.h"
#include "game/battle/soul_modes.h"

namespace qm::game {
namespace {

constexpr const char* kDirs[4] = {"left", "right", "up", "down"};
constexpr Vec2 kDirVecs[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
// The diagonals, tested after the single directions so that they win.
constexpr struct { int a, b; Vec2 d; } kDiagonals[] = {
    {0, 2, {-1, -1}}, {1, 2, {1, -1}}, {0, 3, {-1, 1}}, {1, 3, {1, 1}},
};

bool gravity_step(CharacterBody2D& body, const SoulMode& m, SoulMotion& s, const SoulSticks& in, double dt) {
    // Positive is falling and negative is rising, whichever way gravity points; m.sign maps it to
    // the screen. In mode 2 the sign is -1, so a fall speed of 100 moves the body up the screen.
    double& v = s.fall_speed;
    // Gravity depends on the current speed. At 240 or more no branch matches and the last value
    // stays in force.
    if (v > 15 && v < 240) s.fall_gravity = 540;
    else if (v > -30 && v <= 15) s.fall_gravity = 180;
    else if (v > -120 && v <= -30) s.fall_gravity = 450;
    else if (v <= -120) s.fall_gravity = 180;

    if (!body.is_on_floor()) v += s.fall_gravity * s.fl_speed1 * dt;
    else if (!s.jump_input && !s.onslam) v = 0;

    if (in.jump) s.jump_input = *in.jump;
    if (m.axis_vertical) s.move_input = {v * s.fl_speed2 * m.sign, in.axis.y * s.speed};
    else s.move_input = {in.axis.x * s.speed, v * s.fl_speed2 * m.sign};
    s.jump_direction = m.jump_direction;

    body.up_direction = s.jump_direction;
    body.velocity = s.move_input;
    body.move_and_slide();

    if (!body.is_on_ceiling()) {
        // A held key starts a jump at -180 from the floor. Letting go early cuts the rise to -30,
        // so -150 becomes -30 at once and a tap jumps lower than a hold.
        if (body.is_on_floor() && s.jump_input && !s.onslam) v = -180;
        else if (!s.jump_input && v <= -30) v = -30;
    } else if (!s.onslam) {
        v = 0;
    }

    body.velocity = {0, 0};
    body.move_and_slide();
    if (body.is_on_floor() && s.onslam) {
        s.onslam = false;
        return true;
    }
    return false;
}

}  // namespace

void apply_soul_mode(CharacterBody2D& body, int mode, bool tint) {
    const SoulMode* m = soul_mode(mode);
    if (!m) return;
    if (tint) body.modulate = Color(m->tint.r, m->tint.g, m->tint.b, body.modulate.a);
    body.rotation_degrees = m->rotation;
    if (m->move != SoulMode::Move::Gravity) body.up_direction = m->up;
}

SoulSticks read_sticks(const Input* in, int mode, PressRule rule, bool read_jump) {
    SoulSticks out;
    if (!in) return out;
    auto strength = [in](const char* a) { return in->get_action_strength(a); };
    out.axis = {strength("right") - strength("left"), strength("down") - strength("up")};
    for (int i = 0; i < 4; ++i)
        out.held[i] = rule == PressRule::AboveZero ? strength(kDirs[i]) > 0 : in->is_action_pressed(kDirs[i]);
    const SoulMode* m = soul_mode(mode);
    if (read_jump && m && m->jump) out.jump = strength(m->jump) > 0;
    return out;
}

bool soul_motion_step(CharacterBody2D& body, int mode, SoulMotion s, const SoulSticks& in, double dt) {
    const SoulMode* m = soul_mode(mode);
    if (!m) return false;
    switch (m->move) {
        case SoulMode::Move::Free:
            body.velocity = in.axis * s.speed;
            body.move_and_slide();
            break;
        case SoulMode::Move::Vertical:
            body.velocity = {0, in.axis.y * s.speed};
            body.move_and_slide();
            break;
        case SoulMode::Move::Orange:
            // With no key held osoul keeps its last value, so the soul never stops by itself.
            // Diagonals are not normalised: at speed 150, right and up together move it at about
            // 212.
            for (int i = 0; i < 4; ++i)
                if (in.held[i]) { s.osoul = kDirVecs[i]; break; }
            for (const auto& d : kDiagonals)
                if (in.held[d.a] && in.held[d.b]) { s.osoul = d.d; break; }
            body.velocity = s.osoul * s.speed;
            body.move_and_slide();
            break;
        case SoulMode::Move::Gravity:
            return gravity_step(body, *m, s, in, dt);
    }
    return false;
}

}  // namespace qm::game
