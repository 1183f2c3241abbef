// The WYX timeline from 25 to 66.5 s: bone sweeps on the soul's half, the
// orange soul inside a turning ring of knives while beam skulls aim at it,
// the blue soul riding platforms among bones and falling knives in a wider
// box, then closing bone crosses, bouncing and breaking bones and beam
// skulls from both sides.
#include <cmath>

#include "game/attacks/bone_colliding_wyx.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/break_bones_1.h"
#include "game/attacks/bullet1_wyx.h"
#include "game/attacks/knife_scaling.h"
#include "game/attacks/platform_b.h"
#include "game/battle/box.h"
#include "game/shell/global_script.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "game/variants/wyx_hardmode/player_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/wyx_windows.h"

namespace qm::game {

namespace {

// Degrees in one radian: dividing by it prepares an angle for cos and sin, and multiplying turns
// an atan2 result into degrees.
constexpr double kDeg = 57.2958;

// Twelve bones sweeping along the floor (to the left) or the ceiling (to the right).
void bone_sweep(wyx_normal& w, bool floor_row) {
    // The row starts 85 from the box centre and ends at 85 + 16 * 11 = 261, on the side it comes
    // from. At 600 px/s the bones pass a point 16 / 600 = 0.027 s apart, the whole row in about
    // 0.29 s.
    const double x = w.C().x;
    for (int i = 0; i < 12; ++i) {
        if (floor_row) w.bone("bone_scaling2", w.AL, {x + 85 + 16 * i, w.floor_line()}, 2, 70, {-600, 0}, 0.7);
        else w.bone("bone_scaling2", w.AL, {x - 85 - 16 * i, w.ceiling_line()}, 0, 70, {600, 0}, 0.7);
    }
}
// y grows downward, so a larger y is lower. A soul exactly at the centre height is neither below
// nor above, and bone_sweep then gets false and takes the ceiling row.
bool soul_below(wyx_normal& w) { return w.soul_pos().y > w.C().y; }
bool soul_above(wyx_normal& w) { return w.soul_pos().y < w.C().y; }

// Every knife of every ring holder, with its place among the holder's children.
template <class F>
void each_ring_knife(wyx_normal& w, F f) {
    // i counts every child, also those that are skipped here, so a knife keeps its place while its
    // siblings wait for deletion. Knives already queued for deletion are left out so that no new
    // tween starts on them.
    for (Node* holder : w.in_group(w.AL, "obj_1"))
        for (std::size_t i = 0; i < holder->child_count(); ++i)
            if (auto* k = dynamic_cast<knife_scaling*>(holder->child(i)); k && !k->is_queued_for_deletion()) f(*k, i);
}

// In the ring of 18 the sixths are children 0, 6 and 12, at 0, 120 and 240 degrees, so three
// evenly spaced knives get the first size and fifteen the second.
void ring_sizes(wyx_normal& w, double every_sixth, double others) {
    auto t = w.tween();
    t->set_parallel(true);
    each_ring_knife(w, [&](knife_scaling& k, std::size_t i) {
        w.to(*t, k, k.size, i % 6 == 0 ? every_sixth : others, 0.45)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    });
}

void move_x(wyx_normal& w, Tween& t, Node2D* n, double x, double seconds) {
    if (n) w.to(t, *n, n->position.x, x, seconds);
}

std::shared_ptr<Tween> cubic_out(wyx_normal& w) {
    auto t = w.tween();
    t->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    return t;
}

void knife_ring(wyx_normal& w) {
    if (!w.AL) return;
    // The holder is only a pivot: the knives are its children, with positions relative to it, so
    // turning the holder turns the whole ring and scaling a child's position moves it straight out
    // or in.
    auto made = std::make_unique<Node2D>("knife_ring");
    made->position = w.C();
    made->add_to_group("obj_1");
    Node2D* holder = w.AL->add(std::move(made));
    auto grow = w.tween();
    grow->set_parallel(true);
    for (int i = 0; i < 18; ++i) {
        // 18 knives at 20 degrees close the circle of 360. The knife at angle 0 stands at (180, 0)
        // turned by -90 degrees, the one at 90 at (0, 180) with no turn.
        const double a = 20.0 * i;
        auto* k = w.spawn<knife_scaling>("knife_scaling", holder, [a](knife_scaling& k) {
            k.position = Vec2{std::cos(a / kDeg), std::sin(a / kDeg)} * 180;
            k.rotation_degrees = a - 90;
            k.scale = {-1, 1};
        });
        if (k) w.to(*grow, *k, k->size, 163.0, 0.6);
    }
}

// Aimed at where the soul is now: a skull settles above, left or right of
// the box, turning half a circle on its way in, and fires through that spot.
void aimed_skull(wyx_normal& w) {
    const Vec2 target = w.soul_pos(), c = w.C(), wh = w.WH();
    Vec2 fire, start;
    switch (w.rng.randi_range(0, 2)) {
        case 0:
            // The upper limit of y keeps the skull at least 20 clear of the box: with a box 140
            // high centred at y 75.5, it would be 75.5 - 70 - 20 = -14.5. Braces evaluate left to
            // right, so x is drawn before y and the order of the draws is fixed.
            fire = {w.rng.randf_range(-240, 240), w.rng.randf_range(-180, c.y - wh.y / 2 - 20)};
            start = {w.rng.randf_range(-320, 320), -320};
            break;
        case 1:
            fire = {w.rng.randf_range(-240, c.x - wh.x / 2 - 20), w.rng.randf_range(-180, 180)};
            start = {-440, fire.y + w.rng.randf_range(-60, 60)};
            break;
        default:
            fire = {w.rng.randf_range(c.x + wh.x / 2 + 20, 240), w.rng.randf_range(-180, 180)};
            start = {440, fire.y + w.rng.randf_range(-60, 60)};
            break;
    }
    // From fire at (0, -100) to a soul at (0, 50) this is atan2(150, 0), 90 degrees, straight
    // down; the skull then starts at -90 and makes its half turn on the way.
    const double a = std::atan2(target.y - fire.y, target.x - fire.x) * kDeg;
    w.VB(start, a - 180, fire, a, {2, 1}, 1.3, 0.1, 0.3, 600, 1500, 0.2, 0, 3.0, 0.25);
}

platform_b* platform(wyx_normal& w, Vec2 at, Vec2 speed, double width, double lt, const char* group = nullptr) {
    return w.spawn<platform_b>("plat", w.AL, [&](platform_b& p) {
        p.position = at;
        if (width > 0) p.set_size({width, p.size.y});
        p.player = w.player;
        p.speed = speed;
        if (group) p.add_to_group(group);
    }, lt);
}

// Each piece is placed relative to the box centre and beyond the side edge, which is at 120 once
// the box is 240 wide, then drifts in. The groups sp1 and sp2 named here mark nodes and have
// nothing to do with the numbers w.sp1 and w.sp2.
void platform_set(wyx_normal& w) {
    const Vec2 c = w.C(), wh = w.WH();
    const double fl = w.floor_line(), cl = w.ceiling_line();
    platform(w, c + Vec2{135, 26}, {-250, 0}, 52, 1.3);
    w.bone("bone_scaling", w.AL, {c.x + 160, fl}, 2, 98, {-250, 0}, 1.3);
    platform(w, c + Vec2{148.5, -26}, {-166, 0}, 43, 1.9);
    platform(w, c + Vec2{166, -1}, {-110, 0}, 0, 2.6, "sp1");
    w.bone("bone_scaling", w.AL, {c.x + 280, fl}, 2, 170, {-250, 0}, 1.9);
    w.bone("bone_scaling", w.AL, {c.x + 295, cl}, 0, 30, {-225, 0}, 1.9);
    if (auto* b = w.bone("bone_scaling", w.AL, {c.x + 190, c.y - wh.y / 2 - 5}, 0, 150, {-110, 0}, 1.8))
        b->add_to_group("sp2");
    for (double dx : {235.0, 245.0, 255.0, 265.0}) w.bone("bone_scaling", w.AL, {c.x + dx, cl}, 0, 45, {-120, 0}, 4.0);
    w.bone("bone_scaling", w.AL, {c.x - 320, cl}, 0, 90, {220, 0}, 3.0);
}

// One bone from above, one from below, or both, that bounce inside the box.
void bouncing_bones(wyx_normal& w) {
    const auto which = w.rng.randi_range(0, 2);
    auto one = [&w](bool from_above) {
        const Vec2 c = w.C(), wh = w.WH();
        const double u = w.rng.randf_range(-1, 1);
        w.spawn<bone_colliding_wyx>("bone_colliding", w.AL, [&](bone_colliding_wyx& b) {
            b.box = w.box;
            b.scale = {0.75, 0.75};
            b.siz = 20;
            b.b_mode = from_above ? 0 : 1;
            b.acc = {0, from_above ? 200.0 : -200.0};
            b.mode = from_above ? 2 : 0;
            // u from -1 to 1 spans the full width: in a box 300 wide, 0.5 puts the bone 75 right
            // of the centre. It starts 5 outside the edge, and acc pulls it inward.
            b.position = {c.x + u * wh.x / 2, from_above ? c.y - wh.y / 2 - 5 : c.y + wh.y / 2 + 5};
        });
    };
    if (which == 0 || which == 2) one(true);
    if (which == 1 || which == 2) one(false);
}

// The height a skull of the pair settles at, by a draw.
double pair_height(wyx_normal& w) {
    const double y = w.C().y;
    switch (w.rng.randi_range(0, 2)) {
        case 0: return y + 1;
        case 1: return y - 54;
        default: return y + 55;
    }
}

void sweeps(WyxTimeline& t) {
    // Steps 9, 10 and 12 send the row through the half that holds the soul when the step fires.
    // Step 11 asks soul_above instead, so a soul in the upper half gets a floor row.
    t.chain("26 to 30.5 s: bone sweeps",
            {
                step(9, "26.0 s: a sweep on the soul's half", win("from 26.0"),
                     [](wyx_normal& w) { bone_sweep(w, soul_below(w)); }),
                step(10, "27.5 s: a sweep on the soul's half", win("from 27.5"),
                     [](wyx_normal& w) { bone_sweep(w, soul_below(w)); }),
                step(11, "29.0 s: a sweep on the other half", win("from 29.0"),
                     [](wyx_normal& w) { bone_sweep(w, soul_above(w)); }),
                step(12, "30.5 s: a sweep on the soul's half", win("from 30.5"),
                     [](wyx_normal& w) { bone_sweep(w, soul_below(w)); }),
            });
}

void ring_start(WyxTimeline& t) {
    t.chain("31.0 s: the orange soul and the knife ring",
            {step(13, "31.0 s: the orange soul and the knife ring", win("from 31.0"), [](wyx_normal& w) {
                if (w.player) w.player->changemode(5, true, true);
                auto t = cubic_out(w);
                move_x(w, *t, w.veyra, 130, 1.4);
                move_x(w, *t, w.tolv, 0, 1.4);
                if (w.kelvo) {
                    // A tween without set_parallel runs its entries in turn: 1.4 s out to the
                    // right, then the jump from 470 to -470 while hidden, then the return to view
                    // 0.2 s after the hiding.
                    auto k = w.tween();
                    wyx_kelvo* kelvo = w.kelvo;
                    k->tween_ref(kelvo->position.x, 470.0, 1.4)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
                    k->tween_callback([kelvo] { kelvo->hide(); });
                    k->tween_interval(0.1);
                    k->tween_callback([kelvo] { kelvo->position.x = -470; });
                    k->tween_interval(0.1);
                    k->tween_callback([kelvo] { kelvo->show(); });
                }
                knife_ring(w);
            })});
    t.rule("31.0 to 42.3 s: the ring turns", [](wyx_normal& w) {
        // A rule is registered with no time window of its own, so it tests the time itself. The
        // ring stops turning at 42.3 s and is at rest when step 19 sends the knives through the
        // middle at 42.6 s.
        if (!(w.mus > 31.0 && w.mus < 42.3)) return;
        // Degrees per second, multiplied by the frame time below: one turn takes 360 / 270 = 1.33
        // s, and 1.5 s from 37.0 s on.
        const double rate = w.mus < 37.0 ? -270 : -240;
        for (Node* n : w.in_group(w.AL, "obj_1"))
            if (auto* holder = dynamic_cast<Node2D*>(n)) holder->rotation_degrees += rate * w.dt;
    });
    // spawntimer also drives the knives from 43.5 s and the crosses from 55.5 s. Their windows
    // don't overlap, and a changed window has to keep that, since the clock is common to all
    // three.
    t.spawner("37.5 to 42.0 s: a beam skull aimed at the soul", win("[37.5, 42.0)"), Clock::spawntimer, 0.5, aimed_skull);
}

void ring_steps(WyxTimeline& t) {
    t.chain("37 to 43.35 s: the ring closes, colours, bursts; the blue soul",
            {
                step(14, "37.0 s: every sixth ring knife reaches further; kelvo comes back", win("from 37.0"),
                     [](wyx_normal& w) {
                         ring_sizes(w, 167, 115);
                         if (w.kelvo) {
                             w.kelvo->position.x = -470;
                             auto t = cubic_out(w);
                             move_x(w, *t, w.kelvo, -190, 1.4);
                         }
                     }),
                step(15, "41.0 s: the ring knives even out", win("from 41.0"), [](wyx_normal& w) { ring_sizes(w, 115, 115); }),
                step(16, "41.65 s: the ring knives take colours", win("from 41.65"), [](wyx_normal& w) {
                    each_ring_knife(w, [&w](knife_scaling& k, std::size_t) { wyx_normal::dye(k, w.random_hue()); });
                }),
                step(17, "42.0 s: the ring widens", win("from 42.0"), [](wyx_normal& w) {
                    auto t = cubic_out(w);
                    // Positions are relative to the holder, so a factor of 1.3 moves each knife
                    // outward from radius 180 to 234.
                    each_ring_knife(w, [&](knife_scaling& k, std::size_t) { w.to(*t, k, k.position, k.position * 1.3, 0.6); });
                }),
                step(18, "42.4 s: the figures change places, veyra dims", win("from 42.4"), [](wyx_normal& w) {
                    auto t = cubic_out(w);
                    move_x(w, *t, w.kelvo, 0, 1.4);
                    move_x(w, *t, w.veyra, 95, 1.4);
                    move_x(w, *t, w.tolv, -470, 1.4);
                    if (w.veyra) t->tween_ref(w.veyra->modulate, Color(0.4, 0.4, 0.4), 1.4);
                }),
                step(19, "42.6 s: the ring knives fly through the middle", win("from 42.6"), [](wyx_normal& w) {
                    auto t = w.tween();
                    t->set_parallel(true);
                    each_ring_knife(w, [&](knife_scaling& k, std::size_t) {
                        k.size = 60;
                        // The negative factor aims at the opposite side: from radius 234 through
                        // the pivot to 234 * 1.3 = 304. The 1.5 s end at 44.1 s, when step 21
                        // frees the holder and its knives with it.
                        w.to(*t, k, k.position, k.position * -1.3, 1.5);
                    });
                }),
                step(20, "43.35 s: a wider box, the blue soul", win("from 43.35"), [](wyx_normal& w) {
                    auto t = cubic_out(w);
                    for (Node2D* f : {static_cast<Node2D*>(w.kelvo), static_cast<Node2D*>(w.veyra), static_cast<Node2D*>(w.tolv)})
                        if (f) t->tween_ref(f->position.y, -14.0, 1.4);
                    if (w.box) {
                        t->tween_ref(w.box->size, Vec2{240, 160}, 1.0);
                        t->tween_ref(w.box->position, Vec2{0, 75.5}, 1.0);
                    }
                    if (w.player) {
                        w.player->changemode(1, true, true);
                        w.player->fl_speed1 = 1.7;
                        w.player->fl_speed2 = 1.5;
                    }
                }),
            });
    t.chain("44.1 s: the ring goes", {step(21, "44.1 s: the ring goes", win("from 44.1"), [](wyx_normal& w) {
                for (Node* n : w.in_group(w.AL, "obj_1")) n->queue_free();
            })});
}

void platforms(WyxTimeline& t) {
    t.spawner("43.5 to 55.0 s: a falling and a sliding knife", win("[43.5, 55.0)"), Clock::spawntimer, 0.1, [](wyx_normal& w) {
        const Vec2 c = w.C();
        // The first knife falls 15 inside the left edge of the 240 wide box; the second runs left
        // just under its floor, 87 below the centre where the edge is at 80. One of each every 0.1
        // s makes two steady streams, with 33.3 and 25.5 between knives.
        w.knife(w.AL, c + Vec2{-105, -90}, 0, {0, 333}, 0.6, Hue::plain, {1, -1});
        w.knife(w.AL, c + Vec2{120, 87}, 270, {-255, 0}, 1.1);
    });
    t.spawner("43.5 to 55.0 s: a set of platforms and bones", win("[43.5, 55.0)"), Clock::spawntimer2, 1.75, platform_set);
    t.rule("43.5 to 56.5 s: the sets' last platform turns back, their hanging bone flies up", [](wyx_normal& w) {
        // The last set can come just before 55.0 s. Its platform goes from 166 to 30 at 110 px/s
        // in 1.24 s and its bone from 190 in 1.45 s, so both cross x 30 by 56.45 s, inside this
        // window.
        if (!(w.mus >= 43.5 && w.mus <= 56.5)) return;
        // The platform keeps moving left, at 200 instead of 110. The same value is set again on
        // each update, which changes nothing more.
        for (Node* n : w.in_group(w.AL, "sp1"))
            if (auto* p = dynamic_cast<platform_b*>(n); p && p->position.x <= 30) p->speed.x = -200;
        for (Node* n : w.in_group(w.AL, "sp2"))
            if (auto* b = dynamic_cast<bone_scaling_wyx*>(n); b && b->position.x <= 30) b->speed = {0, -550};
    });
}

void crosses(WyxTimeline& t) {
    t.chain("55 to 56.3 s: veyra leaves, the box widens, the thrown knife",
            {
                step(22, "55.0 s: veyra brightens", win("from 55.0"), [](wyx_normal& w) {
                    if (w.veyra) cubic_out(w)->tween_ref(w.veyra->modulate, Color::white(), 1.4);
                }),
                step(23, "55.5 s: the box widens, a quicker soul", win("from 55.5"), [](wyx_normal& w) {
                    if (w.veyra) {
                        auto t = w.tween();
                        t->tween_ref(w.veyra->position.x, 420.0, 0.8)->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
                        if (auto* h = w.veyra->head()) h->set_frame(3);
                    }
                    if (w.box) cubic_out(w)->tween_ref(w.box->size, Vec2{300, 160}, 1.0);
                    if (w.kelvo) {
                        if (auto* h = w.kelvo->head()) h->set_frame(3);
                        w.kelvo->t_right(0.06);
                    }
                    if (w.player) {
                        w.player->fl_speed1 = 1.66;
                        w.player->fl_speed2 = 1.66;
                        w.player->maxspeed = 190;
                        w.player->speed = 190;
                    }
                }),
                step(24, "56.0 s: the shake and the thrown knife", win("from 56.0"), [](wyx_normal& w) {
                    if (GlobalScript* g = GlobalScript::of(w)) g->c_shake.emit(10, 10);
                    w.deco();
                }),
                step(25, "56.3 s: kelvo stands back", win("from 56.3"), [](wyx_normal& w) {
                    if (w.kelvo) w.kelvo->to_def1(0.06);
                }),
            });
    t.spawner("55.5 to 65.0 s: bone crosses closing on a spot in the box", win("[55.5, 65.0]"), Clock::spawntimer, 2.2,
              [](wyx_normal& w) {
                  // In the 300 by 160 box, u runs over -150 to 150 and v over -80 to 80, so the
                  // spot can be anywhere in the box. Both calls below share p, with the second
                  // turned 45 degrees against the first.
                  const Vec2 wh = w.WH();
                  const double u = w.rng.randf_range(-wh.x / 2, wh.x / 2), v = w.rng.randf_range(-wh.y / 2, wh.y / 2);
                  const Vec2 p = w.C() + Vec2{u, v};
                  w.summon_bones_rot(p, 0, 350, 99);
                  w.summon_bones_rot(p, 45, 350, 99);
                  bouncing_bones(w);
              });
    t.spawner("55.5 to 65.5 s: two platforms and a breaking bone", win("[55.5, 65.5]"), Clock::spawntimer2, 1.3,
              [](wyx_normal& w) {
                  const Vec2 c = w.C();
                  platform(w, c + Vec2{-233.5, 18}, {140, 0}, 67, 3.0);
                  platform(w, c + Vec2{166.5, -30}, {-140, 0}, 67, 3.0);
                  const double u = w.rng.randf_range(-150, 150);
                  w.spawn<break_bones_1>("break_bones_1", w.AL, [&](break_bones_1& b) {
                      // This point is in fixed coordinates, not relative to c: the box top is at
                      // 75.5 - 80 = -4.5, so the bone starts 20.5 above it, anywhere across the
                      // 300 width.
                      b.position = {u, -25};
                      b.box = w.box;
                  });
                  bouncing_bones(w);
              });
    t.spawner("56.5 to 66.0 s: a beam skull from each side", win("[56.5, 66.0]"), Clock::spawntimer3, 1.13,
              [](wyx_normal& w) {
                  // Each side has a draw of its own, so the two skulls can settle at the same
                  // height or at different ones.
                  const double left = pair_height(w);
                  const double right = pair_height(w);
                  w.VB({-400, -320}, 180, {-240, left}, 0, {2, 2}, 1.2, 0.1, 0.3, 444, 1500, 0.2, 0, 2.0, 0.23);
                  w.VB({400, 320}, 0, {240, right}, 180, {2, 2}, 1.2, 0.1, 0.3, 444, 1500, 0.2, 0, 2.0, 0.23);
              });
}

}  // namespace

void window_25_to_66_5(WyxTimeline& t) {
    t.span("25.0 to 66.5 s: sweeps, the ring, platforms, crosses", win("[25.0, 66.5)"));
    sweeps(t);
    ring_start(t);
    ring_steps(t);
    platforms(t);
    crosses(t);
}

}  // namespace qm::game
