// The WYX timeline from 66.5 to 80 s: four knife strips line and reshape
// the box, a red knife runs along its middle, warned bullets and darting
// knives, then a spinning knife cross, crystals under the soul, knife pairs
// by colour and beam skulls from above and below in turn.
#include <cmath>
#include <tuple>

#include "game/attacks/bullet1_wyx.h"
#include "game/attacks/bullet1_wyx_warning.h"
#include "game/attacks/wyx_crystal.h"
#include "game/attacks/wyx_knifes_floor.h"
#include "game/battle/box.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "game/variants/wyx_hardmode/player_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/wyx_windows.h"

namespace qm::game {

namespace {

constexpr double kDeg = 57.2958;
constexpr double kStrip = 35;  // how far a strip reaches into the box

// Strips are looked up by group each time, so no step has to keep a pointer. An absent strip gives
// null, and if a group holds several the last in the list is taken.
Node2D* strip(wyx_normal& w, const char* group) {
    auto found = w.in_group(w.AL, group);
    return found.empty() ? nullptr : dynamic_cast<Node2D*>(found.back());
}

// The group is the strip's only handle for later steps: f_1 lies at the bottom, f_2 at the top,
// f_3 at the left and f_4 at the right.
Node2D* add_strip(wyx_normal& w, Vec2 at, double rotation, const char* group) {
    return w.spawn<wyx_knifes_floor>("wyx_knifes_floor", w.AL, [&](wyx_knifes_floor& s) {
        s.position = at;
        s.rotation_degrees = rotation;
        s.add_to_group(group);
    });
}

void all_figures_y(wyx_normal& w, Tween& t, double y, double seconds) {
    for (Node2D* f : {static_cast<Node2D*>(w.kelvo), static_cast<Node2D*>(w.veyra), static_cast<Node2D*>(w.tolv)})
        if (f) t.tween_ref(f->position.y, y, seconds);
}

void strip_to(wyx_normal& w, Tween& t, const char* group, bool along_x, double value, double seconds) {
    if (Node2D* s = strip(w, group)) w.to(t, *s, along_x ? s->position.x : s->position.y, value, seconds);
}

std::shared_ptr<Tween> together(wyx_normal& w) {
    auto t = w.tween();
    t->set_parallel(true);
    return t;
}

// A bullet that blinks its warning, then flies at 1000 px/s from `from` toward `aim`.
void warned_bullet(wyx_normal& w, Vec2 from, Vec2 aim) {
    // d has length 1, so d * 1000 is the speed in px/s. A bullet aimed straight down has d = (0,
    // 1), an angle of 90 degrees and a rotation of 180, so the unturned bullet points up.
    const Vec2 d = (aim - from).normalized();
    w.spawn<bullet1_wyx_warning>("w_bullet1", w.AL, [&](bullet1_wyx_warning& b) {
        b.position = from;
        b.rotation_degrees = std::atan2(d.y, d.x) * kDeg + 90;
        b.speed = d * 1000;
    });
}

Vec2 high_point(wyx_normal& w) { return {w.rng.randf_range(-240, 240), w.rng.randf_range(-240, 0)}; }
Vec2 near_centre(wyx_normal& w) {
    const double u = w.rng.randf_range(-50, 50), v = w.rng.randf_range(-50, 50);
    return w.C() + Vec2{u, v};
}

void strips_and_box(WyxTimeline& t) {
    t.chain("67.5 to 70.4 s: the knife strips and the reshaped box",
            {
                step(26, "67.5 s: the red soul; strips slide in at top and bottom", win("from 67.5"),
                     [](wyx_normal& w) {
                         if (w.player) {
                             w.player->maxspeed = 150;
                             w.player->speed = 150;
                             w.player->changemode(0, false, false);
                         }
                         const Vec2 c = w.C(), wh = w.WH();
                         // Each strip starts with its position on the box edge and then slides
                         // kStrip inward. For the 160 high box centred at y 75.5, the bottom one
                         // goes from 155.5 to 120.5 and the top one from -4.5 to 30.5.
                         add_strip(w, c + Vec2{-150, wh.y / 2}, 0, "f_1");
                         add_strip(w, c + Vec2{150, -wh.y / 2}, 180, "f_2");
                         auto tw = together(w);
                         tw->set_trans(Trans::Cubic)->set_ease(Ease::Out);
                         strip_to(w, *tw, "f_1", false, c.y + wh.y / 2 - kStrip, 0.35);
                         strip_to(w, *tw, "f_2", false, c.y - wh.y / 2 + kStrip, 0.35);
                     }),
                step(27, "67.9 s: the box flattens, a red knife along the middle", win("from 67.9"),
                     [](wyx_normal& w) {
                         if (w.veyra)
                             if (auto* h = w.veyra->head()) h->set_frame(4);
                         const Vec2 c = w.C();
                         auto tw = together(w);
                         // The strips end kStrip inside the new edges: half of 90 is 45, and 45 -
                         // 35 = 10. They and the box share one tween and 0.2 s, so their reach
                         // into the box stays the same while it flattens.
                         strip_to(w, *tw, "f_1", false, c.y + 10, 0.2);
                         strip_to(w, *tw, "f_2", false, c.y - 10, 0.2);
                         if (w.box) tw->tween_ref(w.box->size.y, 90.0, 0.2);
                         all_figures_y(w, *tw, 21, 0.2);
                         auto walk = together(w);
                         walk->set_trans(Trans::Cubic)->set_ease(Ease::Out);
                         if (w.kelvo) walk->tween_ref(w.kelvo->position.x, -440.0, 1.0);
                         if (w.veyra) walk->tween_ref(w.veyra->position.x, 0.0, 1.0);
                         w.knife(w.AL, {260, 75.5}, 180, {-400, 0}, 3.0, Hue::red);
                     }),
                step(28, "68.4 s: the box opens; three warned bullets and the darting knives", win("from 68.4"),
                     [](wyx_normal& w) {
                         const Vec2 c = w.C();
                         auto tw = together(w);
                         // Again 35 from the edge: half of 130 is 65, and 65 - 35 = 30.
                         strip_to(w, *tw, "f_1", false, c.y + 30, 0.25);
                         strip_to(w, *tw, "f_2", false, c.y - 30, 0.25);
                         if (w.box) tw->tween_ref(w.box->size.y, 130.0, 0.25);
                         all_figures_y(w, *tw, 1, 0.25);
                         warned_bullet(w, high_point(w), near_centre(w));
                         // pause_then hands the rest of the step back to the timeline, giving
                         // bullets at 68.4, 68.65 and 68.9 s. The inner lambdas capture only w,
                         // because c and tw are locals that no longer exist when they run.
                         return pause_then(0.25, [&w] {
                             warned_bullet(w, high_point(w), near_centre(w));
                             return pause_then(0.25, [&w] {
                                 const Vec2 from{w.rng.randf_range(-240, 240), w.rng.randf_range(160, 280)};
                                 warned_bullet(w, from, w.soul_pos());
                                 w.special_p_node();
                             });
                         });
                     }),
                step(29, "69.9 s: the box narrows, drops and grows square; strips on all four sides", win("from 69.9"),
                     [](wyx_normal& w) {
                         const Vec2 c = w.C();
                         auto tw = together(w);
                         if (w.box) tw->tween_ref(w.box->size.x, 130.0, 0.14);
                         for (auto [at, rotation, group] : {std::tuple{c + Vec2{-200, -150}, 90.0, "f_3"},
                                                            std::tuple{c + Vec2{200, 150}, 270.0, "f_4"}})
                             if (Node2D* s = add_strip(w, at, rotation, group)) w.AL->move_child(s, 0);
                         strip_to(w, *tw, "f_3", true, -130.0 / 2 + kStrip, 0.14);
                         strip_to(w, *tw, "f_4", true, 130.0 / 2 - kStrip, 0.14);
                         return pause_then(0.14, [&w] {
                             auto t2 = together(w);
                             all_figures_y(w, *t2, -17, 0.1);
                             // The strips follow the box to its new centre at y 57.5, still 30 to
                             // either side: 87.5 and 27.5.
                             strip_to(w, *t2, "f_1", false, 87.5, 0.1);
                             strip_to(w, *t2, "f_2", false, 27.5, 0.1);
                             if (w.box) t2->tween_ref(w.box->position.y, 57.5, 0.1);
                             return pause_then(0.1, [&w] {
                                 // Read before the box grows, so it is 130 / 2 = 65 and the side
                                 // strips settle at -65 and 65.
                                 const double half = w.WH().x / 2;
                                 auto t3 = together(w);
                                 all_figures_y(w, *t3, -49.25, 0.14);
                                 // The grown box has half a height of 97.5, and 97.5 - 35 = 62.5,
                                 // so the strips go to 57.5 + 62.5 = 120 and 57.5 - 62.5 = -5.
                                 // This last move ends at 69.9 + 0.14 + 0.1 + 0.14 = 70.28 s,
                                 // before the knife cross at 70.4 s reads the centre.
                                 strip_to(w, *t3, "f_1", false, 120, 0.14);
                                 strip_to(w, *t3, "f_2", false, -5, 0.14);
                                 strip_to(w, *t3, "f_3", true, -half, 0.14);
                                 strip_to(w, *t3, "f_4", true, half, 0.14);
                                 if (w.box) t3->tween_ref(w.box->size, Vec2{195, 195}, 0.14);
                             });
                         });
                     }),
                step(30, "70.4 s: the knife cross closes in", win("from 70.4"), [](wyx_normal& w) {
                    if (!w.AL) return;
                    // The four knives hang on one holder at the box centre, so the rule that turns
                    // the holder turns the cross as a whole. AL owns it once it is moved in, and
                    // the group knf_s is how the later pieces find it.
                    auto made = std::make_unique<Node2D>("knife_cross");
                    made->position = w.C();
                    made->add_to_group("knf_s");
                    Node2D* holder = w.AL->add(std::move(made));
                    w.AL->move_child(holder, 0);
                    auto tw = together(w);
                    tw->set_trans(Trans::Cubic)->set_ease(Ease::Out);
                    // The order top, bottom, left, right becomes the child order under the holder,
                    // and kRuns in step 31 relies on it.
                    constexpr struct {
                        Vec2 from;
                        double rotation;
                        Vec2 to;
                    } kArms[] = {{{0, -126}, 90, {0, -47}}, {{0, 126}, 270, {0, 47}}, {{-126, 0}, 0, {-47, 0}}, {{126, 0}, 180, {47, 0}}};
                    for (const auto& a : kArms)
                        if (auto* k = w.knife(holder, a.from, a.rotation, {}, -1, Hue::plain, {1, -1}))
                            w.to(*tw, *k, k->position, a.to, 0.33);
                    // The spin-up rule adds to sp1 from 70.58 s on, so the turn must start from
                    // zero.
                    w.sp1 = 0;
                }),
            });
}

void cross_and_crystals(WyxTimeline& t) {
    t.rule("70.58 to 75.0 s: the knife cross spins up", [](wyx_normal& w) {
        if (!(w.mus >= 70.58 && w.mus < 75.0)) return;
        // A whole number: each update adds the whole part of 540 x the frame time.
        if (w.sp1 < 270) w.sp1 += static_cast<int>(540 * w.dt);
        for (Node* n : w.in_group(w.AL, "knf_s"))
            if (auto* holder = dynamic_cast<Node2D*>(n)) holder->rotation_degrees += -w.sp1 * w.dt;
    });
    t.spawner("70.68 to 79.18 s: a crystal under the soul", win("[70.68, 79.18)"), Clock::spawntimer, 1.4,
              [](wyx_normal& w) {
                  w.spawn<wyx_crystal>("wyx_crystal", w.nib, [&](wyx_crystal& c) {
                      c.position = w.soul_pos();
                      c.scale = {0.9, 0.9};
                  });
              });
    t.chain("72.54 s: the cross's knives run in", {step(31, "72.54 s: the cross's knives run in", win("from 72.54"), [](wyx_normal& w) {
                // Each speed matches the knife with the same index in kArms and points to the
                // centre: the top knife, 47 above it, runs down at 200 px/s. The bound on
                // child_count covers a holder with fewer than four.
                constexpr Vec2 kRuns[] = {{0, 200}, {0, -200}, {200, 0}, {-200, 0}};
                for (Node* holder : w.in_group(w.AL, "knf_s"))
                    for (std::size_t i = 0; i < 4 && i < holder->child_count(); ++i)
                        if (auto* k = dynamic_cast<bullet1_wyx*>(holder->child(i))) k->speed = kRuns[i];
            })});
}

void pairs_and_skulls(WyxTimeline& t) {
    // Both links run on spawntimer2, which works because their windows don't meet: the first ends
    // at 74.84 s and the second starts a second later.
    t.chain("72.64 to 79.34 s: knives across the box",
            {
                spawner_link("72.64 to 74.84 s: two coloured knives cross sideways", win("[72.64, 74.84)"),
                             Clock::spawntimer2, 0.35, [](wyx_normal& w) { w.noshi_1(); }),
                spawner_link("75.84 to 79.34 s: four plain knives from the four sides", win("[75.84, 79.34)"),
                             Clock::spawntimer2, 0.45, [](wyx_normal& w) { w.noshi_2(); }),
            });
    t.spawner("73.14 to 79.34 s: a beam skull from above, then from below", win("[73.14, 79.34]"), Clock::spawntimer3,
              0.33, [](wyx_normal& w) {
                  const Vec2 c = w.C();
                  // sp2 remembers the side between calls: 0 sends the next skull from above at 50
                  // right of the centre, other values from below at 50 left. With a skull each
                  // 0.33 s, each side gets one every 0.66 s.
                  if (w.sp2 == 0) {
                      w.sp2 = 1;
                      w.VB(c + Vec2{50, -320}, -90, c + Vec2{50, -95}, 90, {1.9, 1.9}, 1.2, 0.1, 0.4, 444, 1500, 0.22, 0, 3.0, 0.0);
                  } else {
                      w.sp2 = 0;
                      w.VB(c + Vec2{-50, 320}, 90, c + Vec2{-50, 95}, -90, {1.9, 1.9}, 1.2, 0.1, 0.4, 444, 1500, 0.22, 0, 3.0, 0.0);
                  }
              });
}

}  // namespace

void window_66_5_to_80(WyxTimeline& t) {
    t.span("66.5 to 80.0 s: strips, the knife cross, crystals", win("(66.5, 80.0)"));
    strips_and_box(t);
    cross_and_crystals(t);
    pairs_and_skulls(t);
}

}  // namespace qm::game
