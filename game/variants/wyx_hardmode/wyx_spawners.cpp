// The WYX wave's spawners: the beam skull VB, the knife volleys, the darting
// knives, the thrown decorative knife and the bone crosses.
#include <array>

#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/texture.h"
#include "game/attacks/bones_rot_wyx.h"
#include "game/attacks/bullet1_wyx.h"
#include "game/attacks/vuld_blaster.h"
#include "game/variants/wyx_hardmode/wyx_normal.h"
#include "game/waves/wave_handle.h"

namespace qm::game {

vuld_blaster_wyx* wyx_normal::VB(Vec2 pos, double rot, Vec2 cpos, double crot, Vec2 scale, double diff, double hold,
                                 double to_pos, double speed, double boost, double gw, int mode, double lt,
                                 double wait) {
    // The lifetime goes into the skull's own `life_time` and not to `spawn`, which therefore
    // starts no timer for it.
    return spawn<vuld_blaster_wyx>("vuld_blaster", nib, [&](vuld_blaster_wyx& v) {
        v.position = pos;
        v.rotation_degrees = rot;
        v.c_pos = cpos;
        v.c_rot = crot;
        v.scale = scale;
        v.diff = diff;
        v.holdfire = hold;
        v.to_pos_timer = to_pos;
        v.speed = speed;
        v.boost = boost;
        v.gw_timer = gw;
        v.life_time = lt;
        // Inside this method `wait` is the parameter and hides the function the routines wait
        // with.
        v.wait = wait;
        // The same in every call.
        v.tp_type2 = Trans::Cubic;
        v.a_speed1 = 1.8;
        v.a_speed2 = 1.8;
        v.sounds = false;
        v.bl_speed = 0.04;
        v.c_diff = 0;
        v.bl_type2 = Trans::Linear;
        // The codes here are 1 for cyan and 2 for orange, unlike the 0 and 1 of random_hue; with
        // another value the skull stays plain.
        if (mode == 1) dye(v, Hue::cyan);
        else if (mode == 2) dye(v, Hue::orange);
    });
}

Task wyx_normal::summon_knifes_6() {
    struct Pair {
        Vec2 offset;
        double rotation;
        double speed_y;
    };
    constexpr Pair kPairs[] = {{{80, 100}, -90, -500}, {{65, -100}, 90, 500}, {{50, 100}, -90, -500}};
    // The pairs are made at 0, 0.32 and 0.64 s, and the timers start only after the last one. The
    // first pair must be kept through both waits and runs out at 2.64 s; a knife freed earlier is
    // skipped.
    std::array<Handle<bullet1_wyx>, 6> knives;
    for (int p = 0; p < 3; ++p) {
        if (p > 0) co_await wait(*this, 0.32);
        for (int side = 0; side < 2; ++side) {
            // The second knife mirrors the first across the centre line. The centre is read for
            // each pair, so a moving box takes the later pairs with it.
            const Vec2 at = C() + Vec2{side == 0 ? kPairs[p].offset.x : -kPairs[p].offset.x, kPairs[p].offset.y};
            knives[2 * p + side].set(knife(AL, at, kPairs[p].rotation, {0, kPairs[p].speed_y}, -1, Hue::red));
        }
    }
    // The six lifetimes start together.
    for (auto& k : knives)
        if (bullet1_wyx* b = k.get(); b && b->lt) start_timer(*b->lt, 2.0);
}

Task wyx_normal::special_p_node() {
    if (!AL) co_return;
    const Vec2 c = C(), wh = WH();
    auto made = std::make_unique<Node2D>("special_p_node");
    made->position = c + Vec2{-wh.x / 2 - 50, 0};
    Node2D* holder = AL->add(std::move(made));
    AL->move_child(holder, 0);  // beneath the other attacks
    // The plain pointer serves up to the first wait. After that the holder may be gone, so the end
    // of the routine asks the handle.
    Handle<Node2D> kept;
    kept.set(holder);
    struct Place {
        Vec2 at;
        double rotation;
    };
    constexpr Place kKnives[] = {{{-90, -63}, 90}, {{-45, 63}, -90}, {{0, -63}, 90}, {{45, 63}, -90}, {{90, -63}, 90}};
    std::array<Handle<bullet1_wyx>, 5> knives;
    for (int i = 0; i < 5; ++i)
        knives[i].set(knife(holder, kKnives[i].at, kKnives[i].rotation, {}, -1, Hue::plain, {1, -1}));
    auto sweep = tween();
    // From 50 px left of the box to 50 px right of it, so the holder travels the box width plus
    // 100 px, and its knives ride along.
    to(*sweep, *holder, holder->position.x, c.x + wh.x / 2 + 50, 1.5);

    // Knives 2, 1, 5, 4 and 3 dart toward the middle line 0.11 s apart.
    constexpr struct {
        int knife;
        double speed_y, acc_y;
    } kDarts[] = {{1, -300, 650}, {0, 300, -650}, {4, 300, -650}, {3, -300, 650}, {2, 300, -650}};
    for (int i = 0; i < 5; ++i) {
        if (i > 0) co_await wait(*this, 0.11);
        // The table counts from 0, so its 1 is the second knife.
        if (bullet1_wyx* k = knives[kDarts[i].knife].get()) {
            k->speed.y = kDarts[i].speed_y;
            k->acc.y = kDarts[i].acc_y;
        }
    }
    // The sweep has been running since before the darts, which take 0.44 s to start, so about 1.06
    // s of it is left here. Freeing the holder then takes its knives along.
    co_await finished(*this, sweep);
    if (Node2D* h = kept.get()) h->queue_free();
}

void wyx_normal::noshi_1() {
    const Vec2 c = C();
    // In 2.4 s a knife covers 480 px, from 150 px on one side to 330 px on the other. The upper
    // knife takes its colour draw first.
    knife(AL, c + Vec2{-150, -40}, 90, {200, 0}, 2.4, random_hue(), {0.85, 1});
    knife(AL, c + Vec2{150, 40}, 270, {-200, 0}, 2.4, random_hue(), {0.85, 1});
}

// Each of the four passes 40 px beside the centre, so they go round it like a pinwheel instead of
// meeting there. No draw is made.
void wyx_normal::noshi_2() {
    const Vec2 c = C();
    knife(AL, c + Vec2{-150, -40}, 90, {200, 0}, 2.4, Hue::plain, {0.85, 1});
    knife(AL, c + Vec2{150, 40}, 270, {-200, 0}, 2.4, Hue::plain, {0.85, 1});
    knife(AL, c + Vec2{40, 150}, 0, {0, -200}, 2.4, Hue::plain, {-0.85, 1});
    knife(AL, c + Vec2{-40, -150}, 180, {0, 200}, 2.4, Hue::plain, {-0.85, 1});
}

Task wyx_normal::deco() {
    if (!nib || !res_preloader) co_return;
    auto made = std::make_unique<Sprite2D>("decorative_knife", res_preloader->get<Texture>("decorative_knife"));
    made->scale = {2, 2};
    made->flip_v = true;  // tip up, as its turns are written: it lands stuck tip first
    made->position = {345, -200};
    Sprite2D* s = nib->add(std::move(made));
    // The sprite is built here and not by `spawn`, so it has to be put in the record by hand.
    spawned.push_back({"decorative_knife", mus});
    Handle<Sprite2D> kept;
    kept.set(s);

    auto spin = tween();
    to(*spin, *s, s->rotation_degrees, 940.0, 0.4);
    auto fly = tween();
    to(*fly, *s, s->position, Vec2{130, -24}, 0.4);
    co_await finished(*this, fly);

    spin = tween();
    to(*spin, *s, s->rotation_degrees, 1200.0, 0.2)->set_trans(Trans::Back)->set_ease(Ease::InOut);
    fly = tween();
    to(*fly, *s, s->position, Vec2{110, -54}, 0.2);
    co_await finished(*this, fly);

    spin = tween();
    // 1260 degrees is three and a half turns, so the sprite ends upside down, with its tip
    // downward.
    to(*spin, *s, s->rotation_degrees, 1260.0, 1.0)->set_trans(Trans::Bounce)->set_ease(Ease::Out);
    fly = tween();
    // Three steps of 0.11 s: down to the resting height, a 10 px hop, and back. The 1.5 s wait
    // outlasts both this and the 1 s spin, so the knife rests for half a second before it fades.
    for (Vec2 at : {Vec2{90, -24}, Vec2{90, -34}, Vec2{90, -24}}) to(*fly, *s, s->position, at, 0.11);
    co_await wait(*this, 1.5);

    auto fade = tween();
    to(*fade, *s, s->modulate.a, 0.0, 2.5);
    co_await finished(*this, fade);
    if (Sprite2D* k = kept.get()) k->queue_free();
}

void wyx_normal::summon_bones_rot(Vec2 pos, double rot, double speed, double rot_speed) {
    constexpr struct {
        double turn, spin;
    } kCrosses[] = {{0, 1}, {0, -1}, {45, 1}, {45, -1}};
    // Two crosses start at each angle and turn opposite ways. With `rot` 10 and `rot_speed` 90
    // they are 10 and 10 degrees at 90 and -90, then 55 and 55 degrees at 90 and -90; all share
    // the place and the speed.
    for (auto [turn, spin] : kCrosses)
        spawn<bones_rot_wyx>("bones_rot_wyx", nib, [&](bones_rot_wyx& x) {
            x.position = pos;
            x.rotation_degrees = rot + turn;
            x.rot_speed = spin * rot_speed;
            x.speed = speed;
        });
}

}  // namespace qm::game
