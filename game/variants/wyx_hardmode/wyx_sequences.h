#pragma once
// The WYX wave's longer attack routines: sequences of bones, knives and
// platforms, the two back-and-forth loops that end on `u_tws_end`, the
// wheel's remover, and the slams (the delayed one, one slam of the final
// chain, and the slam that wins the battle). Each belongs to the wave: one
// that waits runs on beside the wave's updates, and stops for good when the
// wave goes.
#include "engine/core/task.h"
#include "game/variants/wyx_hardmode/wyx_normal.h"

namespace qm::game {

class platform_b;

// Ceiling bones that lift away one by one and a platform; starts atk_thing_2 0.90 s in.
Task atk_thing_1(wyx_normal& w);
// A platform with a bone that leaps up past it between two bone rows, then a closing pair.
Task atk_thing_2(wyx_normal& w);
// Two fast orange bones from opposite sides that slow, turn cyan and come back.
Task atk_thing_3(wyx_normal& w);
// Bones dropped from the two swinging holders.
void atk_thing_3_2(wyx_normal& w);
// Four centred bones sweeping through the box centre, all orange or all cyan.
void atk_thing_4(wyx_normal& w, bool orange = true);
// Two knives that stab in to the middle line and pull out through the other side.
Task atk_thing_4_2(wyx_normal& w, bool ktype = true);
// A six-arm pack at the box centre after 0.33 s, turned `r` degrees.
Task atk_thing_4_3(wyx_normal& w, double r);
// The corridor rushing in from the right at 720 px/s.
Task atk_thing_5(wyx_normal& w);
// A zigzag of 42 knives closing in on a holder that drifts left.
Task atk_thing_6(wyx_normal& w);
// A slam to the right wall, then the knife snap.
Task atk_thing_7(wyx_normal& w);
// Frees the bone wheel 1.2 s later.
Task wheel_deleter(wyx_normal& w);
// Two platforms that carry the soul back and forth until `u_tws_end`.
Task p_u_loop(wyx_normal& w, platform_b* a, platform_b* b);
// Two bone holders swinging sideways until `u_tws_end`.
Task p_u_loop_2(wyx_normal& w, Node2D* a, Node2D* b);
// After `otchet` s the soul turns blue with its gravity toward `side` (1 to 4) and slams.
Task delayed_slam(wyx_normal& w, double otchet = 0.2, int side = 1, double s_power = 550.0);
// One slam of the final chain, to a side other than the last; its landing opens the gate again.
Task slam_spam(wyx_normal& w);
// The winning slam: the win is recorded, the soul slams down, and its landing starts the win sequence.
Task last_slam(wyx_normal& w);

}  // namespace qm::game
