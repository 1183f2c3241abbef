// The WYX wave's attack sequences: the lifting bones with their platform,
// the leaping bone, the returning orange bones, the holders' bones, the
// sweeping bones, the stabbing knives and packs, the 720 px/s corridor, the
// knife zigzag and the slam to the right wall with its knife snap.
#include <array>
#include <cmath>

#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/bullet1_wyx.h"
#include "game/attacks/wyx_atk_pack.h"
#include "game/attacks/wyx_atk_pack_2.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "game/variants/wyx_hardmode/player_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/wyx_pieces.h"
#include "game/variants/wyx_hardmode/wyx_sequences.h"
#include "game/waves/wave_handle.h"

namespace qm::game {

namespace {

// The shades of these sequences, which are not quite the timeline's own.
constexpr Paint kOrange129{Color::rgb8(255, 129, 0), "Orange"};
constexpr Paint kOrange139{Color::rgb8(255, 139, 0), "Orange"};
constexpr Paint kCyan149{Color::rgb8(0, 149, 255), "Cyan"};
constexpr Paint kRed255{Color::rgb8(255, 0, 0), "Red"};

constexpr double kRowSteps[] = {20, 31, 42, 53, 64};  // a row's bones, 11 px apart
// Indexed by a bone's place in its group of four: the last starts up to 600 px behind the first
// and gets the longest time to cross.
constexpr double kCorridorLifetimes[] = {2.0, 2.5, 2.5, 3.0};

// Each call takes one draw from the wave's generator, so adding, dropping or reordering calls
// changes every later draw.
Paint cyan_or_orange(wyx_normal& w) { return w.rng.randi_range(0, 1) == 0 ? kCyan149 : kOrange139; }

}  // namespace

Task atk_thing_1(wyx_normal& w) {
    const Vec2 c = w.C(), wh = w.WH();
    put_plat(w, {.at = c + Vec2{wh.x / 2 + 14, 15}, .speed = {-150, 0}, .width = 40, .lt = 4.0});
    // The row outlives several waits, and a bone may be freed during one, so handles are kept and
    // asked again at each lift.
    std::array<Handle<bone_scaling_wyx>, 5> row;
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i].set(put_bone(w, {.at = {c.x - wh.x / 2 - kRowSteps[i], c.y - wh.y / 2 - 3},
                                .mode = kHanging, .siz = 130, .speed = {200, 0}, .lt = 4.0}));
    // Each bone lifts out of the box in turn.
    auto lift = [&w](Handle<bone_scaling_wyx>& h) {
        bone_scaling_wyx* b = h.get();
        if (!b) return;
        auto t = w.tween();
        w.to(*t, *b, b->position.y, -w.WH().y / 2 - 100, 2.0)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
    };
    co_await wait(w, 0.66);
    lift(row[0]);
    co_await wait(w, 0.08);
    lift(row[1]);
    co_await wait(w, 0.08);
    lift(row[2]);
    co_await wait(w, 0.08);
    // Not awaited: it runs up to its first wait and then goes on beside this routine, which still
    // has two bones to lift.
    atk_thing_2(w);
    lift(row[3]);
    co_await wait(w, 0.08);
    lift(row[4]);
}

Task atk_thing_2(wyx_normal& w) {
    const Vec2 c = w.C(), wh = w.WH();
    put_plat(w, {.at = c + Vec2{wh.x / 2 + 110, 0}, .speed = {-180, 0}, .width = 48, .lt = 4.0});
    Handle<bone_scaling_wyx> leaper;
    // The platform's left end is at +110 and it is 48 wide, so +134 puts the bone under its
    // middle. Both move at -180, which keeps them lined up until the leap.
    leaper.set(put_bone(w, {.at = c + Vec2{wh.x / 2 + 134, 110}, .mode = kCentred, .siz = 50, .speed = {-180, 0}, .lt = 4.0}));
    for (double d : kRowSteps)
        put_bone(w, {.at = {c.x + wh.x / 2 + d, w.ceiling_line()}, .mode = kHanging, .siz = 30, .speed = {-220, 0}, .lt = 4.0});
    for (double d : kRowSteps)
        put_bone(w, {.at = {c.x + wh.x / 2 + d, w.floor_line()}, .mode = kStanding, .siz = 120, .speed = {-220, 0}, .lt = 4.0});

    co_await wait(w, 0.4);
    std::shared_ptr<Tween> leap, spin;
    if (bone_scaling_wyx* b = leaper.get()) {
        // The two steps run one after the other: up to 50 px above the centre, then down to 110 px
        // below it, 1.08 s in all. The 1.1 s wait further down must stay longer than that, or the
        // bone is freed before it has dropped.
        leap = w.tween();
        w.to(*leap, *b, b->position.y, w.C().y - 50, 0.54)->set_trans(Trans::Sine)->set_ease(Ease::Out);
        w.to(*leap, *b, b->position.y, w.C().y + 110, 0.54)->set_trans(Trans::Sine)->set_ease(Ease::In);
        spin = w.tween();
        // Twice as long as the leap, so only the first half of the turn is seen: at 1.08 s the
        // even Sine curve has brought the bone to -540 degrees, when its fall ends.
        w.to(*spin, *b, b->rotation_degrees, -1080.0, 2.16)->set_trans(Trans::Sine)->set_ease(Ease::InOut);
    }
    co_await wait(w, 1.1);
    if (bone_scaling_wyx* b = leaper.get()) b->queue_free();
    // The spin would have 1.06 s left. Both handles are still empty if the bone was already gone
    // when the leap should have begun.
    for (auto& t : {leap, spin})
        if (t) t->kill();
    // The box is read again because 1.5 s have passed since the first reading, and the closing
    // pair must enter at its present edge. The pair is given no lifetime.
    const Vec2 c2 = w.C(), wh2 = w.WH();
    put_bone(w, {.at = c2 + Vec2{-wh2.x / 2 - 20, -wh2.y / 2 + 3}, .mode = kHanging, .siz = 46, .speed = {210, 0}});
    put_bone(w, {.at = c2 + Vec2{-wh2.x / 2 - 20, wh2.y / 2 - 3}, .mode = kStanding, .siz = 108, .speed = {210, 0}});
}

Task atk_thing_3(wyx_normal& w) {
    const Vec2 c = w.C(), wh = w.WH();
    Handle<bone_scaling_wyx> low, high;
    low.set(put_bone(w, {.at = c + Vec2{wh.x / 2 + 5, wh.y / 2 - 3}, .mode = kStanding, .siz = 175, .speed = {-930, 0},
                         .lt = 1.8, .paint = kOrange129}));
    high.set(put_bone(w, {.at = c + Vec2{-wh.x / 2 - 175, -wh.y / 2 + 3}, .mode = kHanging, .siz = 175,
                          .speed = {930, 0}, .lt = 2.46, .paint = kOrange129}));
    // One parallel tween drives both bones, so each step starts at the same moment. The speed
    // itself is tweened through zero: if it changes evenly, the low bone goes from -930 to 800 and
    // stands still after 930/1730 of 1.63 s, about 0.88 s, and the high one after about 1.23 s.
    // Both lifetimes are 0.17 s longer than their speed steps.
    auto t = together(w);
    if (bone_scaling_wyx* b = low.get()) {
        w.to(*t, *b, b->speed.x, 800.0, 1.63);
        w.to(*t, *b, b->siz, 60.0, 1.63)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
    }
    if (bone_scaling_wyx* b = high.get()) {
        w.to(*t, *b, b->speed.x, -800.0, 2.29);
        w.to(*t, *b, b->siz, 60.0, 2.19)->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
    }
    // Each turns cyan before it stops and comes back.
    co_await wait(w, 0.58);
    // The first paint must be the one the bone was made with, since its group is the one the bone
    // leaves; otherwise it would stay in both groups.
    if (bone_scaling_wyx* b = low.get()) repaint(*b, kOrange129, kCyan149);
    // The first wait is taken off, so the high bone changes 1.14 s after the start, not after the
    // low bone's change.
    co_await wait(w, 1.14 - 0.58);
    if (bone_scaling_wyx* b = high.get()) repaint(*b, kOrange129, kCyan149);
}

// The bones become children of the holders, not of AL. Their points are therefore measured from
// the holder, and they are carried sideways with it while they move along y by themselves.
void atk_thing_3_2(wyx_normal& w) {
    for (Node* h : w.in_group(w.AL, "bone_thing_1"))
        put_bone(w, {.at = {}, .mode = kStanding, .siz = 50, .speed = {0, 140}, .lt = 1.6, .layer = h});
    for (Node* h : w.in_group(w.AL, "bone_thing_2"))
        for (double y : {0.0, 45.0})
            put_bone(w, {.at = {0, y}, .mode = kStanding, .siz = 22, .speed = {0, -140}, .lt = 1.6, .layer = h});
}

// Each bone starts 80 px from the centre and covers 300 * 0.66 = 198 px, so it ends about 118 px
// past it on the other side. The two that move along y are turned 90 degrees, so that each bone
// lies across its own path.
void atk_thing_4(wyx_normal& w, bool orange) {
    const Vec2 c = w.C();
    constexpr struct {
        Vec2 at;
        double rotation;
        Vec2 speed;
    } kSweeps[] = {{{-80, 0}, 0, {300, 0}}, {{80, 0}, 0, {-300, 0}}, {{0, -80}, 90, {0, 300}}, {{0, 80}, 90, {0, -300}}};
    for (const auto& s : kSweeps)
        put_bone(w, {.at = c + s.at, .mode = kCentred, .siz = 176, .speed = s.speed, .lt = 0.66, .rotation = s.rotation,
                     .paint = orange ? kOrange139 : kCyan149});
}

Task atk_thing_4_2(wyx_normal& w, bool ktype) {
    const Vec2 c = w.C();
    // From above (y -84) or below (y +84); knife 1 on the left, knife 2 on the right, turned over.
    const double y1 = ktype ? -84 : 84;
    const Vec2 flip = ktype ? Vec2{1, -1} : Vec2{1, 1};
    struct Stab {
        Handle<bullet1_wyx> knife;
        double from_y;
        std::shared_ptr<Tween> in;
    };
    std::array<Stab, 2> stabs;
    // `from_y` is kept as an offset from the centre. Its sign tells both later loops which side
    // the knife came from, however far it has moved by then.
    stabs[0].from_y = y1;
    stabs[1].from_y = -y1;
    stabs[0].knife.set(w.knife(w.AL, c + Vec2{-34, y1}, 0, {}, -1, Hue::plain, flip));
    stabs[1].knife.set(w.knife(w.AL, c + Vec2{34, -y1}, 180, {}, -1, Hue::plain, flip));
    for (Stab& s : stabs) {
        bullet1_wyx* k = s.knife.get();
        if (!k) continue;
        // For a knife at -84 the first step ends at -44, and the second goes on from there to the
        // middle line.
        const double toward = s.from_y < 0 ? 40 : -40;
        s.in = w.tween();
        s.in->set_trans(Trans::Cubic);
        w.to(*s.in, *k, k->position.y, k->position.y + toward, 0.11)->set_ease(Ease::InOut);
        w.to(*s.in, *k, k->position.y, c.y, 0.33)->set_ease(Ease::Out);
    }
    co_await wait(w, 0.33);
    for (Stab& s : stabs) {
        // The stab in takes 0.11 + 0.33 = 0.44 s but is cut off at 0.33 s. Two thirds through its
        // last step the Cubic ease has left under 2 px to go, so the knife turns round almost on
        // the middle line. Without the kill, two tweens would write the same y.
        if (s.in) s.in->kill();
        bullet1_wyx* k = s.knife.get();
        if (!k) continue;
        const double out_y = w.C().y + (s.from_y < 0 ? 84 : -84);
        auto t = w.tween();
        w.to(*t, *k, k->position.y, out_y, 0.5)->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
        // The callback holds a handle rather than the pointer, because the knife may be freed
        // during the half second before it runs.
        t->tween_callback([h = s.knife] {
            if (bullet1_wyx* gone = h.get()) gone->queue_free();
        });
    }
}

Task atk_thing_4_3(wyx_normal& w, double r) {
    co_await wait(w, 0.33);
    w.spawn<wyx_atk_pack>("wyx_atk_pack", w.AL, [&](wyx_atk_pack& p) {
        // Read after the wait, so the pack sits at the centre the box has by then.
        p.position = w.C();
        p.z_index = 1;
        p.rotation_degrees = r;
    });
}

Task atk_thing_5(wyx_normal& w) {
    constexpr double kRush = -720;
    // Four bones a group: ceiling, floor, ceiling, floor, 200 or 150 px apart.
    auto group = [&w](const char* scene, double x0, double apart, double siz) {
        for (int k = 0; k < 4; ++k) {
            const bool ceiling = k % 2 == 0;
            put_bone(w, {.scene = scene, .at = {w.C().x + x0 + apart * k, ceiling ? w.ceiling_line() : w.floor_line()},
                         .mode = ceiling ? kHanging : kStanding, .siz = siz, .speed = {kRush, 0}, .lt = kCorridorLifetimes[k]});
        }
    };
    // Each pass puts a shorter bone 12 px nearer the box: the first bones of the four groups stand
    // at 378, 366, 354 and 342 with sizes 70, 59, 48 and 37, so every obstacle rises in steps.
    for (int i = 0; i < 4; ++i) group("bone_scaling", 378 - 12 * i, 200, 70 - 11 * i);
    co_await wait(w, 1.04);
    constexpr double kSizes2[] = {30, 72, 46};
    for (int i = 0; i < 3; ++i) group("bone_scaling2", 384 - 18 * i, 150, kSizes2[i]);
    co_await wait(w, 1.04);
    const Vec2 c = w.C();
    // The centre is copied once, so the whole knife stretch lines up even if the box moves. The
    // knives are made plain and painted afterwards, because a Hue cannot carry this sequence's own
    // shades.
    auto knife = [&w, c](double x, double y, double rotation, Vec2 scale, const Paint& p) {
        if (bullet1_wyx* k = w.knife(w.AL, {c.x + x, c.y + y}, rotation, {kRush, 0}, 2.0, Hue::plain, scale)) paint(*k, p);
    };
    auto red_pair = [&](double x) {
        knife(x, -42, 180, {1, 1}, kRed255);
        knife(x, 42, 180, {1, -1}, kRed255);
    };
    for (int i = 0; i < 4; ++i) {
        red_pair(330 + 144 * i);
        for (int j = 0; j < 3; ++j) {
            const double x = 370 + 144 * i + 29 * j;
            // The upper and the lower knife draw separately, so the two may differ in colour. The
            // four blocks take 24 draws.
            knife(x, -30, 90, {1, -1}, cyan_or_orange(w));
            knife(x, 30, 270, {1, 1}, cyan_or_orange(w));
        }
    }
    // The fifth pair, at 330 + 144 * 4, closes the last block.
    red_pair(906);
}

Task atk_thing_6(wyx_normal& w) {
    Handle<Node2D> kept;
    kept.set(holder(w.nib, w.C()));
    Node2D* h = kept.get();
    if (!h) co_return;
    auto drift = w.tween();
    w.to(*drift, *h, h->position.x, -300.0, 3.9);
    w.to(*drift, *h, h->position.x, -800.0, 1.0)->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
    // The holder goes 4.9 s after the start, and the knives still on it go with it. The 42 waits
    // add up to 2.1 s, so the last knives are in place well before that.
    drift->tween_callback([kept] {
        if (Node2D* gone = kept.get()) gone->queue_free();
    });
    for (int i = 0; i < 42; ++i) {
        // Asked again each time round, since the holder may have been freed during the wait; no
        // more knives are made then.
        Node2D* on = kept.get();
        if (!on) co_return;
        const bool above = i % 2 == 0;
        // The points are local to the holder, running from -310 to 305 along x. `i / 3` is a
        // whole-number division: knives 0 to 2 get 1.1 s, knives 3 to 5 get 2.1 s, and so on.
        if (bullet1_wyx* k = w.knife(on, {-310.0 + 15 * i, above ? -125.0 : 125.0}, above ? 90 : 270, {},
                                     1.1 + i / 3, Hue::plain)) {
            k->modulate.a = 0;
            auto t = together(w);
            t->set_trans(Trans::Quad)->set_ease(Ease::InOut);
            w.to(*t, *k, k->position.y, above ? -12.0 : 12.0, 1.11);
            w.to(*t, *k, k->modulate.a, 1.0, 1.0);
        }
        co_await wait(w, 0.05);
    }
}

Task atk_thing_7(wyx_normal& w) {
    // Set before the slam so that they hold when it begins; nothing in this routine puts the old
    // values back.
    soul_fall(w, 1.2, 1.4);
    if (w.kelvo) w.kelvo->i_right(0.066, 0.1);
    // Not awaited, so the 0.3777 s below is counted from here and not from the end of the slam.
    delayed_slam(w, 0.01, 4);
    co_await wait(w, 0.3777);
    w.spawn<wyx_atk_pack_2>("wyx_atk_pack_2", w.AL, [&](wyx_atk_pack_2& p) { p.position = w.C() + Vec2{0.5, 0}; });
}

}  // namespace qm::game
