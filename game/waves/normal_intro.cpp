// The main timeline below 59.0 s: the intro, its skip, the release at 19.5 s
// and the first attacks up to the blue soul's floor bones.
#include <cmath>
#include <numbers>

#include "engine/audio/audio_player.h"
#include "engine/core/toward.h"
#include "engine/input/input.h"
#include "game/attacks/bone_scaling.h"
#include "game/battle/figure.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"
#include "game/waves/main_wave.h"
#include "game/waves/normal_mode.h"

namespace qm::game {

namespace {
using std::numbers::pi;

// Row 5, one beam skull from above.
const VBArgs kRow5 = {.start = {0, -290}, .target = {0, -60}, .a0 = 180, .a1 = 0, .scale = {1.8, 1.8},
                      .holdfire = 0.5, .firespeed = 0.5, .shake = {5, 10}};
// Row 8, from the upper left and the lower right.
const VBArgs kRow8[] = {
    {.start = {-400, -500}, .target = {-140, 25}, .a0 = 90, .a1 = -90, .scale = {2, 2}, .holdfire = 0.5,
     .firespeed = 0.5, .shake = {8, 10}},
    {.start = {400, 500}, .target = {140, 145}, .a0 = -90, .a1 = 90, .scale = {2, 2}, .holdfire = 0.5,
     .firespeed = 0.5, .shake = {8, 10}},
};

// Row 6, per turn: two knives, then the orange bone and the cyan bone.
struct Row6Turn {
    KnifeArgs knives[2];
    BoneArgs orange;  // "bone_scaling2"
    BoneArgs cyan;    // "bone_scaling"
};
const Row6Turn kRow6[] = {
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

void set_alpha(Node2D* n, double a) {
    if (n) n->modulate.a = a;
}
void add_alpha(Node2D* n, double d) {
    if (n) n->modulate.a += d;
}

// Row 2: the intro skip, all in the frame of the press.
void intro_skip(main_wave& w) {
    if (w.bgm) w.bgm->play(main_wave::kSkipTo);
    set_alpha(w.UI, 1.0);
    if (w.darkness2) w.darkness2->hide();
    for (figure* f : {w.veyra, w.kelvo, w.tolv}) set_alpha(f, 1);
    if (w.veyra) w.veyra->position.x = 100;
    if (w.tolv) w.tolv->position.x = -110;
    set_alpha(w.darkness, 0);
    set_alpha(w.BackBufferCopy, 1);
}

// Row 3f: the release.
void release(main_wave& w) {
    w.G().canMove = true;
    w.frame_of(w.veyra, "head", 1);
    struct Flash { const char* texture; Vec2 at; double xscale; };
    for (const Flash& f : {Flash{"kelvo_effect", {14, -124}, 1}, Flash{"veyra_effect", {106, -126}, 2.5},
                           Flash{"tolv_effect", {-105, -190}, 1}}) {
        if (Node2D* s = glow_sprite(w, f.texture, w.battle, f.at, 2)) {
            s->scale.x = f.xscale;
            s->z_index = 5;
        }
    }
    Node2D* mov = plain_sprite(w, "mov_texture", w.battle, {0, 70});
    if (mov) mov->z_index = 4;
    w.mov_texture.set(mov);
}

// Row 12: the bone ring about the box centre.
void build_ring(main_wave& w) {
    auto ring = std::make_unique<Node2D>("ring");
    ring->position = {w.G().boxx, w.G().boxy};
    ring->modulate.a = 0;
    Node2D* r = w.AL ? static_cast<Node2D*>(w.AL->add_child(std::move(ring))) : nullptr;
    w.ring.set(r);
    if (r) {
        w.count_spawn("ring");
        for (int k = 0; k < 30; ++k) {
            const double a = 2 + k * 12 * pi / 180;
            const Vec2 at{150 * std::cos(a), 150 * std::sin(a)};
            bone(w, "bone_scaling2", r,
                 {.at = at, .mode = 2, .siz = 30, .rotation = kDeg * std::atan2(-at.y, -at.x) + 90});
        }
    }
    w.state = 5;
    if (r) r->modulate.a = 1;
}

template <class F>
void each_ring_bone(main_wave& w, F f) {
    if (Node2D* r = w.ring.get())
        for (const auto& c : r->children())
            if (auto* b = dynamic_cast<BoneScaling*>(c.get())) f(*b);
}

// Row 13a: a beam skull from a random side, aimed at the soul.
void aimed_skull(main_wave& w) {
    const bool left = w.rng.randi_range(0, 1) == 1;
    const double sx = left ? -380 : 380;
    const Vec2 start{sx, double(w.rng.randi_range(-240, 240))};
    const Vec2 target = left ? Vec2{double(w.rng.randi_range(-260, -60)), double(w.rng.randi_range(-200, 200))}
                             : Vec2{double(w.rng.randi_range(60, 260)), double(w.rng.randi_range(-200, 200))};
    const Vec2 s = w.soul_pos();
    const double aim = kDeg * std::atan2(s.y - target.y, s.x - target.x);
    w.VB2({.start = start, .target = target, .a0 = aim + 90, .a1 = aim - 90, .scale = {1, 2}, .holdfire = 0.6,
           .firespeed = 0.6, .shake = {8, 15}});
}
}  // namespace

void add_intro_to_59(Timeline& t) {
    t.span("below 59", win("below 59.0"));

    t.window("1", win("(19.5, 20.0)"), [](main_wave& w) {
        w.frame_of(w.kelvo, "head", int(w.looks.randi_range(9, 10)));
        w.frame_of(w.tolv, "head", int(w.looks.randi_range(2, 3)));
    });
    t.window("2", win("(0.0, 18.5)"), [](main_wave& w) {
        Input* in = w.tree() ? w.tree()->service<Input>() : nullptr;
        if (in && in->is_action_just_pressed("menu")) intro_skip(w);
    });
    t.chain("3", {
        window_link("3a", win("(0.0, 6.0]"), {}, [](main_wave& w) { add_alpha(w.darkness, -w.dt / 6); }),
        window_link("3b", win("(6.0, 6.5]"), {}, [](main_wave& w) {
            set_alpha(w.darkness, 0);
            add_alpha(w.UI, 2 * w.dt);
        }),
        window_link("3c", win("(6.5, 13.0]"), {}, [](main_wave& w) {
            set_alpha(w.UI, 1);
            add_alpha(w.darkness2, -w.dt / 6.5);
        }),
        window_link("3d", win("(13.0, 18.5]"), {}, [](main_wave& w) {
            set_alpha(w.darkness2, 0);
            if (w.veyra) w.veyra->position.x -= 50 * w.dt;
            if (w.tolv) w.tolv->position.x += 50 * w.dt;
            add_alpha(w.veyra, w.dt / 5.5);
            add_alpha(w.tolv, w.dt / 5.5);
            if (exceeds(w.spawntimer, 1.0)) {
                if (w.player)
                    if (Node2D* ring = glow_sprite(w, "heart", w.player, {}, 0.25, 1)) ring->modulate = w.player->modulate;
                w.spawntimer = 0;
            }
        }),
        window_link("3e", win("(18.5, 19.5]"), {}, [](main_wave& w) {
            if (w.veyra) w.veyra->position.x = 100;
            if (w.tolv) w.tolv->position.x = -110;
            set_alpha(w.darkness, 0);
            set_alpha(w.UI, 1);
            set_alpha(w.BackBufferCopy, 1);
            set_alpha(w.veyra, 1);
            set_alpha(w.tolv, 1);
        }),
        step_link("3f", win("above 19.5"), state_is(0), [](main_wave& w) {
            release(w);
            w.state = 1;
        }),
        step_link("3g", win("above 20.0"), state_is(1), [](main_wave& w) {
            if (Node2D* m = w.mov_texture.get()) m->queue_free();
            w.frame_of(w.kelvo, "head", 0);
            w.frame_of(w.veyra, "head", 3);
            w.frame_of(w.tolv, "head", 1);
            for (figure* f : {w.kelvo, w.veyra, w.tolv})
                if (f) f->anim = 0;
            w.state = 2;
        }),
    });
    t.spawner("4", win("(19.51, 20.0]"), Clock::spawntimer, 0.04, [](main_wave& w) {
        if (Node2D* m = w.mov_texture.get()) m->modulate.a = m->modulate.a == 1 ? 0 : 1;
    });
    t.spawner("5", win("(20.0, 25.0)"), Clock::spawntimer, 0.15, [](main_wave& w) { w.VB(kRow5); });
    t.spawner("6", win("(20.0, 25.0)"), Clock::spawntimer2, 0.55, [](main_wave& w) {
        const Row6Turn& turn = kRow6[w.ochered == 0 ? 0 : 1];
        for (const KnifeArgs& k : turn.knives) w.knife(k);
        bone(w, "bone_scaling2", w.AL, turn.orange);
        bone(w, "bone_scaling", w.AL, turn.cyan);
        w.ochered = w.ochered == 0 ? 1 : 0;
    });
    t.step("7", win("(25.5, 26.0)"), state_is(2), [](main_wave& w) {
        if (w.player) w.player->maxspeed = 120;
        w.state = 3;
    });
    t.spawner("8", win("(25.5, 32.0)"), Clock::spawntimer, 0.15, [](main_wave& w) {
        w.VB(kRow8[0]);
        w.VB2(kRow8[1]);
    });
    t.spawner("9", win("(26.5, 32.0)"), Clock::spawntimer2, 0.5, [](main_wave& w) {
        const GlobalScript& b = w.G();
        bullet(w, {b.boxx + b.boxw / 2 + 10, b.boxy - 21}, {-12, 0}, {-2, 2});
        bullet(w, {b.boxx - b.boxw / 2 - 10, b.boxy + 40}, {12, 0}, {-2, 2}, 180);
    });
    t.step("10", win("(32.5, 33.0)"), state_is(3), [](main_wave& w) {
        if (w.player) w.player->maxspeed = 150;
        w.soul_mode(5, true);
        w.state = 4;
    });
    t.window("11", win("(32.5, 33.0]"), [](main_wave& w) {
        if (w.kelvo) w.kelvo->position.x = toward(w.kelvo->position.x, -375.0, w.dt, 10);
        if (w.veyra) w.veyra->position.x = toward(w.veyra->position.x, 375.0, w.dt, 10);
        if (w.tolv) w.tolv->position.x = toward(w.tolv->position.x, 0.0, w.dt, 10);
    });
    t.step("12", win("(33.5, 34.0]"), state_is(4), [](main_wave& w) { build_ring(w); });
    t.window("13", win("(33.6, 46.6)"), [](main_wave& w) {
        // 13a
        if (w.in(win("(39.5, 45.5)")) && exceeds(w.spawntimer, w.by_mode(0.9, 1.0))) {
            aimed_skull(w);
            w.spawntimer = 0;
        }
        // 13b
        if (Node2D* r = w.ring.get()) r->rotation_degrees += 90 * w.dt;
        // 13c, a chain over the ring's bones
        if (w.mus < 35.6) {
            each_ring_bone(w, [&](BoneScaling& b) { b.siz = 30 + (w.mus - 33.6) * 50; });
        } else if (w.in(win("(39.5, 40.5]"))) {
            each_ring_bone(w, [&](BoneScaling& b) { b.siz = toward(b.siz, 90.0, w.dt, 5); });
        } else if (w.in(win("(45.5, 46.5]"))) {
            each_ring_bone(w, [&](BoneScaling& b) { b.siz = toward(b.siz, 0.0, w.dt, 3); });
        }
    });
    t.step("14", win("(46.6, 47.0)"), state_at_most(5), [](main_wave& w) {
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
        w.ochered = 0;
        w.state = 6;
    });
    t.window("15", win("(46.5, 47.5]"), [](main_wave& w) {
        GlobalScript& b = w.G();
        b.boxw = toward(b.boxw, 250.0, w.dt, 7);
        b.boxh = toward(b.boxh, 140.0, w.dt, 7);
        b.boxy = toward(b.boxy, 80.0, w.dt, 7);
        if (w.tolv) w.tolv->position.x = toward(w.tolv->position.x, -385.0, w.dt, 7);
        if (w.kelvo) w.kelvo->position.x = toward(w.kelvo->position.x, 0.0, w.dt, 7);
    });
    t.spawner("16", win("(47.0, 58.0)"), Clock::spawntimer, 0.14, [](main_wave& w) {
        const GlobalScript& b = w.G();
        bone(w, "bone_scaling", w.AL,
             {.at = {b.boxx + b.boxw / 2 + 10, b.boxy + b.boxh / 2 - 4}, .mode = 2, .siz = 21, .xspeed = -125});
    });
}

}  // namespace qm::game
