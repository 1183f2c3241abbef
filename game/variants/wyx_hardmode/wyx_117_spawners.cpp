// The WYX timeline's spawners from 118.0 s to the end: warnings on the
// walls with slams toward them, sweeping packs with bones and stabbing
// knives, the figures' run and the soul's wrap through the long box, the
// sine tunnel, knives from all sides, orange bone pairs, bones along the
// edges, the knife circle's turning, and the final slam chain.
#include <cmath>

#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/bullet1_wyx.h"
#include "game/attacks/wyx_atk_pack_3.h"
#include "game/attacks/wyx_warning.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "game/variants/wyx_hardmode/player_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/wyx_pieces.h"
#include "game/variants/wyx_hardmode/wyx_sequences.h"
#include "game/variants/wyx_hardmode/wyx_windows.h"
#include "game/waves/wave_handle.h"

namespace qm::game {

namespace {

constexpr double kDeg = 57.29577951308232;

// A warning on a random wall; kelvo points at it and the soul is flung against it.
void wall_warning(wyx_normal& w) {
    constexpr struct {
        Vec2 at;
        double rotation;
        int side;
    } kWalls[] = {{{-69, 0}, 90, 3}, {{69, 0}, 270, 4}, {{0, -69}, 180, 2}, {{0, 69}, 0, 1}};
    const int draw = w.rng.randi_range(0, 3);
    const auto& wall = kWalls[draw];
    w.spawn<wyx_warning>("wyx_warning", w.AL, [&](wyx_warning& n) {
        n.position = w.C() + wall.at;
        n.rotation_degrees = wall.rotation;
    });
    if (w.kelvo) switch (draw) {
            case 0: w.kelvo->i_left(0.066); break;
            case 1: w.kelvo->i_right(0.066, 0.1); break;
            case 2: w.kelvo->i_up(0.066, 0.1); break;
            default: w.kelvo->i_down(0.066, 0.1); break;
        }
    delayed_slam(w, 0.1666, wall.side);
}

void pack_with_bones_and_knives(wyx_normal& w) {
    atk_thing_4_3(w, w.timer * 75);
    if (w.rng.randi_range(0, 3) == 0) atk_thing_4(w, false);
    else atk_thing_4(w);
    w.sp1 = w.sp1 != 0 ? 0 : 1;
    atk_thing_4_2(w, w.sp1 != 0);
}

// The figures glide to the left, then run left at 1130 px/s, coming back
// in from the right; the soul leaving the long box on the right comes
// back on the left.
void the_run(wyx_normal& w) {
    if (w.enemies) {
        if (w.sp1 == 0) {
            w.sp1 = 1;
            auto t = w.restart(w.e_tw2);
            t->tween_ref(w.enemies->position.x, -540.0, 0.66)->set_trans(Trans::Cubic);
        } else if (w.enemies->position.x < -540) {
            w.enemies->position.x = 540;
        } else {
            w.enemies->position.x -= 1130 * w.dt;
        }
    }
    if (w.player && w.player->position.x > 335) w.player->position.x = -335;
}

void tunnel(wyx_normal& w) {
    const double x = w.C().x + 330, wave = 36 * std::sin(7 * w.mus);
    put_bone(w, {.scene = "bone_scaling2", .at = {x, w.ceiling_line()}, .mode = kHanging, .siz = 48 + wave,
                 .speed = {-720, 0}, .lt = 1.0});
    put_bone(w, {.scene = "bone_scaling2", .at = {x, w.floor_line()}, .mode = kStanding, .siz = 48 - wave,
                 .speed = {-720, 0}, .lt = 1.0});
}

// Three knives that back away from the box, then shoot through its centre.
void knives_from_all_sides(wyx_normal& w) {
    for (int i = 0; i < 3; ++i) {
        const double r = w.rng.randf_range(0, 360);
        const Vec2 dir{std::cos(r / kDeg), std::sin(r / kDeg)};
        bullet1_wyx* k = w.knife(w.nib, w.C() - dir * 140, r, {}, 2.0);
        if (!k) continue;
        k->modulate.a = 0;
        auto shoot = w.tween();
        w.to(*shoot, *k, k->speed, dir * -333, 0.33)->set_trans(Trans::Sine)->set_ease(Ease::InOut);
        w.to(*shoot, *k, k->speed, dir * 500, 0.33)->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
        auto show = w.tween();
        w.to(*show, *k, k->modulate.a, 1.0, 0.33)->set_trans(Trans::Sine);
    }
}

void orange_pair(wyx_normal& w) {
    const Vec2 c = w.C(), wh = w.WH();
    for (double side : {1.0, -1.0})
        put_bone(w, {.scene = "bone_scaling2", .at = {c.x + side * (wh.x / 2 + 3), w.ceiling_line()}, .mode = kHanging,
                     .siz = 199, .speed = {-side * 300, 0}, .lt = 0.5, .paint = kTimelineOrange});
}

// One bone along the edges in turn: down the left wall, right along the
// floor, up the right wall, left along the ceiling. It grows as it goes and
// is gone after 1.1 s.
void edge_bone(wyx_normal& w) {
    w.sp1 = w.sp1 == 3 ? 0 : w.sp1 + 1;
    const Vec2 c = w.C(), wh = w.WH();
    struct Edge {
        Vec2 at;
        int mode;
        double rotation;
        Vec2 speed;
    };
    const Edge kEdges[] = {
        {c + Vec2{wh.x / 2 + 3, -wh.y / 2 + 3}, kHanging, 0, {-225, 0}},
        {c + Vec2{-wh.x / 2 + 3, -wh.y / 2 - 3}, kHanging, 270, {0, 225}},
        {c + Vec2{-wh.x / 2 - 3, wh.y / 2 - 3}, kStanding, 0, {225, 0}},
        {c + Vec2{wh.x / 2 - 3, wh.y / 2 + 3}, kHanging, 90, {0, -225}},
    };
    const Edge& e = kEdges[w.sp1];
    Handle<bone_scaling_wyx> kept;
    kept.set(put_bone(w, {.scene = "bone_scaling2", .at = e.at, .mode = e.mode, .siz = 60, .speed = e.speed,
                          .rotation = e.rotation}));
    bone_scaling_wyx* b = kept.get();
    if (!b) return;
    auto t = w.tween();
    w.to(*t, *b, b->siz, 110.0, 1.1);
    t->tween_callback([kept] {
        if (bone_scaling_wyx* gone = kept.get()) gone->queue_free();
    });
}

// Every knife circle turns its knives and its two bones, each at its own rate.
void turn_circles(wyx_normal& w, double knifes, double bone_1, double bone_2) {
    for (auto* p : all_in<wyx_atk_pack_3>(w, w.AL, "atk_pack_3")) {
        if (p->knifes) p->knifes->rotation_degrees += knifes * w.dt;
        if (p->bone_1) p->bone_1->rotation_degrees += bone_1 * w.dt;
        if (p->bone_2) p->bone_2->rotation_degrees += bone_2 * w.dt;
    }
}

}  // namespace

void window_after_117(WyxTimeline& t) {
    t.span("after 117.0 s: spawners and the run", win("above 117.0"));
    t.chain("118.0 to 128.4 s: warnings and packs",
            {
                spawner_link("118.0 to 123.6 s: a wall warning and a slam toward it", win("(118.0, 123.6)"),
                             Clock::spawntimer, 0.8, [](wyx_normal& w) { wall_warning(w); }),
                spawner_link("124.6 to 128.4 s: a six-arm pack, sweeping bones and stabbing knives",
                             win("(124.6, 128.4)"), Clock::spawntimer, 0.66,
                             [](wyx_normal& w) { pack_with_bones_and_knives(w); }),
            });
    t.window("130.33 to 138.1 s: the figures run; the soul wraps round", win("(130.33, 138.1)"), the_run);
    t.spawner("134.25 to 137.8 s: the sine tunnel", win("(134.25, 137.8)"), Clock::spawntimer, 0.04, tunnel);
    t.chain("139.1 to 162.8 s: knives, orange pairs, edge bones",
            {
                spawner_link("139.1 to 140.0 s: three knives from all sides", win("(139.1, 140.0)"), Clock::spawntimer,
                             0.1, [](wyx_normal& w) { knives_from_all_sides(w); }),
                spawner_link("139.6 to 141.1 s: two orange ceiling bones", win("(139.6, 141.1)"), Clock::spawntimer,
                             0.05, [](wyx_normal& w) { orange_pair(w); }),
                spawner_link("141.1 to 162.8 s: a bone along the next edge", win("[141.1, 162.8)"), Clock::spawntimer,
                             0.3777, [](wyx_normal& w) { edge_bone(w); }),
            });
    t.chain("140.6 to 166.9 s: the circle turns, then the slam chain",
            {
                window_link("140.6 to 151.9 s: the circle turns", win("(140.6, 151.9)"), nullptr,
                            [](wyx_normal& w) { turn_circles(w, 240, -270, 300); }),
                window_link("151.9 to 163.3 s: the circle's bones turn the other way", win("[151.9, 163.3)"), nullptr,
                            [](wyx_normal& w) { turn_circles(w, 240, 240, -360); }),
                WyxLink{"163.4 to 166.9 s: one slam at a time, each to a new side", win("(163.4, 166.9)"),
                        [](wyx_normal& w) { return w.sp2 > 0 && exceeds(w.spawntimer, 0.03); },
                        [](wyx_normal& w) {
                            w.spawntimer = 0;
                            w.sp2 = 0;
                            slam_spam(w);
                            return Pause{};
                        }},
            });
}

}  // namespace qm::game
