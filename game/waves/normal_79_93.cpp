// The main timeline in (79.0, 101.0), rows 1 to 19 (79.4 s to 93.0 s): knives
// in rings about the soul, straight knives round the walls, the beam skulls
// from the corners and the sides, and the spray beside the growing box.
#include <cmath>
#include <vector>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/core/toward.h"
#include "game/attacks/knife2.h"
#include "game/battle/figure.h"
#include "game/shell/global_script.h"
#include "game/waves/main_wave.h"
#include "game/waves/normal_mode.h"

namespace qm::game {

namespace {
// Rows 1 to 6: knives that hold their place about the soul, each pointing at it.
struct RingKnife {
    Vec2 offset;  // from the soul
    double angle;
};
struct RingRow {
    std::vector<RingKnife> knives;
    bool in_al;  // knifeAL rather than knife
    double boost, tboost, speed;
    bool red;
    Vec2 alpha;
};
const RingRow kRow1 = {{{{100, -100}, 45}, {{100, 100}, 135}, {{-100, -100}, -45}, {{-100, 100}, -135}},
                       false, 1000, 20, -20, true, {0, 5}};
const RingRow kRow2 = {{{{300, 0}, 90}, {{-300, 0}, 270}, {{0, -300}, 0}, {{0, 300}, 180},
                        {{300, -300}, 45}, {{300, 300}, 135}, {{-300, -300}, -45}, {{-300, 300}, -135}},
                       true, 500, 20, -40, false, {}};
const RingRow kRow3 = {{{{300, 0}, 90}, {{-300, 0}, 270}}, true, 400, 20, -20, false, {}};
const RingRow kRow4 = {{{{0, -300}, 0}, {{0, 300}, 180}}, true, 400, 20, -20, false, {}};
const RingRow kRow5 = {{{{300, 0}, 90}, {{-300, 0}, 270}, {{0, -300}, 0}, {{0, 300}, 180}},
                       true, 400, 20, -20, false, {}};
const RingRow kRow6 = {{{{300, -300}, 45}, {{300, 300}, 135}, {{-300, -300}, -45}, {{-300, 300}, -135}},
                       true, 400, 20, -20, false, {}};

void ring_knives(main_wave& w, const RingRow& row, bool red) {
    const Vec2 s = w.soul_pos();
    for (const RingKnife& k : row.knives) {
        const KnifeArgs a{.start = s + k.offset, .target = s + k.offset, .a0 = k.angle, .a1 = k.angle,
                          .scale = {2, 2}, .boost = row.boost, .tboost = row.tboost, .speed = row.speed,
                          .red = red, .warn = warning_shown, .alpha = row.alpha};
        if (row.in_al) w.knifeAL(a);
        else w.knife(a);
    }
}

// Rows 8 to 10: thrown knives into the box from its sides (start, target,
// angles, scale, tboost, speed, red, alpha), positions from the box centre
// where the table writes boxx or boxy and absolute otherwise.
struct SideKnife {
    Vec2 start, target;
    double a0, a1;
    double sx;
    double tboost, speed;
    Vec2 alpha;
};

void side_knives(main_wave& w, const std::vector<SideKnife>& rows, bool red) {
    for (const SideKnife& k : rows)
        w.knife({.start = k.start, .target = k.target, .a0 = k.a0, .a1 = k.a1, .scale = {k.sx, 2}, .boost = 400,
                 .tboost = k.tboost, .speed = k.speed, .red = red, .warn = warning_shown, .alpha = k.alpha});
}

std::vector<SideKnife> row8(const GlobalScript& b) {
    return {
        {{520, b.boxy - 45}, {120, b.boxy - 45}, 180, 90, 2, 1.2, -80, {0, 2}},
        {{520, b.boxy}, {120, b.boxy}, 180, 90, 2, 1.2, -70, {0, 2.5}},
        {{520, b.boxy + 45}, {120, b.boxy + 45}, 180, 90, 2, 1.2, -60, {0, 3}},
        {{b.boxx + 45, 595}, {b.boxx + 45, 195}, 270, 180, 2, 1.2, -60, {0, 3}},
        {{b.boxx, 595}, {b.boxx, 195}, 270, 180, 2, 1.2, -70, {0, 2.5}},
        {{b.boxx - 45, 595}, {b.boxx - 45, 195}, 270, 180, 2, 1.2, -80, {0, 2}},
    };
}

std::vector<SideKnife> row9(const GlobalScript& b) {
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

const std::vector<SideKnife> kRow10 = {
    {{0, -440}, {0, -40}, -90, 0, -2, 1, -70, {0, 2}},       {{0, 590}, {0, 190}, 90, 180, -2, 1, -70, {0, 2}},
    {{-515, 75}, {-115, 75}, 180, 270, -2, 1, -70, {0, 2}},  {{515, 75}, {115, 75}, 180, 90, -2, 1, -70, {0, 2}},
    {{-515, -440}, {-115, -40}, 225, 315, -2, 1, -70, {0, 2}}, {{515, -440}, {115, -40}, -45, 45, -2, 1, -70, {0, 2}},
    {{-515, 590}, {-115, 190}, 135, 225, -2, 1, -70, {0, 2}},  {{515, 590}, {115, 190}, 45, 135, -2, 1, -70, {0, 2}},
};

// Beam skulls of rows 13 and 16.
const VBArgs kRow13[] = {
    {.start = {-535, -460}, .target = {-135, -60}, .a0 = 135, .a1 = 315, .scale = {1.5, 2}, .lifetime = 4.0,
     .speed = 0.6, .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
    {.start = {535, -460}, .target = {135, -60}, .a0 = -135, .a1 = 45, .scale = {1.5, 2}, .lifetime = 4.0,
     .speed = 0.6, .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
    {.start = {-535, 610}, .target = {-135, 210}, .a0 = 45, .a1 = 225, .scale = {1.5, 2}, .lifetime = 4.0,
     .speed = 0.6, .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
    {.start = {535, 610}, .target = {135, 210}, .a0 = -45, .a1 = 135, .scale = {1.5, 2}, .lifetime = 4.0,
     .speed = 0.6, .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
};
const VBArgs kRow16[] = {
    {.start = {0, -460}, .target = {0, -60}, .a0 = 180, .a1 = 0, .scale = {2, 2}, .lifetime = 4.0, .speed = 0.6,
     .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
    {.start = {0, 610}, .target = {0, 210}, .a0 = 360, .a1 = 180, .scale = {2, 2}, .lifetime = 4.0, .speed = 0.6,
     .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
    {.start = {-535, 75}, .target = {-135, 75}, .a0 = 540, .a1 = 270, .scale = {2, 2}, .lifetime = 4.0,
     .speed = 0.6, .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
    {.start = {535, 75}, .target = {135, 75}, .a0 = 270, .a1 = 90, .scale = {2, 2}, .lifetime = 4.0, .speed = 0.6,
     .holdfire = 0.6, .firespeed = 0.4, .shake = {7, 10}},
};

// Straight knives in rows about the walls: start, step between knives, count.
struct KnifeRow {
    Vec2 first, step;
    double rotation;
    Vec2 speed;
};
void knife_rows(main_wave& w, std::initializer_list<KnifeRow> rows, int count) {
    for (const KnifeRow& r : rows)
        for (int k = 0; k < count; ++k)
            straight_knife(w, w.AL, {.at = r.first + r.step * double(k), .scale = {-2, 2}, .rotation = r.rotation,
                                     .speed = r.speed, .warn = warning_hidden});
}

// Row 19: one straight knife from a point beside the box, in a random direction
// that leaves out the quarter facing away from the box.
void spray_knife(main_wave& w, Vec2 point, double lo, double hi) {
    const double r = w.rng.randf_range(lo, hi);
    const Vec2 d{std::cos(deg_to_rad(r + 90)), std::sin(deg_to_rad(r + 90))};
    straight_knife(w, w.nib, {.at = point - d * 50.0, .scale = {2, 2}, .rotation = r, .speed = d * 25.0,
                              .warn = warning_shown, .lifetime = 4.0, .alpha = 0, .aspeed = 0.4, .vosn = true});
}

}  // namespace

void add_79_to_93(Timeline& t) {
    t.span("79 to 101", win("(79.0, 101.0)"));

    t.step("1", win("from 79.4"), state_is(14), [](main_wave& w) {
        w.frame_of(w.veyra, "head", 1);
        eye_glint(w, w.battle, {6, -126});
        ring_knives(w, kRow1, w.by_mode(true, false));
        w.state += 1;
    });
    t.step("2", win("from 79.9"), state_is(15), [](main_wave& w) { ring_knives(w, kRow2, false); w.state += 1; });
    t.step("3", win("from 80.4"), state_is(16), [](main_wave& w) { ring_knives(w, kRow3, false); w.state += 1; });
    t.step("4", win("from 80.8"), state_is(17), [](main_wave& w) { ring_knives(w, kRow4, false); w.state += 1; });
    t.step("5", win("from 81.2"), state_is(18), [](main_wave& w) { ring_knives(w, kRow5, false); w.state += 1; });
    t.step("6", win("from 81.6"), state_is(19), [](main_wave& w) { ring_knives(w, kRow6, false); w.state += 1; });
    t.step("7", win("from 82.2"), state_is(20), [](main_wave& w) {
        for (double y : {-20.0, -85.0, -150.0})
            straight_knife(w, w.AL, {.at = {-38, y}, .scale = {2, -2.3}, .rotation = 90, .speed = {0, 15}});
        for (double y : {150.0, 215.0, 280.0})
            straight_knife(w, w.AL, {.at = {38, y}, .scale = {2, -2.3}, .rotation = 270, .speed = {0, -15}});
        w.state = 21;
    });
    t.step("8", win("from 83.2"), state_is(21), [](main_wave& w) {
        side_knives(w, row8(w.G()), false);
        w.state = 22;
    });
    t.step("9", win("from 84.0"), state_is(22), [](main_wave& w) {
        side_knives(w, row9(w.G()), false);
        w.state = 23;
    });
    t.step("10", win("from 84.6"), state_is(23), [](main_wave& w) {
        side_knives(w, kRow10, w.by_mode(true, false));
        w.state = 24;
    });
    t.step("11", win("from 85.6"), state_is(24), [](main_wave& w) {
        knife_rows(w,
                   {{{115, -5}, {30, 0}, 0, {-22.5, 0}}, {{-115, 155}, {-30, 0}, 180, {22.5, 0}},
                    {{-85, -40}, {0, -30}, -90, {0, 22.5}}, {{85, 190}, {0, 30}, 90, {0, -22.5}}},
                   9);
        w.state = 25;
    });
    t.window("12", win("[86.8, 87.8)"), [](main_wave& w) {
        if (w.kelvo) w.kelvo->position.x = toward(w.kelvo->position.x, 120.0, w.dt, 10);
    });
    t.step("13", win("from 87.4"), state_is(25), [](main_wave& w) {
        for (const VBArgs& v : kRow13) w.VB(v);
        if (w.kelvo) w.kelvo->anim = -1;
        w.frame_of(w.kelvo, "torso", 1);
        w.frame_of(w.kelvo, "head", 8);
        w.state = 26;
    });
    t.step("14", win("from 88.4"), state_is(26), [](main_wave& w) {
        if (w.kelvo) w.kelvo->anim = 0;
        w.frame_of(w.kelvo, "torso", 0);
        w.frame_of(w.kelvo, "head", 0);
        w.frame_of(w.tolv, "head", 1);
        knife_rows(w,
                   {{{115, 15}, {30, 0}, 0, {-25, 0}}, {{-115, 135}, {-30, 0}, 180, {25, 0}},
                    {{-65, -40}, {0, -30}, -90, {0, 25}}, {{65, 190}, {0, 30}, 90, {0, -25}}},
                   6);
        w.state = 27;
    });
    t.window("15", win("[88.4, 89.4)"), [](main_wave& w) {
        if (w.kelvo) w.kelvo->position.x = toward(w.kelvo->position.x, 380.0, w.dt, 10);
        if (w.tolv) w.tolv->position.x = toward(w.tolv->position.x, -130.0, w.dt, 8);
    });
    t.step("16", win("from 89.2"), state_is(27), [](main_wave& w) {
        if (w.tolv) w.tolv->anim = -1;
        w.frame_of(w.tolv, "head", 4);
        w.frame_of(w.tolv, "torso", 1);
        for (const VBArgs& v : kRow16) w.VB2(v);
        w.state = 28;
    });
    t.step("17", win("from 90.0"), state_is(28), [](main_wave& w) {
        if (w.tolv) w.tolv->anim = 0;
        w.frame_of(w.tolv, "head", 1);
        w.frame_of(w.tolv, "torso", 0);
        if (auto* torso = dynamic_cast<AnimatedSprite2D*>(w.part(w.tolv, "torso"))) torso->offset.x = 0;
        w.state = 29;
    });
    t.window("18", win("[90.0, 91.0)"), [](main_wave& w) {
        GlobalScript& b = w.G();
        if (w.tolv) w.tolv->position.x = toward(w.tolv->position.x, -385.0, w.dt, 10);
        b.boxw = toward(b.boxw, 180.0, w.dt, 10);
        b.boxh = toward(b.boxh, 160.0, w.dt, 10);
        b.boxy = toward(b.boxy, 75.0, w.dt, 10);
        for (figure* f : {w.kelvo, w.veyra, w.tolv})
            if (f) f->position.y = toward(f->position.y, -20.0, w.dt, 10);
    });
    t.spawner("19", win("[90.0, 93.0)"), Clock::spawntimer, 0.06, [](main_wave& w) {
        spray_knife(w, {-230, 75}, 135, 405);
        spray_knife(w, {230, 75}, -45, 225);
    });
}

}  // namespace qm::game
