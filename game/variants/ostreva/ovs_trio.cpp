// 32 s to the end: the blue soul against the returned trio on a wide, low
// box; starvel_orvane's fireballs in a tall box; the glitched poses and the
// red flash; tollvek's slams onto bone floors; the red soul among beam
// skulls and bombs; the last glitch brings starvel_veyra back and the screen
// goes black before the song's end wins.
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/attacks/bomb_1.h"
#include "game/attacks/bone_floor_tollvek.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/bouncy_bullet.h"
#include "game/attacks/straight_bullet.h"
#include "game/attacks/vuld_blaster.h"
#include "game/battle/box.h"
#include "game/battle/player.h"
#include "game/variants/ostreva/figures.h"
#include "game/variants/ostreva/ovs_normal.h"
#include "game/variants/spawner_at_period.h"
#include "game/waves/wave_spawns.h"

namespace qm::game {

namespace {

// --- 32.2 to 51.2 s

void floor_bone_pair(ovs_normal& w) {
    // The two start 290 px apart and close at 110 + 165 = 275 px/s, so they cross after about 1.05
    // s, left of the middle because the right one is faster.
    game::bone(w, "bone_scaling2", w.AL, {.at = {-150, w.F() - 5}, .mode = 2, .siz = 40, .xspeed = 110});
    game::bone(w, "bone_scaling", w.AL, {.at = {140, w.F() - 5}, .mode = 2, .siz = 32, .xspeed = -165});
}

void falling_bullet(ovs_normal& w) {
    // With the box at y 90 and 125 high, the bullet starts between 58.75 and 90, in the quarter
    // just above the centre, and its lower limit is 150.5, 2 px above the floor line.
    const double h = w.size().y;
    const double y = w.B().y + w.rng.randf_range(-h / 4, 0);
    const double acc = w.rng.randf_range(350, 400);
    w.make_into<bouncy_bullet>("bouncy_bullet", w.AL, [&](bouncy_bullet& b) {
        b.speed.x = 110;
        b.position = {-140, y};
        b.fall = true;
        b.tim = 0;
        b.acc = acc;
        b.predel = w.F() - 2;
    });
}

// Two short white bones and two tall cyan ones that shrink as they come.
void bone_quartet(ovs_normal& w) {
    const double y = w.F() - 5;
    game::bone(w, "bone_scaling2", w.AL, {.at = {-150, y}, .mode = 2, .siz = 25, .xspeed = 400});
    game::bone(w, "bone_scaling2", w.AL, {.at = {150, y}, .mode = 2, .siz = 25, .xspeed = -400});
    // The cyan bones start 100 px further out at the same 400 px/s, so they trail the white ones
    // by a quarter of a second.
    for (const double x : {-250.0, 250.0}) {
        BoneScaling* b = game::bone(w, "bone_scaling2", w.AL,
                                    {.at = {x, y}, .mode = 2, .siz = 107, .xspeed = x < 0 ? 400.0 : -400.0, .paint = Paint::cyan});
        // The tween is made by the bone and not by the wave, because it writes to the bone's own
        // `siz` and must not outlive it.
        if (b) b->create_tween()->tween_ref(b->siz, 60.0, 1.0)->set_trans(Trans::Quad);
    }
}

// Two on the floor, then two from the ceiling, each pair from both sides.
void floor_and_ceiling_bones(ovs_normal& w) {
    // The heights come from the box at the moment of spawning: centre 90 and height 125 put these
    // at 147.5 and the ceiling pair at 32.5. All four share one speed, so the upper and lower
    // bones stay in line.
    for (const double x : {-150.0, 150.0})
        game::bone(w, "bone_scaling2", w.AL, {.at = {x, w.F() - 5}, .mode = 2, .siz = 35, .xspeed = x < 0 ? 250.0 : -250.0});
    for (const double x : {-150.0, 150.0})
        game::bone(w, "bone_scaling2", w.AL, {.at = {x, w.C() + 5}, .mode = 0, .siz = 55, .xspeed = x < 0 ? 250.0 : -250.0});
}

// --- 51.3 s to the end

void fireball(ovs_normal& w) {
    // The range matches the box's width of 255. The tall box reaches up to 25 - 127.5 = -102.5, so
    // a start at y -113 lies about 10 px above its top edge.
    const double x = w.rng.randf_range(-128, 128);
    const double vx = w.rng.randf_range(-35, 35);
    auto* f = w.make_into<fireball1>("fireball1", w.AL, [&](fireball1& b) {
        b.position = {x, -113};
        b.speed = {vx, 325};
        // It starts flat and grows to full height in 0.2 s, so it does not pop in at full size.
        b.scale = {1, 0};
    });
    if (f) f->create_tween()->tween_ref(f->scale, Vec2{1, 1}, 0.2)->set_trans(Trans::Quad);
}

// These three return null when the figure is missing, so callers test one pointer instead of two.
AnimatedSprite2D* tollvek_sprite(ovs_normal& w) { return w.tollvek ? w.tollvek->sprite() : nullptr; }
AnimatedSprite2D* kelvo_head(ovs_normal& w) { return w.obrelle_kelvo ? w.obrelle_kelvo->head() : nullptr; }
AnimatedSprite2D* orvane_body(ovs_normal& w) { return w.starvel_orvane ? w.starvel_orvane->body() : nullptr; }

void frames(ovs_normal& w, int frame) {
    for (AnimatedSprite2D* s : {tollvek_sprite(w), kelvo_head(w), orvane_body(w)})
        if (s) s->set_frame(frame);
}

void glitched_poses(ovs_normal& w) {
    auto t = w.expo();
    if (w.box) {
        // Height and centre change on the same curve over the same time, so the floor line stays
        // put: 25 + 127.5 and 90 + 62.5 are both 152.5. Changing only one of the two values would
        // lift or sink the floor under the soul.
        t->tween_ref(w.box->size.y, 125.0, 1.5);
        t->tween_ref(w.box->position.y, 90.0, 1.5);
    }
    const struct {
        figure* f;
        Vec2 to;
    } moves[] = {{w.starvel_orvane, {113, 15}}, {w.obrelle_kelvo, {-130, 15}}, {w.tollvek, {0, 15}}};
    for (const auto& m : moves)
        if (m.f) t->tween_ref(m.f->position, m.to, 1.5);
    frames(w, 1);
    // The casts give the list one element type; three different pointer types in a braced list
    // would not compile.
    for (figure* f : {static_cast<figure*>(w.starvel_orvane), static_cast<figure*>(w.obrelle_kelvo),
                      static_cast<figure*>(w.tollvek)})
        if (Node2D* glitch = f ? f->part("glitch") : nullptr) {
            glitch->show();
            w.tween()->tween_ref(glitch->self_modulate.a, 1.0, 2.0);
        }
    if (starvel_veyra* v = w.starvel_veyra) {
        // The alpha drops to 0 before `show` below, so the figure fades in and is not seen for a
        // frame at its old strength.
        v->modulate.a = 0;
        w.tween()->tween_ref(v->modulate.a, 1.0, 2.5);
        if (v->body()) v->body()->set_frame(1);
        v->position = {-10, -135};
        v->show();
    }
}

// The slams' four directions: tollvek's gesture, the soul's gravity, and the
// bone floor on the wall the soul falls to.
struct Slam {
    const char* animation;
    int soul_mode;
    // The box is 155 x 155 during the slams, so 85 is 7.5 px beyond the wall at 77.5: with the
    // centre at y 75, the floor for "down" sits at 160 and the box's edge at 152.5.
    Vec2 floor_at;  // from the box's centre
    double floor_rotation;
};
// Rows are found by direction minus one, and `soul_mode` equals the direction, so the order of the
// rows matters.
constexpr Slam kSlams[] = {
    {"down", 1, {0, 85}, 0},
    {"up", 2, {0, -85}, 180},
    {"left", 3, {-85, 0}, 90},
    {"right", 4, {85, 0}, 270},
};

// The first slam goes down; later ones never repeat the one before.
void slam(ovs_normal& w) {
    // `sl` is 0 until the first slam. After that, draws repeat until the direction differs: after
    // a 2, the next is 1, 3 or 4 with equal chance.
    int d = 1;
    if (w.sl != 0)
        do d = static_cast<int>(w.rng.randi_range(1, 4));
        while (d == w.sl);
    const Slam& s = kSlams[d - 1];
    if (AnimatedSprite2D* spr = tollvek_sprite(w)) spr->play(s.animation);
    if (w.player) {
        w.player->changemode(s.soul_mode, false, false);
        w.player->slam(250);
    }
    w.make_into<bone_floor_tollvek>("bfloor_p", w.AL, [&](bone_floor_tollvek& f) {
        f.position = w.B() + s.floor_at;
        f.rotation_degrees = s.floor_rotation;
    });
    // This also leaves `sl` nonzero for `skull_ring`, which therefore opens with the diagonal
    // ring.
    w.sl = d;
}

// A ring of four beam skulls that fly in from 500 px round the soul to
// 100 px from it, half a turn backwards, and fire at where it was.
struct Skull {
    Vec2 start, to;  // from the soul
    // `c_rot` faces from `to` back to the soul, with 0 to the right and y downwards: from (-100,
    // -100) that is 45. `rotation` is the angle at the start.
    double rotation, c_rot;
};
// Each `rotation` is its `c_rot` plus 180, which is why some pass 360. Written as 45, the 405
// would turn forwards to 225 and not backwards like the others.
constexpr Skull kDiagonalRing[] = {
    {{-500, -500}, {-100, -100}, 225, 45},
    {{500, -500}, {100, -100}, 315, 135},
    {{500, 500}, {100, 100}, 405, 225},
    {{-500, 500}, {-100, 100}, 495, 315},
};
constexpr Skull kCrossRing[] = {
    {{-500, 0}, {-100, 0}, 180, 0},
    {{0, -500}, {0, -100}, 270, 90},
    {{500, 0}, {100, 0}, 360, 180},
    {{0, 500}, {0, 100}, 450, 270},
};

void skull_ring(ovs_normal& w) {
    // Read once for the whole ring, so the four skulls share one centre. With the soul at (0, 75),
    // the first diagonal skull starts at (-500, -425) and stops at (-100, -25).
    const Vec2 p = w.soul_pos();
    // The ring is chosen before `sl` flips on the next line; swapping the two lines would start
    // the series with the cross.
    const Skull* ring = w.sl != 0 ? kDiagonalRing : kCrossRing;
    w.sl = w.sl != 0 ? 0 : 1;
    for (int i = 0; i < 4; ++i) {
        const Skull& k = ring[i];
        w.make_into<vuld_blaster>("vuld_blaster", w.nib, [&](vuld_blaster& v) {
            v.position = p + k.start;
            v.rotation_degrees = k.rotation;
            v.c_pos = p + k.to;
            v.c_rot = k.c_rot;
            v.sounds = false;
            v.scale = {2, 1};
            v.holdfire = 0.04;
            v.bl_speed = 0.1;
            v.gw_timer = 0.85;
            v.speed = 800;
            v.to_pos_timer = 0.5;
            v.a_speed1 = 4;
            v.diff = 1.6;
        });
    }
}

// A pair of bombs that burst into stars aimed at the soul: from the sides
// (two times in three) or from above and below.
struct Bomb {
    // `from` is used as it stands while `to` is added to the box's centre, so moving the box
    // shifts where the bombs stop but not where they come from.
    Vec2 from, to;  // `to` from the box's centre
    double move_timer, rot_speed;
    int clones;
    double b_offset;
};
constexpr Bomb kSideBombs[] = {
    {{400, -240}, {220, 0}, 0.5, -240, 10, 40},
    {{-400, -240}, {-220, 0}, 0.5, 240, 10, 40},
};
constexpr Bomb kTopAndBottomBombs[] = {
    {{-400, -240}, {0, -200}, 1.0, -240, 5, 20},
    {{400, 240}, {0, 200}, 1.0, 240, 5, 20},
};

void bombs(ovs_normal& w) {
    // Both ends of the range can be drawn, so 1 and 2 pick the sides and 0 picks above and below.
    const Bomb* pair = w.rng.randi_range(0, 2) != 0 ? kSideBombs : kTopAndBottomBombs;
    for (int i = 0; i < 2; ++i) {
        const Bomb& k = pair[i];
        w.make_into<bomb_1>("bomb_1", w.nib, [&](bomb_1& b) {
            b.position = k.from;
            b.c_pos = w.B() + k.to;
            b.move_timer = k.move_timer;
            b.rot_speed = k.rot_speed;
            b.clones = k.clones;
            b.b_offset = k.b_offset;
            b.move_trans = Trans::Quad;
            b.nib = w.nib;
            b.res_preloader = w.res_preloader;
            b.target = w.player;
        });
    }
}

}  // namespace

// The steps here take `state` from 30, left by the laser chain, to 32, which the 51.3 s step of
// the second block waits for. The spawners look only at the song's time and their clock, so a new
// step must keep the numbers unbroken but a new spawner need not.
void add_trio_first_block(OvsTimeline& t) {
    spawner_at_period(t, "32.2-37.5 s: a floor bone from each side", win("(32.2, 37.5)"), Clock::spawntimer, 1.05 / 1.1,
                      floor_bone_pair);
    // The two spawners overlap from 32.2 to 37.5 s, so this one counts on `spawntimer2`; sharing a
    // clock would mix up their periods of about 0.95 and 1.36 s.
    spawner_at_period(t, "32.2-38.0 s: a bullet falls and bounces", win("(32.2, 38.0)"), Clock::spawntimer2, 1.5 / 1.1,
                      falling_bullet);
    t.step("38.9 s: tollvek stays alone", after(38.9), state_is(30), [](ovs_normal& w) {
        w.state = 31;
        auto e = w.expo();
        if (w.obrelle_kelvo) e->tween_ref(w.obrelle_kelvo->position.x, -450.0, 1.5);
        if (w.starvel_orvane) e->tween_ref(w.starvel_orvane->position.x, 450.0, 1.5);
    });
    t.spawner("39.2-44.7 s: bone quartets", win("[39.2, 44.7)"), Clock::spawntimer, 0.8, bone_quartet);
    t.step("45.2 s: obrelle_kelvo for tollvek", after(45.2), state_is(31), [](ovs_normal& w) {
        w.state = 32;
        auto e = w.expo();
        if (w.obrelle_kelvo) e->tween_ref(w.obrelle_kelvo->position.x, 0.0, 1.5);
        if (w.tollvek) e->tween_ref(w.tollvek->position.x, -450.0, 1.5);
    });
    t.spawner("45.2-51.2 s: bones on floor and ceiling", win("[45.2, 51.2)"), Clock::spawntimer, 0.9,
              floor_and_ceiling_bones);
}

void add_trio_second_block(OvsTimeline& t) {
    t.step("51.3 s: starvel_orvane above a tall box", after(51.3), state_is(32), [](ovs_normal& w) {
        w.state = 33;
        auto e = w.expo();
        if (w.obrelle_kelvo) e->tween_ref(w.obrelle_kelvo->position.x, -450.0, 1.5);
        if (w.starvel_orvane) {
            e->tween_ref(w.starvel_orvane->position.x, 0.0, 1.5);
            e->tween_ref(w.starvel_orvane->position.y, -115.0, 1.5);
        }
        if (w.box) {
            // The box grows upwards only: its floor stays at 152.5 while the top climbs from 27.5
            // to -102.5, below the new height of starvel_orvane.
            e->tween_ref(w.box->size.y, 255.0, 1.5);
            e->tween_ref(w.box->position.y, 25.0, 1.5);
        }
    });
    t.spawner("51.8-57.3 s: fireballs rain", win("[51.8, 57.3)"), Clock::spawntimer, 0.12, fireball);
    t.step("57.8 s: the glitched poses, starvel_veyra watches", after(57.8), state_is(33), [](ovs_normal& w) {
        w.state = 34;
        glitched_poses(w);
    });
    t.chain("62.7-63.5 s: the red flash and the reset box",
            {
                step_link("62.7 s: the screen turns red", after(62.7), state_is(34),
                          [](ovs_normal& w) {
                              // The state advances before the null test, so the chain goes on even
                              // when there is no `darkness` node.
                              w.state = 35;
                              if (!w.darkness) return;
                              // Red with alpha 0 is set before `show`, so the flash builds up from
                              // nothing.
                              w.darkness->modulate = Color(1, 0, 0, 0);
                              w.darkness->show();
                              w.tween()->tween_ref(w.darkness->modulate.a, 1.0, 1.0)->set_trans(Trans::Expo);
                          }),
                step_link("63.4 s: the box and the three reset", after(63.4), state_is(35),
                          [](ovs_normal& w) {
                              w.state = 36;
                              frames(w, 0);
                              if (w.box) {
                                  // Set at once, without a tween, behind the red. Centre 75 and
                                  // height 155 keep the floor line at 152.5 once more.
                                  w.box->size = {155, 155};
                                  w.box->position.y = 75;
                              }
                              if (w.tollvek) w.tollvek->position = {0, -7};
                              if (w.obrelle_kelvo) w.obrelle_kelvo->position = {-450, -7};
                              if (w.starvel_orvane) w.starvel_orvane->position = {450, -7};
                              if (w.starvel_veyra) w.starvel_veyra->hide();
                          }),
                step_link("63.5 s: the soul in the middle, the red goes", after(63.5), state_is(36),
                          [](ovs_normal& w) {
                              w.state = 37;
                              // This is the centre of the box as the step before left it.
                              w.soul_to({0, 75});
                              if (w.darkness) {
                                  w.darkness->hide();
                                  w.darkness->modulate = Color(0, 0, 0, 0);
                              }
                          }),
            });
    t.spawner("63.7-70.2 s: tollvek slams the soul at the walls", win("[63.7, 70.2)"), Clock::spawntimer, 0.7, slam);
    t.step("70.7 s: obrelle_kelvo for tollvek, the soul turns red", after(70.7), state_is(37), [](ovs_normal& w) {
        w.state = 38;
        if (AnimatedSprite2D* s = tollvek_sprite(w)) {
            // The last slam left one of its gestures on the sprite, so it is stopped and put back
            // on "default" before tollvek slides out.
            s->stop();
            s->set_animation("default");
        }
        auto e = w.expo();
        if (w.tollvek) e->tween_ref(w.tollvek->position.x, -450.0, 1.0);
        if (w.obrelle_kelvo) e->tween_ref(w.obrelle_kelvo->position.x, 0.0, 1.0);
        if (w.player) w.player->changemode(0, true, true);
    });
    t.spawner("70.8-76.3 s: rings of beam skulls round the soul", win("[70.8, 76.3)"), Clock::spawntimer, 0.6,
              skull_ring);
    t.step("76.8 s: starvel_orvane for obrelle_kelvo, the box narrows", after(76.8), state_is(38),
           [](ovs_normal& w) {
               w.state = 39;
               auto e = w.expo();
               if (w.box) e->tween_ref(w.box->size.x, 235.0, 1.5);
               if (w.obrelle_kelvo) e->tween_ref(w.obrelle_kelvo->position.x, 450.0, 1.5);
               if (w.starvel_orvane) e->tween_ref(w.starvel_orvane->position.x, 0.0, 1.5);
           });
    t.spawner("76.8-82.8 s: pairs of bombs", win("(76.8, 82.8)"), Clock::spawntimer2, 0.6, bombs);
    t.window("82.8-83.3 s: the screen bends wildly", win("[82.8, 83.3)"), glitch_burst);
    // 83.05 s is the middle of the burst from 82.8 to 83.3 s, so the figures change while the
    // screen is at its wildest.
    t.step("83.05 s: everything goes, starvel_veyra is back", after(83.05), state_is(39), [](ovs_normal& w) {
        w.state = 40;
        // Skull rings and bombs are spawned into `nib`, so this removes those still in flight.
        w.clear(w.nib);
        if (w.starvel_orvane) w.starvel_orvane->hide();
        if (starvel_veyra* v = w.starvel_veyra) {
            v->position = {0, -65};
            // The glitched poses faded this figure through the same alpha, so it is set outright
            // here along with the frame and the position.
            v->modulate.a = 1;
            if (v->body()) v->body()->set_frame(0);
            v->show();
        }
    });
    t.window("83.3-83.6 s: the screen calms down", win("[83.3, 83.6)"), glitch_calm);
    t.chain("83.6-89.2 s: the end",
            {
                step_link("83.6 s: the screen at rest", after(83.6), state_is(40),
                          [](ovs_normal& w) {
                              w.state = 41;
                              glitch_rest(w);
                          }),
                step_link("89.2 s: the screen goes black until the song ends", after(89.2), state_is(41),
                          [](ovs_normal& w) {
                              w.state = 42;
                              if (!w.darkness) return;
                              // The 63.5 s step left this node at alpha 0, so `show` alone would
                              // display nothing. The black then stays until the song's end starts
                              // `end3`.
                              w.darkness->modulate = Color(0, 0, 0, 1);
                              w.darkness->show();
                          }),
            });
}

}  // namespace qm::game
