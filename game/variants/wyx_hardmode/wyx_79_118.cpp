// The WYX timeline's spawners from 79 to 118 s, beside the steps of the
// same stretch: the waving bones' lengths, a rising gap with red knives at
// the soul's row, the circling wheels with orange bones, the floor and
// ceiling stream that turns at 104.705 s, the peeking bones, the returning
// orange bones, the holders' bones and the half-height beam skulls.
#include <cmath>

#include "game/attacks/bone_scaling_wyx.h"
#include "game/variants/wyx_hardmode/wyx_pieces.h"
#include "game/variants/wyx_hardmode/wyx_sequences.h"
#include "game/variants/wyx_hardmode/wyx_windows.h"

namespace qm::game {

namespace {

// Each waving bone's length follows its place alone.
void waving_lengths(wyx_normal& w) {
    if (!w.AL) return;
    for (const auto& c : w.AL->children()) {
        auto* b = dynamic_cast<bone_scaling_wyx*>(c.get());
        if (!b) continue;
        const double x = b->position.x;
        if (b->is_in_group("r1") || b->is_in_group("r2")) b->siz = 110 - 15 * std::cos(x / 50);
        else if (b->is_in_group("r3")) b->siz = 126 - 36 * std::cos((x + b->sp_1) / 20);
        else if (b->is_in_group("r4")) b->siz = 126 + 36 * std::sin((x + b->sp_1) / 20);
    }
}

// Ceiling bones shrink and floor bones grow together, so the gap between
// them rises. The two ceiling bones come first, then the two floor bones,
// each left before right and each put first among the layer's children.
void rising_gap(wyx_normal& w) {
    const Vec2 c = w.C(), wh = w.WH();
    const double grown = 64 * (w.mus - 88.1);
    for (bool ceiling : {true, false})
        for (double side : {-1.0, 1.0})
            if (auto* b = put_bone(w, {.at = c + Vec2{side * (wh.x / 2 + 6), (ceiling ? -1 : 1) * (wh.y / 2 + 5)},
                                       .mode = ceiling ? kHanging : kStanding, .siz = ceiling ? 139 - grown : 48 + grown,
                                       .speed = {-side * 300, 0}, .lt = 0.4}))
                w.AL->move_child(b, 0);
    const Vec2 soul = w.soul_pos();
    w.knife(w.AL, soul + Vec2{-205, 0}, 0, {444, 0}, 0.6, Hue::red);
    w.knife(w.AL, soul + Vec2{205, 0}, 0, {-444, 0}, 0.6, Hue::red);
}

void orange_crossers(wyx_normal& w) {
    const Vec2 c = w.C(), wh = w.WH();
    put_bone(w, {.at = c + Vec2{wh.x / 2 + 7, 0}, .siz = 177, .speed = {-200, 0}, .lt = 1.0, .paint = kTimelineOrange});
    put_bone(w, {.at = c + Vec2{-wh.x / 2 - 7, 0}, .siz = 177, .speed = {500, 0}, .lt = 1.0, .paint = kTimelineOrange});
}

// One bone of the stream on the floor (and on the ceiling) at the right or left edge.
void stream(wyx_normal& w, double side, bool ceiling, const char* group) {
    const Vec2 c = w.C(), wh = w.WH();
    const Vec2 speed{-side * 245, 0};
    put_bone(w, {.at = c + Vec2{side * (wh.x / 2 + 5), wh.y / 2 - 3}, .mode = kStanding, .siz = 36, .speed = speed,
                 .lt = 1.8, .group = group});
    if (ceiling)
        put_bone(w, {.at = c + Vec2{side * (wh.x / 2 + 5), -wh.y / 2 + 3}, .mode = kHanging, .siz = 26, .speed = speed,
                     .lt = 1.8, .group = group});
}

void circling_wheels(wyx_normal& w) {
    const Vec2 c = w.C();
    const Vec2 round{120 * std::cos(5 * w.mus), -120 * std::sin(5 * w.mus)};
    for (auto [group, at] : {std::pair{"kr_1", c + round}, std::pair{"kr_2", c - round}})
        for (Node2D* wheel : all_in<Node2D>(w, w.AL, group)) {
            wheel->position = at;
            wheel->rotation_degrees = -420 * w.mus;
        }
}

// A bone edges 18.75 px in and back, waits a second, then dashes across at 400 px/s.
void peek_and_dash(wyx_normal& w, bone_scaling_wyx* b, double Vec2::*axis) {
    if (!b) return;
    auto t = w.tween();
    w.to(*t, *b, b->speed.*axis, -100.0, 0.75);
    w.to(*t, *b, b->speed.*axis, 0.0, 0.01);
    t->tween_interval(1.0);
    w.to(*t, *b, b->speed.*axis, 400.0, 0.01);
}

void peeking_bones(wyx_normal& w) {
    const Vec2 c = w.C(), wh = w.WH(), soul = w.soul_pos();
    peek_and_dash(w, put_bone(w, {.at = {c.x - wh.x / 2 - 10, soul.y}, .siz = 36, .speed = {100, 0}, .lt = 4.0,
                                  .rotation = 90, .group = "t_bone"}),
                  &Vec2::x);
    const double u = w.rng.randf_range(0, 10);
    peek_and_dash(w, put_bone(w, {.at = {soul.x + u, c.y - wh.y / 2 - 10}, .siz = 36, .speed = {0, 100}, .lt = 3.0,
                                  .group = "t_bone"}),
                  &Vec2::y);
}

}  // namespace

void window_79_to_118_spawners(WyxTimeline& t) {
    t.span("79.0 to 118.0 s: spawners", win("(79.0, 118.0)"));
    t.window("79.7 to 85.2 s: the waving bones' lengths follow their places", win("(79.7, 85.2)"), waving_lengths);
    t.chain("88.1 to 115.6 s: on the first counter",
            {
                spawner_link("88.1 to 89.1 s: a rising gap; red knives at the soul's row", win("(88.1, 89.1)"),
                             Clock::spawntimer, 0.1, [](wyx_normal& w) { rising_gap(w); }),
                spawner_link("89.6 to 90.7 s: orange bones across the middle", win("(89.6, 90.7)"), Clock::spawntimer,
                             0.11, [](wyx_normal& w) { orange_crossers(w); }),
                spawner_link("92.6 to 99.7 s: low floor bones from the right", win("(92.6, 99.7]"), Clock::spawntimer,
                             0.07, [](wyx_normal& w) { stream(w, 1, false, nullptr); }),
                spawner_link("99.7 to 104.6 s: floor and ceiling bones from the right", win("(99.7, 104.6)"),
                             Clock::spawntimer, 0.07, [](wyx_normal& w) { stream(w, 1, true, "re"); }),
                spawner_link("104.705 to 115.6 s: floor and ceiling bones from the left", win("[104.705, 115.6)"),
                             Clock::spawntimer, 0.07, [](wyx_normal& w) { stream(w, -1, true, nullptr); }),
            });
    t.window("89.6 to 90.8 s: the two wheels circle the box centre", win("[89.6, 90.8)"), circling_wheels);
    t.chain("92.6 to 115.9 s: on the second counter",
            {
                spawner_link("92.6 to 103.0 s: bones peek in at the soul's row and column", win("(92.6, 103.0]"),
                             Clock::spawntimer2, 0.85, [](wyx_normal& w) { peeking_bones(w); }),
                spawner_link("106.0 to 115.9 s: fast orange bones that come back cyan", win("(106.0, 115.9]"),
                             Clock::spawntimer2, 0.44, [](wyx_normal& w) { atk_thing_3(w); }),
            });
    t.spawner("105.2 to 115.4 s: the holders drop bones", win("(105.2, 115.4]"), Clock::spawntimer3, 0.6, atk_thing_3_2);
    t.spawner("111.2 to 116.2 s: a half-height beam skull from the left", win("(111.2, 116.2]"), Clock::spawntimer4,
              1.0, [](wyx_normal& w) {
                  w.VB({-450, 85}, 180, {-225, 85}, 0, {1.9, 0.95}, 1.2, 0.11, 0.5, 444, 1500, 0.11, 0, 2.0, 0.0);
              });
}

}  // namespace qm::game
