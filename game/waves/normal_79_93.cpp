// The main timeline in (79.0, 101.0), from 79.4 s to 93.0 s: knives
// in rings about the soul, straight knives round the walls, the beam skulls
// from the corners and the sides, and the spray beside the growing box.
#include <cmath>
#include <vector>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/core/toward.h"
#include "game/attacks/knife2.h"
#include "game/battle/figure.h"
#include "game/shell/global_script.h"
#include "game/waves/hardmode.h"
#include "game/waves/main_wave.h"
#include "game/waves/normal_mode.h"

namespace qm::game {

namespace {
// 79.4 to 81.6 s: knives that hold their place about the soul, each pointing at it.
struct RingKnife {
    Vec2 offset;  // from the soul
    // Degrees, equal to the direction from the soul to the knife plus 90. For the offset (300, 0)
    // that direction is 0 and the angle is 90; for (0, 300) it is 90 and the angle is 180. A new
    // entry has to follow the same rule to point at the soul.
    double angle;
};
struct SoulRing {
    std::vector<RingKnife> knives;
    bool in_al;  // knifeAL rather than knife
    double boost, tboost, speed;
    bool red;
    Vec2 alpha;
};
const SoulRing kCloseDiagonals = {{{{100, -100}, 45}, {{100, 100}, 135}, {{-100, -100}, -45}, {{-100, 100}, -135}},
                       false, 1000, 20, -20, true, {0, 5}};
const SoulRing kFarEight = {{{{300, 0}, 90}, {{-300, 0}, 270}, {{0, -300}, 0}, {{0, 300}, 180},
                        {{300, -300}, 45}, {{300, 300}, 135}, {{-300, -300}, -45}, {{-300, 300}, -135}},
                       true, 500, 20, -40, false, {}};
const SoulRing kFarSides = {{{{300, 0}, 90}, {{-300, 0}, 270}}, true, 400, 20, -20, false, {}};
const SoulRing kFarAboveBelow = {{{{0, -300}, 0}, {{0, 300}, 180}}, true, 400, 20, -20, false, {}};
const SoulRing kFarFour = {{{{300, 0}, 90}, {{-300, 0}, 270}, {{0, -300}, 0}, {{0, 300}, 180}},
                       true, 400, 20, -20, false, {}};
const SoulRing kFarDiagonals = {{{{300, -300}, 45}, {{300, 300}, 135}, {{-300, -300}, -45}, {{-300, 300}, -135}},
                       true, 400, 20, -20, false, {}};

void ring_knives(main_wave& w, const SoulRing& ring, bool red) {
    // Read once, before the loop, so that the whole ring is laid out about one point. With the
    // soul at (10, 80), the first knife of kCloseDiagonals goes to (110, -20).
    const Vec2 s = w.soul_pos();
    for (const RingKnife& k : ring.knives) {
        // Equal start and target, and equal a0 and a1, leave the knife no distance to cover and no
        // turn to make on its way in.
        const KnifeArgs a{.start = s + k.offset, .target = s + k.offset, .a0 = k.angle, .a1 = k.angle,
                          .scale = {2, 2}, .boost = ring.boost, .tboost = ring.tboost, .speed = ring.speed,
                          .red = red, .warn = w.normal(warning_shown).extreme(warning_hidden), .alpha = ring.alpha};
        if (ring.in_al) w.knifeAL(a);
        else w.knife(a);
    }
}

// 83.2 to 84.6 s: thrown knives into the box from its sides (start, target,
// angles, scale, tboost, speed, red, alpha), positions from the box centre
// where the table writes boxx or boxy and absolute otherwise.
struct SideKnife {
    // In the tables a0 and a1 differ by 90 degrees, so a knife makes a quarter turn on the way
    // from start to target.
    Vec2 start, target;
    double a0, a1;
    double sx;
    double tboost, speed;
    Vec2 alpha;
};

void side_knives(main_wave& w, const std::vector<SideKnife>& knives, bool red) {
    for (const SideKnife& k : knives)
        w.knife({.start = k.start, .target = k.target, .a0 = k.a0, .a1 = k.a1, .scale = {k.sx, 2}, .boost = 400,
                 .tboost = k.tboost, .speed = k.speed, .red = red,
                 .warn = w.normal(warning_shown).extreme(warning_hidden), .alpha = k.alpha});
}

// 83.2 s: from the right and from below.
std::vector<SideKnife> knives_from_right_and_below(const GlobalScript& b) {
    // Only the coordinate across the flight follows the box; the one along it is absolute. With
    // boxy at 75 the rows lie at 30, 75 and 120. Speed and alpha go together: 10 more speed goes
    // with 0.5 more in the second alpha value, as in -80 with 2 and -60 with 3.
    return {
        {{520, b.boxy - 45}, {120, b.boxy - 45}, 180, 90, 2, 1.2, -80, {0, 2}},
        {{520, b.boxy}, {120, b.boxy}, 180, 90, 2, 1.2, -70, {0, 2.5}},
        {{520, b.boxy + 45}, {120, b.boxy + 45}, 180, 90, 2, 1.2, -60, {0, 3}},
        {{b.boxx + 45, 595}, {b.boxx + 45, 195}, 270, 180, 2, 1.2, -60, {0, 3}},
        {{b.boxx, 595}, {b.boxx, 195}, 270, 180, 2, 1.2, -70, {0, 2.5}},
        {{b.boxx - 45, 595}, {b.boxx - 45, 195}, 270, 180, 2, 1.2, -80, {0, 2}},
    };
}

// 84 s: from the left and from above.
std::vector<SideKnife> knives_from_left_and_above(const GlobalScript& b) {
    // The offsets of 23 and 65 fall between and outside the 0 and 45 of the 83.2 s knives, so this
    // set crosses the gaps that the first one left.
    return {
        {{-520, b.boxy - 65}, {-120, b.boxy - 65}, 180, 270, -2, 1.2, -60, {0, 3}},
        {{-520, b.boxy - 23}, {-120, b.boxy - 23}, 180, 270, -2, 1.2, -70, {0, 2.5}},
        {{-520, b.boxy + 23}, {-120, b.boxy + 23}, 180, 270, -2, 1.2, -80, {0, 2}},
        {{-520, b.boxy + 65}, {-120, b.boxy + 65}, 180, 270, -2, 1.2, -90, {0, 1.5}},
        {{b.boxx - 65, -440}, {b.boxx - 65, -40}, -90, 0, -2, 1.2, -60, {0, 3}},
        {{b.boxx - 23, -440}, {b.boxx - 23, -40}, -90, 0, -2, 1.2, -70, {0, 2.5}},
        {{b.boxx + 23, -440}, {b.boxx + 23, -40}, -90, 0, -2, 1.2, -80, {0, 2}},
        {{b.boxx + 65, -440}, {b.boxx + 65, -40}, -90, 0, -2, 1.2, -90, {0, 1.5}},
    };
}

// 84.6 s: from the eight compass points.
const std::vector<SideKnife> kCompassKnives = {
    {{0, -440}, {0, -40}, -90, 0, -2, 1, -70, {0, 2}},       {{0, 590}, {0, 190}, 90, 180, -2, 1, -70, {0, 2}},
    {{-515, 75}, {-115, 75}, 180, 270, -2, 1, -70, {0, 2}},  {{515, 75}, {115, 75}, 180, 90, -2, 1, -70, {0, 2}},
    {{-515, -440}, {-115, -40}, 225, 315, -2, 1, -70, {0, 2}}, {{515, -440}, {115, -40}, -45, 45, -2, 1, -70, {0, 2}},
    {{-515, 590}, {-115, 190}, 135, 225, -2, 1, -70, {0, 2}},  {{515, 590}, {115, 190}, 45, 135, -2, 1, -70, {0, 2}},
};

// 87.4 s: beam skulls from the corners.
const VBArgs kCornerSkulls[] = {
    {.start = {-535, -460}, .target = {-135, -60}, .a0 = 135, .a1 = 315, .scale = {1.5, 2}, .lifetime = 4.0,
     .speed = 0.6, .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
    {.start = {535, -460}, .target = {135, -60}, .a0 = -135, .a1 = 45, .scale = {1.5, 2}, .lifetime = 4.0,
     .speed = 0.6, .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
    {.start = {-535, 610}, .target = {-135, 210}, .a0 = 45, .a1 = 225, .scale = {1.5, 2}, .lifetime = 4.0,
     .speed = 0.6, .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
    {.start = {535, 610}, .target = {135, 210}, .a0 = -45, .a1 = 135, .scale = {1.5, 2}, .lifetime = 4.0,
     .speed = 0.6, .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
};
// 89.2 s: beam skulls from the sides.
const VBArgs kSideSkulls[] = {
    {.start = {0, -460}, .target = {0, -60}, .a0 = 180, .a1 = 0, .scale = {2, 2}, .lifetime = 4.0, .speed = 0.6,
     .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
    {.start = {0, 610}, .target = {0, 210}, .a0 = 360, .a1 = 180, .scale = {2, 2}, .lifetime = 4.0, .speed = 0.6,
     .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
    {.start = {-535, 75}, .target = {-135, 75}, .a0 = 540, .a1 = 270, .scale = {2, 2}, .lifetime = 4.0,
     .speed = 0.6, .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
    {.start = {535, 75}, .target = {135, 75}, .a0 = 270, .a1 = 90, .scale = {2, 2}, .lifetime = 4.0, .speed = 0.6,
     .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
};

// 85.6 and 88.4 s: straight knives in lines along the walls (start, step
// between knives, count), red as a whole in the hard and extreme modes.
struct KnifeLine {
    // Knife k of a line starts at first + step * k, counting from 0. In the tables the step points
    // against the speed, so the knives queue up behind the first one: a step of (30, 0) goes with
    // a speed of (-22.5, 0).
    Vec2 first, step;
    double rotation;
    Vec2 speed;
};
void knife_lines(main_wave& w, std::initializer_list<KnifeLine> lines, int count) {
    for (const KnifeLine& r : lines)
        for (int k = 0; k < count; ++k)
            straight_knife(w, w.AL, {.at = r.first + r.step * double(k), .scale = {-2, 2}, .rotation = r.rotation,
                                     .speed = r.speed, .warn = warning_hidden,
                                     .all_red = w.normal(false).harder(true)});
}

// 90 to 93 s: one straight knife from a point beside the box, in a random direction
// that leaves out the quarter facing away from the box.
void spray_knife(main_wave& w, Vec2 point, double lo, double hi) {
    // lo and hi bound the knife's rotation, not its direction of flight, which is 90 degrees
    // further on.
    const double r = w.rng.randf_range(lo, hi);
    // For r = 270 the direction is 360 degrees, so d is (1, 0): with the point (-230, 75) the
    // knife starts 50 units back at (-280, 75), flies with a speed of (25, 0) and passes through
    // the point.
    const Vec2 d{std::cos(deg_to_rad(r + 90)), std::sin(deg_to_rad(r + 90))};
    // The parent has to be w.nib, because the step at 93 s looks there for these knives to turn
    // them back.
    straight_knife(w, w.nib, {.at = point - d * 50.0, .scale = {2, 2}, .rotation = r, .speed = d * 25.0,
                              .warn = w.normal(warning_shown).extreme(warning_hidden), .lifetime = 4.0, .alpha = 0,
                              .aspeed = 0.4, .vosn = true, .all_red = w.normal(false).harder(true)});
}

}  // namespace

// The steps pass control along through w.state: each waits for its time and for the value the step
// before it left, then writes the next value, which also keeps it from firing twice. The run goes
// from 14 to 29, and the first step of add_93_to_101 waits for 29. The windows and the spawner go
// by time alone and leave the state untouched.
void add_79_to_93(Timeline& t) {
    t.span("79 to 101", win("(79.0, 101.0)"));

    t.step("79.4 s: knives close about the soul", win("from 79.4"), state_is(14), [](main_wave& w) {
        w.frame_of(w.veyra, "head", 1);
        eye_glint(w, w.battle, {6, -126});
        ring_knives(w, kCloseDiagonals, w.normal(true).practice(false));
        w.state += 1;
    });
    // 79.9 to 81.6 s: the rings 300 px out, red in the hard and extreme modes.
    struct FarRing {
        const char* label;
        Window fires;
        // The values must run from 15 without a gap, since each ring adds 1 to reach the next; the
        // last one, 19, leaves 20 for the step at 82.2 s.
        int state;
        const SoulRing& ring;
    };
    // Static because the step lambdas keep references to these rows and run after this function
    // has returned; an ordinary local array would be gone by then.
    static const FarRing kFarRings[] = {
        {"79.9 s: eight knives far about the soul", win("from 79.9"), 15, kFarEight},
        {"80.4 s: knives left and right", win("from 80.4"), 16, kFarSides},
        {"80.8 s: knives above and below", win("from 80.8"), 17, kFarAboveBelow},
        {"81.2 s: knives on four sides", win("from 81.2"), 18, kFarFour},
        {"81.6 s: knives on four diagonals", win("from 81.6"), 19, kFarDiagonals},
    };
    for (const FarRing& far : kFarRings)
        t.step(far.label, far.fires, state_is(far.state), [&far](main_wave& w) {
            ring_knives(w, far.ring, w.normal(false).harder(true));
            w.state += 1;
        });
    t.step("82.2 s: straight knives slide through the box", win("from 82.2"), state_is(20), [](main_wave& w) {
        const bool red = w.normal(false).harder(true);
        // Two columns, 38 units either side of the middle, run against each other. They mirror
        // about y = 65: -20 pairs with 150, -85 with 215 and -150 with 280, and the speeds of 15
        // and -15 keep them matched.
        for (double y : {-20.0, -85.0, -150.0})
            straight_knife(w, w.AL,
                           {.at = {-38, y}, .scale = {2, -2.3}, .rotation = 90, .speed = {0, 15}, .all_red = red});
        for (double y : {150.0, 215.0, 280.0})
            straight_knife(w, w.AL,
                           {.at = {38, y}, .scale = {2, -2.3}, .rotation = 270, .speed = {0, -15}, .all_red = red});
        w.state = 21;
    });
    t.step("83.2 s: knives from the right and below", win("from 83.2"), state_is(21), [](main_wave& w) {
        side_knives(w, knives_from_right_and_below(w.G()), w.normal(false).harder(true));
        w.state = 22;
    });
    t.step("84 s: knives from the left and above", win("from 84.0"), state_is(22), [](main_wave& w) {
        side_knives(w, knives_from_left_and_above(w.G()), w.normal(false).harder(true));
        w.state = 23;
    });
    t.step("84.6 s: knives from the compass points", win("from 84.6"), state_is(23), [](main_wave& w) {
        // These positions lie round (0, 75): the targets are 115 units from it on each axis they
        // use, the starts 400 further out. The box fields are not read, so the layout fits a box
        // centred there.
        side_knives(w, kCompassKnives, w.normal(true).practice(false));
        w.state = 24;
    });
    t.step("85.6 s: four lines of nine straight knives", win("from 85.6"), state_is(24), [](main_wave& w) {
        // The lines lie 80 units above and below y = 75 and 85 units either side of x = 0. With
        // nine knives the first line reaches from x = 115 to 115 + 8 * 30 = 355.
        knife_lines(w,
                   {{{115, -5}, {30, 0}, 0, {-22.5, 0}}, {{-115, 155}, {-30, 0}, 180, {22.5, 0}},
                    {{-85, -40}, {0, -30}, -90, {0, 22.5}}, {{85, 190}, {0, 30}, 90, {0, -22.5}}},
                   9);
        w.state = 25;
    });
    t.window("86.8 to 87.8 s: kelvo steps in", win("[86.8, 87.8)"), [](main_wave& w) {
        if (w.kelvo) w.kelvo->position.x = toward(w.kelvo->position.x, 120.0, w.dt, 10);
    });
    t.step("87.4 s: skulls from the corners", win("from 87.4"), state_is(25), [](main_wave& w) {
        hardmode* h = w.hard();
        // The view jumps to 3 here, and the last line of the step starts the glide back to 1.5
        // from there; in the other order the jump would break into the glide.
        if (h) h->set_zoom({3, 3});
        for (const VBArgs& v : kCornerSkulls) w.VB(v);
        // kelvo's anim stays at -1, with the two frames set below, until the step at 88.4 s puts
        // all three back to 0.
        if (w.kelvo) w.kelvo->anim = -1;
        w.frame_of(w.kelvo, "torso", 1);
        w.frame_of(w.kelvo, "head", 8);
        w.state = 26;
        if (h) h->camera_zoom({1.5, 1.5}, 1.0);
    });
    t.step("88.4 s: four lines of six straight knives", win("from 88.4"), state_is(26), [](main_wave& w) {
        if (w.kelvo) w.kelvo->anim = 0;
        w.frame_of(w.kelvo, "torso", 0);
        w.frame_of(w.kelvo, "head", 0);
        w.frame_of(w.tolv, "head", 1);
        // Compared with 85.6 s the lines lie 20 units nearer the middle, at 60 above and below and
        // 65 to the sides, and the knives are faster, 25 against 22.5, but fewer.
        knife_lines(w,
                   {{{115, 15}, {30, 0}, 0, {-25, 0}}, {{-115, 135}, {-30, 0}, 180, {25, 0}},
                    {{-65, -40}, {0, -30}, -90, {0, 25}}, {{65, 190}, {0, 30}, 90, {0, -25}}},
                   6);
        w.state = 27;
    });
    t.window("88.4 to 89.4 s: kelvo out, tolv in", win("[88.4, 89.4)"), [](main_wave& w) {
        if (w.kelvo) w.kelvo->position.x = toward(w.kelvo->position.x, 380.0, w.dt, 10);
        if (w.tolv) w.tolv->position.x = toward(w.tolv->position.x, -130.0, w.dt, 8);
    });
    t.step("89.2 s: skulls from the sides", win("from 89.2"), state_is(27), [](main_wave& w) {
        hardmode* h = w.hard();
        if (h) h->set_zoom({3, 3});
        if (w.tolv) w.tolv->anim = -1;
        w.frame_of(w.tolv, "head", 4);
        w.frame_of(w.tolv, "torso", 1);
        // The final angles 0, 180, 270 and 90 follow the rule of the ring knives, so each skull
        // ends up facing the middle.
        for (const VBArgs& v : kSideSkulls) w.VB2(v);
        w.state = 28;
        if (h) h->camera_zoom({1.5, 1.5}, 1.0);
    });
    t.step("90 s: tolv's idle pose", win("from 90.0"), state_is(28), [](main_wave& w) {
        if (w.tolv) w.tolv->anim = 0;
        w.frame_of(w.tolv, "head", 1);
        w.frame_of(w.tolv, "torso", 0);
        if (auto* torso = dynamic_cast<AnimatedSprite2D*>(w.part(w.tolv, "torso"))) torso->offset.x = 0;
        w.state = 29;
    });
    t.window("90 to 91 s: the box grows, tolv leaves", win("[90.0, 91.0)"), [](main_wave& w) {
        GlobalScript& b = w.G();
        if (w.tolv) w.tolv->position.x = toward(w.tolv->position.x, -385.0, w.dt, 10);
        b.boxw = toward(b.boxw, 180.0, w.dt, 10);
        b.boxh = toward(b.boxh, 160.0, w.dt, 10);
        b.boxy = toward(b.boxy, 75.0, w.dt, 10);
        for (figure* f : {w.kelvo, w.veyra, w.tolv})
            if (f) f->position.y = toward(f->position.y, -20.0, w.dt, 10);
    });
    // A tick each 0.06 s over 3 s makes about 50 ticks, and each sends one knife from either side.
    t.spawner("90 to 93 s: the spray beside the box", win("[90.0, 93.0)"), Clock::spawntimer, 0.06, [](main_wave& w) {
        // Adding 90 gives flight directions from 225 to 495 degrees, which leaves out 135 to 225,
        // the quarter to the left. The point lies left of the box, so that quarter faces away from
        // it.
        spray_knife(w, {-230, 75}, 135, 405);
        // Directions 45 to 315 here, leaving out the quarter to the right.
        spray_knife(w, {230, 75}, -45, 225);
    });
}

}  // namespace qm::game
