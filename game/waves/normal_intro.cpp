// The main timeline below 59.0 s: the intro, its skip, the release at 19.5 s
// and the first attacks up to the blue soul's floor bones.
#include <cmath>
#include <numbers>

#include "engine/audio/audio_player.h"
#include "engine/core/toward.h"
#include "engine/input/input.h"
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

// 20 to 25 s: one beam skull from above.
const VBArgs kSkullFromAbove = {.start = {0, -290}, .target = {0, -60}, .a0 = 180, .a1 = 0, .scale = {1.8, 1.8},
                               .holdfire = 0.5, .firespeed = 0.5, .shake = {5, 10}};
// 25.5 to 32 s: skulls from the upper left and the lower right.
const VBArgs kCornerSkulls[] = {
    {.start = {-400, -500}, .target = {-140, 25}, .a0 = 90, .a1 = -90, .scale = {2, 2}, .holdfire = 0.5,
     .firespeed = 0.5, .shake = {8, 10}},
    {.start = {400, 500}, .target = {140, 145}, .a0 = -90, .a1 = 90, .scale = {2, 2}, .holdfire = 0.5,
     .firespeed = 0.5, .shake = {8, 10}},
};

// 20 to 25 s, per turn: two knives, then the orange bone and the cyan bone.
struct KnifeBoneTurn {
    KnifeArgs knives[2];
    // The two bones of a turn start from opposite sides of the box, and the sides are swapped
    // between the turns.
    BoneArgs orange;  // "bone_scaling2"
    BoneArgs cyan;    // "bone_scaling"
};
// Turn 0 drops the knives from y -300 to -30, turn 1 raises them from 385 to 185. The red and warn
// values here are overwritten per difficulty in the spawner's copy, so editing them in this table
// changes nothing on screen.
const KnifeBoneTurn kKnifeBoneTurns[] = {
    {{{.start = {-65, -300}, .target = {-65, -30}, .a0 = -180, .a1 = 0, .scale = {2, 2}, .boost = 250, .tboost = 2,
       .speed = -50, .red = false, .warn = warning_shown},
      {.start = {65, -300}, .target = {65, -30}, .a0 = 180, .a1 = 0, .scale = {-2, 2}, .boost = 250, .tboost = 2,
       .speed = -50, .red = false, .warn = warning_shown}},
     {.at = {-52, -5}, .siz = 44, .yspeed = 150, .rotation = 90, .paint = Paint::orange},
     {.at = {52, -5}, .siz = 44, .yspeed = 150, .rotation = 90, .paint = Paint::cyan}},
    {{{.start = {-45, 385}, .target = {-45, 185}, .a0 = 0, .a1 = 180, .scale = {2, 2}, .boost = 250, .tboost = 2,
       .speed = -50, .red = false, .warn = warning_shown},
      {.start = {45, 385}, .target = {45, 185}, .a0 = 0, .a1 = -180, .scale = {-2, 2}, .boost = 250, .tboost = 2,
       .speed = -50, .red = false, .warn = warning_shown}},
     {.at = {52, -5}, .siz = 44, .yspeed = 150, .rotation = 90, .paint = Paint::orange},
     {.at = {-52, -5}, .siz = 44, .yspeed = 150, .rotation = 90, .paint = Paint::cyan}},
};

// Both alpha helpers accept a null node and do nothing, so callers need no check of their own.
// Neither clamps: a fade summed from frame times can end slightly past 0 or 1, which is why the
// link after a fade sets the exact value.
void set_alpha(Node2D* n, double a) {
    if (n) n->modulate.a = a;
}
void add_alpha(Node2D* n, double d) {
    if (n) n->modulate.a += d;
}

// The intro skip, all in the frame of the press.
void intro_skip(main_wave& w) {
    // The skip leaves w.state alone. It stays 0, so the 19.5 s step still performs the release
    // after a skip just as it does after the full intro.
    if (w.bgm) w.bgm->play(main_wave::kSkipTo);
    set_alpha(w.UI, 1.0);
    if (w.darkness2) w.darkness2->hide();
    for (figure* f : {w.veyra, w.kelvo, w.tolv}) set_alpha(f, 1);
    // 100 and -110 are the same resting places that the 18.5 s link sets, so a skipped intro and a
    // watched one end in the same picture.
    if (w.veyra) w.veyra->position.x = 100;
    if (w.tolv) w.tolv->position.x = -110;
    set_alpha(w.darkness, 0);
    set_alpha(w.BackBufferCopy, 1);
}

// 19.5 s: the release.
void release(main_wave& w) {
    w.G().canMove = true;
    w.frame_of(w.veyra, "head", 1);
    struct Flash { const char* texture; Vec2 at; double xscale; };
    for (const Flash& f : {Flash{"kelvo_effect", {14, -124}, 1}, Flash{"veyra_effect", {106, -126}, 2.5},
                           Flash{"tolv_effect", {-105, -190}, 1}}) {
        // Just the x scale is replaced; the y scale stays as glow_sprite set it. The veyra flash
        // is thus stretched 2.5 times sideways.
        if (Node2D* s = glow_sprite(w, f.texture, w.battle, f.at, 2)) {
            s->scale.x = f.xscale;
            s->z_index = 5;
        }
    }
    Node2D* mov = plain_sprite(w, "mov_texture", w.battle, {0, 70});
    if (mov) mov->z_index = 4;
    // The handle lets two later entries reach the hint: the blink from 19.51 s and the idle step
    // at 20 s, which frees it.
    w.mov_texture.set(mov);
    if (hardmode* h = w.hard()) h->tint_box(Color::rgb8(58, 0, 255), 2.0);
}

// 33.5 s: the bone ring about the box centre.
Pause build_ring(main_wave& w) {
    auto ring = std::make_unique<Node2D>("ring");
    // The centre is read once. The ring does not follow the box if that moves later.
    ring->position = {w.G().boxx, w.G().boxy};
    ring->modulate.a = 0;
    // Ownership passes to AL and r is a plain pointer to the same node. Without AL the ring dies
    // with this function, r is null and no bones are made, but the state still advances.
    Node2D* r = w.AL ? static_cast<Node2D*>(w.AL->add_child(std::move(ring))) : nullptr;
    w.ring.set(r);
    if (r) {
        w.count_spawn("ring");
        for (int k = 0; k < 30; ++k) {
            // 30 bones at 12 degrees close the circle. The leading 2 is in radians, about 114.6
            // degrees, and merely turns the whole ring: bone 0 sits near (-62, 136).
            const double a = 2 + k * 12 * pi / 180;
            const Vec2 at{150 * std::cos(a), 150 * std::sin(a)};
            // The angle from the bone to the centre plus 90 lays each bone along its radius. For
            // bone 0 that is about -65.4 + 90 = 24.6 degrees.
            bone(w, "bone_scaling2", r,
                 {.at = at, .mode = 2, .siz = 30, .rotation = kDeg * std::atan2(-at.y, -at.x) + 90});
        }
    }
    // Set before the pause is returned, so during the 6 s hold the state already reads 5 and the
    // state_is(4) guard of this step no longer passes.
    w.state = 5;
    if (r) r->modulate.a = 1;
    // The hard mode holds the rest of this frame for 6 s, then turns the view upside down.
    if (hardmode* h = w.hard()) return pause_then(6.0, [h] { h->camera_rotation(180, 1.5); });
    return {};
}

// Calls f on the ring's direct children that are BoneScaling and skips other nodes; without a ring
// nothing happens. The callers just write siz and leave the child list as it is.
template <class F>
void each_ring_bone(main_wave& w, F f) {
    if (Node2D* r = w.ring.get())
        for (const auto& c : r->children())
            if (auto* b = dynamic_cast<BoneScaling*>(c.get())) f(*b);
}

// 39.5 to 45.5 s: a beam skull from a random side, aimed at the soul.
void aimed_skull(main_wave& w) {
    // The draws come in a fixed order: side, start height, target x, target y. Reordering them
    // changes the attack that a given seed produces. Start and target share a side, and the target
    // stays at least 60 from x = 0.
    const bool left = w.rng.randi_range(0, 1) == 1;
    const double sx = left ? -380 : 380;
    const Vec2 start{sx, double(w.rng.randi_range(-240, 240))};
    const Vec2 target = left ? Vec2{double(w.rng.randi_range(-260, -60)), double(w.rng.randi_range(-200, 200))}
                             : Vec2{double(w.rng.randi_range(60, 260)), double(w.rng.randi_range(-200, 200))};
    const Vec2 s = w.soul_pos();
    // The aim is taken from the target, where the skull ends up, not from its start, and it is
    // fixed at spawn. With the target at (-100, 0) and the soul at (0, 100), aim is 45, so a0 is
    // 135 and a1 is -45: the same half turn that the corner skulls make.
    const double aim = kDeg * std::atan2(s.y - target.y, s.x - target.x);
    w.VB2({.start = start, .target = target, .a0 = aim + 90, .a1 = aim - 90,
           .scale = w.normal(Vec2{1, 2}).hard(Vec2{0.3, 2}), .holdfire = 0.6, .firespeed = 0.6, .shake = {8, 15}});
}
}  // namespace

// The one-off steps hand over through w.state, which climbs from 0 to 6. A step waits for the
// value left by the one before it and writes the next, so a new step in between means renumbering
// those after it.
void add_intro_to_59(Timeline& t) {
    t.span("below 59", win("below 59.0"));

    t.window("19.5 to 20 s: the figures' faces flicker", win("(19.5, 20.0)"), [](main_wave& w) {
        // The faces draw from looks and not from rng, so a roll on every frame does not use up
        // numbers meant for the attacks.
        w.frame_of(w.kelvo, "head", int(w.looks.randi_range(9, 10)));
        w.frame_of(w.tolv, "head", int(w.looks.randi_range(2, 3)));
    });
    t.window("0 to 18.5 s: menu skips the intro", win("(0.0, 18.5)"), [](main_wave& w) {
        Input* in = w.tree() ? w.tree()->service<Input>() : nullptr;
        if (in && in->is_action_just_pressed("menu")) intro_skip(w);
    });
    // The windows are open at the start and closed at the end, so neighbours meet without overlap:
    // exactly 6.0 s belongs to the first fade alone. The last two steps have no upper end, so a
    // frame that jumps past 20 s still gets the release first and the idle poses after it.
    t.chain("0 to 20 s: the intro fades, the release and the idle poses", {
        window_link("0 to 6 s: the darkness lifts", win("(0.0, 6.0]"), {},
                    [](main_wave& w) { add_alpha(w.darkness, -w.dt / 6); }),
        window_link("6 to 6.5 s: the HUD fades in", win("(6.0, 6.5]"), {}, [](main_wave& w) {
            // Ends the previous fade at exactly 0, since the sum of dt / 6 rarely lands there. The
            // HUD then gains 2 per second, a full 1 over its half second.
            set_alpha(w.darkness, 0);
            add_alpha(w.UI, 2 * w.dt);
        }),
        window_link("6.5 to 13 s: the second darkness lifts", win("(6.5, 13.0]"), {}, [](main_wave& w) {
            set_alpha(w.UI, 1);
            add_alpha(w.darkness2, -w.dt / 6.5);
        }),
        window_link("13 to 18.5 s: the figures walk in, glow rings leave the soul", win("(13.0, 18.5]"), {},
                    [](main_wave& w) {
            set_alpha(w.darkness2, 0);
            // 5.5 s at 50 per second moves each figure 275 inwards, while its alpha gains 1 in the
            // same time.
            if (w.veyra) w.veyra->position.x -= 50 * w.dt;
            if (w.tolv) w.tolv->position.x += 50 * w.dt;
            add_alpha(w.veyra, w.dt / 5.5);
            add_alpha(w.tolv, w.dt / 5.5);
            if (exceeds(w.spawntimer, 1.0)) {
                if (w.player)
                    if (Node2D* ring = glow_sprite(w, "heart", w.player, {}, 0.25, 1)) ring->modulate = w.player->modulate;
                // Reset even when there is no player or no ring, so the next try comes a full
                // second later.
                w.spawntimer = 0;
            }
        }),
        window_link("18.5 to 19.5 s: the end picture of the intro", win("(18.5, 19.5]"), {}, [](main_wave& w) {
            // Repeated on each frame of this second, which removes what rounding left over from
            // the walk and the fades.
            if (w.veyra) w.veyra->position.x = 100;
            if (w.tolv) w.tolv->position.x = -110;
            set_alpha(w.darkness, 0);
            set_alpha(w.UI, 1);
            set_alpha(w.BackBufferCopy, 1);
            set_alpha(w.veyra, 1);
            set_alpha(w.tolv, 1);
        }),
        step_link("19.5 s: the soul is released", win("above 19.5"), state_is(0), [](main_wave& w) {
            release(w);
            w.state = 1;
        }),
        step_link("20 s: the idle poses", win("above 20.0"), state_is(1), [](main_wave& w) {
            if (Node2D* m = w.mov_texture.get()) m->queue_free();
            w.frame_of(w.kelvo, "head", 0);
            w.frame_of(w.veyra, "head", 3);
            w.frame_of(w.tolv, "head", 1);
            for (figure* f : {w.kelvo, w.veyra, w.tolv})
                if (f) f->anim = 0;
            w.state = 2;
        }),
    });
    // The hint is toggled between exactly 0 and 1, so the comparison with 1 holds; a full blink
    // takes 0.08 s. The window opens just after 19.5 s because the release creates the sprite.
    t.spawner("19.51 to 20 s: the movement hint blinks", win("(19.51, 20.0]"), Clock::spawntimer, 0.04,
              [](main_wave& w) {
        if (Node2D* m = w.mov_texture.get()) m->modulate.a = m->modulate.a == 1 ? 0 : 1;
    });
    t.window("20 to 36 s: the box spins and winds back (hard)", win("(20.0, 36.0)"), [](main_wave& w) {
        if (!w.hard()) return;
        double& r = w.G().boxr;
        // 12 s at 90 degrees per second make -1080, three full turns from 0. The angle is not
        // wrapped, so the way back unwinds all three; from 35.5 s it is held at 0 to drop any
        // remainder.
        if (w.mus < 32.0) r -= 90 * w.dt;
        else if (w.mus < 35.5) r = toward(r, 0.0, w.dt, 6);  // back through every turn it made
        else r = 0;
    });
    t.spawner("20 to 25 s: skulls from above", win("(20.0, 25.0)"), Clock::spawntimer, 0.15,
              [](main_wave& w) { w.VB(kSkullFromAbove); });
    // Runs on spawntimer2 because the skulls from above use spawntimer in the same seconds; on one
    // clock the two would reset each other.
    t.spawner("20 to 25 s: knife and bone pairs", win("(20.0, 25.0)"), Clock::spawntimer2,
              normally(0.55).hard(0.4), [](main_wave& w) {
        const KnifeBoneTurn& turn = kKnifeBoneTurns[w.ochered == 0 ? 0 : 1];
        // Taken by value on purpose: the table is const, and red and warn are filled in for the
        // current difficulty.
        for (KnifeArgs k : turn.knives) {
            k.red = w.normal(false).harder(true);
            k.warn = w.normal(warning_shown).extreme(warning_hidden);
            w.knife(k);
        }
        bone(w, "bone_scaling2", w.AL, turn.orange);
        bone(w, "bone_scaling", w.AL, turn.cyan);
        w.ochered = w.ochered == 0 ? 1 : 0;
    });
    t.step("25.5 s: the soul slows to 120", win("(25.5, 26.0)"), state_is(2), [](main_wave& w) {
        if (w.player) w.player->maxspeed = 120;
        w.state = 3;
    });
    t.spawner("25.5 to 32 s: corner skull pairs", win("(25.5, 32.0)"), Clock::spawntimer, 0.15, [](main_wave& w) {
        w.VB(kCornerSkulls[0]);
        w.VB2(kCornerSkulls[1]);
    });
    t.spawner("26.5 to 32 s: bullets from the box sides", win("(26.5, 32.0)"), Clock::spawntimer2,
              normally(0.5).hard(0.4), [](main_wave& w) {
        const GlobalScript& b = w.G();
        // boxx is the centre, so half the width plus 10 puts each bullet just outside a side: with
        // boxx 0 and boxw 100 they start at 60 and -60 and fly inwards. The box is read at each
        // shot.
        for (bullet1* shot : {bullet(w, {b.boxx + b.boxw / 2 + 10, b.boxy - 21}, {-12, 0}, {-2, 2}),
                              bullet(w, {b.boxx - b.boxw / 2 - 10, b.boxy + 40}, {12, 0}, {-2, 2}, 180)})
            if (shot && w.extreme()) whole_red(*shot);
    });
    t.step("32.5 s: the soul turns orange", win("(32.5, 33.0)"), state_is(3), [](main_wave& w) {
        if (w.player) w.player->maxspeed = 150;
        w.soul_mode(5, true);
        w.state = 4;
    });
    t.window("32.5 to 33 s: the figures step aside", win("(32.5, 33.0]"), [](main_wave& w) {
        if (w.kelvo) w.kelvo->position.x = toward(w.kelvo->position.x, -375.0, w.dt, 10);
        if (w.veyra) w.veyra->position.x = toward(w.veyra->position.x, 375.0, w.dt, 10);
        if (w.tolv) w.tolv->position.x = toward(w.tolv->position.x, 0.0, w.dt, 10);
    });
    // The Pause has to be returned from the lambda, otherwise the 6 s hold of the hard mode is
    // lost.
    t.step("33.5 s: the bone ring", win("(33.5, 34.0]"), state_is(4), [](main_wave& w) { return build_ring(w); });
    t.window("33.6 to 46.6 s: the ring turns and grows, aimed skulls", win("(33.6, 46.6)"), [](main_wave& w) {
        // 39.5 to 45.5 s: aimed skulls
        if (w.in(win("(39.5, 45.5)")) && exceeds(w.spawntimer, w.normal(0.9).practice(1.0).hard(0.66))) {
            aimed_skull(w);
            // This is a window and not a spawner, so the clock must be reset by hand; without it a
            // skull would come on every frame.
            w.spawntimer = 0;
        }
        // the ring turns
        if (Node2D* r = w.ring.get()) r->rotation_degrees += w.normal(90.0).hard(180.0) * w.dt;
        // a chain over the ring's bones: grow, reach out, shrink
        if (w.mus < 35.6) {
            const double from = w.normal(30.0).hard(35.0);
            // The size is computed from the music time and not summed, so it does not depend on
            // the frame rate: 30 at 33.6 s grows to about 130 at 35.6 s, or 35 to 135 on hard. It
            // then holds until 39.5 s.
            each_ring_bone(w, [&](BoneScaling& b) { b.siz = from + (w.mus - 33.6) * 50; });
        } else if (w.in(win("(39.5, 40.5]"))) {
            const double out = w.normal(90.0).hard(100.0);
            // Eases from about 130 to 90, or from 135 to 100 on hard. No branch matches from 40.5
            // to 45.5 s, so the size rests there while the skulls fire.
            each_ring_bone(w, [&](BoneScaling& b) { b.siz = toward(b.siz, out, w.dt, 5); });
        } else if (w.in(win("(45.5, 46.5]"))) {
            each_ring_bone(w, [&](BoneScaling& b) { b.siz = toward(b.siz, 0.0, w.dt, 3); });
        }
    });
    // Accepts every state up to 5, not just 5, so the blue soul phase begins even if an earlier
    // step did not run.
    t.step("46.6 s: the blue soul in the wide box", win("(46.6, 47.0)"), state_at_most(5), [](main_wave& w) {
        if (Node2D* r = w.ring.get()) {
            w.free_children(r);
            r->queue_free();
        }
        w.soul_mode(1, true);
        if (w.player) {
            w.player->maxspeed = 180;
            w.player->fl_speed1 = 1.25;
            w.player->fl_speed2 = 1.1;
        }
        if (w.veyra) {
            w.veyra->modulate.a = 0;
            w.veyra->position.x = 50;
        }
        w.frame_of(w.veyra, "head", 1);
        // The knife turns leave 0 or 1 here depending on how many were spawned; this gives later
        // users a known start.
        w.ochered = 0;
        w.state = 6;
        // The ring step turned the view to 180; going on to 360 sets it upright again in the same
        // direction.
        if (hardmode* h = w.hard()) h->camera_rotation(360, 1);
    });
    t.window("46.5 to 47.5 s: the box widens, the figures swap", win("(46.5, 47.5]"), [](main_wave& w) {
        GlobalScript& b = w.G();
        b.boxw = toward(b.boxw, 250.0, w.dt, 7);
        b.boxh = toward(b.boxh, 140.0, w.dt, 7);
        b.boxy = toward(b.boxy, 80.0, w.dt, 7);
        if (w.tolv) w.tolv->position.x = toward(w.tolv->position.x, -385.0, w.dt, 7);
        if (w.kelvo) w.kelvo->position.x = toward(w.kelvo->position.x, 0.0, w.dt, 7);
    });
    // At 125 per second and one bone each 0.14 s, the bones stand 17.5 apart. They start 10 beyond
    // the right side and 4 above the floor; the box is read at each spawn because it is still
    // easing to its new size until 47.5 s.
    t.spawner("47 to 58 s: floor bones", win("(47.0, 58.0)"), Clock::spawntimer, 0.14, [](main_wave& w) {
        const GlobalScript& b = w.G();
        bone(w, "bone_scaling", w.AL,
             {.at = {b.boxx + b.boxw / 2 + 10, b.boxy + b.boxh / 2 - 4}, .mode = 2, .siz = w.normal(21.0).hard(26.0),
              .xspeed = -125});
    });
}

}  // namespace qm::game
