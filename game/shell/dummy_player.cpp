#include "game/shell/dummy_player.h"

#include "engine/input/input.h"
#include "game/battle/soul_modes.h"
#include "game/shell/global_script.h"

namespace qm::game {

GlobalScript* dummy_player::g() const { return GlobalScript::of(*this); }

bool dummy_player::held(const char* action) const {
    auto* in = tree()->service<Input>();
    return in && in->get_action_strength(action) > 0;
}

bool dummy_player::held_any(const char* action) const {
    auto* in = tree()->service<Input>();
    return in && in->is_action_pressed(action);
}

double dummy_player::axis(const char* neg, const char* pos) const {
    auto* in = tree()->service<Input>();
    return in ? in->get_action_strength(pos) - in->get_action_strength(neg) : 0;
}

void dummy_player::set_mode(int a, bool tint) {
    if (const SoulMode* m = soul_mode(a)) {
        if (tint) modulate = Color(m->tint.r, m->tint.g, m->tint.b, modulate.a);
        rotation_degrees = m->rotation;
        if (m->move != SoulMode::Move::Gravity) up_direction = m->up;
    }
    mode = a;
}

// The sound and glow switches of the soul's versions do nothing here.
void dummy_player::changemode(int a, bool, bool) { set_mode(a, true); }
void dummy_player::changemode_ex(int a, bool, bool) { set_mode(a, false); }

void dummy_player::slam(double a) {
    onslam = true;
    fall_speed = a;
}

void dummy_player::process(double) {
    auto* in = tree()->service<Input>();
    speed = in && in->is_action_pressed("cancel") ? maxspeed / 2 : maxspeed;
}

void dummy_player::physics_process(double dt) {
    if (!c_move) return;
    const SoulMode* m = soul_mode(mode);
    if (!m) return;
    switch (m->move) {
        case SoulMode::Move::Free:
            velocity = {axis("left", "right") * speed, axis("up", "down") * speed};
            move_and_slide();
            break;
        case SoulMode::Move::Vertical:
            velocity = {0, axis("up", "down") * speed};
            move_and_slide();
            break;
        case SoulMode::Move::Orange: {
            // A held direction counts at any strength; singles first, then the diagonals.
            static constexpr struct { const char* a; Vec2 d; } kDirs[] = {
                {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}},
            };
            static constexpr struct { const char* a; const char* b; Vec2 d; } kDiagonals[] = {
                {"left", "up", {-1, -1}}, {"right", "up", {1, -1}}, {"left", "down", {-1, 1}}, {"right", "down", {1, 1}},
            };
            for (const auto& d : kDirs)
                if (held_any(d.a)) { osoul = d.d; break; }
            for (const auto& d : kDiagonals)
                if (held_any(d.a) && held_any(d.b)) { osoul = d.d; break; }
            velocity = osoul * speed;
            move_and_slide();
            break;
        }
        case SoulMode::Move::Gravity:
            gravity_step(dt);
            break;
    }
}

void dummy_player::gravity_step(double dt) {
    const SoulMode& m = *soul_mode(mode);
    double& v = fall_speed;
    if (v > 15 && v < 240) fall_gravity = 540;
    else if (v > -30 && v <= 15) fall_gravity = 180;
    else if (v > -120 && v <= -30) fall_gravity = 450;
    else if (v <= -120) fall_gravity = 180;

    if (!is_on_floor()) v += fall_gravity * fl_speed1 * dt;
    else if (!jump_input && !onslam) v = 0;

    // Modes 1 and 2 read the jump key only while the run lets the soul move;
    // the sideways modes read it whenever the preview moves.
    bool vertical_gravity = mode == 1 || mode == 2;
    GlobalScript* gs = g();
    if (!vertical_gravity || (gs && gs->canMove)) jump_input = held(m.jump);
    double across = m.axis_vertical ? axis("up", "down") : axis("left", "right");
    if (m.axis_vertical) move_input = {v * fl_speed2 * m.sign, across * speed};
    else move_input = {across * speed, v * fl_speed2 * m.sign};
    jump_direction = m.jump_direction;

    up_direction = jump_direction;
    velocity = move_input;
    move_and_slide();

    if (!is_on_ceiling()) {
        if (is_on_floor() && jump_input && !onslam) v = -180;
        else if (!jump_input && v <= -30) v = -30;
    } else if (!onslam) {
        v = 0;
    }

    velocity = {0, 0};
    move_and_slide();
    if (is_on_floor() && onslam) {
        onslam = false;
        if (gs) gs->c_shake.emit(8, 10);
    }
}

}  // namespace qm::game
