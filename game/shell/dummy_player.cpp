#include "game/shell/dummy_player.h"

#include "engine/input/input.h"
#include "game/battle/soul_motion.h"
#include "game/shell/global_script.h"

namespace qm::game {

GlobalScript* dummy_player::g() const { return GlobalScript::of(*this); }

void dummy_player::set_mode(int a, bool tint) {
    apply_soul_mode(*this, a, tint);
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

// The soul's movement under its own gate. An orange-mode direction counts at
// any strength; modes 1 and 2 read the jump key only while the run lets the
// soul move, the sideways modes whenever the preview moves.
void dummy_player::physics_process(double dt) {
    if (!c_move) return;
    GlobalScript* gs = g();
    bool read_jump = (mode != 1 && mode != 2) || (gs && gs->canMove);
    SoulMotion s{osoul, onslam, fall_speed, fall_gravity, jump_input, jump_direction, move_input, speed, fl_speed1, fl_speed2};
    SoulSticks in = read_sticks(tree()->service<Input>(), mode, PressRule::AnyStrength, read_jump);
    if (soul_motion_step(*this, mode, s, in, dt) && gs) gs->c_shake.emit(8, 10);
}

}  // namespace qm::game
