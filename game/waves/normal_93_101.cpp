// The main timeline in (79.0, 101.0), from 93.0 s to 100.0 s: the
// spray turned back, the box shrinking under volleys of straight knives, the
// grin, and the knife ring closing in.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/toward.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/knife2.h"
#include "game/battle/figure.h"
#include "game/shell/global_script.h"
#include "game/waves/hardmode.h"
#include "game/waves/main_wave.h"
#include "game/waves/normal_mode.h"

namespace qm::game {

namespace {
// A volley knife: rotation r at a position; the step gives its speed S. `red`
// tints its picture, `all_red` the whole knife.
struct VolleyKnife {
    // Degrees. The knife flies along r + 90, so 0 goes down, 90 left, 180 up, and both -90 and 270
    // go right.
    double r;
    Vec2 at;
};

void volley(main_wave& w, double S, const std::vector<VolleyKnife>& knives, bool red, bool all_red) {
    for (const VolleyKnife& k : knives) {
        // A unit vector, so S is the length of the speed in any direction. With r = 45 and S =
        // 150, d is about (-0.71, 0.71) and the speed about (-106, 106), down and to the left.
        const Vec2 d{std::cos(deg_to_rad(k.r + 90)), std::sin(deg_to_rad(k.r + 90))};
        straight_knife(w, w.nib, {.at = k.at, .scale = {-2, 2}, .rotation = k.r, .speed = d * S,
                                  .warn = w.normal(warning_shown).extreme(warning_hidden), .lifetime = 3.0, .red = red,
                                  .all_red = all_red});
    }
}
// 93.4 to 95.7 s: the volleys at the shrinking box, red as a whole in the hard and extreme modes.
void volley(main_wave& w, double S, const std::vector<VolleyKnife>& knives) {
    volley(w, S, knives, false, w.normal(false).harder(true));
}
// 96.1 to 96.3 s: one red knife.
void red_knife(main_wave& w, const VolleyKnife& k) { volley(w, 150, {k}, w.normal(true).practice(false), false); }

// The volley tables, positions from the box fields at the moment of the step.
// 93.4 s: eight knives at the box.
std::vector<VolleyKnife> volley_of_eight(const GlobalScript& b) {
    // The pair from above is turned a quarter at a time about the box centre: -55 and 35 across
    // the top become -55 and 35 down the right side, then 55 and -35 below. Knives from above and
    // below take x from 0, not from boxx, so the pattern is whole only while boxx is 0.
    return {{0, {-55, b.boxy - 335}},           {0, {35, b.boxy - 335}},
            {180, {55, b.boxy + 335}},          {180, {-35, b.boxy + 335}},
            {-90, {b.boxx - 335, b.boxy - 35}}, {-90, {b.boxx - 335, b.boxy + 55}},
            {90, {b.boxx + 335, b.boxy - 55}},  {90, {b.boxx + 335, b.boxy + 35}}};
}
// 94 s: one from each side.
std::vector<VolleyKnife> volley_of_four(const GlobalScript& b) {
    return {{0, {0, b.boxy - 335}}, {180, {0, b.boxy + 335}}, {-90, {b.boxx - 335, b.boxy}}, {90, {b.boxx + 335, b.boxy}}};
}
// 94.6 s: two pairs from above and below.
std::vector<VolleyKnife> volley_above_below(const GlobalScript& b) {
    return {{0, {-25, b.boxy - 335}}, {0, {25, b.boxy - 335}}, {180, {-25, b.boxy + 335}}, {180, {25, b.boxy + 335}}};
}
// 95 s: two pairs from the sides.
std::vector<VolleyKnife> volley_sides(const GlobalScript& b) {
    return {{90, {b.boxx + 335, b.boxy - 25}}, {90, {b.boxx + 335, b.boxy + 25}},
            {270, {b.boxx - 335, b.boxy - 25}}, {270, {b.boxx - 335, b.boxy + 25}}};
}
// 95.25 s: a diagonal pair.
std::vector<VolleyKnife> volley_diagonal(const GlobalScript& b) {
    // Both knives run on one line towards each other. As offsets from the box centre, (340, -320)
    // and (-340, 360) each add up to 20, and flight on this slant keeps that sum, so they cross
    // the middle 20 units below the centre.
    return {{45, {b.boxx + 340, b.boxy - 320}}, {225, {b.boxx - 340, b.boxy + 360}}};
}
// 95.7 s: the other diagonal pair.
std::vector<VolleyKnife> volley_other_diagonal(const GlobalScript& b) {
    // The same slant as the pair before, moved over: these offsets add up to -20, so the line
    // passes 20 units above the centre.
    return {{45, {b.boxx + 340, b.boxy - 360}}, {225, {b.boxx - 340, b.boxy + 320}}};
}

// Only the size changes. The volley tables read nothing of the box but its centre, so their knives
// keep their distances however far it has shrunk.
void box_toward(main_wave& w, double size, double rate) {
    GlobalScript& b = w.G();
    b.boxw = toward(b.boxw, size, w.dt, rate);
    b.boxh = toward(b.boxh, size, w.dt, rate);
}

void figures_y_toward(main_wave& w, double y, double rate) {
    for (figure* f : {w.kelvo, w.veyra, w.tolv})
        if (f) f->position.y = toward(f->position.y, y, w.dt, rate);
}

// 97.71 to 100 s, on the knife ring: its sprites' vertical offsets.
template <class F>
void ring_sprites(main_wave& w, F f) {
    if (Node2D* r = w.knife_ring.get())
        for (const auto& c : r->children())
            if (auto* s = dynamic_cast<Sprite2D*>(c.get())) f(*s);
}
double own_rate(const Sprite2D& s) {
    // The cosine spreads the rates between 3 and 17, so they stay positive while sprites at
    // different angles move unevenly. A sprite at 0 degrees gets 17; one at 180 gets 10 + 7 *
    // cos(pi * pi), about 3.7.
    return 10 + 7 * std::cos(deg_to_rad(s.rotation_degrees) * std::numbers::pi);
}
void jitter(main_wave& w, Node2D& ring) {
    const GlobalScript& b = w.G();
    // Set afresh from the box centre on each call, so the shake does not add up and stays within 2
    // units on each axis.
    ring.position = {b.boxx + double(w.looks.randi_range(-2, 2)), b.boxy + double(w.looks.randi_range(-2, 2))};
}
}  // namespace

// The chain goes on from state 29, left by the 90 s step, to 41, which the first step of
// add_99_to_150 waits for.
void add_93_to_101(Timeline& t) {
    t.step("93 s: the spray turns red and flies back", win("from 93.0"), state_is(29), [](main_wave& w) {
        if (hardmode* h = w.hard()) h->camera_zoom({1, 1}, 1.5);
        w.frame_of(w.veyra, "head", 2);
        eye_glint(w, w.battle, {-8, -132});
        const bool red = w.normal(true).practice(false);
        w.each<knife2>(w.nib, {"Knife2"}, [&](knife2& k) {
            if (Node2D* warning = dynamic_cast<Node2D*>(k.child(0))) warning->hide();
            if (red) make_red(k);
            // Reversed and five times as fast: a spray knife with a speed of (25, 0) flies back at
            // (-125, 0).
            k.speed = k.speed * -5.0;
        });
        w.state = 30;
    });
    t.window("93.3 to 94 s: the box shrinks to 130", win("[93.3, 94.0)"), [](main_wave& w) {
        box_toward(w, 130, 10);
        figures_y_toward(w, -5, 10);
    });
    t.step("93.4 s: a volley of eight", win("from 93.4"), state_is(30), [](main_wave& w) {
        volley(w, 125, volley_of_eight(w.G()));
        w.state = 31;
    });
    // From 93.8 to 94 s the window before this one still runs, so both pull at the box and the
    // figures in the same frames, towards 130 and 115, and towards -5 and 5.
    t.window("93.8 to 94.2 s: the box shrinks to 115", win("[93.8, 94.2)"), [](main_wave& w) {
        box_toward(w, 115, 15);
        figures_y_toward(w, 5, 15);
    });
    t.step("94 s: a volley of four", win("from 94.0"), state_is(31), [](main_wave& w) {
        volley(w, 150, volley_of_four(w.G()));
        w.state = 32;
    });
    t.window("94.4 to 94.8 s: the box shrinks to 70", win("[94.4, 94.8)"), [](main_wave& w) { box_toward(w, 70, 15); });
    t.step("94.6 s: a volley from above and below", win("from 94.6"), state_is(32), [](main_wave& w) {
        volley(w, 150, volley_above_below(w.G()));
        w.state = 33;
    });
    t.step("95 s: a volley from the sides", win("from 95.0"), state_is(33), [](main_wave& w) {
        volley(w, 150, volley_sides(w.G()));
        w.state = 34;
    });
    t.window("95.05 to 95.3 s: the box shrinks to 50", win("[95.05, 95.3)"),
             [](main_wave& w) { box_toward(w, 50, 20); });
    t.step("95.25 s: a diagonal volley", win("from 95.25"), state_is(34), [](main_wave& w) {
        w.frame_of(w.veyra, "head", 4);
        volley(w, 150, volley_diagonal(w.G()));
        w.state = 35;
    });
    t.step("95.7 s: the other diagonal volley", win("from 95.7"), state_is(35), [](main_wave& w) {
        volley(w, 150, volley_other_diagonal(w.G()));
        w.state = 36;
    });
    t.step("96.1 s: one knife from above", win("from 96.1"), state_is(36), [](main_wave& w) {
        const GlobalScript& b = w.G();
        // The three single knives keep 15 units off the centre line, each a quarter turn on from
        // the last, one every 0.1 s.
        red_knife(w, {0, {b.boxx + 15, b.boxy - 335}});
        w.state = 37;
    });
    t.step("96.2 s: one knife from the right", win("from 96.2"), state_is(37), [](main_wave& w) {
        const GlobalScript& b = w.G();
        red_knife(w, {90, {b.boxx + 335, b.boxy + 15}});
        w.state = 38;
    });
    t.step("96.3 s: one knife from below", win("from 96.3"), state_is(38), [](main_wave& w) {
        const GlobalScript& b = w.G();
        red_knife(w, {180, {b.boxx - 15, b.boxy + 335}});
        w.state = 39;
    });
    t.window("96.7 to 97.4 s: the box shrinks to 20, veyra fades", win("[96.7, 97.4)"), [](main_wave& w) {
        box_toward(w, 20, 20);
        if (w.veyra) w.veyra->modulate.a = toward(w.veyra->modulate.a, 0.0, w.dt, 10);
    });
    t.step("97.3 s: the grin", win("from 97.3"), state_is(39), [](main_wave& w) {
        auto* smile = w.make_into<AnimatedSprite2D>("smile", w.nib, [](AnimatedSprite2D& s) { s.position = {0, -90}; });
        if (smile) smile->play("default", 10.0);
        // Kept so that the step at 101.7 s can move the grin.
        w.grin.set(smile);
        w.state = 40;
    });
    t.step("97.7 s: the knife ring", win("from 97.7"), state_is(40), [](main_wave& w) {
        const bool white = w.normal(false).practice(true);
        // White here includes an alpha of 1, so in the practice mode the ring shows at once;
        // otherwise its alpha rises in the window from 97.71 s.
        w.knife_ring.set(w.make_into<Node2D>("knife_krug", w.nib, [&](Node2D& r) {
            r.position = {w.G().boxx, w.G().boxy};
            if (white) r.modulate = Color(1, 1, 1, 1);
        }));
        w.state = 41;
        // The hard mode holds the rest of this frame for 2.1 s, then zooms in.
        if (hardmode* h = w.hard()) return pause_then(2.1, [h] { h->camera_zoom({2, 2}, 0.4); });
        // The lambda's return type is deduced, so both ways out have to return a Pause.
        return Pause{};
    });
    t.window("97.71 to 99.2 s: the knife ring closes in", win("[97.71, 99.2)"), [](main_wave& w) {
        Node2D* r = w.knife_ring.get();
        if (!r) return;
        jitter(w, *r);
        r->rotation_degrees += 90 * w.dt;
        r->modulate.a = toward(r->modulate.a, 1.0, w.dt, 10);
        ring_sprites(w, [&](Sprite2D& s) { s.offset.y = toward(s.offset.y, -45.0, w.dt, own_rate(s)); });
    });
    t.window("99.2 to 99.9 s: the knife ring draws back", win("[99.2, 99.9)"), [](main_wave& w) {
        Node2D* r = w.knife_ring.get();
        if (!r) return;
        jitter(w, *r);
        // The turn quickens from window to window: 90 degrees a second before, 120 here for 0.7 s,
        // or 84 degrees, and 240 in the last 0.1 s, or 24.
        r->rotation_degrees += 120 * w.dt;
        ring_sprites(w, [&](Sprite2D& s) { s.offset.y = toward(s.offset.y, -120.0, w.dt, own_rate(s)); });
    });
    t.window("99.9 to 100 s: the knife ring snaps in", win("[99.9, 100.0)"), [](main_wave& w) {
        Node2D* r = w.knife_ring.get();
        if (!r) return;
        r->rotation_degrees += 240 * w.dt;
        // One rate for all sprites, unlike the two windows before, so the ring snaps in evenly;
        // without the jitter it stays where it last stood.
        ring_sprites(w, [&](Sprite2D& s) { s.offset.y = toward(s.offset.y, -20.0, w.dt, 10); });
    });
}

}  // namespace qm::game
