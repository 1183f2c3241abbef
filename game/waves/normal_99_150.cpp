// The main timeline in (99.0, 150.0): the flash cuts, the held interlude, the
// slams against every wall, the coloured bone pairs, and the stretch of the box.
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/toward.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/attacks/bone_scaling.h"
#include "game/battle/figure.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"
#include "game/waves/hardmode.h"
#include "game/waves/main_wave.h"
#include "game/waves/normal_mode.h"

namespace qm::game {

namespace {
// The animations of kelvo's torso run at double speed.
void torso_plays(main_wave& w, const char* animation) {
    if (auto* t = dynamic_cast<AnimatedSprite2D*>(w.part(w.kelvo, "torso"))) t->play(animation, 2.0);
}

void fig_at(figure* f, Vec2 at) {
    if (f) f->position = at;
}

// A figure's part: frame and drawing offset.
void pose_part(main_wave& w, figure* f, const char* part, int frame, Vec2 offset) {
    w.frame_of(f, part, frame);
    if (auto* s = dynamic_cast<AnimatedSprite2D*>(w.part(f, part))) s->offset = offset;
}

// One gravity flip of 134 to 139.2 s: kelvo's gesture, the soul's new wall and
// its floors. The hard camera first turns in 0.5 s to the soul's new angle, so
// the wall it falls toward ends at the bottom of the view; its floors warn 0.15 s.
struct Floor {
    const char* scene;
    Vec2 at;
    double rotation;
    // The hard mode uses 0.65 in place of this value: 0.5 s for the camera's turn, then the 0.15 s
    // of warning.
    double timer;
};
// Mode and angle go in pairs: 1 is the bottom wall with 0, 2 the top with 180, 3 the left with 90
// and 4 the right with 270. A new call has to keep the pair together, or the wall would not come
// to lie at the bottom of the hard view.
void slam_step(main_wave& w, const char* gesture, int mode, double angle, double force,
               std::initializer_list<Floor> floors) {
    if (hardmode* h = w.hard()) h->camera_rotation(angle, 0.5);
    torso_plays(w, gesture);
    w.soul_mode(mode);
    w.slam(force);
    for (const Floor& f : floors) bfloor(w, f.scene, f.at, f.rotation, w.normal(f.timer).hard(0.65));
}

// 103.5 s: the beam skulls at the four walls, facing the box centre.
std::vector<VBArgs> skulls_at_the_walls(const GlobalScript& b) {
    const VBArgs k{.scale = {1, 2.1}, .speed = 0.25, .speed2 = 1.2, .holdfire = 0.5, .firespeed = 0.6,
                   .shake = {8, 10}};
    std::vector<VBArgs> out;
    struct At { Vec2 p; double a; };
    for (const At& at : {At{{0, -70}, 0}, At{{145, b.boxy}, 90}, At{{0, 220}, 180}, At{{-145, b.boxy}, 270}}) {
        VBArgs v = k;
        // Equal start and target give a skull no way in. The upper and lower ones stand 145 units
        // from y = 75, the others 145 from x = 0 at the height of the box centre.
        v.start = v.target = at.p;
        v.a0 = v.a1 = at.a;
        out.push_back(v);
    }
    return out;
}

// 103.5 s: the red knives that run along the walls.
std::vector<KnifeArgs> knives_along_the_walls(const GlobalScript& b, bool red, bool warn) {
    const KnifeArgs k{.scale = {-2, 2}, .boost = 600, .tboost = 3, .speed = -45, .red = red, .warn = warn,
                      .alpha = {0, 3}};
    struct Run { Vec2 start, target; double a; };
    std::vector<KnifeArgs> out;
    // The knives run round the box clockwise, each 10 units inside its wall: down the right side,
    // left along the bottom, up the left, right along the top. With boxw at 155 the first one
    // comes in at x = 67.5, from y = -260 to -60.
    for (const Run& r : {Run{{b.boxw / 2 - 10, -260}, {b.boxw / 2 - 10, -60}, 0},
                         Run{{335, b.boxy + b.boxh / 2 - 10}, {135, b.boxy + b.boxh / 2 - 10}, 90},
                         Run{{-b.boxw / 2 + 10, 410}, {-b.boxw / 2 + 10, 210}, 180},
                         Run{{-335, b.boxy - b.boxh / 2 + 10}, {-135, b.boxy - b.boxh / 2 + 10}, 270}}) {
        KnifeArgs a = k;
        a.start = r.start;
        a.target = r.target;
        a.a0 = a.a1 = r.a;
        out.push_back(a);
    }
    return out;
}

// 105.2 s: eighteen knives on a circle about (0, 75), added pair by pair.
void knife_circle(main_wave& w) {
    for (int k = 0; k <= 8; ++k) {
        // v is the knife's angle, falling from 90 to -70 in steps of 20; v - 90 is its place on
        // the circle. For k = 1, v is 70 and the place is -20 degrees: a stands at about (141, 24)
        // with angle 70, and b straight across at about (-141, 126) with angle 250. tboost falls
        // by 1 with each pair, from 11 to 3.
        const double v = 90 - 20 * k;
        const double c = std::cos(deg_to_rad(v - 90)), s = std::sin(deg_to_rad(v - 90));
        const KnifeArgs base{.scale = {2, 2}, .boost = 500, .tboost = 2 + (v + 90) / 20, .speed = -60,
                             .red = w.normal(false).harder(true),
                             .warn = w.normal(warning_shown).extreme(warning_hidden)};
        KnifeArgs a = base;
        a.start = a.target = {150 * c, 75 + 150 * s};
        a.a0 = a.a1 = v;
        w.knife(a);
        KnifeArgs b = base;
        b.start = b.target = {-150 * c, 75 - 150 * s};
        b.a0 = b.a1 = v + 180;
        w.knife(b);
    }
}

// 138.4 to 144 s: a pair of long bones across the box, coloured and with an aimed
// knife after 140.5 s.
void bone_pair(main_wave& w) {
    const bool t = w.rng.randi_range(0, 1) == 1;
    const char* upper = t ? "bone_scaling2" : "bone_scaling";
    const char* lower = t ? "bone_scaling" : "bone_scaling2";
    const bool late = w.mus > 140.5;
    auto colour = [late](const char* scene) {
        if (!late) return Paint::none;
        // Compares the text of the names; comparing the char pointers would only compare
        // addresses.
        return std::string_view(scene) == "bone_scaling" ? Paint::cyan : Paint::orange;
    };
    if (late && exceeds(w.spawntimer2, w.normal(0.5).hard(0.25))) {
        // Picks the strip the knife comes from: 0 is left of the middle, 1 right of it, and 2 the
        // full width but only the upper part, where y is at most 0.
        const int s = int(w.rng.randi_range(0, 2));
        Vec2 c;
        if (s == 0) c = {w.rng.randf_range(-300, -100), w.rng.randf_range(-220, 220)};
        else if (s == 1) c = {w.rng.randf_range(100, 300), w.rng.randf_range(-220, 220)};
        else c = {w.rng.randf_range(-300, 300), w.rng.randf_range(-220, 0)};
        const Vec2 soul = w.soul_pos();
        // a is the direction from the knife to the soul, in degrees. The final angle a - 90 makes
        // the knife point at the soul, and a + 90 starts it half a turn off. With the soul
        // straight to the right, a is 0 and the knife turns from 90 to -90.
        const double a = kDeg * std::atan2(soul.y - c.y, soul.x - c.x);
        w.knife({.start = c, .target = c, .a0 = a + 90, .a1 = a - 90, .scale = {2, 2}, .lifetime = 4.0,
                 .red = w.normal(false).harder(true),
                 .warn = w.normal(warning_hidden).practice(warning_shown).hard(warning_shown), .alpha = {0, 2}});
        w.spawntimer2 = 0;
    }
    const double speed = w.normal(225.0).hard(250.0);
    // The bones start 325 units above and below y = 75 with opposite speeds, so they reach that
    // height together. The starting points are fixed and do not follow the box.
    bone(w, upper, w.nib, {.at = {-75, -250}, .siz = 150, .yspeed = speed, .rotation = 90, .paint = colour(upper)});
    bone(w, lower, w.nib, {.at = {75, 400}, .siz = 150, .yspeed = -speed, .rotation = 270, .paint = colour(lower)});
}
}  // namespace

// The chain runs from 41, set by the knife ring's step at 97.7 s, to 64. Every step must leave the
// value the next one waits for, or the rest of the chain stands still. Windows and spawners go by
// time, and one of them, the shrinking from 105.4 s, checks the state as well.
void add_99_to_150(Timeline& t) {
    t.span("99 to 150", win("(99.0, 150.0)"));

    t.chain("100 to 102.6 s: the ring goes, the platform scene", {
        step_link("100 s: darkness, the knife ring goes", win("from 100.0"), state_is(41), [](main_wave& w) {
            if (w.darkness) w.darkness->modulate.a = 1;
            // The last ring window ends at 100.0 s, so none of them moves the ring after this.
            if (Node2D* r = w.knife_ring.get()) r->queue_free();
            w.G().boxw = 240;
            w.G().boxh = 155;
            if (hardmode* h = w.hard()) h->camera_zoom({1, 1}, 0.5);
            w.state = 42;
        }),
        step_link("101.7 s: the blue soul on two platforms", win("from 101.7"), state_is(42), [](main_wave& w) {
            if (hardmode* h = w.hard()) h->set_rotation(180);  // upside down until 102.6 s
            w.frame_of(w.kelvo, "head", 0);
            if (Node2D* s = w.part(w.kelvo, "head/sweat")) s->show();
            fig_at(w.kelvo, {-40, -20});
            if (Node2D* g = w.grin.get()) g->position.x = 150;
            if (w.player) {
                w.player->maxspeed = 150;
                w.player->fl_speed1 = 1.45;
                w.player->fl_speed2 = w.normal(1.32).practice(1.3).harder(1.3);
            }
            const bool red = w.normal(true).practice(false);
            w.knife({.start = {-360, 75}, .target = {-360, 75}, .a0 = -90, .a1 = -90, .scale = {2, 2}, .boost = 600,
                     .tboost = 3, .speed = -80, .red = red, .warn = warning_hidden, .alpha = {0, 3}});
            w.knife({.start = {360, 75}, .target = {360, 75}, .a0 = 90, .a1 = 90, .scale = {2, 2}, .boost = 600,
                     .tboost = 3, .speed = -80, .red = red, .warn = warning_hidden, .alpha = {0, 3}});
            w.knife({.start = {0, -260}, .target = {0, -60}, .a0 = 0, .a1 = 0, .scale = {2, 2}, .boost = 600,
                     .tboost = 3, .speed = -45, .red = red, .warn = w.normal(warning_shown).extreme(warning_hidden),
                     .alpha = {0, 3}});
            plat(w, {-200, 85}, {200, 0}, {0.7, 1});
            plat(w, {200, 85}, {-200, 0}, {0.7, 1});
            w.soul_to({0, 135});
            w.soul_mode(1);
            w.slam(300);
            // Uncovers the scene once everything stands in place; it has been dark since 100 s and
            // goes dark again at 102.6 s.
            if (w.darkness) w.darkness->modulate.a = 0;
            w.state = 43;
        }),
        step_link("102.6 s: darkness, the board cleared", win("from 102.6"), state_is(43), [](main_wave& w) {
            if (w.darkness) w.darkness->modulate.a = 1;
            if (hardmode* h = w.hard()) h->set_rotation(0);
            w.free_children(w.AL);
            // This also removes the grin, which lives under w.nib, so the new smile below has to
            // be made after the clearing.
            w.free_children(w.nib);
            w.soul_mode(0);
            if (w.normal(false).practice(true) && w.player) w.player->fl_speed1 = w.player->fl_speed2 = 1.3;
            w.G().boxw = 155;
            w.G().boxh = 155;
            fig_at(w.kelvo, {-400, -20});
            w.make_into<AnimatedSprite2D>("smile", w.nib, [](AnimatedSprite2D& s) {
                s.position = {-40, -100};
                s.set_animation("default");
                s.set_frame(10);
            });
            w.frame_of(w.tolv, "head", 1);
            if (w.tolv) w.tolv->anim = 0;
            fig_at(w.tolv, {60, -20});
            w.state = 44;
        }),
    });
    t.spawner("101.7 to 102.6 s: floor bones under the platforms", win("[101.7, 102.6)"), Clock::spawntimer, 0.07,
              [](main_wave& w) {
        // Two bones enter at x = -175 and 175 and cross with equal, opposite speeds. The spawner's
        // window ends at 102.6 s, when the step above clears w.AL, so it adds no bones to the
        // cleared board.
        bone(w, "bone_scaling", w.AL, {.at = {-175, 148}, .mode = 2, .siz = 45, .xspeed = 350});
        bone(w, "bone_scaling", w.AL, {.at = {175, 148}, .mode = 2, .siz = 45, .xspeed = -350});
    });
    t.chain("103.5 to 106.1 s: the orange soul, the knife circle, the line-up", {
        step_link("103.5 s: the orange soul among skulls", win("from 103.5"), state_is(44), [](main_wave& w) {
            if (hardmode* h = w.hard()) {
                h->set_rotation(0);
                h->set_zoom({1.5, 1.5});
            }
            for (const VBArgs& v : skulls_at_the_walls(w.G())) w.VB2(v);
            for (const KnifeArgs& k : knives_along_the_walls(w.G(), w.normal(true).practice(false),
                                                             w.normal(warning_shown).extreme(warning_hidden)))
                w.knifeAL(k);
            w.soul_to({w.G().boxx, w.G().boxy});
            w.soul_mode(5);
            // Hiding leaves the alpha at the 1 set at 102.6 s, so the next show brings the
            // darkness back at full strength.
            if (w.darkness) w.darkness->hide();
            w.state = 45;
        }),
        step_link("104.5 s: darkness, the board cleared", win("from 104.5"), state_is(45), [](main_wave& w) {
            if (w.darkness) w.darkness->show();
            w.soul_mode(0);
            w.free_children(w.AL);
            w.free_children(w.nib);
            fig_at(w.tolv, {400, -20});
            w.state = 46;
        }),
        step_link("105.2 s: the knife circle", win("from 105.2"), state_is(46), [](main_wave& w) {
            if (hardmode* h = w.hard()) h->camera_zoom({1, 1}, 1);
            w.soul_to({0, 75});
            knife_circle(w);
            if (w.darkness) w.darkness->hide();
            w.state = 47;
        }),
        step_link("106.1 s: the figures line up, the soul held", win("from 106.1"), state_is(47), [](main_wave& w) {
            if (w.darkness) w.darkness->show();
            hardmode* h = w.hard();
            if (h) {  // the zoom tween of 105.2 s has 0.1 s to run: it must not undo the jump
                h->stop_zoom();
                h->set_zoom({3, 3});
            }
            fig_at(w.veyra, {0, -15});
            fig_at(w.kelvo, {400, -15});
            fig_at(w.tolv, {-400, -15});
            // Brings back veyra, whose alpha was taken down from 96.7 s on.
            for (figure* f : {w.veyra, w.tolv, w.kelvo})
                if (f) f->modulate.a = 1;
            w.G().boxw = 155;
            w.G().boxh = 155;
            w.G().boxy = 75;
            if (w.veyra) w.veyra->anim = 2;
            pose_part(w, w.veyra, "legs", 1, {0, -20});
            // This h is the hand and shadows the hardmode pointer only within this if; the pause
            // at the end of the step uses the outer h again.
            if (Node2D* h = w.part(w.veyra, "torso/hand")) h->hide();
            pose_part(w, w.veyra, "torso", 1, {0, -27});
            pose_part(w, w.veyra, "head", 6, {0, -29});
            w.frame_of(w.tolv, "head", 0);
            w.frame_of(w.kelvo, "head", 3);
            w.ochered = 0;
            // The soul stays held until the step at 133.4 s sets this to true.
            w.G().canMove = false;
            w.soul_to({0, 75});
            if (Node2D* s = w.part(w.kelvo, "head/sweat")) s->hide();
            if (w.tolv) w.tolv->anim = 0;
            if (w.kelvo) w.kelvo->anim = 0;
            w.state = 48;
            // The hard mode holds the rest of this frame 1 s, then reveals the scene zooming out.
            if (h) return pause_then(1.0, [h] { h->camera_zoom({1, 1}, 4); });
            return Pause{};
        }),
    });
    t.window("105.4 to 106.1 s: the box shrinks to 100", win("[105.4, 106.1)"), [](main_wave& w) {
        // The state is 47 only between the knife circle's step and the line-up. The test keeps
        // this window from shrinking the box again once the line-up has set it to 155.
        if (w.state != 47) return;
        w.G().boxw = toward(w.G().boxw, 100.0, w.dt, 5);
        w.G().boxh = toward(w.G().boxh, 100.0, w.dt, 5);
    });
    t.window("107.1 to 111.1 s: the darkness fades", win("[107.1, 111.1)"), [](main_wave& w) {
        // A quarter of dt over 4 s adds up to about 1, so the darkness goes evenly from 1 to about
        // 0.
        if (w.darkness) w.darkness->modulate.a -= w.dt / 4;
    });
    t.spawner("119.1 to 120.1 s: veyra trembles", win("[119.1, 120.1)"), Clock::spawntimer,
              normally(0.04).hard(0.01), [](main_wave& w) {
        // The swing widens at each tick: 25 ticks of 0.5 in the normal mode come to 12.5 units,
        // and up to 100 ticks of 0.25 in the hard mode to 25. Starting from 0 in the normal mode,
        // x goes 0.5, -1, 1.5, -2.
        w.cshake += w.normal(0.5).hard(0.25);
        if (w.ochered == 0) {
            if (w.veyra) w.veyra->position.x = w.cshake;
            w.ochered = 1;
        } else {
            if (w.veyra) w.veyra->position.x = -w.cshake;
            w.ochered = 0;
        }
    });
    t.step("120.1 s: veyra's new pose", win("from 120.1"), state_is(48), [](main_wave& w) {
        if (w.veyra) w.veyra->position.x = 0;
        pose_part(w, w.veyra, "legs", 0, {0, -25});
        if (Node2D* h = w.part(w.veyra, "torso/hand")) h->hide();
        pose_part(w, w.veyra, "torso", 2, {0, -31});
        pose_part(w, w.veyra, "head", 4, {0, -31});
        if (w.veyra) w.veyra->anim = 3;
        w.state = 49;
    });
    t.window("120.1 to 126.1 s: the figures walk to their places", win("[120.1, 126.1)"), [](main_wave& w) {
        // tolv covers the 290 units from -400 to -110 at 58 a second, which takes 5 s and ends at
        // 125.1 s.
        if (w.tolv && w.mus < 125.1 && w.tolv->position.x < -110) w.tolv->position.x += 58 * w.dt;
        // Only in the last second: 100 units a second take veyra from 0 to 100.
        if (w.veyra && w.mus >= 125.1) w.veyra->position.x += 100 * w.dt;
        // 400 units at 66.66 a second take the full 6 s, from 400 to 0.
        if (w.kelvo) w.kelvo->position.x -= 66.66 * w.dt;
    });
    t.step("126.1 s: the figures in place", win("from 126.1"), state_is(49), [](main_wave& w) {
        // Frame lengths leave the walks a little short or over, so the places are set exactly
        // here.
        if (w.tolv) w.tolv->position.x = -110;
        if (w.kelvo) w.kelvo->position.x = 0;
        if (w.veyra) w.veyra->position.x = 100;
        if (w.darkness) {
            w.darkness->hide();
            // Once hidden, the darkness gets its alpha back, so that a later show would cover the
            // scene again.
            w.darkness->modulate.a = 1;
        }
        w.state = 50;
    });
    t.step("133.4 s: the soul released, blue", win("from 133.4"), state_is(50), [](main_wave& w) {
        hardmode* h = w.hard();
        if (h) h->set_zoom({2, 2});
        if (w.normal(true).practice(false).hard(false) && w.bgm) w.bgm->set_pitch_scale(1.0);
        w.frame_of(w.tolv, "head", 1);
        w.frame_of(w.kelvo, "head", 0);
        torso_plays(w, "down");
        w.G().canMove = true;
        w.soul_mode(1, true);
        w.slam(300);
        // The floor lies 95 units below the box centre at y = 75. The floors of the first flips
        // keep the same distance on their own sides: y = -20, x = 95 and x = -95.
        bfloor(w, "bfloor", {0, 170}, 0, w.normal(0.75).hard(0.65));
        w.state = 51;
        if (h) h->camera_zoom({1, 1}, 1.0);
    });
    t.window("133.4 to 134.4 s: tolv and veyra step aside", win("[133.4, 134.4)"), [](main_wave& w) {
        if (w.tolv) w.tolv->position.x = toward(w.tolv->position.x, -150.0, w.dt, 10);
        if (w.veyra) w.veyra->position.x = toward(w.veyra->position.x, 140.0, w.dt, 10);
    });
    t.chain("134 to 139.2 s: eight gravity flips", {
        step_link("134 s: flip to the top", win("from 134.0"), state_is(51), [](main_wave& w) {
            slam_step(w, "up", 2, 180, 300, {{"bfloor", {0, -20}, 180, 0.75}});
            w.state = 52;
        }),
        step_link("134.6 s: flip to the right", win("from 134.6"), state_is(52), [](main_wave& w) {
            slam_step(w, "right", 4, 270, 300, {{"bfloor", {95, 75}, 270, 0.75}});
            w.state = 53;
        }),
        step_link("135.2 s: flip to the left", win("from 135.2"), state_is(53), [](main_wave& w) {
            slam_step(w, "left", 3, 90, 300, {{"bfloor", {-95, 75}, 90, 0.75}});
            w.state = 54;
        }),
        step_link("135.8 s: flip to the top", win("from 135.8"), state_is(54), [](main_wave& w) {
            slam_step(w, "up", 2, 180, 300, {{"bfloor", {0, -20}, 180, 0.75}});
            w.state = 55;
        }),
        step_link("136.1 s: tolv's pose", win("from 136.1"), state_is(55), [](main_wave& w) {
            w.frame_of(w.tolv, "torso", 1);
            w.frame_of(w.tolv, "head", 0);
            // No flip happens here, but the one at 136.4 s waits for 56, so this step cannot be
            // taken out without renumbering.
            w.state = 56;
        }),
        step_link("136.4 s: flip to the left", win("from 136.4"), state_is(56), [](main_wave& w) {
            // From here to 138.8 s the floors come in pairs, 70 units from the centre, on the two
            // sides the soul falls between. Falling left, it has one at y = 145 and one at y = 5.
            slam_step(w, "left", 3, 90, 300, {{"bfloor", {0, 145}, 0, 0.7}, {"bfloor2", {0, 5}, 180, 0.7}});
            w.state = 57;
        }),
        step_link("137.2 s: flip to the bottom", win("from 137.2"), state_is(57), [](main_wave& w) {
            slam_step(w, "down", 1, 0, 200, {{"bfloor2", {70, 75}, 270, 0.7}, {"bfloor", {-70, 75}, 90, 0.7}});
            w.state = 58;
        }),
        step_link("138 s: flip to the right", win("from 138.0"), state_is(58), [](main_wave& w) {
            slam_step(w, "right", 4, 270, 300, {{"bfloor2", {0, 145}, 0, 0.7}, {"bfloor", {0, 5}, 180, 0.7}});
            w.state = 59;
        }),
        step_link("138.8 s: flip to the bottom", win("from 138.8"), state_is(59), [](main_wave& w) {
            slam_step(w, "down", 1, 0, 300, {{"bfloor", {70, 75}, 270, 0.7}, {"bfloor2", {-70, 75}, 90, 0.7}});
            w.state = 60;
        }),
        step_link("139.2 s: the soul turns orange", win("from 139.2"), state_is(60), [](main_wave& w) {
            if (auto* t = dynamic_cast<AnimatedSprite2D*>(w.part(w.kelvo, "torso"))) {
                t->stop();
                t->set_animation("default");
            }
            w.frame_of(w.tolv, "torso", 0);
            w.frame_of(w.tolv, "head", 1);
            w.soul_mode(5, true);
            if (w.player) w.player->osoul = {0, -1};
            w.state = 61;
        }),
    });
    t.spawner("138.4 to 144 s: long bone pairs", win("[138.4, 144.0)"), Clock::spawntimer,
              normally(0.9).hard(0.7), [](main_wave& w) { bone_pair(w); });
    t.chain("146.6 to 147.8 s: the box stretches", {
        window_link("146.6 to 147.2 s: the box to the left", win("[146.6, 147.2)"), {}, [](main_wave& w) {
            GlobalScript& b = w.G();
            b.boxw = toward(b.boxw, 375.0, w.dt, 12);
            // The width has to be moved first, because the target for the centre is worked out
            // from it. That target holds the right edge at 80: for a width of 375 the centre goes
            // to -107.5, and -107.5 + 187.5 = 80. The box thus grows to the left.
            b.boxx = toward(b.boxx, -b.boxw / 2 + 80, w.dt, 12);
        }),
        window_link("147.2 to 147.8 s: the box wide and flat", win("[147.2, 147.8)"), {}, [](main_wave& w) {
            GlobalScript& b = w.G();
            b.boxw = toward(b.boxw, 680.0, w.dt, 12);
            // Now the left edge is held at -300 instead: for a width of 680 the centre goes to 40
            // and the right edge to 380.
            b.boxx = toward(b.boxx, b.boxw / 2 - 300, w.dt, 12);
            b.boxh = toward(b.boxh, 100.0, w.dt, 12);
        }),
    });
    t.chain("146.6 to 147.8 s: thrown to the left wall", {
        step_link("146.6 s: the soul slammed left", win("from 146.6"), state_is(61), [](main_wave& w) -> Pause {
            w.state = 62;
            if (hardmode* h = w.hard()) {
                // The last flip left the angle at 0, so 360 is one full turn that ends upright.
                h->camera_rotation(360, 1);
                h->camera_zoom({1.2, 1.2}, 1);
            }
            torso_plays(w, "left");
            w.soul_mode(3, true);
            // Runs once, so it closes only the fraction dt * 3 of the gap, 0.05 at 60 frames a
            // second; the window from 147 s works on the rest.
            if (w.player) w.player->position.y += (w.G().boxy - w.player->position.y) * w.dt * 3;
            // The slam runs 0.02 s after the step has returned, so the lambda takes the wave's
            // address, and the wave has to outlive the pause.
            return pause_then(0.02, [p = &w] { p->slam(600); });
        }),
        step_link("147.2 s: vertical motion only", win("from 147.2"), state_is(62), [](main_wave& w) {
            torso_plays(w, "right");
            w.soul_mode(6);
            w.state = 63;
        }),
        step_link("147.8 s: kelvo at rest", win("from 147.8"), state_is(63), [](main_wave& w) {
            if (auto* t = dynamic_cast<AnimatedSprite2D*>(w.part(w.kelvo, "torso"))) {
                t->set_frame(0);
                t->set_animation("default");
            }
            w.state = 64;
        }),
    });
    t.window("147 to 147.2 s: the soul to the box's height", win("[147.0, 147.2)"), [](main_wave& w) {
        if (w.player) w.player->position.y = toward(w.player->position.y, w.G().boxy, w.dt, 5);
    });
    t.window("147.8 to 148.6 s: the box slides, the figures leave", win("[147.8, 148.6)"), [](main_wave& w) {
        GlobalScript& b = w.G();
        // The left edge now heads for -330, 30 units further left; at a width of 680 the centre
        // goes from 40 to 10.
        b.boxx = toward(b.boxx, b.boxw / 2 - 330, w.dt, 12);
        if (w.tolv) w.tolv->position.x = toward(w.tolv->position.x, -500.0, w.dt, 8);
        // kelvo and veyra set off 0.3 and 0.4 s after tolv, so the figures leave one by one.
        if (w.kelvo && w.mus > 148.1) w.kelvo->position.x = toward(w.kelvo->position.x, -450.0, w.dt, 8);
        if (w.veyra && w.mus > 148.2) w.veyra->position.x = toward(w.veyra->position.x, -400.0, w.dt, 8);
    });
}

}  // namespace qm::game
