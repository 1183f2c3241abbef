// The WYX timeline's steps from 73.14 to 91.4 s: kelvo and tolv come back
// in; then the bouncing soul between two walls of bones; three beam skulls
// and rows that grow from the edges and shrink from the middle out; a tall
// narrow box; two bone wheels round a sliding box; side rows that jab into
// a narrow lane, with rising bars. Each scene opens with a blackout.
#include <cmath>

#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/bullet1_wyx.h"
#include "game/battle/box.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "game/variants/wyx_hardmode/player_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/wyx_pieces.h"
#include "game/variants/wyx_hardmode/wyx_steps_72_120.h"

namespace qm::game {

namespace {

// Each figure comes back in from the side: opaque, head frame 2, then 1.4 s to its place.
void come_back(wyx_normal& w, wyx_figure* f, Vec2 from, double to_x) {
    // A null figure is skipped. The position is set before the tween is made, since only x is
    // tweened: the slide starts at from.x, and y stays at from.y for good.
    if (!f) return;
    f->modulate.a = 1;
    head_frame(f, 2);
    f->position = from;
    auto t = w.tween();
    t->tween_ref(f->position.x, to_x, 1.4)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
}

// Adds one move per wall bone to the caller's tween, wall_1 to left and wall_2 to right. Both
// callers pass the tween from cubic_out that also carries the box's change, so walls and box run
// on one clock. The bones are found by group, so this works only while the walls from
// bouncing_scene still stand.
void walls_x(wyx_normal& w, Tween& t, double left, double right, double seconds) {
    for (auto [group, x] : {std::pair{"wall_1", left}, std::pair{"wall_2", right}})
        for (auto* b : all_in<bone_scaling_wyx>(w, w.AL, group)) w.to(t, *b, b->position.x, x, seconds);
}

// The curve is set on the tween itself, so the box and wall moves added later all ease out without
// naming it.
std::shared_ptr<Tween> cubic_out(wyx_normal& w) {
    auto t = together(w);
    t->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    return t;
}

void bouncing_scene(wyx_normal& w) {
    const Vec2 c = w.C(), wh = w.WH();
    put_soul(w, c + Vec2{20, -20});
    soul_fall(w, 1.7, 1.7);
    soul_mode(w, 7);
    // Thirteen rows 10.5 px apart fill the 129 px height that step 34 gave the box: the first lies
    // 2 px below the top, the last at 2 + 126 = 128, 1 px above the floor. Steps 39, 41 and 42
    // find the bones again by these two groups.
    for (int i = 0; i < 13; ++i) {
        const double y = c.y - wh.y / 2 + 2 + 10.5 * i;
        put_bone(w, {.scene = "bone_scaling2", .at = {c.x - wh.x / 2 - 27, y}, .siz = 200, .rotation = 90, .group = "wall_1"});
        put_bone(w, {.scene = "bone_scaling2", .at = {c.x + wh.x / 2 + 27, y}, .siz = 200, .rotation = 90, .group = "wall_2"});
    }
    w.lift_blackout();
    // Starts 4 px under the floor and clears the 129 px box in about 0.37 s at 360 px/s, well
    // within its 1 s of life.
    put_bone(w, {.scene = "bone_scaling2", .at = c + Vec2{0, wh.y / 2 + 4}, .siz = 90, .speed = {0, -360}, .lt = 1.0, .rotation = 90});
    // The waving floor bones r1 and r2 cross each other; their ceiling mates go with them.
    for (auto [side, group] : {std::pair{-1.0, "r1"}, std::pair{1.0, "r2"}}) {
        // The sign turns each bone towards the centre: one placed at the left (side -1) moves
        // right. Both start 200 px out, so at 250 px/s they meet in the middle after 0.8 s.
        const Vec2 speed{-side * 250, 0};
        // The length 95 is only a start: waving_lengths finds r1 and r2 by group and sets siz to
        // 110 - 15 * cos(x / 50), which stays between 95 and 125. The ceiling mates carry no
        // group, so they keep their 44.
        put_bone(w, {.scene = "bone_scaling2", .at = c + Vec2{200 * side, wh.y / 2 - 3}, .mode = kStanding, .siz = 95,
                     .speed = speed, .lt = 3.0, .group = group});
        put_bone(w, {.scene = "bone_scaling2", .at = c + Vec2{200 * side, -wh.y / 2 + 3}, .mode = kHanging, .siz = 44,
                     .speed = speed, .lt = 3.0});
    }
}

// Six ceiling bones from one side, each with its phase in sp_1 for the waving.
void waving_row(wyx_normal& w, double side, const char* group) {
    // waving_lengths reads x + sp_1, so the phase must carry the same sign as the side. From the
    // right the bones start at 200, 220, 240 with phases 30, 25, 20, giving 230, 245, 260:
    // neighbours are 20 px apart but only 15 apart in the wave. The group must be r3 or r4, or the
    // length stays at 162.
    const Vec2 c = w.C(), wh = w.WH();
    for (int i = 0; i < 6; ++i)
        put_bone(w, {.scene = "bone_scaling2", .at = c + Vec2{side * (200 + 20 * i), -wh.y / 2 + 3}, .mode = kHanging,
                     .siz = 162, .speed = {-side * 300, 0}, .lt = 3.0, .group = group, .sp_1 = side * (30 - 5 * i)});
}

void into_the_upper_half(wyx_normal& w) {
    const Vec2 c = w.C(), wh = w.WH();
    soul_mode(w, 8);
    w.VB({-440, c.y}, 120, {-170, c.y}, 0, {1.9, 1.9}, 1.2, 0.1, 0.4, 444, 1500, 0.22, 0, 3.0, 0.0);
    // These two spinning bones mirror each other from the ceiling line. Each covers its 200 px to
    // the centre in about 0.56 s and has sunk 67 px by then, so they cross near the middle of the
    // 129 px box.
    put_bone(w, {.scene = "bone_scaling2", .at = c + Vec2{-200, -wh.y / 2}, .siz = 90, .speed = {360, 120}, .lt = 2.0, .rspeed = -234});
    put_bone(w, {.scene = "bone_scaling2", .at = c + Vec2{200, -wh.y / 2}, .siz = 90, .speed = {-360, 120}, .lt = 2.0, .rspeed = 234});
    w.knife(w.AL, c + Vec2{180, wh.y / 2 - 10}, 180, {-400, 0}, 2.0, Hue::red);
    auto t = cubic_out(w);
    // The box narrows from 282 to 182 px, and the walls stop at 91, half the new width, in the
    // same 0.2 s. Change one of these numbers and the walls no longer end on the box's edges.
    if (w.box) t->tween_ref(w.box->size, Vec2{182, 129}, 0.2);
    walls_x(w, *t, c.x - 91, c.x + 91, 0.2);
}

// Three lines of two halves, 10 px apart, across the middle: drawn beneath the rest.
void middle_bar(wyx_normal& w) {
    const Vec2 c = w.C();
    constexpr Vec2 kHalves[] = {{-0.25, 0}, {0.25, -0.5}, {-0.25, -10}, {0.25, -10.5}, {-0.25, 10}, {0.25, 9.5}};
    // Even entries turn -90 degrees and odd ones 90, so the two halves of a line point opposite
    // ways. Each bone goes to child index 0 as it is made, so the last one made ends up lowest.
    for (int i = 0; i < 6; ++i)
        if (auto* b = put_bone(w, {.scene = "bone_scaling2", .at = c + kHalves[i], .mode = kStanding, .siz = 150,
                                   .rotation = i % 2 == 0 ? -90.0 : 90.0}))
            w.AL->move_child(b, 0);
}

void rolling_row(wyx_normal& w) {
    soul_fall(w, 1.4, 0.75);
    // Step 41 sends the walls out over 0.33 s from 83.7 s, so they have just reached x = -300 and
    // 300 when they are removed here at 84.03 s.
    for (const char* g : {"wall_1", "wall_2"})
        for (Node* b : w.in_group(w.AL, g)) b->queue_free();
    const Vec2 c = w.C(), wh = w.WH();
    // The row starts 7 px left of the box and trails 30 px per bone, so at 110 px/s a new one
    // enters about every 0.27 s. By step 43, 1.5 s later, the row has moved 165 px and six bones
    // are inside. They have no lifetime, and step 43 finds them by the group to_down.
    for (int i = 0; i < 11; ++i)
        put_bone(w, {.scene = "bone_scaling2", .at = c + Vec2{-wh.x / 2 - 7 - 30 * i, -wh.y / 2 + 3}, .mode = kHanging,
                     .siz = 41, .speed = {110, 0}, .group = "to_down"});
}

// Skulls fire along the middle row and 33 px above and below it; two rows
// of edge bones grow in, then shrink from the middle column outward; two
// knife pairs cross.
Pause growing_rows(wyx_normal& w) {
    const Vec2 c = w.C(), wh = w.WH();
    put_soul(w, c);
    w.VB({150, c.y}, 180, {150, c.y}, 180, {1.9, 1.9}, 1.2, 0.1, 0.5, 444, 1500, 0.11, 0, 2.0, 0.0);
    w.VB({-150, c.y - 33}, 0, {-150, c.y - 33}, 0, {1.9, 0.95}, 1.2, 0.25, 0.9, 444, 1500, 0.22, 0, 2.0, 0.0);
    w.VB({-150, c.y + 33}, 0, {-150, c.y + 33}, 0, {1.9, 0.95}, 1.2, 0.25, 0.9, 444, 1500, 0.22, 0, 2.0, 0.0);
    // Column 8 lies 1 px left of the centre and gets weight 0; the weight grows by 1 per column,
    // to 8 at the left end and 9 at the right. It is kept in sp_1 for the timing below.
    for (int i = 0; i < 18; ++i) {
        const double x = c.x - wh.x / 2 + 10 * i, weight = std::abs(i - 8);
        put_bone(w, {.at = {x, c.y - wh.y / 2 - 9}, .mode = kHanging, .siz = 1, .group = "f_1", .sp_1 = weight});
        put_bone(w, {.at = {x, c.y + wh.y / 2 + 9}, .mode = kStanding, .siz = 1, .group = "f_1", .sp_1 = weight});
    }
    w.knife(w.AL, c + Vec2{-wh.x / 2, 15}, -90, {500, 0}, 2.0, Hue::plain, {1, -1});
    w.knife(w.AL, c + Vec2{wh.x / 2, 15}, -90, {-500, 0}, 2.0);
    w.lift_blackout();
    // The pauses nest: the rows grow 0.15 s after the scene opens, and the second knife pair comes
    // 0.15 s after that. The lambdas capture w by reference, so it must outlive both pauses.
    return pause_then(0.15, [&w] {
        // Each bone has a tween of its own whose parts run in turn: grow, hold, shrink. Weight 0
        // holds 0.05 s and vanishes at once; weight 9 holds 0.35 s and takes 1 s to shrink. That
        // difference makes the gap open from the middle.
        for (auto* b : all_in<bone_scaling_wyx>(w, w.AL, "f_1")) {
            auto t = w.tween();
            w.to(*t, *b, b->siz, 50.0, 0.2);
            t->tween_interval(0.05 + b->sp_1 / 30);
            w.to(*t, *b, b->siz, 0.0, b->sp_1 / 9);
        }
        return pause_then(0.15, [&w] {
            // Read again because the outer c and wh are locals of a call that has returned by now.
            const Vec2 c = w.C(), wh = w.WH();
            w.knife(w.AL, c + Vec2{-wh.x / 2, -25}, 90, {500, 0}, 2.0, Hue::plain, {1, -1});
            w.knife(w.AL, c + Vec2{wh.x / 2, -25}, 90, {-500, 0}, 2.0);
        });
    });
}

void wheels(wyx_normal& w) {
    soul_fall(w, 1.0, 2.0);
    soul_mode(w, 1);
    put_soul(w, w.C() + Vec2{0, 66});
    // Step 50 sets the speed to 150 again once the wheels are over.
    soul_speed(w, 320);
    auto grow = together(w);
    for (const char* group : {"kr_1", "kr_2"}) {
        // The holder's own place does not matter: circling_wheels finds it as kr_1 or kr_2 and
        // sets its position and turn from w.C(), so the wheels follow the sliding box. The bones
        // are the holder's children and turn with it.
        Node2D* wheel = holder(w.AL, {}, group);
        if (!wheel) continue;
        for (int i = 0; i < 12; ++i)
            if (auto* b = put_bone(w, {.siz = 4, .rotation = 30.0 * i, .group = "b_1", .layer = wheel}))
                w.to(*grow, *b, b->siz, 310.0, 0.4);
    }
    // The tween is kept in e_tw1 so that step 50 can stop it. It moves the box from x = -120 to
    // 130 in 1.2 s, ending at 90.8 s, just as step 50 is due.
    auto slide = w.restart(w.e_tw1);
    if (w.box) slide->tween_ref(w.box->position.x, 130.0, 1.2);
    w.lift_blackout();
}

// Thirteen rows of side bones leave a lane 22.5 px wide; two hanging bones
// rise out while changing sides; four cyan bars and an orange one rise.
void side_rows(wyx_normal& w) {
    const Vec2 c = w.C(), wh = w.WH();
    put_soul(w, c);
    for (int i = 0; i < 13; ++i) {
        // The flag s is 1 for even rows and 0 for odd ones. It travels in sp_1, by which jabs
        // picks its rows.
        const double y = -wh.y / 2 + 14 * i, s = i % 2 == 0 ? 1 : 0;
        put_bone(w, {.scene = "bone_scaling2", .at = c + Vec2{wh.x / 2 + 5, y}, .mode = kHanging, .siz = 95,
                     .rotation = 90, .group = "wl_1", .sp_1 = s});
        put_bone(w, {.scene = "bone_scaling2", .at = c + Vec2{-wh.x / 2 - 5, y}, .mode = kStanding, .siz = 95,
                     .rotation = 90, .group = "wl_2", .sp_1 = s});
    }
    auto cross = together(w);
    for (double side : {-1.0, 1.0})
        if (auto* b = put_bone(w, {.scene = "bone_scaling2", .at = c + Vec2{25 * side, -wh.y / 2 + 3}, .mode = kHanging, .siz = 198})) {
            w.to(*cross, *b, b->position.y, -200.0, 1.0)->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
            // The target is a plain x, not an offset from the centre. It mirrors the start only
            // because step 50 centres the box at x = 0.
            w.to(*cross, *b, b->position.x, -25 * side, 1.0);
        }
    w.lift_blackout();
    // The first bar starts 90 px under the floor and reaches it after 0.3 s, at 91.4 s, when the
    // jabs begin. The others follow 50 px apart, one every 0.17 s, and the orange one is last.
    for (int k = 0; k < 5; ++k)
        put_bone(w, {.scene = "bone_scaling2", .at = c + Vec2{0, wh.y / 2 + 90 + 50 * k}, .siz = 198, .speed = {0, -300},
                     .lt = 3.0 + 0.2 * k, .rotation = 90, .paint = k < 4 ? kTimelineCyan : kTimelineOrange});
}

// The left bones of the even rows jab in and back; the right bones of the odd rows jab in and stay.
void jabs(wyx_normal& w) {
    for (auto* b : all_in<bone_scaling_wyx>(w, w.AL, "wl_2"))
        if (b->sp_1 != 0) {
            // The two moves run one after the other, so the bone is back at 95 after 0.8 s.
            auto t = w.tween();
            t->set_trans(Trans::Cubic)->set_ease(Ease::Out);
            w.to(*t, *b, b->siz, 125.0, 0.4);
            w.to(*t, *b, b->siz, 95.0, 0.4);
        }
    for (auto* b : all_in<bone_scaling_wyx>(w, w.AL, "wl_1"))
        if (b->sp_1 == 0) {
            auto t = w.tween();
            // The wait makes the right bones start while the left ones are still drawing back,
            // from 0.6 to 1.0 s.
            t->tween_interval(0.6);
            w.to(*t, *b, b->siz, 125.0, 0.4)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
        }
}

}  // namespace

// The order of the links matters: a blackout step sets the box, and the scenes after it take their
// places from w.C() and w.WH(). window_72_to_120_steps joins this list with steps_92_to_117 into
// one chain.
std::vector<WyxLink> steps_73_to_91() {
    return {
        step(32, "73.14 s: kelvo comes back in", win("from 73.14"),
             [](wyx_normal& w) { come_back(w, w.kelvo, {440, 30}, 230); }),
        step(33, "75.64 s: the orange soul; tolv comes back in", win("from 75.64"),
             [](wyx_normal& w) {
                 soul_mode(w, 5);
                 come_back(w, w.tolv, {-440, 30}, -220);
             }),
        step(34, "79.5 s: blackout into the wide box", win("from 79.5"),
             [](wyx_normal& w) {
                 blackout_to(w, {.centre = Vec2{0, 91}, .size = Vec2{282, 129},
                                 .places = {Vec2{-140, 17}, Vec2{145, 17}, Vec2{0, 17}}, .heads = {2, 2, 2}});
             }),
        step(35, "79.7 s: the bouncing soul between two walls of bones", win("from 79.7"), bouncing_scene),
        step(36, "80.5 s: red knife volleys; a waving ceiling row from the left", win("from 80.5"),
             [](wyx_normal& w) {
                 if (w.player) w.player->fl_speed2 = 1.3;
                 w.summon_knifes_6();
                 waving_row(w, -1, "r3");
             }),
        step(37, "81.5 s: a waving ceiling row from the right", win("from 81.5"),
             [](wyx_normal& w) { waving_row(w, 1, "r4"); }),
        step(38, "81.8 s: a beam skull down the middle", win("from 81.8"),
             [](wyx_normal& w) { w.VB({0, -320}, -90, {0, -50}, 90, {1.9, 1.9}, 1.2, 0.1, 0.4, 444, 1500, 0.25, 0, 3.0, 0.0); }),
        step(39, "82.9 s: the soul bounces on the ceiling; the walls close in", win("from 82.9"), into_the_upper_half),
        step(40, "83.5 s: a bar across the middle", win("from 83.5"), middle_bar),
        step(41, "83.7 s: the floor rises; the walls leave", win("from 83.7"),
             [](wyx_normal& w) {
                 // Height and centre change together so that the ceiling stays put: the top is 91
                 // - 64.5 = 26.5 before and 79 - 52.5 = 26.5 after, while the floor rises from
                 // 155.5 to 131.5.
                 auto t = cubic_out(w);
                 if (w.box) {
                     t->tween_ref(w.box->size, Vec2{182, 105}, 0.2);
                     t->tween_ref(w.box->position.y, 79.0, 0.2);
                 }
                 walls_x(w, *t, -300, 300, 0.33);
             }),
        step(42, "84.03 s: the walls go; a row of ceiling bones rolls in", win("from 84.03"), rolling_row),
        step(43, "85.53 s: the rolling row falls while turning", win("from 85.53"),
             [](wyx_normal& w) {
                 // Only y is set, so the bones keep their 110 px/s to the right and fall aslant.
                 for (auto* b : all_in<bone_scaling_wyx>(w, w.AL, "to_down")) {
                     b->rspeed = 150;
                     b->speed.y = 150;
                 }
             }),
        step(44, "85.93 s: blackout; the red soul in a small box", win("from 85.93"),
             [](wyx_normal& w) {
                 blackout_to(w, {.centre = Vec2{0, 71.5}, .size = Vec2{162, 90},
                                 .places = {Vec2{-82, 17}, Vec2{-460, 17}, Vec2{82, 17}}, .heads = {2, 2, 5}});
                 soul_mode(w, 0);
                 soul_fall(w, 1.7, 1.5);
             }),
        step(45, "86.13 s: three beam skulls; edge rows grow and shrink from the middle out", win("from 86.13"), growing_rows),
        step(46, "87.53 s: blackout into the tall narrow box", win("from 87.53"),
             [](wyx_normal& w) {
                 blackout_to(w, {.centre = Vec2{0, 77.5}, .size = Vec2{70, 152},
                                 .places = {Vec2{-460, -11}, Vec2{85, -11}, Vec2{-80, -11}}, .heads = {2, 2, 1}});
             }),
        step(47, "88.0 s: the orange soul low in the narrow box", win("from 88.0"),
             [](wyx_normal& w) {
                 put_soul(w, w.C() + Vec2{0, 45});
                 soul_mode(w, 5);
                 w.lift_blackout();
             }),
        step(48, "89.2 s: blackout; the box on the left", win("from 89.2"),
             [](wyx_normal& w) {
                 blackout_to(w, {.centre = Vec2{-120, 82.5}, .size = Vec2{155, 140},
                                 .places = {Vec2{0, -3.5}, Vec2{-460, -3.5}, Vec2{460, -3.5}}, .heads = {2, 2, 2}});
             }),
        step(49, "89.6 s: the blue soul; two bone wheels; the box slides right", win("from 89.6"), wheels),
        step(50, "90.8 s: blackout; the red soul in the square box", win("above 90.8"),
             [](wyx_normal& w) {
                 // The slide must stop before the new box is set, or it could go on pulling the
                 // box towards x = 130.
                 if (w.e_tw1) w.e_tw1->kill();
                 blackout_to(w, {.centre = Vec2{0, 78}, .size = Vec2{155, 155},
                                 .places = {Vec2{-460, -9}, Vec2{0, -9}, Vec2{460, -9}}});
                 soul_mode(w, 0);
                 soul_speed(w, 150);
                 soul_fall(w, 1.7, 1.5);
             }),
        step(51, "91.1 s: side rows round a narrow lane; rising bars", win("from 91.1"), side_rows),
        step(52, "91.4 s: the side rows jab into the lane", win("from 91.4"), jabs),
    };
}

}  // namespace qm::game
