// The WYX timeline's last steps, 123.8 s to the win: the red soul; a slam
// to the left wall; the long flat box that the soul crosses while the
// figures run past, with the corridor, the knife zigzag and rows of beam
// skulls from the right; the slam to the right wall; a blackout into the
// square box with the turning knife circle; food stopped at 163.4 s, and
// the winning slam at 167.0 s.
#include <optional>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/wyx_atk_pack_3.h"
#include "game/battle/box.h"
#include "game/variants/wyx_hardmode/battle_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "game/variants/wyx_hardmode/player_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/wyx_pieces.h"
#include "game/variants/wyx_hardmode/wyx_sequences.h"
#include "game/variants/wyx_hardmode/wyx_windows.h"

namespace qm::game {

namespace {

// Beam skulls that come in from the right and fire left along the box.
void skull_from_right(wyx_normal& w, double dy, Vec2 scale, double diff, double gw, int mode, double wait) {
    // The skull starts 400 right of the box centre and settles at 300, both at the same offset dy,
    // so it slides in level. It turns from 0 to 180 degrees, and 180 points left along the box.
    const Vec2 c = w.C();
    w.VB(c + Vec2{400, dy}, 0, c + Vec2{300, dy}, 180, scale, diff, 0.04, 0.4, 444, 1500, gw, mode, 1.0, wait);
}
void B1(wyx_normal& w) { skull_from_right(w, 0, {1.5, 1.5}, 1.0, 0.22, 0, 0); }
void B2(wyx_normal& w) {
    for (double dy : {-35.0, 35.0}) skull_from_right(w, dy, {1.5, 0.75}, 1.2, 0.22, 0, 0.05);
}
void B3(wyx_normal& w) { skull_from_right(w, 0, {3.5, 3.5}, 1.25, 0.33, 2, 0.05); }

// With a tween, the figures glide to y in the given seconds; with a null tween they jump there at
// once and seconds is ignored, which is how square_box calls it. A figure that is absent is
// skipped.
void figures_y(wyx_normal& w, Tween* t, double y, double seconds) {
    for (Figure f : {kelvo_fig, tolv_fig, veyra_fig})
        if (wyx_figure* fig = figure_of(w, f)) {
            if (t) t->tween_ref(fig->position.y, y, seconds);
            else fig->position.y = y;
        }
}

void long_box(wyx_normal& w) {
    soul_mode(w, 6);
    if (w.kelvo) w.kelvo->i_right(0.066, 0.44);
    soul_speed(w, 160);
    w.sp1 = 0;
    auto t = w.restart(w.e_tw1);
    // Parallel makes the box and the figures start together. The slide right ends after 0.22 s, at
    // 130.42 s, just before step 66 at 130.44 s pulls the box back; the size runs on to 130.53 s.
    t->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    figures_y(w, t.get(), 15.0, 0.33);
    if (w.box) {
        t->tween_ref(w.box->size, Vec2{700, 108}, 0.33);
        t->tween_ref(w.box->position.x, 240.0, 0.22);
    }
}

void square_box(wyx_normal& w) {
    // The blackout call comes first because C and WH are read below to place the soul, and they
    // have to describe the square box.
    blackout_to(w, {.centre = Vec2{0, 78}, .size = Vec2{155, 155}, .heads = {4, 4, 6}});
    if (w.enemies) w.enemies->position.x = 0;
    figures_y(w, nullptr, -9.0, 0);
    soul_mode(w, 1);
    // For a box 155 high with its centre at y 78, this is 78 + 77.5 - 3 = 152.5, 3 above the
    // bottom edge.
    put_soul(w, w.C() + Vec2{-10, w.WH().y / 2 - 3});
    soul_fall(w, 1.0, 1.6);
}

// Tweens of every knife circle's radii and bone lengths, side by side.
void circles(wyx_normal& w, double seconds, std::optional<double> special, std::optional<double> radius,
             std::optional<double> bones) {
    // An empty optional leaves that value as it stands, so one helper serves the steps that move
    // only some of the values. All tracks share one parallel tween and the same duration.
    auto t = together(w);
    t->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    // The circles are found through their group, not through a stored pointer, so the group name
    // given in step 80 has to match this one and the one in step 85.
    for (auto* p : all_in<wyx_atk_pack_3>(w, w.AL, "atk_pack_3")) {
        if (special) w.to(*t, *p, p->k_special, *special, seconds);
        if (radius) w.to(*t, *p, p->k_radius, *radius, seconds);
        if (bones)
            for (bone_scaling_wyx* b : {p->bone_1, p->bone_2})
                if (b) w.to(*t, *p, b->siz, *bones, seconds);
    }
}

}  // namespace

// Only registers the steps: the lambdas run later, when the timeline hands them w, so positions
// and box sizes are read at that moment and not here.
void window_after_120_steps(WyxTimeline& t) {
    t.span("after 120.0 s: steps", win("above 120.0"));
    t.chain("123.8 s to the win: the last steps",
            {
                step(63, "123.8 s: the red soul", win("from 123.8"), [](wyx_normal& w) { soul_mode(w, 0); }),
                step(64, "129.7 s: a slam to the left wall", win("from 129.7"),
                     [](wyx_normal& w) {
                         delayed_slam(w, 0.01, 3);
                         if (w.kelvo) w.kelvo->i_left(0.066);
                         soul_fall(w, 1.4, 1.2);
                     }),
                step(65, "130.2 s: the soul flies free in the long flat box", win("from 130.2"), long_box),
                step(66, "130.44 s: the box slides back; the soul to the left end", win("above 130.44"),
                     [](wyx_normal& w) {
                         // A tween slot of its own, since the size track that long_box started in
                         // e_tw1 is still running at 130.44 s and must reach 700 by 108.
                         auto t = w.restart(w.e_tw3);
                         t->set_parallel(true);
                         if (w.box) t->tween_ref(w.box->position.x, 0.0, 0.33);
                         // With the 700 wide box centred on x 0 the left end is at -350, so the
                         // soul lands 110 inside it.
                         if (w.player) w.to(*t, *w.player, w.player->position.x, -240.0, 0.33);
                     }),
                step(67, "130.9 s: the corridor", win("above 130.9"), [](wyx_normal& w) { atk_thing_5(w); }),
                step(68, "133.9 s: a beam skull from the right", win("above 133.9"), B1),
                step(69, "134.25 s: the knife zigzag", win("above 134.25"), [](wyx_normal& w) { atk_thing_6(w); }),
                step(70, "134.4 s: two half-height beam skulls", win("above 134.4"), B2),
                step(71, "134.8 s: a large orange beam skull", win("above 134.8"), B3),
                step(72, "135.2 s: a beam skull from the right", win("above 135.2"), B1),
                step(73, "135.7 s: two half-height beam skulls", win("above 135.7"), B2),
                step(74, "136.1 s: a large orange beam skull", win("above 136.1"), B3),
                step(75, "136.5 s: a beam skull from the right", win("above 136.5"), B1),
                step(76, "137.0 s: two half-height beam skulls", win("above 137.0"), B2),
                step(77, "138.1 s: the box slides left", win("above 138.1"),
                     [](wyx_normal& w) {
                         auto t = w.restart(w.e_tw1);
                         if (w.box) t->tween_ref(w.box->position.x, -100.0, 0.22)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
                     }),
                step(78, "138.12 s: a slam to the right wall and the knife snap", win("above 138.12"),
                     [](wyx_normal& w) { atk_thing_7(w); }),
                step(79, "138.92 s: blackout into the square box; the blue soul on its floor", win("above 138.92"), square_box),
                step(80, "139.1 s: the knife circle", win("above 139.1"),
                     [](wyx_normal& w) {
                         const Vec2 c = w.C();
                         // The blue soul has had 0.18 s to move since square_box placed it, so it
                         // goes back to the same spot before the picture returns.
                         put_soul(w, c + Vec2{-10, w.WH().y / 2 - 3});
                         w.spawn<wyx_atk_pack_3>("wyx_atk_pack_3", w.AL, [&](wyx_atk_pack_3& p) {
                             p.position = c;
                             p.add_to_group("atk_pack_3");
                         });
                         w.lift_blackout();
                     }),
                step(81, "139.7 s: the red soul", win("above 139.7"), [](wyx_normal& w) { soul_mode(w, 0); }),
                step(82, "140.6 s: the circle's special knives close in; its bones grow", win("above 140.6"),
                     [](wyx_normal& w) {
                         w.sp1 = 0;
                         // Only the special knives' radius and the bones change here; the general
                         // radius keeps its value until step 83 brings it to the same 65.
                         circles(w, 1.0, 65.0, std::nullopt, 256.0);
                     }),
                step(83, "151.4 s: the whole circle closes in", win("above 151.4"),
                     [](wyx_normal& w) { circles(w, 1.0, std::nullopt, 65.0, std::nullopt); }),
                step(84, "162.8 s: the circle opens; its bones shrink away", win("from 162.8"),
                     [](wyx_normal& w) { circles(w, 0.33, 140.0, 140.0, 0.0); }),
                step(85, "163.13 s: the circle goes; the slam chain opens", win("above 163.13"),
                     [](wyx_normal& w) {
                         // The closing tweens of step 84 last 0.33 s, from 162.8 to 163.13 s, so
                         // they have run their course when the circle is removed here.
                         for (Node* p : w.in_group(w.AL, "atk_pack_3")) p->queue_free();
                         w.sp2 = 1;
                     }),
                step(86, "163.4 s: kelvo powers up; no more food", win("above 163.4"),
                     [](wyx_normal& w) {
                         if (w.kelvo)
                             if (AnimatedSprite2D* h = w.kelvo->head()) h->play("power");
                         if (w.battle) w.battle->food = 0;
                     }),
                step(87, "167.0 s: the winning slam", win("from 167.0"),
                     [](wyx_normal& w) {
                         if (w.kelvo)
                             if (AnimatedSprite2D* h = w.kelvo->head()) {
                                 // The power animation from step 86 is stopped first, so that it
                                 // can't move the head off the frame chosen here; the frame is set
                                 // after the animation because it counts within it.
                                 h->stop();
                                 h->set_animation("default");
                                 h->set_frame(4);
                             }
                         last_slam(w);
                     }),
            });
}

}  // namespace qm::game
