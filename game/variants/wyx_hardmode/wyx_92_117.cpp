// The WYX timeline's steps from 92.3 to 117.0 s, the platform run: the blue
// soul in a wide low box rides platforms that come in from the right among
// floor and ceiling bones, a ladder of five platforms and a rolling bone
// wheel; from 104.2 s two platforms swing back and forth carrying it while
// two unseen holders drop bones; at 104.6 s everything turns back; at
// 117.0 s the loops end and the box shrinks for the finale.
#include "game/attacks/attack_common.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/platform_b.h"
#include "game/battle/box.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "game/variants/wyx_hardmode/player_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/wyx_pieces.h"
#include "game/variants/wyx_hardmode/wyx_sequences.h"
#include "game/variants/wyx_hardmode/wyx_steps_72_120.h"
#include "game/variants/wyx_hardmode/wyx_windows.h"

namespace qm::game {

namespace {

// At 120 px/s a life of 4.1 s covers 492 px. A bone that starts 63 px right of the 405 px box
// needs 468 to reach the left edge, so it leaves before it expires.
constexpr Vec2 kRunLeft{-120, 0};

// Bones at x = C.x + W/2 + each offset, on the floor or the ceiling line.
void bones_at_right(wyx_normal& w, std::initializer_list<double> offsets, bool floor, double siz, Vec2 speed, double lt) {
    // Offsets count from the box's right edge, so positive ones start outside it. The edge is read
    // at the call, so the box must already have its size.
    const double x = w.C().x + w.WH().x / 2;
    for (double d : offsets)
        put_bone(w, {.at = {x + d, floor ? w.floor_line() : w.ceiling_line()}, .mode = floor ? kStanding : kHanging,
                     .siz = siz, .speed = speed, .lt = lt});
}

void run_start(wyx_normal& w) {
    soul_mode(w, 1);
    const Vec2 c = w.C(), wh = w.WH();
    put_soul(w, c + Vec2{0, wh.y / 2 - 13});
    w.lift_blackout();
    put_plat(w, {.at = c + Vec2{wh.x / 2 + 12, 24}, .speed = kRunLeft, .lt = 4.1});
    bones_at_right(w, {7, 63}, true, 70, kRunLeft, 4.1);
    // A ceiling bone that pulses for as long as it lives.
    if (auto* b = put_bone(w, {.at = {c.x + wh.x / 2 + 124, w.ceiling_line()}, .mode = kHanging, .siz = 7,
                               .speed = kRunLeft, .lt = 4.5})) {
        // The tween is made on the bone itself because it loops without end (0 loops) and writes
        // to b->siz: it must not outlive the bone. One pulse takes 0.8 s, in which the bone
        // travels 96 px.
        auto pulse = b->create_tween();
        pulse->set_loops(0);
        pulse->tween_ref(b->siz, 90.0, 0.4);
        pulse->tween_ref(b->siz, 7.0, 0.4);
    }
}

void ladder_and_wheel(wyx_normal& w) {
    soul_fall(w, 1.05, 1.05);
    const Vec2 c = w.C(), wh = w.WH();
    // The later platforms start farther right and need longer. The last begins 680 px right of the
    // centre: after 4 s at 160 px/s it would still be 40 px right of it, while 6 s takes it past
    // the left edge at -202.5.
    constexpr double kLifetimes[] = {4.0, 4.0, 6.0, 6.0, 6.0};
    auto rise = together(w);
    rise->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    // Even platforms come down from above the ceiling and odd ones up from under the floor, to
    // heights 57 px apart. Only y is tweened; x is left to the speed, so they drift left as they
    // settle.
    for (int k = 0; k < 5; ++k) {
        const bool high = k % 2 == 0;
        if (auto* p = put_plat(w, {.at = {c.x + 80 + 150 * k, high ? c.y - wh.y / 2 - 18 : c.y + wh.y / 2 + 18},
                                   .speed = {-160, 0}, .width = 26, .lt = kLifetimes[k]}))
            w.to(*rise, *p, p->position.y, high ? c.y - 33 : c.y + 24, 0.8);
    }
    // Two bones at right angles share place, speed and spin, and so turn as one cross. They have
    // no lifetime. By 104.6 s the cross has rolled about 441 px, from -277.5 to 163.5, and is
    // still in the box when reversal turns it.
    for (double turn : {0.0, 90.0})
        put_bone(w, {.at = c + Vec2{-wh.x / 2 - 75, 0}, .mode = kCentred, .siz = 190, .speed = {90, 0},
                     .rotation = turn, .rspeed = 176, .group = "wheel", .scale = 0.7});
}

void swinging_platforms(wyx_normal& w) {
    soul_fall(w, 1.4, 1.3);
    const Vec2 c = w.C(), wh = w.WH();
    // The array starts as nulls, and a platform that could not be made stays null when it is
    // handed to p_u_loop.
    platform_b* plats[2] = {};
    auto lift = together(w);
    lift->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    for (int i = 0; i < 2; ++i) {
        // Both platforms start at the same spot, 18 px under the floor, and are given no speed or
        // lifetime: the lift brings them up, and p_u_loop takes both from there.
        plats[i] = put_plat(w, {.at = c + Vec2{-25, wh.y / 2 + 18}, .width = 50, .mode = 2,
                                .group = i == 0 ? "u_plat_1" : "u_plat_2"});
        if (plats[i]) w.to(*lift, *plats[i], plats[i]->position.y, c.y + 24, 0.8);
    }
    // The holders stand at opposite corners, 31 px beyond the ceiling and the floor of the 138 px
    // high box.
    Node2D* above = holder(w.AL, c + Vec2{196, -100}, "bone_thing_1");
    Node2D* below = holder(w.AL, c + Vec2{-196, 100}, "bone_thing_2");
    p_u_loop(w, plats[0], plats[1]);
    p_u_loop_2(w, above, below);
}

// The stream's bones turn back, the wheel rolls back and down, the peeking bones swerve.
void reversal(wyx_normal& w) {
    // Only the stream from 99.7 to 104.6 s carries the group re; the one from 104.705 s already
    // moves right at 245. The lifetimes start afresh, as what is left of them might end on the way
    // back: 1.8 s at 245 px/s gives 441 px, more than the box's width.
    for (auto* b : all_in<bone_scaling_wyx>(w, w.AL, "re")) {
        b->speed.x = 245;
        if (b->lt) start_timer(*b->lt, 1.8);
    }
    for (auto* b : all_in<bone_scaling_wyx>(w, w.AL, "wheel")) {
        b->speed = {-90, 120};
        b->rspeed = -180;
    }
    for (auto* b : all_in<bone_scaling_wyx>(w, w.AL, "t_bone")) {
        if (b->lt) start_timer(*b->lt, 2.0);
        // The box is centred at x = 0, so the sign of x tells the half. A bone on the right
        // swerves left and down, one on the left right and up; one at exactly 0 counts as left.
        // The two axes use different curves, so the path bends.
        const double side = b->position.x > 0 ? 1 : -1;
        auto t = together(w);
        w.to(*t, *b, b->speed.x, -250 * side, 1.0)->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
        w.to(*t, *b, b->speed.y, 250 * side, 1.0)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
    }
    wheel_deleter(w);
}

void finale_box(wyx_normal& w) {
    // The swinging loops end before the box starts to shrink.
    w.u_tws_end.emit();
    if (w.tolv) w.tolv->change(false);
    set_stage(w, {.heads = {3, 2, 0}});
    soul_fall(w, 1.2, 1.4);
    auto t = together(w);
    // The height is 138 already, so only the width changes, from 405 to 138. The figures stop at
    // 99 and -95, outside the new edges at 69 and -69, in the same 0.66 s.
    if (w.box) t->tween_ref(w.box->size, Vec2{138, 138}, 0.66);
    if (w.veyra) t->tween_ref(w.veyra->position.x, 99.0, 0.66)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    if (w.tolv) t->tween_ref(w.tolv->position.x, -95.0, 0.66)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
}

}  // namespace

// Step 53 sets the 405 by 138 box round (0, 79), and the later scenes rely on it until finale_box
// narrows it.
std::vector<WyxLink> steps_92_to_117() {
    return {
        step(53, "92.3 s: blackout into the wide low box", win("above 92.3"),
             [](wyx_normal& w) {
                 blackout_to(w, {.centre = Vec2{0, 79}, .size = Vec2{405, 138},
                                 .places = {Vec2{0, -5}, Vec2{-440, -5}, Vec2{460, -5}}});
                 if (w.kelvo) w.kelvo->idle();
                 soul_speed(w, 150);
                 soul_fall(w, 1.2, 1.05);
             }),
        step(54, "92.6 s: the blue soul; the first platform and a pulsing bone", win("above 92.6"), run_start),
        step(55, "94.2 s: a higher platform between tall bones", win("above 94.2"),
             [](wyx_normal& w) {
                 // Each platform is higher than the last, at 24, -13 and then -39 from the centre
                 // in steps 54 to 56, while the floor bones grow from 70 to 123 and 151.
                 put_plat(w, {.at = w.C() + Vec2{w.WH().x / 2 + 12, -13}, .speed = kRunLeft, .lt = 4.1});
                 bones_at_right(w, {7, 63}, true, 123, kRunLeft, 4.1);
             }),
        step(56, "95.2 s: a narrow high platform; fast tall bones", win("above 95.2"),
             [](wyx_normal& w) {
                 put_plat(w, {.at = w.C() + Vec2{w.WH().x / 2 + 14, -39}, .speed = kRunLeft, .width = 24, .lt = 4.1});
                 // These bones start beside the platform but move at 250 against its 120, so they
                 // run ahead of it. In 2.4 s they cover 600 px, enough to cross the box.
                 bones_at_right(w, {7, 17, 27, 37}, true, 151, {-250, 0}, 2.4);
             }),
        step(57, "96.2 s: a platform under ceiling bones; ceiling bones from the left", win("above 96.2"),
             [](wyx_normal& w) {
                 const Vec2 c = w.C(), wh = w.WH();
                 put_plat(w, {.at = c + Vec2{wh.x / 2 + 14, -10}, .speed = {-180, 0}, .width = 46, .lt = 4.0});
                 // The ceiling bones have the platform's speed and lifetime, so they hang over the
                 // same part of it all the way.
                 bones_at_right(w, {20, 31, 42, 53}, false, 57, {-180, 0}, 4.0);
                 for (int k = 0; k < 3; ++k)
                     put_bone(w, {.at = {c.x - wh.x / 2 - 20 - 10 * k, w.ceiling_line()}, .mode = kHanging, .siz = 30,
                                  .speed = {230, 0}, .lt = 4.0});
             }),
        step(58, "96.9 s: lifting bones and the leaping bone", win("above 96.9"), [](wyx_normal& w) { atk_thing_1(w); }),
        step(59, "99.7 s: a ladder of platforms; the bone wheel rolls in", win("above 99.7"), ladder_and_wheel),
        step(60, "104.2 s: two swinging platforms and two bone holders", win("from 104.2"), swinging_platforms),
        step(61, "104.6 s: everything turns back", win("from 104.6"), reversal),
        step(62, "117.0 s: the loops end; the box shrinks for the finale", win("from 117.0"), finale_box),
    };
}

void window_72_to_120_steps(WyxTimeline& t) {
    t.span("72.0 to 120.0 s: steps", win("(72.0, 120.0)"));
    std::vector<WyxLink> links = steps_73_to_91();
    // The links are moved out of the temporary list, which lives until the loop ends. One chain
    // holds both lists, so step 53 follows step 52 like any other.
    for (WyxLink& l : steps_92_to_117()) links.push_back(std::move(l));
    t.chain("73.14 to 117.0 s: one scene after another", std::move(links));
}

}  // namespace qm::game
