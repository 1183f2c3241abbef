// 6.5 to 32 s: the four enemies one at a time. tollvek's cyan floor bones,
// obrelle_kelvo's boomerang bones, starvel_orvane's bouncing bullets, then
// starvel_veyra shrinks the box and fires the laser that raises LV and HP.
// Each swap of enemies clears the box and bends the screen; the first two
// also rename the player.
#include "engine/audio/audio_player.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/bouncy_bullet.h"
#include "game/battle/box.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"
#include "game/variants/ostreva/figures.h"
#include "game/variants/ostreva/ovs_normal.h"
#include "game/waves/wave_spawns.h"

namespace qm::game {

namespace {

// A boomerang pair: a bone from each side that flies in, turns and flies back
// out faster and faster; `left` and `right` are their heights from the box's centre.
void boomerang_pair(ovs_normal& w, double left, double right) {
    struct Side {
        double x, dy, xspeed;
        int uskorenie;
    };
    for (const Side s : {Side{-90, left, 700, 2}, Side{90, right, -700, 1}})
        w.make_into<BoneScaling>("bone_scaling", w.AL, [&](BoneScaling& b) {
            b.position = w.B() + Vec2{s.x, s.dy};
            b.mode = 1;
            b.siz = 35;
            b.xspeed = s.xspeed;
            b.uskorenie = s.uskorenie;
            b.speedup = 1900;
            b.layout();
        });
}

// The heights of pairs 1 to 4 (the left bone's; the right one's is opposite).
constexpr double kPairHeights[] = {-35, 35, -10, -50};

// Hides `out` at `out_x` and brings `in` to the middle: the swap's snap.
void swap_figures(figure* out, double out_x, figure* in) {
    if (out) {
        out->position.x = out_x;
        out->hide();
    }
    if (in) {
        in->show();
        in->position.x = 0;
    }
}

// The swaps at 12.85 and 18.75 s: the box is cleared, the soul goes to its centre, the player is renamed.
void swap_to(ovs_normal& w, figure* out, figure* in, const char* name) {
    w.clear(w.AL);
    swap_figures(out, -450, in);
    w.soul_to(w.B());
    w.G().player.name = name;
}

void cyan_floor_bone(ovs_normal& w) {
    game::bone(w, "bone_scaling2", w.AL,
               {.at = {84, w.F() - 5},
                .mode = 2,
                .siz = static_cast<double>(w.rng.randi_range(30, 130)),
                .xspeed = -120,
                .paint = Paint::cyan});
}

// Two draws, first from the right, then from the left, each made with
// chance 4/5; each made one rides the floor or falls from a random height.
void bouncing_bullets(ovs_normal& w) {
    struct Side {
        double lo, hi, x;  // its x speed's range, its start
    };
    for (const Side s : {Side{-200, -50, 85}, Side{50, 200, -85}}) {
        if (w.rng.randi_range(0, 4) == 1) continue;
        const double vx = w.rng.randf_range(s.lo, s.hi);
        const bool rides = w.rng.randi_range(0, 1) == 1;
        const double h = w.size().y;
        const double tim = rides ? w.rng.randf_range(0.1, 0.8) : 0;
        const double y = rides ? w.F() - 10 : w.B().y + w.rng.randf_range(-h / 2, h / 2 - 10);
        w.make_into<bouncy_bullet>("bouncy_bullet", w.AL, [&](bouncy_bullet& b) {
            b.speed.x = vx;
            b.position = {s.x, y};
            b.tim = tim;
            b.fall = !rides;
            b.predel = w.F() - 10;
        });
    }
}

// 32.0 s: the box widens and drops, the three return, the soul turns blue.
void trio_returns(ovs_normal& w) {
    if (w.box) {
        w.box->size = {255, 125};
        w.box->position.y = 90;
    }
    if (w.starvel_veyra) {
        w.starvel_veyra->anim = 0;
        w.starvel_veyra->hide();
    }
    const struct {
        figure* f;
        double x;
    } places[] = {{w.tollvek, 0}, {w.starvel_orvane, 450}, {w.obrelle_kelvo, -450}};
    for (const auto& p : places)
        if (p.f) {
            p.f->show();
            p.f->position = {p.x, 15};
        }
    w.soul_to(w.B() - Vec2{0, 20});
    if (w.player) {
        w.player->fl_speed1 = 1.3;
        w.player->fl_speed2 = 1.3;
        w.player->changemode(1, true, true);
    }
}

}  // namespace

void add_one_at_a_time(OvsTimeline& t) {
    t.spawner("6.7-12.5 s: a cyan bone along the floor", win("[6.7, 12.5)"), Clock::spawntimer, 0.7, cyan_floor_bone);
    t.window("12.6-13.1 s: the screen bends wildly", win("[12.6, 13.1)"), glitch_burst);
    t.step("12.85 s: obrelle_kelvo for tollvek", after(12.85), state_is(14), [](ovs_normal& w) {
        w.state = 15;
        swap_to(w, w.tollvek, w.obrelle_kelvo, "Domrel");
    });
    t.window("13.1-13.4 s: the screen calms down", win("[13.1, 13.4)"), glitch_calm);
    t.step("13.2 s: boomerang pair 1", after(13.2), state_is(15), [](ovs_normal& w) {
        w.state = 16;
        boomerang_pair(w, kPairHeights[0], -kPairHeights[0]);
    });
    t.step("13.4 s: the screen at rest", after(13.4), state_is(16), [](ovs_normal& w) {
        w.state = 17;
        glitch_rest(w);
    });
    std::vector<BasicLink<ovs_normal>> pairs;
    const struct {
        const char* row;
        double at;
    } fixed[] = {{"14.0 s: boomerang pair 2", 14.0}, {"15.2 s: boomerang pair 3", 15.2}, {"16.3 s: boomerang pair 4", 16.3}};
    for (int i = 0; i < 3; ++i) {
        const double dy = kPairHeights[i + 1];
        pairs.push_back(step_link(fixed[i].row, after(fixed[i].at), state_is(17 + i), [i, dy](ovs_normal& w) {
            w.state = 18 + i;
            boomerang_pair(w, dy, -dy);
        }));
    }
    pairs.push_back(step_link("17.2 s: boomerang pair 5 at the soul's height", after(17.2), state_is(20),
                              [](ovs_normal& w) {
                                  w.state = 21;
                                  const double d = w.B().y - w.soul_pos().y;
                                  boomerang_pair(w, -d, d);
                              }));
    pairs.push_back(step_link("18.1 s: boomerang pair 6 off the middle", after(18.1), state_is(21),
                              [](ovs_normal& w) {
                                  w.state = 22;
                                  const double d = w.rng.randi_range(0, 1) == 0 ? w.rng.randf_range(25, 45)
                                                                                : w.rng.randf_range(5, 25);
                                  boomerang_pair(w, -d, d);
                              }));
    t.chain("14.0-18.1 s: boomerang pairs 2 to 6", std::move(pairs));
    t.window("18.5-19.0 s: the screen bends wildly", win("[18.5, 19.0)"), glitch_burst);
    t.step("18.75 s: starvel_orvane for obrelle_kelvo", after(18.75), state_is(22), [](ovs_normal& w) {
        w.state = 23;
        swap_to(w, w.obrelle_kelvo, w.starvel_orvane, "Glimora");
    });
    t.window("19.0-19.3 s: the screen calms down", win("[19.0, 19.3)"), glitch_calm);
    t.step("19.3 s: the screen at rest", after(19.3), state_is(23), [](ovs_normal& w) {
        w.state = 24;
        glitch_rest(w);
    });
    t.spawner("19.0-25.4 s: bouncing bullets from both sides", win("[19.0, 25.4)"), Clock::spawntimer, 0.6,
              bouncing_bullets);
    t.window("25.4-25.9 s: the screen bends wildly", win("[25.4, 25.9)"), glitch_burst);
    t.step("25.65 s: starvel_veyra for starvel_orvane", after(25.65), state_is(24), [](ovs_normal& w) {
        w.state = 25;
        w.clear(w.AL);
        swap_figures(w.starvel_orvane, 450, w.starvel_veyra);
        if (w.starvel_veyra) w.expo()->tween_ref(w.starvel_veyra->modulate.a, 1.0, 2.0);
    });
    t.window("25.9-26.2 s: the screen calms down", win("[25.9, 26.2)"), glitch_calm);
    t.chain("26.2-32.0 s: the laser",
            {
                step_link("26.2 s: the screen at rest, the box shrinks", after(26.2), state_is(25),
                          [](ovs_normal& w) {
                              w.state = 26;
                              glitch_rest(w);
                              if (w.box)
                                  w.tween()->tween_ref(w.box->size, Vec2{22, 22}, 1.5)->set_trans(Trans::Quad);
                          }),
                step_link("29.6 s: starvel_veyra takes aim", after(29.6), state_is(26),
                          [](ovs_normal& w) {
                              w.state = 27;
                              if (w.starvel_veyra && w.starvel_veyra->body()) w.starvel_veyra->body()->set_frame(1);
                          }),
                step_link("30.2 s: the laser, the screen turns red", after(30.2), state_is(27),
                          [](ovs_normal& w) {
                              w.state = 28;
                              if (!w.starvel_veyra) return;
                              w.starvel_veyra->anim = 1;
                              w.starvel_veyra->shoot();
                          }),
                step_link("32.0 s: the trio returns", after(32.0), state_is(28),
                          [](ovs_normal& w) {
                              w.state = 29;
                              trio_returns(w);
                          }),
                step_link("32.0 s, a frame later: the red goes, the trio spreads", after(32.0), state_is(29),
                          [](ovs_normal& w) {
                              w.state = 30;
                              if (w.darkness) {
                                  w.darkness->hide();
                                  w.darkness->modulate = Color(0, 0, 0, 1);
                              }
                              auto t = w.expo();
                              if (w.obrelle_kelvo) t->tween_ref(w.obrelle_kelvo->position.x, -130.0, 1.5);
                              if (w.starvel_orvane) t->tween_ref(w.starvel_orvane->position.x, 114.0, 1.5);
                          }),
            });
}

}  // namespace qm::game
