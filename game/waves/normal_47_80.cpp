// The main timeline in (47.0, 80.0): platforms and bone rows in the wide box,
// the box at 400 wide with beam skulls at the soul's height, the swap of the
// figures, and the red knives, the knife wall and the knife rain.
#include <cmath>

#include "engine/core/toward.h"
#include "game/attacks/knife.h"
#include "game/attacks/knifesspam.h"
#include "game/battle/figure.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"
#include "game/waves/hardmode.h"
#include "game/waves/main_wave.h"
#include "game/waves/normal_mode.h"

namespace qm::game {

namespace {
// Slack for comparing a knife's timer with the ends of its aiming window, so a sum of frame steps
// that lands a hair outside 1.0 or 1.02 still counts.
constexpr double kEps = 1e-9;

// 48.5 to 59 s: the fast bone pair, the floor bone first.
void fast_pair(main_wave& w) {
    const GlobalScript& b = w.G();
    const double speed = w.normal(250.0).hard(350.0);
    // Both bones start 10 outside the box and cross it in opposite directions at the same speed,
    // the long one along the floor from the right, the short cyan one along the ceiling from the
    // left.
    bone(w, "bone_scaling", w.AL,
         {.at = {b.boxx + b.boxw / 2 + 10, b.boxy + b.boxh / 2 - 4}, .mode = 2, .siz = 85, .xspeed = -speed});
    bone(w, "bone_scaling", w.AL,
         {.at = {b.boxx - b.boxw / 2 - 10, b.boxy - b.boxh / 2 + 4}, .mode = 0, .siz = 45, .xspeed = speed,
          .paint = Paint::cyan});
}

// 48 to 58 s: a platform over three bones from the inner one outward.
void platform_turn(main_wave& w, double plat_dy, double siz) {
    const GlobalScript& b = w.G();
    // The platform and the three bones all move at -125, so they cross as one group. The platform
    // starts at 25 past the edge, level with the middle bone of 10, 25 and 40.
    plat(w, {b.boxx + b.boxw / 2 + 25, b.boxy + plat_dy}, {-125, 0}, {1.1, 1}, w.normal("plat").hard("plat_2"));
    for (double dx : {10.0, 25.0, 40.0})
        bone(w, "bone_scaling", w.AL,
             {.at = {b.boxx + b.boxw / 2 + dx, b.boxy + b.boxh / 2 - 4}, .mode = 2, .siz = siz, .xspeed = -125});
}

// 74 s: the knife wall, ten red knives that launch one after another; the
// hard and extreme walls show no warning.
struct WallKnife {
    Vec2 start;   // from the box centre
    Vec2 target;  // from the box centre
    double a0, a1;
    // A lower value needs longer to reach the age at which the knife is aimed. The knife at 0
    // comes first, the one at -0.25 second, then two each at -0.5, -0.75, -1.0 and -1.25.
    double timer;  // at start
};
const WallKnife kKnifeWall[] = {
    {{-330, -65}, {-140, -65}, 90, -90, -0.5},  {{-330, -32}, {-140, -32}, 90, -90, -1.0},
    {{-330, 0}, {-140, 0}, 90, -90, -1.25},     {{-330, 32}, {-140, 32}, 90, -90, -0.75},
    {{-330, 65}, {-140, 65}, 90, -90, 0},       {{330, 65}, {140, 65}, -90, 90, -1.0},
    {{330, 32}, {140, 32}, -90, 90, -0.25},     {{330, 0}, {140, 0}, -90, 90, -1.25},
    {{330, -32}, {140, -32}, -90, 90, -0.75},   {{330, -65}, {140, -65}, -90, 90, -0.5},
};

void knife_wall(main_wave& w) {
    // The centre is read once, at the call, so the box should have nearly finished its move to y
    // 75 by then. Rows at up to 65 from the centre lie within the half height of 77.5 that the box
    // is easing to. The group "var1" is what the 74 to 78 s window looks for to aim these knives.
    const Vec2 c{w.G().boxx, w.G().boxy};
    const bool red = w.normal(true).practice(false);
    const bool warning = w.normal(true).harder(false);
    for (const WallKnife& r : kKnifeWall)
        direct_knife(w, w.nib, {.start = c + r.start, .target = c + r.target, .a0 = r.a0, .a1 = r.a1, .boost = 400,
                                .aspeed = 3, .red = red, .group = "var1", .timer = r.timer, .warning = warning});
}

// The rain's tboost for the value spawntimer2 has just reached.
double rain_tboost(double v) {
    // The caller adds 2 before asking, so the first pair passes 2 and gets 1, the second passes 4
    // and gets 0.9, and so on to 0.5 at 12. The last five pairs, 14 to 22, all get 0.4.
    if (v <= 2) return 1;
    if (v <= 4) return 0.9;
    if (v <= 6) return 0.8;
    if (v <= 8) return 0.7;
    if (v <= 10) return 0.6;
    if (v <= 12) return 0.5;
    return 0.4;
}

// 76.15 s: two closing knife walls and eleven pairs of knives between them;
// in the hard and extreme modes all of them red and the knives opaque at once.
void knife_rain(main_wave& w) {
    // spawntimer2 serves here as a pair counter, not as a clock. It has to start from 0 for the
    // tboost steps to fit the pairs, and it stands at 22 after the loop.
    w.spawntimer2 = 0;
    const GlobalScript& b = w.G();
    const bool red = w.normal(false).harder(true);
    w.make_into<Node2D>("knifesspam", w.AL, [&](Node2D& top) {
        top.position = {0, b.boxy - 118};
        if (red) whole_red(top);
    });
    w.make_into<Node2D>("knifesspam", w.AL, [&](Node2D& low) {
        low.position = {0, b.boxy + 118};
        // The half turn is also the mark by which the 76.15 to 79 s window tells this wall from
        // the top one and moves it up instead of down.
        low.rotation_degrees = 180;
        if (red) whole_red(low);
    });
    const bool warning = w.normal(true).extreme(false);
    for (int pair = 0; pair < 11; ++pair) {
        // Targets fall 100 to 200 to either side of the centre, outside a box 155 wide. Braces
        // evaluate left to right, so the draws run left x, left y, right x, right y; another order
        // would change what a given seed produces.
        const Vec2 lt{b.boxx + w.rng.randf_range(-200, -100), b.boxy + w.rng.randf_range(-65, 65)};
        const Vec2 rt{b.boxx + w.rng.randf_range(100, 200), b.boxy + w.rng.randf_range(-65, 65)};
        w.spawntimer2 += 2;
        const double tboost = rain_tboost(w.spawntimer2);
        // Both knives are created before the loop body runs, the left one first. Either result may
        // be null, hence the test before painting.
        for (knife* k : {direct_knife(w, w.nib, {.start = {b.boxx - 330, b.boxy}, .target = lt, .a0 = 90, .a1 = -90,
                                                 .boost = 300, .aspeed = 2, .group = "var2", .tboost = tboost,
                                                 .warning = warning}),
                         direct_knife(w, w.nib, {.start = {b.boxx + 330, b.boxy}, .target = rt, .a0 = -90, .a1 = 90,
                                                 .boost = 300, .aspeed = 2, .group = "var2", .tboost = tboost,
                                                 .warning = warning})})
            if (k && red) whole_red(*k);
    }
    // Taking the state from 13 to 14 shuts the state_at_most(13) gate of the step that calls this.
    w.state += 1;
}

// 78.7 to 79 s: four knives about the soul that fly back in through its place.
void knives_about_soul(main_wave& w) {
    // One reading of the soul's place serves all four knives, which keeps them symmetric. With the
    // soul at (10, 80), the upper knife starts at (10, 30) and has its target at (10, -70).
    const Vec2 s = w.soul_pos();
    const KnifeArgs k{.scale = {2, 2}, .boost = 500, .tboost = 10, .speed = -60, .red = w.normal(false).harder(true),
                      .warn = w.normal(warning_shown).extreme(warning_hidden), .alpha = {0, 4}};
    struct Place { Vec2 start, target; double a; };
    for (const Place& p : {Place{{0, -50}, {0, -150}, 0}, Place{{0, 50}, {0, 150}, 180},
                           Place{{-50, 0}, {-150, 0}, -90}, Place{{50, 0}, {150, 0}, 90}}) {
        // A fresh copy for each place leaves the shared settings untouched; only start, target and
        // the angles differ.
        KnifeArgs a = k;
        a.start = s + p.start;
        a.target = s + p.target;
        a.a0 = a.a1 = p.a;
        w.knife(a);
    }
}
}  // namespace

// The callbacks capture nothing from here, so whatever must last between frames lives in
// main_wave. state orders the one-time steps. ochered is the turn, 0 or 1, until 59 s and a
// countdown from 60 s on, so it has to be reset between the two uses.
void add_47_to_80(Timeline& t) {
    t.span("47 to 80", win("(47.0, 80.0)"));

    t.window("48 to 59 s: veyra fades, knives home on the soul", win("(48.0, 59.0)"), [](main_wave& w) {
        // a chain on veyra's opacity
        if (w.veyra) {
            double& a = w.veyra->modulate.a;
            // In turn 0 the opacity climbs to about 0.3, which takes 0.9 s from nothing; in turn 1
            // it sinks to 0, 0.75 s from 0.3. Both wait until spawntimer2 has passed 0.4, so the
            // fade starts a little after each turn changes.
            if (w.ochered == 0 && a < 0.3 && exceeds(w.spawntimer2, 0.4)) a += w.dt / 3;
            else if (w.ochered == 1 && a > 0 && exceeds(w.spawntimer2, 0.4)) a -= w.dt / 2.5;
        }
        // homing
        const Vec2 s = w.soul_pos();
        w.each<knife>(w.nib, {"Knife"}, [&](knife& k) {
            k.ignore = true;
            // Until its timer reaches 1 the knife follows the soul sideways while its height and
            // angle settle on its own pos.y and rot. After that this code no longer steers it, so
            // the soul can step out of its line.
            if (k.timer < 1) {
                k.position.x = toward(k.position.x, s.x, w.dt, 4);
                k.position.y = toward(k.position.y, k.pos.y, w.dt, 8);
                k.rotation_degrees = toward(k.rotation_degrees, k.rot, w.dt, 8);
            }
        });
    });
    t.spawner("48 to 59 s: platforms, bones and the knife from below", win("(48.0, 59.0)"), Clock::spawntimer2, 1.5,
              [](main_wave& w) {
        // This must stay ahead of the branches below, which flip ochered: it reads the turn this
        // tick starts with, so the fast pair joins the platform of turn 1. From 58 s the turn no
        // longer changes, and the pair keeps coming only if it was left at 1.
        if (w.mus > 48.5 && w.ochered == 1) fast_pair(w);
        if (w.ochered == 0 && w.mus < 58.0) {  // turn 0
            platform_turn(w, 0, 55);
            w.ochered = 1;
        } else if (w.ochered == 1 && w.mus < 58.0) {  // turn 1
            const Vec2 s = w.soul_pos();
            // s.x is only the starting column; the homing window above goes on shifting the knife
            // while it is young.
            w.knife({.start = {s.x, 260}, .target = {s.x, 200}, .a0 = 180, .a1 = 180,
                     .scale = w.normal(Vec2{2, 2}).hard(Vec2{3, 3}), .lifetime = 6.0,
                     .red = w.normal(false).harder(true), .warn = w.normal(warning_hidden).practice(warning_shown)});
            platform_turn(w, -40, 95);
            w.ochered = 0;
        }
    });
    t.window("59.8 to 60 s: the box widens", win("(59.8, 60.0]"),
             [](main_wave& w) { w.G().boxw = toward(w.G().boxw, 400.0, w.dt, 10); });
    t.step("60 s: the box at 400 wide", win("(60.0, 60.5)"), state_is(6), [](main_wave& w) {
        // The easing need not have landed on 400 by 60 s. Setting it outright gives the following
        // bones and platforms, placed from boxw, exact edges.
        w.G().boxw = 400;
        if (w.player) {
            w.player->maxspeed = 150;
            w.player->fl_speed1 = 1.3;
            w.player->fl_speed2 = 1.3;
        }
        w.frame_of(w.kelvo, "head", 4);
        // The turns may have left a 1 here. From 0, the platform spawner starts with its extra
        // bone pair and then loads its countdown.
        w.ochered = 0;
        w.state = 7;
    });
    t.spawner("61 to 71 s: skull pairs at the soul's height", win("(61.0, 71.0]"), Clock::spawntimer2,
              by_mode(1.15, 1.2).hard(1.0), [](main_wave& w) {
        // One height is used for both skulls, so they face each other on a line through where the
        // soul was at the spawn.
        const double sy = w.soul_pos().y;
        w.VB({.start = {-400, sy}, .target = {-260, sy}, .a0 = 90, .a1 = -90, .scale = {1.5, 2}, .lifetime = 5.0,
              .speed = 0.8, .holdfire = 0.4, .firespeed = 0.4, .shake = {10, 10}});
        w.VB({.start = {400, sy}, .target = {260, sy}, .a0 = -90, .a1 = 90, .scale = {1.5, 2}, .lifetime = 5.0,
              .speed = 0.8, .holdfire = 0.4, .firespeed = 0.4, .shake = {10, 10}});
    });
    t.spawner("60 to 71 s: platforms and short bones", win("(60.0, 71.0]"), Clock::spawntimer, 0.8, [](main_wave& w) {
        const GlobalScript& b = w.G();
        // The extra pair comes on every fourth tick: 0 spawns it and sets 3, then three ticks
        // count 2, 1, 0. At 0.8 s a tick that is once in 3.2 s. The floor and ceiling bones and
        // both platforms below come on every tick.
        if (w.ochered == 0) {
            bone(w, "bone_scaling", w.AL,
                 {.at = {b.boxx + b.boxw / 2 + 55, b.boxy - b.boxh / 2 + 50}, .mode = 0, .siz = 20, .xspeed = -150});
            bone(w, "bone_scaling", w.AL,
                 {.at = {b.boxx - b.boxw / 2 - 55, b.boxy + b.boxh / 2 - 50}, .mode = 2, .siz = 20, .xspeed = 150});
            w.ochered = 3;
        } else {
            w.ochered -= 1;
        }
        bone(w, "bone_scaling", w.AL,
             {.at = {b.boxx + b.boxw / 2 - 2, b.boxy - b.boxh / 2 + 4}, .mode = 0, .siz = 20, .xspeed = -150});
        bone(w, "bone_scaling", w.AL,
             {.at = {b.boxx - b.boxw / 2 + 2, b.boxy + b.boxh / 2 - 4}, .mode = 2, .siz = 20, .xspeed = 150});
        const char* scene = w.normal("plat").harder("plat_2");
        plat(w, {b.boxx - b.boxw / 2 - 25, b.boxy + 22}, {150, 0}, {1, 1}, scene);
        plat(w, {b.boxx + b.boxw / 2 + 25, b.boxy - 22}, {-150, 0}, {1, 1}, scene);
    });
    t.window("60 to 71 s: the camera sways (hard)", win("(60.0, 71.0)"), [](main_wave& w) {
        // From the 360 degrees of 46.6 s the first second turns back through nearly a whole turn.
        if (hardmode* h = w.hard()) h->ease_rotation(20 * std::cos(2 * w.timer), 4);
    });
    // It opens only after the sway window has closed, so the two never ease the rotation toward
    // different angles in the same frame.
    t.window("71 to 73 s: the camera comes upright (hard)", win("(71.0, 73.0)"), [](main_wave& w) {
        if (hardmode* h = w.hard()) h->ease_rotation(0, 6);
    });
    // Each link sets the state the next one expects, 8, 9, 10, then 11. The first three gates also
    // accept lower states, so a skipped link does not block its successor; the last one needs
    // exactly 10, as left by the 72 s link.
    t.chain("70.5 to 73.25 s: the figures swap", {
        step_link("70.5 s: kelvo sweats", win("(70.5, 71.0)"), state_at_most(7), [](main_wave& w) {
            w.frame_of(w.kelvo, "head", 3);
            if (Node2D* s = w.part(w.kelvo, "head/sweat")) s->show();
            // The move to the side comes before the 71 s link sets the opacity to 1, so the figure
            // appears already in place at 375.
            if (w.veyra) w.veyra->position.x = 375;
            w.state = 8;
        }),
        step_link("71 s: veyra appears", win("(71.0, 71.5)"), state_at_most(8), [](main_wave& w) {
            if (w.kelvo) w.kelvo->anim = -1;
            if (w.veyra) w.veyra->modulate.a = 1;
            w.state = 9;
        }),
        step_link("72 s: kelvo's shrug", win("(72.0, 72.5)"), state_at_most(9), [](main_wave& w) {
            w.frame_of(w.kelvo, "torso", 1);
            w.frame_of(w.kelvo, "head", 7);
            w.frame_of(w.veyra, "head", 0);
            w.state = 10;
        }),
        step_link("73.25 s: the soul turns red", win("(73.25, 74.0)"), state_is(10), [](main_wave& w) {
            w.frame_of(w.kelvo, "torso", 0);
            w.frame_of(w.kelvo, "head", 0);
            w.soul_mode(0, true);
            w.state = 11;
            if (hardmode* h = w.hard()) h->camera_zoom({1.5, 1.5}, 1.5);
        }),
    });
    t.window("73.25 to 74 s: the box back to 155", win("[73.25, 74.0]"), [](main_wave& w) {
        GlobalScript& b = w.G();
        // The figures trade places, veyra to the middle and kelvo to 375, while the box closes to
        // a square of 155 centred at height 75.
        if (w.veyra) w.veyra->position.x = toward(w.veyra->position.x, 0.0, w.dt, 10);
        if (w.kelvo) w.kelvo->position.x = toward(w.kelvo->position.x, 375.0, w.dt, 10);
        b.boxw = toward(b.boxw, 155.0, w.dt, 9);
        b.boxh = toward(b.boxh, 155.0, w.dt, 10);
        b.boxy = toward(b.boxy, 75.0, w.dt, 10);
    });
    t.chain("73.5 and 74 s: side knives and the knife wall", {
        step_link("73.5 s: the side knives", win("above 73.5"), state_at_most(11), [](main_wave& w) {
            const double sy = w.soul_pos().y;
            const bool red = w.normal(true).practice(false);
            const bool warn = w.normal(warning_shown).harder(warning_hidden);
            // Start and target are the same point, so these two knives have no way to travel in;
            // they wait at the sides at the soul's height.
            w.knife({.start = {-320, sy}, .target = {-320, sy}, .a0 = -90, .a1 = -90, .scale = {-2, 2}, .red = red,
                     .warn = warn});
            w.knife({.start = {320, sy}, .target = {320, sy}, .a0 = 90, .a1 = 90, .scale = {-2, 2}, .red = red,
                     .warn = warn});
            // Raising the timer to 1 ends the waiting phase at once. It touches any young knife in
            // the group, so it must come after the two calls above and before the wall is made,
            // whose staggered timers it would otherwise flatten.
            w.each<knife>(w.nib, {"Knife"}, [](knife& k) {
                if (k.timer < 1) {
                    k.speed = 150;
                    k.timer = 1;
                }
            });
            w.state += 1;
        }),
        step_link("74 s: the knife wall", win("above 74.0"), state_at_most(12), [](main_wave& w) {
            knife_wall(w);
            w.state += 1;
        }),
    });
    t.window("74 to 78 s: the wall's knives aim at the soul", win("[74.0, 78.0)"), [](main_wave& w) {
        w.each<knife>(w.nib, {"Knife", "var1"}, [&](knife& k) {
            // Each wall knife is aimed once or so, as its timer passes 1, at where the soul is at
            // that moment. The span of 0.02 is a little wider than a frame of 1/60 s, about
            // 0.0167, so a timer advancing at that rate lands in it.
            if (k.timer >= 1.0 - kEps && k.timer <= 1.02 + kEps) {
                k.rot = aim(k.position, w.soul_pos()) - 90;
                // Angle and stored rot are set together, so nothing that eases toward rot turns
                // the knife away again.
                k.rotation_degrees = k.rot;
            }
        });
    });
    t.step("76.15 s: the knife rain", win("from 76.15"), state_at_most(13), [](main_wave& w) { knife_rain(w); });
    t.window("76.15 to 79 s: the walls close, the rain aims", win("[76.15, 79.0)"), [](main_wave& w) {
        if (w.AL) {  // the walls
            for (const auto& c : w.AL->children()) {
                auto* wall = dynamic_cast<knifesspam*>(c.get());
                // The bones are created under the same parent, so other node types are passed
                // over, as are walls already due for deletion.
                if (!wall || !wall->is_in_group("Spam") || wall->is_queued_for_deletion()) continue;
                const double in = std::abs(wall->rotation_degrees - 180) < 1 ? -1 : 1;  // the turned wall moves up
                // With the timer counting seconds from 0, a wall closes by 85, from 118 to 33 off
                // the centre, then backs away by 80 to 113 in the next half second and is freed.
                // queue_free defers the removal, so the list of children is not changed under the
                // loop.
                if (wall->timer < 1.0) wall->position.y += in * 85 * w.dt;
                else if (wall->timer < 1.5) wall->position.y -= in * 160 * w.dt;
                else wall->queue_free();
            }
        }
        w.each<knife>(w.nib, {"Knife", "var2"}, [&](knife& k) {  // the rain
            k.modulate.a = toward(k.modulate.a, 1.0, w.dt, 1);
            // Unlike the wall's knives, these track the soul in every frame until their timer
            // reaches 1, then keep their last angle. Opacity goes on rising regardless of age.
            if (k.timer < 1.0) {
                k.rot = aim(k.position, w.soul_pos()) - 90;
                k.rotation_degrees = k.rot;
            }
        });
    });
    // A new set of four comes every 0.05 s, each placed about the soul's position at that tick, so
    // a moving soul leaves a trail of sets.
    t.spawner("78.7 to 79 s: knives about the soul", win("[78.7, 79.0]"), Clock::spawntimer, 0.05,
              [](main_wave& w) { knives_about_soul(w); });
}

}  // namespace qm::game
