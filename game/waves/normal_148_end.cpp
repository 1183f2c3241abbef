// The main timeline above 148.0 s: the chase through the flat box, the
// blackout cuts, the beam-skull spiral, the fake attack turn and the finale.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/toward.h"
#include "engine/core/tween.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/straight_bullet.h"
#include "game/battle/figure.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"
#include "game/waves/hardmode.h"
#include "game/waves/main_wave.h"
#include "game/waves/normal_mode.h"

namespace qm::game {

namespace {
using std::numbers::pi;
void fig_x(figure* f, double x) {
    if (f) f->position.x = x;
}
// The y where hanging bones are placed, 3 px inside the box, as bottom() is for standing ones.
// boxy is the centre and y grows downward: with boxy 75 and boxh 155 the top is 75 - 77.5 + 3 =
// 0.5 and the bottom 149.5.
double top(const GlobalScript& b) { return b.boxy - b.boxh / 2 + 3; }
double bottom(const GlobalScript& b) { return b.boxy + b.boxh / 2 - 3; }

// The chase's start: far to the right of the box.
void figures_to_the_right(main_wave& w) {
    fig_x(w.tolv, 400);
    fig_x(w.kelvo, 510);
    fig_x(w.veyra, 615);
}

// The bone groups from 154.6 s stand at x 330, 350 and 370; most of the hard
// mode's have a fourth at 390.
std::vector<double> group_xs(bool fourth) {
    if (fourth) return {330.0, 350.0, 370.0, 390.0};
    return {330.0, 350.0, 370.0};
}

// 154.6 to 159.4 s: the shifting gaps, pairs hanging and standing.
void gap_pairs(main_wave& w, const char* hanging, const char* standing, bool fourth) {
    const GlobalScript& b = w.G();
    for (double x : group_xs(fourth)) {
        // Both bones of a pair start at size 38, so the opening begins in the middle. The group
        // names are how ease_gap() finds the pairs again 0.1 s later.
        if (auto* h = bone(w, "bone_scaling2", w.AL, {.at = {x, top(b)}, .mode = 0, .siz = 38, .xspeed = -600}))
            h->add_to_group(hanging);
        if (auto* s = bone(w, "bone_scaling2", w.AL, {.at = {x, bottom(b)}, .mode = 2, .siz = 38, .xspeed = -600}))
            s->add_to_group(standing);
    }
}
// 155.2 to 158.8 s: a row of three (four in the hard mode) that blocks the
// bottom (mode 2) or the top (mode 0).
void block_row(main_wave& w, int mode) {
    const GlobalScript& b = w.G();
    for (double x : group_xs(w.normal(false).hard(true)))
        bone(w, "bone_scaling", w.AL, {.at = {x, mode == 2 ? bottom(b) : top(b)}, .mode = mode, .siz = 54, .xspeed = -600});
}
// 154.7 to 160.5 s: a gap's pairs ease their sizes at rate 4 (hard 3).
void ease_gap(main_wave& w, const char* hanging, double to_hanging, const char* standing, double to_standing) {
    const double rate = w.normal(4.0).hard(3.0);
    // The two targets add up to 76, as the starting 38 + 38 do: with 58 and 18 the hanging bones
    // head for 20 more and the standing ones for 20 less. The opening shifts toward the side with
    // the smaller target without closing.
    w.each<BoneScaling>(w.AL, {hanging}, [&](BoneScaling& b) { b.siz = toward(b.siz, to_hanging, w.dt, rate); });
    w.each<BoneScaling>(w.AL, {standing}, [&](BoneScaling& b) { b.siz = toward(b.siz, to_standing, w.dt, rate); });
}

// One gap group: a step that spawns its pairs and a window that eases them. The step fires on
// `state` and leaves state + 1. The window tests the time alone and does nothing while the two
// groups are empty.
struct Gap {
    const char* label;
    const char* easing;
    int state;
    Window fires;
    const char* hanging;
    const char* standing;
    Window eases;
    double to_hanging, to_standing;
    bool four_in_hard;  // the hard mode's group is four pairs wide
};
// The gap groups "b1" .. "b10", each with its easing; the rows of three come between them.
const Gap kGaps[] = {
    {"154.6 s: gap pairs b1 and b2", "154.7 to 155.7 s: the gap b1, b2 shifts", 67, win("from 154.6"), "b1", "b2",
     win("[154.7, 155.7)"), 58, 18, true},
    {"155.8 s: gap pairs b3 and b4", "155.9 to 156.9 s: the gap b3, b4 shifts", 69, win("from 155.8"), "b3", "b4",
     win("[155.9, 156.9)"), 18, 58, false},
    {"157 s: gap pairs b5 and b6", "157.1 to 158.1 s: the gap b5, b6 shifts", 71, win("from 157.0"), "b5", "b6",
     win("[157.1, 158.1)"), 58, 18, true},
    {"158.2 s: gap pairs b7 and b8", "158.3 to 159.3 s: the gap b7, b8 shifts", 73, win("from 158.2"), "b7", "b8",
     win("[158.3, 159.3)"), 18, 58, true},
    {"159.4 s: gap pairs b9 and b10", "159.5 to 160.5 s: the gap b9, b10 shifts", 75, win("from 159.4"), "b9",
     "b10", win("[159.5, 160.5)"), 58, 18, true},
};
// A row that comes between two gap groups. Its state is one above that of the gap before it, 68
// after 67 and so on to 74 after 73; a number changed here without its neighbours would stop the
// sequence at that point.
struct Block {
    const char* label;
    int state;
    Window fires;
    int mode;
};
const Block kBlocks[] = {
    {"155.2 s: a row of three from below", 68, win("from 155.2"), 2},
    {"156.4 s: a row of three from above", 70, win("from 156.4"), 0},
    {"157.6 s: a row of three from below", 72, win("from 157.6"), 2},
    {"158.8 s: a row of three from above", 74, win("from 158.8"), 0},
};

// 166.6 to 173 s, the spiral: a skull that starts 600 px from the box centre
// at angle `from`, stops 150 px out at angle `at` and fires through the centre;
// its beam holds 0.23 s (hard 0.2 s).
void spiral_skull(main_wave& w, bool second, double from, double at) {
    const GlobalScript& b = w.G();
    const Vec2 c{b.boxx, b.boxy};
    const Vec2 target = c + Vec2{std::cos(at), std::sin(at)} * 150.0;
    const Vec2 start = c + Vec2{std::cos(from), std::sin(from)} * 600.0;
    // The direction from the stopping point to the box centre, in degrees. For `at` = -pi/2 the
    // skull stops 150 px above the centre, aim is 90, and it turns from a0 = 180 to a1 = 0. An a1
    // of 0 thus faces down, and one of 90 faces left.
    const double aim = kDeg * std::atan2(b.boxy - target.y, b.boxx - target.x);
    const VBArgs v{.start = start, .target = target, .a0 = aim + 90, .a1 = aim - 90, .scale = {1, 2},
                   .holdfire = w.normal(0.23).hard(0.2), .firespeed = 0.8, .shake = {10, 20}};
    if (second) w.VB2(v);
    else w.VB(v);
}

// 174.4 to 174.5 s, the fake turn's effects: an animated scene at a figure,
// its end calling back. The hard mode's are larger, and each slash draws its
// own angle.
AnimatedSprite2D* effect_at(main_wave& w, const char* scene, figure* f, Vec2 lift, Vec2 scale, const char* group,
                            bool turned_in_hard) {
    auto* e = w.make_into<AnimatedSprite2D>(scene, w.nib, [&](AnimatedSprite2D& s) {
        // Without the figure the effect still spawns and plays, so its end still calls back and
        // the turn goes on.
        if (f) s.position = f->position - lift;
        s.scale = scale;
        if (turned_in_hard && w.hard()) s.rotation_degrees = w.looks.randf_range(0, 360);
        s.add_to_group(group);
    });
    if (e) e->play("default", 1.0);
    return e;
}

void fight_button(main_wave& w, Color tint, int frame) {
    if (!w.UI) return;
    if (auto* fight = w.UI->get<Node2D>("Fight")) {
        fight->modulate = tint;
        if (auto* s = fight->get<AnimatedSprite2D>("AnimatedSprite2D")) s->set_frame(frame);
    }
}

void soul_shapes(main_wave& w, bool on) {
    if (!w.player) return;
    // The soul has two shapes, one under its Hitbox and one of its own, and both are switched
    // together.
    if (auto* s = w.player->get<CollisionShapeNode>("Hitbox/Collision")) s->disabled = !on;
    if (auto* s = w.player->get<CollisionShapeNode>("Collision")) s->disabled = !on;
}

void shake_offsets(main_wave& w, const char* group, double r) {
    w.each<Sprite2D>(w.nib, {group}, [&](Sprite2D& s) {
        // The offset is drawn afresh and the position left alone, so the shaking never adds up to
        // a drift and a tween of the position can run beside it.
        s.offset = {w.looks.randf_range(-r, r), w.looks.randf_range(-r, r)};
    });
}

// The fake turn's target board ("sp1") and aiming cursor ("sp2").
Node2D* in_nib(main_wave& w, const char* group) {
    Node2D* found = nullptr;
    // The last match wins, and null means none. each() skips nodes already queued for deletion, so
    // a board or cursor freed in this frame is not found again.
    w.each<Node2D>(w.nib, {group}, [&](Node2D& n) { found = &n; });
    return found;
}
Node2D* board(main_wave& w) { return in_nib(w, "sp1"); }
Node2D* cursor(main_wave& w) { return in_nib(w, "sp2"); }
}  // namespace

void add_148_to_end(Timeline& t) {
    t.span("above 148", win("above 148.0"));

    // Phase 1: the chase.
    t.step("148.6 s: the figures far to the right", win("from 148.6"), state_is(64), [](main_wave& w) {
        figures_to_the_right(w);
        w.state = 65;
    });
    t.window("148 to 161.5 s: the soul drifts right", win("[148.0, 161.5)"), [](main_wave& w) {
        if (w.player) w.player->position.x += 30 * w.dt;
    });
    t.window("148.7 to 161.5 s: the figures run left", win("[148.7, 161.5)"), [](main_wave& w) {
        for (figure* f : {w.tolv, w.kelvo, w.veyra})
            if (f) f->position.x -= 440 * w.dt;
        // veyra starts last in the row, so when veyra reaches -400 the other two are further left,
        // tolv at -615 and kelvo at -505, and all three can jump back together. A pass covers 1015
        // px at 440 px/s, about 2.3 s.
        if (w.veyra && w.veyra->position.x <= -400) figures_to_the_right(w);
    });
    // Half a second at this speed moves the box about 195 px to the left. The 163 s step puts it
    // back to x 0.
    t.window("161 to 161.5 s: the box slides left", win("[161.0, 161.5)"),
             [](main_wave& w) { w.G().boxx -= 390 * w.dt; });
    t.window("148.8 to 152.4 s: the bone tunnel", win("[148.8, 152.4)"), [](main_wave& w) {
        if (!at_least(w.spawntimer, 0.1)) return;  // at least the period, this one spawner
        const GlobalScript& b = w.G();
        // What one bone gains the other loses: the sizes always add up to 70 and each runs between
        // 10 and 60, so the opening wanders without closing. One swing takes about 1.9 s, in the
        // hard mode about 1.57 s. It follows the wave's timer and not the song.
        const double swing = 25 * std::sin(w.normal(3.3).hard(4.0) * w.timer + 4.4);
        bone(w, "bone_scaling", w.nib, {.at = {330, top(b)}, .mode = 0, .siz = 35 + swing, .xspeed = -600});
        bone(w, "bone_scaling", w.nib, {.at = {330, bottom(b)}, .mode = 2, .siz = 35 - swing, .xspeed = -600});
        // Without this reset a pair would spawn in every frame from here on.
        w.spawntimer = 0;
    });
    t.step("151.6 s: a skull from above", win("above 151.6"), state_is(65), [](main_wave& w) {
        w.VB2({.start = {200, -500}, .target = {250, w.G().boxy}, .a0 = 0, .a1 = 90, .scale = {2, 3}, .lifetime = 6.0,
               .speed = 1.8, .shake = {10, 15}});
        w.state = 66;
    });
    t.step("153.4 s: two big bullets", win("from 153.4"), state_is(66), [](main_wave& w) {
        const GlobalScript& b = w.G();
        // One bullet 15 px inside the top edge and one 15 px inside the bottom edge, the second
        // mirrored by its negative x scale.
        for (bullet1* shot : {bullet(w, {670, b.boxy - b.boxh / 2 + 15}, {-60, 0}, {2, 2}, 90),
                              bullet(w, {670, b.boxy + b.boxh / 2 - 15}, {-60, 0}, {-2, 2}, 90)})
            if (shot && w.normal(false).harder(true)) whole_red(*shot);
        w.state = 67;
    });
    // Five gap groups with a row after each but the last, hence the test for i < 4, which also
    // keeps kBlocks in range. The states run from 67 to 76, where the funnel step takes over. The
    // lambdas keep references into the two static arrays; a reference to a local copy would dangle
    // once this function returns.
    for (int i = 0; i < 5; ++i) {
        const Gap& gap = kGaps[i];
        t.step(gap.label, gap.fires, state_is(gap.state), [&gap](main_wave& w) {
            // In the hard mode the flag decides, and only the second group, b3 and b4, stays at
            // three pairs there.
            gap_pairs(w, gap.hanging, gap.standing, w.normal(false).hard(gap.four_in_hard));
            w.state = gap.state + 1;
        });
        t.window(gap.easing, gap.eases, [&gap](main_wave& w) {
            ease_gap(w, gap.hanging, gap.to_hanging, gap.standing, gap.to_standing);
        });
        if (i < 4) {
            const Block& block = kBlocks[i];
            t.step(block.label, block.fires, state_is(block.state), [&block](main_wave& w) {
                block_row(w, block.mode);
                w.state = block.state + 1;
            });
        }
    }
    t.step("160 s: the bone funnel and a bullet", win("from 160.0"), state_is(76), [](main_wave& w) {
        const GlobalScript& b = w.G();
        // Sixteen pairs 20 px apart, from x 330 to x 630, each larger than the one before it, so
        // the passage narrows as they run left. The bullet starts behind them, at x 810.
        for (int i = 0; i <= 15; ++i) {
            const double x = 330 + 20 * i, siz = 7 + (30 / 13) * i;
            bone(w, "bone_scaling", w.AL, {.at = {x, top(b)}, .mode = 0, .siz = siz, .xspeed = -600});
            bone(w, "bone_scaling", w.AL, {.at = {x, bottom(b)}, .mode = 2, .siz = siz, .xspeed = -600});
        }
        if (bullet1* shot = bullet(w, {810, b.boxy}, {-60, 0}, {2, 2}, 90); shot && w.normal(false).harder(true))
            whole_red(*shot);
        w.state = 77;
    });
    t.step("161.4 s: thrown to the right wall", win("from 161.4"), state_is(77), [](main_wave& w) {
        if (hardmode* h = w.hard()) {
            h->set_rotation(0);  // from the 360 of 146.6 s, no visible turn
            h->camera_zoom({1, 1}, 1);
        }
        // The mode is set before the slam, here and in the cuts below. In these steps mode 1 goes
        // with the floor, 2 with the top wall, 3 with the left wall and 4 with the right one.
        w.soul_mode(4);
        w.slam(300);
        bfloor(w, "bfloor", {170, 75}, 270, 1.0);
        const double y = w.normal(25.0).hard(35.0);
        // Four pieces 202 px apart in one line, the last of them far to the left at x -536.
        for (double x : {70.0, -132.0, -334.0, -536.0}) bfloor(w, "bfloor2", {x, y}, 180, 1.0);
        w.state = 78;
    });

    // Phase 2: the blackout cuts.
    t.chain("162.5 to 167 s: the blackout cuts", {
        step_link("162.5 s: blackout", win("from 162.5"), state_is(78), [](main_wave& w) {
            // The chain alternates between dark and lit. Each blackout empties the attack layer
            // AL, and the step after it arranges figures, box, soul and attacks unseen and then
            // clears the screen. Every link moves the state up by one, from 78 to 87 over the
            // chain, so a link that did not fire would hold back all those after it.
            w.state = 79;
            w.black_screen();
            w.free_children(w.AL);
            w.soul_mode(0);
            // Drops the speed left from the throw at 161.4 s, which would otherwise carry on in
            // the free mode.
            if (w.player) w.player->velocity = {};
        }),
        step_link("163 s: blue soul, knives from above", win("from 163.0"), state_is(79), [](main_wave& w) -> Pause {
            // The state moves on before the pauses. With 79 still set, the next update would start
            // this step again while its rest is waiting.
            w.state = 80;
            fig_x(w.tolv, -400);
            fig_x(w.kelvo, -90);
            fig_x(w.veyra, 90);
            w.frame_of(w.kelvo, "head", 0);
            w.frame_of(w.kelvo, "head/sweat", 1);
            if (Node2D* s = w.part(w.kelvo, "head/sweat")) s->show();
            w.frame_of(w.veyra, "head", 0);
            GlobalScript& b = w.G();
            // Written at once and not eased, since the screen is dark. The box now spans x -77.5
            // to 77.5 and y -2.5 to 152.5; the soul's places and the floors in the next cuts are
            // fixed numbers that fit these edges.
            b.boxx = 0;
            b.boxy = 75;
            b.boxw = b.boxh = 155;
            const bool red = w.normal(false).harder(true);
            const bool warn = w.normal(warning_shown).extreme(warning_hidden);
            // This knife and its mirror image below stand 12 px either side of the middle and 27.5
            // px above the box's top edge. Their start and target are the same point, so they have
            // no way to travel in.
            w.knifeAL({.start = {12, -30}, .target = {12, -30}, .a0 = 0, .a1 = 0, .scale = {2, 2}, .lifetime = 3.0,
                       .boost = 300, .tboost = 4, .red = red, .warn = warn});
            w.knifeAL({.start = {-12, -30}, .target = {-12, -30}, .a0 = 0, .a1 = 0, .scale = {-2, 2}, .lifetime = 3.0,
                       .boost = 300, .tboost = 4, .red = red, .warn = warn});
            // The callbacks run after this step has returned, so they carry a pointer to the wave
            // by value.
            main_wave* p = &w;
            return pause_then(0.02, [p] {
                // The soul is placed and thrown 0.02 s after the box has moved, and the floors
                // follow another 0.02 s later. The screen clears last, so the change of place is
                // not seen.
                p->soul_to({0, 135});
                p->soul_mode(1);
                p->slam(350);
                return pause_then(0.02, [p] {
                    bfloor(*p, "bfloor", {0, 150}, 0, 0.65);
                    bfloor(*p, "bfloor", {0, 0}, 180, 0.65);
                    bfloor(*p, "bfloor", {95, 75}, 270, 0.65);
                    bfloor(*p, "bfloor", {-95, 75}, 90, 0.65);
                    p->screen_clear();
                });
            });
        }),
        step_link("163.6 s: blackout", win("from 163.6"), state_is(80), [](main_wave& w) {
            w.black_screen();
            w.free_children(w.AL);
            w.state = 81;
        }),
        step_link("164.2 s: the soul to the left wall", win("from 164.2"), state_is(81), [](main_wave& w) -> Pause {
            w.state = 82;
            fig_x(w.kelvo, 90);
            fig_x(w.veyra, -90);
            // 11.3 px inside the left edge at -77.5, already beside the wall that mode 3 goes
            // with. The 165.4 s step mirrors this at x 66.2.
            w.soul_to({-66.2, 35});
            if (hardmode* h = w.hard()) h->set_rotation(90);  // the view turns with the soul's new wall
            w.soul_mode(3);
            bfloor(w, "bfloor", {0, 0}, 180, 0.65);
            bfloor(w, "bfloor", {-95, 75}, 90, 0.65);
            const GlobalScript& b = w.G();
            // 10 px in from the bottom right corner on both axes: (67.5, 142.5) for the box set at
            // 163 s.
            const Vec2 corner{b.boxx + b.boxw / 2 - 10, b.boxy + b.boxh / 2 - 10};
            w.knife({.start = corner, .target = corner, .a0 = 135, .a1 = 135, .scale = {2, 2}, .lifetime = 3.0,
                     .boost = 300, .tboost = 4, .red = w.normal(false).harder(true),
                     .warn = w.normal(warning_shown).extreme(warning_hidden)});
            w.screen_clear();
            return pause_then(0.02, [p = &w] { p->slam(300); });
        }),
        step_link("164.8 s: blackout", win("from 164.8"), state_is(82), [](main_wave& w) {
            w.black_screen();
            w.free_children(w.AL);
            // The figures change places while the screen is dark, so no jump shows.
            fig_x(w.tolv, 90);
            fig_x(w.kelvo, 400);
            w.frame_of(w.tolv, "head", 1);
            if (Node2D* s = w.part(w.tolv, "head/sweat")) s->show();
            w.state = 83;
        }),
        step_link("165.4 s: the soul to the right wall", win("from 165.4"), state_is(83), [](main_wave& w) -> Pause {
            w.state = 84;
            w.soul_to({66.2, 115});
            if (hardmode* h = w.hard()) h->set_rotation(270);
            w.soul_mode(4);
            bfloor(w, "bfloor2", {0, 150}, 0, 0.6);
            bfloor(w, "bfloor2", {95, 75}, 270, 0.6);
            const GlobalScript& b = w.G();
            // The opposite corner, top left, at (-67.5, 7.5), with the knife turned half round:
            // 135 - 180 = -45.
            const Vec2 corner{b.boxx - b.boxw / 2 + 10, b.boxy - b.boxh / 2 + 10};
            w.knife({.start = corner, .target = corner, .a0 = -45, .a1 = -45, .scale = {2, 2}, .lifetime = 3.0,
                     .boost = 300, .tboost = 4, .red = w.normal(false).harder(true),
                     .warn = w.normal(warning_shown).extreme(warning_hidden)});
            w.screen_clear();
            return pause_then(0.02, [p = &w] { p->slam(300); });
        }),
        step_link("166 s: blackout", win("from 166.0"), state_is(84), [](main_wave& w) {
            w.black_screen();
            fig_x(w.kelvo, -90);
            fig_x(w.veyra, -400);
            w.free_children(w.AL);
            w.state = 85;
        }),
        step_link("166.6 s: the soul to the top, then free", win("from 166.6"), state_is(85),
                  [](main_wave& w) -> Pause {
            w.state = 86;
            hardmode* h = w.hard();
            // The half turn is written first, as the tween below starts from the angle it finds
            // and brings the view upright over 1 s.
            if (h) h->set_rotation(180);
            w.soul_to({0, 25});
            w.soul_mode(2);
            // Practice and extreme throw the soul against the top wall at once.
            if (w.normal(false).practice(true).extreme(true)) w.slam(300);
            bfloor(w, "bfloor2", {0, 100}, 0, 0.75);
            bfloor(w, "bfloor", {0, -30}, 180, 0.75);
            w.screen_clear();
            if (h) {
                h->camera_rotation(0, 1.0);
                // The closer view lasts through the spiral, until the 173.9 s step eases it back
                // to 1.
                h->camera_zoom({1.3, 1.3}, 1.0);
            }
            // The soul is held to the top wall for 0.3 s and then set free, with the ding and glow
            // as a signal. The state is already 86, so the following step does not depend on this
            // pause.
            return pause_then(0.3, [p = &w] { p->soul_mode(0, true); });
        }),
        step_link("167 s: veyra's grin", win("from 167.0"), state_is(86), [](main_wave& w) {
            w.frame_of(w.veyra, "head", 4);
            w.state = 87;
        }),
    });
    t.window("167 to 168 s: the figures return", win("[167.0, 168.0)"), [](main_wave& w) {
        if (w.kelvo) w.kelvo->position.x = toward(w.kelvo->position.x, 0.0, w.dt, 6);
        if (w.tolv) w.tolv->position.x = toward(w.tolv->position.x, 115.0, w.dt, 6);
        if (w.veyra) w.veyra->position.x = toward(w.veyra->position.x, -110.0, w.dt, 6);
    });

    // Phase 3: the beam-skull spiral.
    t.chain("166.6 to 173 s: the beam-skull spiral", {
        spawner_link("166.6 to 170 s: one arm", win("[166.6, 170.0)"), Clock::spawntimer, 0.04, [](main_wave& w) {
            // The angle comes from the song position and not from a count, so a late frame does
            // not put the arm out of time. At a skull every 0.04 s neighbours are 0.12 rad apart,
            // about 7 degrees, and in the hard mode 0.16 rad. Each skull starts one radian further
            // along the turn and swings back to its stopping angle.
            const double a = w.normal(-3.0).hard(-4.0) * w.mus - pi / 2;
            spiral_skull(w, false, a - 1, a);
        }),
        spawner_link("170 to 173 s: two arms", win("[170.0, 173.0)"), Clock::spawntimer, 0.04, [](main_wave& w) {
            // The hard arms turn faster, their firing points a further eighth turn along.
            const double a = w.normal(2.0).hard(4 / 1.5) * w.mus - pi / 2;
            // Added to the stopping angle alone. A hard skull still starts at a + 1 but stops at a
            // + 0.785, so it swings through about 0.21 rad where the others swing through 1.
            const double twist = w.normal(0.0).hard(pi / 4);
            spiral_skull(w, false, a + 1, a + twist);
            // A quarter turn from the first arm, so the two beams cross at right angles in the box
            // centre.
            spiral_skull(w, true, a + 1 + pi / 2, a + pi / 2 + twist);
        }),
    });

    // Phase 4: the fake attack turn.
    t.chain("173.6 and 173.9 s: the fake attack turn begins", {
        step_link("173.6 s: the soul held, the fight button lit", win("from 173.6"), state_is(87), [](main_wave& w) {
            // The shapes go off before the soul leaves the box for the fight button. They and
            // canMove stay off until the step that waits for state 93 restores them.
            soul_shapes(w, false);
            w.G().canMove = false;
            w.soul_to({-268, 213});
            fight_button(w, Color::rgb8(255, 255, 0), 1);
            w.state = 88;
        }),
        step_link("173.9 s: the target board and cursor", win("from 173.9"), state_is(88), [](main_wave& w) {
            if (hardmode* h = w.hard()) h->camera_zoom({1, 1}, 1);
            if (w.player) w.player->hide();
            w.frame_of(w.kelvo, "head", 2);
            w.frame_of(w.tolv, "head", 6);
            if (Node2D* b = plain_sprite(w, "spr_target_0", w.nib, {0, 80})) {
                // Invisible and with no width to begin with; the window from 173.99 s eases both
                // up.
                b->modulate.a = 0;
                b->scale.x = 0;
                b->add_to_group("sp1");
            }
            w.make_into<Node2D>("fake_target", w.nib, [](Node2D& c) {
                c.position = {-280, 80};
                c.add_to_group("sp2");
            });
            w.state = 89;
        }),
    });
    t.window("173.99 to 174.4 s: the board opens, the cursor runs", win("[173.99, 174.4)"), [](main_wave& w) {
        if (Node2D* b = board(w)) {
            b->scale.x = toward(b->scale.x, 1.0, w.dt, 10);
            // The alpha is eased on a scale of 0 to 255 and rounded down to a whole step: 102.7
            // becomes 102, which is 0.4.
            b->modulate.a = std::floor(toward(b->modulate.a * 255, 255.0, w.dt, 10)) / 255;
        }
        if (Node2D* c = cursor(w)) c->position.x = toward(c->position.x, 0.0, w.dt, 10);
    });
    t.window("173.8 to 174.8 s: the box widens", win("[173.8, 174.8)"), [](main_wave& w) {
        GlobalScript& b = w.G();
        b.boxw = toward(b.boxw, 565.0, w.dt, 8);
        b.boxh = toward(b.boxh, 140.0, w.dt, 8);
        b.boxy = toward(b.boxy, 80.0, w.dt, 8);
    });
    // The steps come 0.05 s apart and take the state from 89 to 92. The move to 93 is made by
    // a3_finished(), after the chainsaw's animation and veyra's last jerk, so the cut back to the
    // box waits for those and not for the song alone.
    t.chain("174.4 to 174.5 s: the three slashes", {
        step_link("174.4 s: the slash at kelvo", win("from 174.4"), state_is(89), [](main_wave& w) {
            if (auto* c = dynamic_cast<AnimatedSprite2D*>(cursor(w))) {
                // Put exactly in the middle, as the easing before may have stopped short of it,
                // and the animation starts over from frame 0.
                c->position.x = 0;
                c->stop();
                c->set_frame(0);
                c->play("default", 1.0);
            }
            const Vec2 scale = w.normal(Vec2{0.75, 0.75}).hard(Vec2{2, 2});
            if (AnimatedSprite2D* s = effect_at(w, "slash", w.kelvo, {0, 60}, scale, "sl1", true))
                s->animation_finished().connect(w.life(), [p = &w] { p->a1_finished(); }, true);
            if (Node2D* s = w.part(w.kelvo, "head/sweat")) s->hide();
            w.frame_of(w.kelvo, "head", 1);
            // The value stays -2 while a1_finished() places legs, torso and head by hand, and the
            // step after the dodges sets it to 1. tolv and veyra get -1 for the same stretch.
            if (w.kelvo) w.kelvo->anim = -2;
            w.state = 90;
        }),
        step_link("174.45 s: the slash at tolv", win("from 174.45"), state_is(90), [](main_wave& w) {
            const Vec2 scale = w.normal(Vec2{-0.75, 0.75}).hard(Vec2{2, 2});  // not mirrored in the hard mode
            if (AnimatedSprite2D* s = effect_at(w, "slash", w.tolv, {0, 80}, scale, "sl2", true))
                s->animation_finished().connect(w.life(), [p = &w] { p->a2_finished(); }, true);
            if (Node2D* s = w.part(w.tolv, "head/sweat")) s->hide();
            w.frame_of(w.tolv, "head", 5);
            if (w.tolv) w.tolv->anim = -1;
            w.state = 91;
        }),
        step_link("174.5 s: the chainsaw at veyra", win("from 174.5"), state_is(91), [](main_wave& w) {
            const Vec2 scale = w.normal(Vec2{1, 1}).hard(Vec2{1.5, 1.5});
            if (AnimatedSprite2D* s = effect_at(w, "chainsaw", w.veyra, {0, 85}, scale, "sl3", false))
                s->animation_finished().connect(w.life(), [p = &w] { p->a3_finished(); }, true);
            w.frame_of(w.veyra, "head", 5);
            if (w.veyra) w.veyra->anim = -1;
            w.state = 92;
        }),
    });
    // Undoes the fake turn behind a black screen that nothing here clears; the window from 177.2 s
    // fades it out. The time is only a lower limit, since the step also waits for state 93 from
    // a3_finished().
    t.step("174.5 s: after the dodges, the soul back in the box", win("above 174.5"), state_is(93), [](main_wave& w) {
        w.black_screen();
        GlobalScript& b = w.G();
        b.boxw = b.boxh = 100;
        b.boxy = 100;
        w.soul_to({0, 100});
        // The shapes come back only after the soul stands in the middle of the new box; before
        // that move they would be active out by the fight button.
        soul_shapes(w, true);
        if (w.player) w.player->show();
        b.canMove = true;
        w.free_in_group(w.nib, "sp1");
        w.free_in_group(w.nib, "sp2");
        if (Node2D* c = w.part(w.tolv, "head/ciga")) c->hide();
        if (w.kelvo) {
            w.kelvo->anim = 1;
            w.frame_of(w.kelvo, "legs", 0);
            w.frame_of(w.kelvo, "torso", 3);
            w.frame_of(w.kelvo, "head", 5);
            w.kelvo->speed = 0.4;
        }
        w.frame_of(w.tolv, "head", 6);
        if (w.veyra) {
            w.veyra->anim = 3;
            w.veyra->speed = 0.5;
            w.frame_of(w.veyra, "legs", 0);
            w.frame_of(w.veyra, "torso", 3);
            w.frame_of(w.veyra, "head", 7);
        }
        if (w.tolv) w.tolv->anim = 1;
        if (w.veyra) w.veyra->position.y = 7;
        if (w.tolv) w.tolv->position.y = 5;
        fight_button(w, Color::rgb8(255, 127, 0), 0);
        w.state = 94;
    });

    // Phase 5: the finale.
    t.window("177.2 to 190 s: the darkness fades", win("[177.2, 190.0)"), [](main_wave& w) {
        // From full black this takes 5 s, until about 182.2 s. The test stops it at zero, so the
        // rest of the window does nothing, and the node stays shown with no alpha left.
        if (w.darkness && w.darkness->modulate.a > 0) w.darkness->modulate.a -= w.dt / 5;
    });
    t.chain("183.7 and 187.7 s: the orange skull and the fake skull", {
        step_link("183.7 s: the orange soul and a skull", win("from 183.7"), state_is(94), [](main_wave& w) {
            w.frame_of(w.tolv, "head", 0);
            w.soul_mode(5);
            // The target takes the soul's height at this moment and does not follow it afterwards.
            // The skull ends to the right of the box with a1 = 90, facing left across it.
            w.VB2({.start = {400, -300}, .target = {125, w.player ? w.player->position.y : 0}, .a0 = 0, .a1 = 90,
                   .scale = {1.6, 2}, .lifetime = 6.0, .speed = 2.0, .holdfire = w.normal(1.0).hard(2.0),
                   .shake = {10, 20}});
            w.state = 95;
        }),
        step_link("187.7 s: the fake skull", win("from 187.7"), state_is(95), [](main_wave& w) {
            if (Node2D* f = plain_sprite(w, "spr_vuldblaster_0", w.nib, {-100, 340})) {
                f->scale = {4, 4};
                f->add_to_group("fake_vb");
            }
            w.state = 96;
        }),
    });
    t.window("187.8 to 190.2 s: the fake skull drifts", win("[187.8, 190.2)"), [](main_wave& w) {
        w.each<Sprite2D>(w.nib, {"fake_vb"}, [&](Sprite2D& f) {
            // Position and turn are eased here until 190.2 s, when end1() starts its own tween of
            // both. The window excludes that moment, so the two do not write the same fields in
            // one frame.
            f.position = toward(f.position, Vec2{-170, 100}, w.dt, 5);
            f.offset = {w.looks.randf_range(-0.5, 0.5), w.looks.randf_range(-0.5, 0.5)};
            f.rotation_degrees = toward(f.rotation_degrees, -90.0, w.dt, 5);
        });
    });
    t.step("190.2 s: tolv falls, the soul turns blue", win("from 190.2"), state_is(96), [](main_wave& w) {
        // end1() runs on as a task past its first wait, so the state changes in this same frame
        // and not after the skull has fallen.
        w.end1();
        w.state = 97;
    });
    t.chain("191.7 to 197.2 s: the last bones and kelvo's fall", {
        step_link("191.7 s: a last bone", win("from 191.7"), state_is(97), [](main_wave& w) {
            // The box is 100 px wide round x 0 by now, so the bone starts 6 px outside its right
            // edge and moves in to the left. It stands at y 147, 3 px above the floor edge, while
            // end1() has left the soul in mode 1.
            bone(w, "bone_scaling", w.AL, {.at = {56, bottom(w.G())}, .mode = 2, .siz = 48, .xspeed = -56});
            w.state = 98;
        }),
        step_link("195 s: a short bone", win("from 195.0"), state_is(98), [](main_wave& w) {
            bone(w, "bone_scaling", w.AL, {.at = {56, bottom(w.G())}, .mode = 2, .siz = 20, .xspeed = -56});
            w.state = 99;
        }),
        step_link("197.2 s: kelvo falls, the soul turns red", win("from 197.2"), state_is(99), [](main_wave& w) {
            w.end2();
            w.state = 100;
        }),
    });
    t.window("197.3 to 199.6 s: the heart trembles", win("[197.3, 199.6)"),
             [](main_wave& w) { shake_offsets(w, "ht", 1); });
    t.step("199.6 s: the heart breaks", win("from 199.6"), state_is(100), [](main_wave& w) {
        if (w.veyra) {
            const Vec2 v = w.veyra->position;
            // The halves stand 1 px either side of the whole heart's place at x + 3, so the break
            // opens where the heart was. The flash below is centred on that same point.
            if (Node2D* h = plain_sprite(w, "h_1", w.nib, v + Vec2{2, -75})) h->add_to_group("h_1");
            if (Node2D* h = plain_sprite(w, "h_2", w.nib, v + Vec2{4, -75})) h->add_to_group("h_2");
            if (Node2D* flash = glow_sprite(w, "pixel_sprite", w.nib, v + Vec2{3, -75})) {
                flash->scale = {8, 960};
                flash->modulate = Color(1, 0, 0);
            }
        }
        w.free_in_group(w.nib, "ht");
        w.state = 101;
    });
    t.window("200.3 to 202 s: the halves tremble", win("[200.3, 202.0)"), [](main_wave& w) {
        shake_offsets(w, "h_1", 1);
        shake_offsets(w, "h_2", 1);
    });
    t.step("202 s: the heart whole again", win("from 202.0"), state_is(101), [](main_wave& w) {
        // The new heart joins the group "ht", by which the 203 s step finds it. It is placed
        // before the halves are freed, so the spot is not left empty in between. Without veyra
        // there is none, hence the test before the glow.
        Node2D* h = w.heart_over_veyra();
        w.free_in_group(w.nib, "h_1");
        w.free_in_group(w.nib, "h_2");
        if (h)
            if (Node2D* glow = glow_sprite(w, "heart", w.nib, h->position, 0.25, 1)) glow->modulate = h->modulate;
        w.state = 102;
    });
    t.step("203 s: the heart rises", win("from 203.0"), state_is(102), [](main_wave& w) {
        if (w.veyra) {
            const Vec2 v = w.veyra->position;
            w.each<Node2D>(w.nib, {"ht"}, [&](Node2D& h) {
                // The tween outlasts this call by a second, so its callbacks hold a handle and
                // check it; a heart freed meanwhile is left alone.
                Handle<Node2D> handle;
                handle.set(&h);
                auto tw = w.create_tween();
                auto get = [handle] { return handle ? handle->position : Vec2{}; };
                auto set = [handle](const Vec2& p) { if (handle) handle->position = p; };
                // The two moves run one after the other. The heart first sinks 25 px, from 75 to
                // 50 px above veyra's position, and then shoots up to y -300, 1 s in all.
                tw->tween_property<Vec2>(get, set, Vec2{v.x + 3, v.y - 50}, 0.5)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
                tw->tween_property<Vec2>(get, set, Vec2{v.x + 3, -300}, 0.5)->set_trans(Trans::Quart)->set_ease(Ease::InOut);
            });
        }
        w.state = 103;
    });
}

}  // namespace qm::game
