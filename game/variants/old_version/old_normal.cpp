/*
 * Runs the old-version wave as a table of rules played against the song. process() copies the
 * playback position to `mus`, advances two spawn clocks and hands the wave to run_timeline with a
 * table that is built once. Steps are gated by song time and by `state`, which each step raises by
 * one, so they fire once and in order; spawners add attacks during their windows. The rules reach
 * the battle through pointers found in enter_tree() and create attacks through the helpers at the
 * end. The last step or the end of the song calls end3(), which fades out and changes scene.
 */
#include "game/variants/old_version/old_normal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/audio/audio_player.h"
#include "engine/input/input.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/bone_1.h"
#include "game/attacks/bullet_1_old.h"
#include "game/attacks/knife.h"
#include "game/attacks/platform.h"
#include "game/attacks/vuld_blaster.h"
#include "game/battle/box.h"
#include "game/battle/figure.h"
#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/waves/wave_handle.h"
#include "game/attacks/attack_common.h"
#include "game/shell/global_script.h"
#include "game/variants/spawner_at_period.h"

namespace qm::game {

namespace {
constexpr Color kOrange = Color::rgb8(255, 147, 0);
constexpr Color kBlue = Color::rgb8(0, 200, 255);
constexpr Color kRed{1, 0, 0};

// The tint is what the player sees, the group is what other code can test, so both are set
// together. Blue joins the group "Cyan"; plain leaves colour and groups alone.
void dye(Node2D& n, Hue hue) {
    switch (hue) {
        case Hue::plain: return;
        case Hue::orange: n.modulate = kOrange; n.add_to_group("Orange"); return;
        case Hue::blue: n.modulate = kBlue; n.add_to_group("Cyan"); return;
        case Hue::red: n.modulate = kRed; n.add_to_group("Red"); return;
    }
}

Hue orange_or_blue(Random& r) { return r.randi_range(0, 1) == 0 ? Hue::orange : Hue::blue; }

// Degrees from the x axis, with y pointing down the screen: (0, 1) gives 90, straight down.
// along() is the inverse, so along(90, 225) is 225 px downwards.
double degrees_of(Vec2 v) { return std::atan2(v.y, v.x) * 180.0 / M_PI; }
Vec2 along(double degrees, double length) {
    double r = degrees * M_PI / 180.0;
    return {std::cos(r) * length, std::sin(r) * length};
}

// Called on a new tween before its tweeners are added, so that they all start together with the
// same curve.
std::shared_ptr<Tween> expo(std::shared_ptr<Tween> t) {
    t->set_parallel(true)->set_trans(Trans::Expo)->set_ease(Ease::Out);
    return t;
}

// --- the block before 59 s

void intro_skip(OldTimeline& t) {
    t.rule("0 to 19 s: \"menu\" skips the intro to 19 s", [](old_normal& w) {
        auto* in = w.tree()->service<Input>();
        // The window ends where the song is sent, so the rule is closed once playback has reached
        // 19 s.
        if (!(w.mus >= 0 && w.mus < 19.0) || !in || !in->is_action_just_pressed("menu")) return;
        // The running fades and walks must die first, or they would go on writing over the end
        // values set below.
        for (auto* h : {&w.t1, &w.t2, &w.t3, &w.t4, &w.t5, &w.t6, &w.t7})
            if (*h) (*h)->kill();
        for (Node2D* n : {w.UI, w.group})
            if (n) n->modulate = Color::white();
        for (figure* f : {w.kelvo, w.tolv, w.veyra})
            if (f) f->modulate.a = 1;
        // The same end places as in the 13.4 s step; change both together.
        if (w.tolv) w.tolv->position.x = -120;
        if (w.veyra) w.veyra->position.x = 118;
        // State 3 passes over the three steps before it, so the next one due is the eye flash at
        // 19.8 s, 0.8 s after the resume point.
        w.state = 3;
        if (w.bgm) w.bgm->play(19.0);
    });
}

// A step's time condition stays true for the rest of the song, so it is the change of `state` that
// stops a repeat. If the song is already past several times, the steps still run one after
// another. A new step needs its own state number, with those after it moved up.
void intro_steps(OldTimeline& t) {
    t.chain("the intro, one step a frame", {
        step_link("0 s: kelvo fades in", after(0.0), state_is(0), [](old_normal& w) {
            // The intro's tweens are kept in t1 to t7 so that the skip can kill them; those of
            // later steps mostly need no handle.
            w.restart(w.t1);
            if (w.kelvo) w.t1->tween_ref(w.kelvo->modulate.a, 1.0, 5.0);
            w.state = 1;
        }),
        step_link("6.6 s: the HUD and the box fade in", after(6.6), state_is(1), [](old_normal& w) {
            w.restart(w.t2);
            w.restart(w.t3);
            if (w.UI) w.t2->tween_ref(w.UI->modulate, Color::white(), 6.0);
            if (w.group) w.t3->tween_ref(w.group->modulate, Color::white(), 6.0);
            w.state = 2;
        }),
        step_link("13.4 s: tolv and veyra walk in", after(13.4), state_is(2), [](old_normal& w) {
            w.restart(w.t4);
            w.restart(w.t5);
            w.restart(w.t6);
            w.restart(w.t7);
            if (w.tolv) {
                w.t4->tween_ref(w.tolv->modulate.a, 1.0, 4.0);
                w.t6->tween_ref(w.tolv->position.x, -120.0, 4.0);
            }
            if (w.veyra) {
                w.t5->tween_ref(w.veyra->modulate.a, 1.0, 4.0);
                w.t7->tween_ref(w.veyra->position.x, 118.0, 4.0);
            }
            w.state = 3;
        }),
        step_link("19.8 s: the eyes flash", after(19.8), state_is(3), [](old_normal& w) -> Pause {
            // Three different numbers for the same look, since the frame lists differ: 3, 2 and 1
            // are the glowing eye of kelvo, tolv and veyra.
            w.face(w.kelvo, "head", 3);
            w.face(w.tolv, "head", 2);
            w.face(w.veyra, "body", 1);
            w.eye_flash(w.kelvo, "head", "kelvo_effect", {15, -33});
            w.eye_flash(w.tolv, "head", "tolv_effect", {-11, -34});
            w.eye_flash(w.veyra, "body", "veyra_effect", {8, -80});
            w.state = 4;
            return {};
        }),
        step_link("20.2 s: the fight begins, tolv steps out", after(20.2), state_is(4), [](old_normal& w) {
            // Frame 1 is the closed eyes for kelvo but the open ones for tolv; veyra's 2 is the
            // raised arms.
            w.face(w.kelvo, "head", 1);
            w.face(w.tolv, "head", 1);
            w.face(w.veyra, "body", 2);
            // From here on old_figure::pose sways the parts; until now the puppets stood at rest.
            for (figure* f : {w.kelvo, w.tolv, w.veyra})
                if (f) f->anim = 1;
            auto tw = expo(w.tween());
            if (w.tolv) {
                tw->tween_ref(w.tolv->position.x, -500.0, 1.5);
                tw->tween_ref(w.tolv->modulate.a, 0.0, 1.5);
            }
            if (w.kelvo) tw->tween_ref(w.kelvo->position.x, -90.0, 1.5);
            if (w.veyra) tw->tween_ref(w.veyra->position.x, 100.0, 1.5);
            w.state = 5;
        }),
    });
    t.step("25.7 s: the falling bullets drift sideways", after(25.7), state_is(5), [](old_normal& w) {
        // This acts once, on the bullets in the layer at this moment. Those right of x 0 drift
        // right at 80, the rest left, and their fall speed is kept. The spawner of falling bullets
        // closes at the same 25.7 s, so it adds none after this.
        if (w.AL)
            for (const auto& c : w.AL->children())
                if (auto* b = dynamic_cast<bullet_1_old*>(c.get())) b->speed.x = b->position.x > 0 ? 80 : -80;
        w.state = 6;
    });
    t.step("32.4 s: tolv for kelvo, the soul turns orange", after(32.4), state_is(6), [](old_normal& w) {
        auto tw = expo(w.tween());
        if (w.tolv) {
            tw->tween_ref(w.tolv->position.x, -90.0, 1.5);
            tw->tween_ref(w.tolv->modulate.a, 1.0, 1.5);
        }
        if (w.kelvo) {
            tw->tween_ref(w.kelvo->position.x, -500.0, 1.5);
            tw->tween_ref(w.kelvo->modulate.a, 0.0, 1.5);
        }
        if (w.soul) w.soul->changemode(5, true, true);
        w.state = 7;
    });
    t.step("34.4 s: two thin skulls, 1.2 s apart", after(34.4), state_is(7), [](old_normal& w) -> Pause {
        w.state = 8;  // first, so the step cannot fire again during its wait
        // The side is drawn once and then negated: the first skull at x 12 means the second at x
        // -12, or the other way round.
        double p = w.rng.randi_range(0, 1) == 0 ? 12 : -12;
        auto thin = [&w](double x) {
            w.skull("vuld_blaster2", {x, -320}, -90, {x, -60}, 90, {2, 1}, 500, 0.4);
        };
        thin(p);
        return pause_then(1.2, [thin, p] { thin(-p); });
    });
    t.step("46.2 s: the soul turns blue, the box grows", after(46.2), state_is(8), [](old_normal& w) {
        if (w.soul) w.soul->changemode(1, true, true);
        w.face(w.veyra, "body", 1);
        auto slow = expo(w.tween());
        // Tolv and kelvo swap again: x -500 with alpha 0 is the waiting place off to the left,
        // from which a figure can slide back in.
        if (w.tolv) {
            slow->tween_ref(w.tolv->position.x, -500.0, 1.5);
            slow->tween_ref(w.tolv->modulate.a, 0.0, 1.5);
        }
        if (w.kelvo) {
            slow->tween_ref(w.kelvo->position.x, 0.0, 1.5);
            slow->tween_ref(w.kelvo->modulate.a, 1.0, 1.5);
        }
        auto fast = expo(w.tween());
        if (w.veyra) {
            fast->tween_ref(w.veyra->position.x, 130.0, 1.0);
            fast->tween_ref(w.veyra->modulate.a, 0.25, 1.0);
        }
        if (w.box) {
            fast->tween_ref(w.box->size, Vec2{190, 170}, 1.0);
            fast->tween_ref(w.box->position, Vec2{0, 67.5}, 1.0);
        }
        // The new box is 170 high around y 67.5, so its top edge is at 67.5 - 85 = -17.5. The
        // figures rise with it from y -7 to -22 and keep standing just above the edge.
        for (figure* f : {w.kelvo, w.tolv, w.veyra})
            if (f) fast->tween_ref(f->position.y, -22.0, 1.0);
        w.state = 9;
    });
}

void early_spawners(OldTimeline& t) {
    spawner_at_period(t, "20.1-25.2 s: skulls straight down", win("[20.1, 25.2)"), Clock::spawntimer, 0.15,
                 [](old_normal& w) { w.skull("vuld_blaster", {0, -320}, -90, {0, -60}, 90, {1.8, 1.8}, 500, 0.25); });
    spawner_at_period(t, "20.2-25.7 s: orange and blue bullets fall", win("[20.2, 25.7)"), Clock::spawntimer2, 0.4,
                 [](old_normal& w) {
                     // Each side draws its own hue, so a pair can be mixed. The right bullet is
                     // turned to -90 and then flipped in x, which makes it point down again as the
                     // mirror image of the left one.
                     w.bullet(w.AL, {-50, -20}, 90, {0, 155}, 1.25, orange_or_blue(w.rng));
                     if (Node2D* b = w.bullet(w.AL, {50, -20}, -90, {0, 155}, 1.25, orange_or_blue(w.rng)))
                         b->scale.x = -1;
                 });
    spawner_at_period(t, "26-31.4 s: beams across the box at y 75", win("[26.0, 31.4]"), Clock::spawntimer, 0.15,
                 [](old_normal& w) {
                     // Two skulls end up facing each other at x -200 and 200, both on the line y
                     // 75.
                     w.skull("vuld_blaster", {0, -320}, -90, {-200, 75}, 0, {1.8, 1.8}, 500, 0.25);
                     w.skull("vuld_blaster", {0, -320}, 90, {200, 75}, 180, {1.8, 1.8}, 500, 0.25);
                 });
    spawner_at_period(t, "26.6-31.4 s: bullets across in four lanes", win("[26.6, 31.4]"), Clock::spawntimer2, 0.5,
                 [](old_normal& w) {
                     // From the top the lanes alternate: y -10 runs left, 55 right, 95 left, 160
                     // right. At 135 px/s for 1.5 s a bullet covers 202.5 px, from x 90 to about
                     // -112.
                     for (Vec2 at : {Vec2{90, 95}, Vec2{90, -10}}) w.bullet(w.AL, at, 180, {-135, 0}, 1.5);
                     for (Vec2 at : {Vec2{-90, 160}, Vec2{-90, 55}}) w.bullet(w.AL, at, 0, {135, 0}, 1.5);
                 });
    // Returns a row's name, window and action. The offsets are copied into the action because it
    // outlives this call, while the box centre is read at each shot. In both rows opposite lanes
    // mirror each other through the centre: down starts at (-60, -95), up at (60, 95).
    auto pinwheel = [](std::string row, Window when, Vec2 down, Vec2 right, Vec2 up, Vec2 left) {
        return std::tuple{std::move(row), when, [=](old_normal& w) {
                              Vec2 b = w.B();
                              w.bullet(w.AL, b + down, 90, {0, 155}, 1.5);
                              w.bullet(w.AL, b + right, 0, {155, 0}, 1.5);
                              w.bullet(w.AL, b + up, -90, {0, -155}, 1.5);
                              w.bullet(w.AL, b + left, -180, {-155, 0}, 1.5);
                          }};
    };
    for (auto [row, when, f] : {pinwheel("32.4-39.4 s: the pinwheel", win("[32.4, 39.4]"), {-60, -95}, {-95, 60},
                                         {60, 95}, {95, -60}),
                                pinwheel("39.4-45.4 s: the wider pinwheel", win("[39.4, 45.4)"), {-90, -95},
                                         {-95, 85}, {90, 95}, {95, -85})})
        t.spawner(row, when, Clock::spawntimer, 0.12, f);
    t.spawner("39.9-45.1 s: a thin skull aimed at the soul", win("[39.9, 45.1)"), Clock::spawntimer2, 0.65,
              [](old_normal& w) {
                  double sx = w.rng.randf_range(-400, 400);
                  bool left = w.rng.randi_range(0, 1) == 0;
                  // The skull stops 90 to 260 px to one side of the middle, which leaves the strip
                  // around x 0 free of skulls.
                  double cx = left ? w.rng.randf_range(-260, -90) : w.rng.randf_range(90, 260);
                  double cy = w.rng.randf_range(-200, 200);
                  Vec2 c{cx, cy};
                  // r points from the soul to the skull's place, so the skull starts facing away
                  // and turns to r + 180, towards the soul. With the soul at (0, 75) and the place
                  // at (200, 75), r is 0 and the final angle 180. The aim is fixed at this moment
                  // and does not follow the soul.
                  double r = degrees_of(c - w.soul_pos());
                  w.skull("vuld_blaster2", {sx, -320}, r, c, r + 180, {2, 1}, 500, 0.25);
              });
    t.spawner("46.3-58.3 s: bullets from the top-left corner", win("[46.3, 58.3)"), Clock::spawntimer, 0.1,
              [](old_normal& w) {
                  // In the box of 190 x 170 the edges lie 95 and 85 from the centre. The falling
                  // bullets slide from x -145 to -105 and come down 10 px outside the left edge,
                  // while the others run along the bottom edge at y +85.
                  Vec2 b = w.B();
                  if (Node2D* down = w.bullet(w.AL, b + Vec2{-145, -110}, 90, {0, 155}, 1.5)) {
                      auto tw = w.tween_of(*down);
                      tw->tween_ref(down->position.x, b.x - 105, 1.0)->set_trans(Trans::Expo)->set_ease(Ease::Out);
                  }
                  w.bullet(w.AL, b + Vec2{-115, 85}, 0, {155, 0}, 1.5);
              });
    t.spawner("46.6-58 s: platforms, low and high", win("[46.6, 58.0)"), Clock::spawntimer2, 1.0, [](old_normal& w) {
        Vec2 b = w.B();
        // `side` alternates between shots. A low platform rises from y +80 to +20, a high one
        // sinks from -110 to -50; both cross from x +125 to -145, as 135 px/s for 2 s is 270 px.
        bool low = w.side == 0;
        if (Node2D* p = w.platform(b + Vec2{125, low ? 80.0 : -110.0}, {-135, 0}, 2.0)) {
            auto tw = w.tween_of(*p);
            tw->tween_ref(p->position.y, b.y + (low ? 20.0 : -50.0), 1.0)->set_trans(Trans::Expo)->set_ease(Ease::Out);
        }
        if (!low) {
            double h = w.box ? w.box->size.y : 0;
            // The blue bone starts 4 px inside the box's top edge. It shares the platform's start
            // x and speed, so the two cross the box together while the bone grows from 20 to 110.
            if (auto* bone = dynamic_cast<bone_1*>(w.bone(b + Vec2{125, 4 - h / 2}, 0, 20, {-135, 0}, Hue::blue))) {
                auto tw = w.tween_of(*bone);
                tw->tween_ref(bone->size, 110.0, 2.0)->set_trans(Trans::Expo)->set_ease(Ease::Out);
            }
        }
        w.side = low ? 1 : 0;
    });
}

// --- the block after 58 s

void late_steps(OldTimeline& t) {
    t.step("59.2 s: the box widens, veyra leaves", after(59.2), state_is(9), [](old_normal& w) {
        w.face(w.kelvo, "head", 2);
        auto tw = expo(w.tween());
        // Only the width changes; the height stays at 170, on which the later bones' places
        // depend.
        if (w.box) tw->tween_ref(w.box->size.x, 250.0, 1.5);
        if (w.veyra) {
            tw->tween_ref(w.veyra->position.x, 500.0, 1.5);
            tw->tween_ref(w.veyra->modulate.a, 0.0, 1.5);
        }
        w.state = 10;
    });
    t.chain("kelvo out, veyra in", {
        step_link("71.3 s: kelvo leaves", after(71.3), state_is(10), [](old_normal& w) {
            auto tw = expo(w.tween());
            if (w.kelvo) {
                tw->tween_ref(w.kelvo->position.x, -500.0, 1.5);
                tw->tween_ref(w.kelvo->modulate.a, 0.0, 1.5);
            }
            w.face(w.kelvo, "head", 0);
            w.state = 11;
        }),
        step_link("73 s: veyra comes back, the soul turns red", after(73.0), state_is(11), [](old_normal& w) {
            auto tw = expo(w.tween());
            if (w.veyra) {
                tw->tween_ref(w.veyra->position.x, 0.0, 1.5);
                tw->tween_ref(w.veyra->modulate.a, 1.0, 1.5);
            }
            w.face(w.veyra, "body", 0);
            if (w.soul) w.soul->changemode(0, true, true);
            w.state = 12;
        }),
    });
    // Places are relative to the box centre, so dy 0 fires through the middle and 50 and -50 form
    // a pair around it. The three extra settings are applied before the skull joins the layer.
    auto from_left = [](old_normal& w, const char* scene, double dy) {
        Vec2 b = w.B();
        w.skull(scene, b + Vec2{-420, dy}, -90, b + Vec2{-240, dy}, 0, {2, 2}, 200, 0.3, [](vuld_blaster& s) {
            s.to_pos_timer = 0.3;
            s.tp_type1 = Ease::In;
            s.tp_type2 = Trans::Quad;
        });
    };
    // A skeleton is seen at once with its face and steps in to x -150 (t1).
    auto peek_in = [](old_normal& w, figure* f) {
        if (f) f->modulate.a = 1;
        w.face(f, "head", 1);
        expo(w.restart(w.t1));
        if (f) w.t1->tween_ref(f->position.x, -150.0, 1.0);
    };
    // Then it leaves to x -500 (t1) and fades out (t2).
    auto step_out = [](old_normal& w, figure* f) {
        // Slide and fade have separate handles because both skeletons share t1: when tolv's entry
        // restarts it at 87.7 s, kelvo's fade on t2 keeps running.
        expo(w.restart(w.t1));
        expo(w.restart(w.t2));
        if (f) {
            w.t1->tween_ref(f->position.x, -500.0, 1.5);
            w.t2->tween_ref(f->modulate.a, 0.0, 1.5);
        }
    };
    t.chain("the skeletons' last shots and the red knives", {
        step_link("86.4 s: kelvo peeks in", after(86.4), state_is(12), [peek_in](old_normal& w) {
            peek_in(w, w.kelvo);
            w.state = 13;
        }),
        step_link("87.2 s: kelvo fires one skull and leaves", after(87.2), state_is(13),
                  [from_left, step_out](old_normal& w) {
                      step_out(w, w.kelvo);
                      from_left(w, "vuld_blaster", 0);
                      w.state = 14;
                  }),
        step_link("87.7 s: tolv peeks in", after(87.7), state_is(14), [peek_in](old_normal& w) {
            peek_in(w, w.tolv);
            w.state = 15;
        }),
        step_link("88.5 s: tolv fires two skulls and leaves", after(88.5), state_is(15),
                  [from_left, step_out](old_normal& w) {
                      step_out(w, w.tolv);
                      from_left(w, "vuld_blaster2", 50);
                      from_left(w, "vuld_blaster2", -50);
                      w.state = 16;
                  }),
        step_link("93.2 s: the bullets stop, fade and go", after(93.2), state_is(16), [](old_normal& w) -> Pause {
            // Set before the pauses below, so the step cannot start a second time while they run.
            w.state = 17;
            // Handles instead of plain pointers, since a bullet may be freed during the half
            // second before the fade; get() then gives null and it is passed over.
            std::vector<Handle<Node2D>> stopped;
            if (w.nib)
                for (const auto& c : w.nib->children())
                    if (c->is_in_group("Knife") && !c->is_queued_for_deletion()) {
                        // The two attack types keep their speed differently, a vector for bullets
                        // and a single number for knives, hence the two casts.
                        if (auto* b = dynamic_cast<bullet_1_old*>(c.get())) b->speed = {0, 0};
                        else if (auto* k = dynamic_cast<knife*>(c.get())) k->speed = 0;
                        Handle<Node2D> h;
                        h.set(dynamic_cast<Node2D*>(c.get()));
                        stopped.push_back(h);
                    }
            return pause_then(0.5, [&w, stopped] {
                for (const auto& h : stopped)
                    if (Node2D* n = h.get()) {
                        auto tw = w.tween_of(*n);
                        tw->tween_ref(n->modulate.a, 0.0, 0.5)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
                    }
                // Half a second is for the fade and the rest is margin. The layer is emptied of
                // all children, not just the stopped ones, about 1.5 s after the step began. That
                // is near 94.7 s, before the red knives enter the same layer at 95.6 s; a longer
                // pause here would delete knives.
                return pause_then(1.0, [&w] {
                    if (w.nib)
                        for (const auto& c : w.nib->children()) c->queue_free();
                });
            });
        }),
        step_link("94.7 s: the box shrinks", after(94.7), state_is(17), [](old_normal& w) {
            auto tw = w.tween();
            if (w.box) tw->tween_ref(w.box->size, Vec2{80, 80}, 0.5)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
            w.state = 18;
        }),
        step_link("95.6 s: two volleys of red knives", after(95.6), state_is(18), [](old_normal& w) -> Pause {
            w.state = 19;
            w.face(w.veyra, "body", 1);
            w.knife_pair();
            // Pairs at 0, 0.1, 0.2, 0.7, 0.8 and 0.9 s.
            auto pair_after = [&w](double s, std::function<Pause()> then) {
                // Waits, throws a pair and then goes on with `then`; an empty `then` ends the
                // chain. The lambdas copy their captures because they run long after this step has
                // returned, and knife_pair() reads the soul's height anew for each pair.
                return pause_then(s, [&w, then] {
                    w.knife_pair();
                    return then ? then() : Pause{};
                });
            };
            return pair_after(0.1, [=] {
                return pair_after(0.1, [=] {
                    return pair_after(0.5, [=] { return pair_after(0.1, [=] { return pair_after(0.1, {}); }); });
                });
            });
        }),
    });
    t.step("107.1 s: the battle is won", after(old_normal::kWinAt), state_is(19), [](old_normal& w) {
        w.state = 20;
        // The song's end calls end3() as well; whichever comes second does nothing.
        w.end3();
    });
}

void late_spawners(OldTimeline& t) {
    t.spawner("59-70 s: platforms from both sides between bones", win("[59.0, 70.0)"), Clock::spawntimer, 1.2,
              [](old_normal& w) {
                  Vec2 b = w.B();
                  // Without a box the height counts as 0 and B() falls back to a fixed centre, so
                  // the shot needs no further check.
                  double h = w.box ? w.box->size.y : 0;
                  // Four platforms a shot, one from each side in the lanes 35 px below and above
                  // the centre. In 2.5 s they cover 337.5 px, from 165 on one side to 172.5 on the
                  // other.
                  for (double dy : {35.0, -35.0}) {
                      w.platform(b + Vec2{165, dy}, {-135, 0}, 2.5);
                      w.platform(b + Vec2{-165, dy}, {135, 0}, 2.5);
                  }
                  // Both bones come from the left, one 4 px inside the bottom edge and turned by
                  // 180, the other 4 px inside the top edge: y +81 and -81 for a height of 170.
                  w.bone(b + Vec2{-172, h / 2 - 4}, 180, 22, {135, 0});
                  w.bone(b + Vec2{-172, 4 - h / 2}, 0, 22, {135, 0});
              });
    spawner_at_period(t, "60-70.4 s: skulls from both sides at the soul's height", win("[60.0, 70.4)"), Clock::spawntimer2,
                 1.0, [](old_normal& w) {
                     // Read once a shot, so both skulls share a line; the soul can leave it after
                     // they have appeared.
                     double y = w.soul_pos().y;
                     for (auto [from, rot, to, c_rot] :
                          {std::tuple{-420.0, -90.0, -240.0, 0.0}, std::tuple{420.0, 90.0, 240.0, 180.0}})
                         w.skull("vuld_blaster", {from, y}, rot, {to, y}, c_rot, {2, 2}, 500, 0.01,
                                 [](vuld_blaster& s) { s.gw_timer = 1.0; });
                 });
    spawner_at_period(t, "72.9-93 s: bullets from the sides in all directions", win("[72.9, 93.0)"), Clock::spawntimer,
                 0.09, [](old_normal& w) {
                     for (bool left : {true, false}) {
                         double r = w.rng.randf_range(0, 360);
                         double x = left ? w.rng.randf_range(-260, -220) : w.rng.randf_range(220, 260);
                         double y = w.rng.randf_range(35, 115);
                         // A lifetime of 0 means that bullet() starts no timer. The bullets go
                         // into `nib`, which the 93.2 s step clears, and this window closes
                         // shortly before it at 93 s.
                         if (Node2D* b = w.bullet(w.nib, {x, y}, r + 90, along(r, 225), 0)) {
                             // Starting unseen, the bullet fades in over 0.3 s while it already
                             // moves.
                             b->modulate.a = 0;
                             auto tw = w.tween_of(*b);
                             tw->tween_ref(b->modulate.a, 1.0, 0.3)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
                         }
                     }
                 });
}

OldTimeline build() {
    OldTimeline t(Passed::at_or_above);
    // The two spans overlap from 58 to 59 s: the corner bullets run on to 58.3 s in the first, and
    // the second is open before its earliest rows at 59 s. A row whose window reaches beyond its
    // span would be cut off there.
    t.span("before 59 s", win("below 59.0"));
    intro_skip(t);
    intro_steps(t);
    early_spawners(t);
    t.span("after 58 s", win("above 58.0"));
    late_steps(t);
    late_spawners(t);
    return t;
}
}  // namespace

// Built on the first call and shared by later waves, so a rule must not keep anything of its own
// between battles. What changes, such as `state` and `side`, belongs to the old_normal passed in.
const OldTimeline& old_timeline() {
    static const OldTimeline t = build();
    return t;
}

old_normal::old_normal() : WaveNode("old_normal") {}

// Looked up by path from the battle node. A path that is not found leaves its pointer null, which
// is why the rules test the pointers before using them.
void old_normal::enter_tree() {
    Node* b = parent();
    if (b) {
        AL = b->get<Node2D>("BackBufferCopy/AttacksLayer");
        nib = b->get<Node2D>("BackBufferCopy/not_in_box");
        group = b->get<Node2D>("BackBufferCopy");
        soul = b->get<game::player>("BackBufferCopy/Player");
        box = b->get<Box>("BackBufferCopy/Box");
        darkness = b->get<Node2D>("darkness");
        UI = b->get<Node2D>("UI");
        bgm = b->get<AudioPlayer>("BGM1");
        kelvo = b->get<figure>("enemies/kelvo");
        tolv = b->get<figure>("enemies/tolv");
        veyra = b->get<figure>("enemies/veyra");
        root = dynamic_cast<in_battle*>(b->parent());
    }
    if (GlobalScript* g = GlobalScript::of(*this)) g->go_anim.connect(life(), [this] { del_itself(); });
}

void old_normal::ready() {
    // A second way to the win, should the song finish before the last step has fired.
    if (bgm) bgm->finished.connect(life(), [this] { end3(); });
    hold_the_soul(*this, soul);
}

// The soul cannot move until its mode and speeds are set. With no soul the movement is still
// released and `then` still called, so a caller can rely on both.
Task hold_the_soul(Node& wave, player* soul, std::function<void()> then) {
    if (GlobalScript* g = GlobalScript::of(wave)) g->canMove = false;
    co_await wait(wave, 0.01);
    if (soul) {
        soul->mode = 0;
        soul->fl_speed1 = 1.3;
        soul->fl_speed2 = 1.6;
    }
    if (GlobalScript* g = GlobalScript::of(wave)) g->canMove = true;
    if (then) then();
}

// Tweens made for spawned nodes belong to those nodes, which sit in other layers and outlast the
// wave. They are therefore killed by hand from the list that tween_of() keeps.
void old_normal::del_itself() {
    // Its tweens go with it: the box and the figures stay where they are.
    for (auto& t : tweens_)
        if (auto tw = t.lock()) tw->kill();
    tweens_.clear();
    queue_free();
}

// Covers a wave that leaves the tree by another way; after del_itself() the list is already empty.
void old_normal::exit_tree() {
    for (auto& t : tweens_)
        if (auto tw = t.lock()) tw->kill();
}

void old_normal::process(double frame_dt) {
    // The node lives on for a moment after queue_free(), and no rule may fire in that time.
    if (is_queued_for_deletion()) return;
    // The song is the clock for windows and steps, so the intro skip moves them by moving
    // playback. The spawn clocks below count frame time instead and do not jump with it. Without a
    // song `mus` stays at 0.
    mus = bgm ? bgm->get_playback_position() : 0.0;
    spawntimer += frame_dt;
    spawntimer2 += frame_dt;
    run_timeline(*this, old_timeline(), frame_dt);
}

int old_normal::scene_after_win() const {
    GlobalScript* g = GlobalScript::of(*this);
    bool cheat = root && root->cheat;
    // The first 10 is the difficulty code for extreme, the second a scene id. An extreme win
    // without the cheat goes to scene 10, any other to scene 0.
    return g && g->difficulty == 10 && !cheat ? 10 : 0;
}

Task old_normal::end3() {
    // The win step and the song's end can both arrive here; the flag keeps the signal, the fade
    // and the scene change from happening twice.
    if (ended_) co_return;
    ended_ = true;
    GlobalScript* g = GlobalScript::of(*this);
    if (!g) co_return;
    if (darkness) {
        // Made transparent before it is shown, so that the screen does not turn black at once.
        darkness->modulate = Color(0, 0, 0, 0);
        darkness->show();
    }
    g->battle_beaten.emit();
    auto fade = tween();
    // Song and screen fade side by side for 3 s; with the extra half second the scene changes
    // after 3.5 s.
    fade->set_parallel(true)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
    if (bgm) {
        AudioPlayer* song = bgm;
        fade->tween_method([song](double db) { song->set_volume_db(db); }, song->volume_db(), -30.0, 3.0);
    }
    if (darkness) fade->tween_ref(darkness->modulate.a, 1.0, 3.0);
    co_await finished(*this, fade);
    co_await wait(*this, 0.5);
    g->change_scene.emit(scene_after_win());
}

// --- the rules' helpers

Vec2 old_normal::B() const { return box ? box->position : Vec2{0, 75}; }

// The position comes from the global script, not from the `soul` node, and is (0, 0) when there is
// no script.
Vec2 old_normal::soul_pos() const {
    GlobalScript* g = GlobalScript::of(*this);
    return g ? g->death.position : Vec2{};
}

std::shared_ptr<Tween> old_normal::tween() { return create_tween(); }

// Kills what the handle was running before replacing it, so two tweens from one handle never pull
// at the same value. The reference returned is the handle itself, ready for tweeners.
std::shared_ptr<Tween>& old_normal::restart(std::shared_ptr<Tween>& handle) {
    if (handle) handle->kill();
    handle = tween();
    return handle;
}

std::shared_ptr<Tween> old_normal::tween_of(Node& spawned_node) {
    auto t = spawned_node.create_tween();
    // Entries of finished tweens are dropped at each call, or the list would grow with each
    // bullet. Weak pointers keep the list from holding tweens alive.
    std::erase_if(tweens_, [](const std::weak_ptr<Tween>& w) { return w.expired(); });
    tweens_.push_back(t);
    return t;
}

template <class T, class F>
T* old_normal::make(const char* scene, Node2D* layer, F set) {
    // Callers get null for a missing layer or scene and have to test the result before using it.
    if (!res_preloader || !layer) return nullptr;
    auto made_one = res_preloader->instantiate_as<T>(scene);
    if (!made_one) {
        std::fprintf(stderr, "old_normal: \"%s\" is missing from the battle's table\n", scene);
        return nullptr;
    }
    set(*made_one);
    // Counts by scene name for made(): the first "bullet1" adds an entry with 1, the next raises
    // it to 2.
    auto it = std::find_if(spawned.begin(), spawned.end(), [scene](const auto& p) { return p.first == scene; });
    if (it == spawned.end()) spawned.emplace_back(scene, 1);
    else ++it->second;
    // Added after `set` has run, so the node enters the tree with its place, speed and colour in
    // order. The layer takes ownership and the pointer returned is a plain one.
    return layer->add(std::move(made_one));
}

int old_normal::made(const std::string& name) const {
    for (const auto& [n, c] : spawned)
        if (n == name) return c;
    return 0;
}

// The skull appears at `from` with angle `rot`; `to` and `c_rot` are its target place and angle.
// Both skull scenes use the same class and go into `nib`.
vuld_blaster* old_normal::skull(const char* scene, Vec2 from, double rot, Vec2 to, double c_rot, Vec2 scale,
                                double speed, double holdfire, const std::function<void(vuld_blaster&)>& more) {
    return make<vuld_blaster>(scene, nib, [&](vuld_blaster& s) {
        s.position = from;
        s.rotation_degrees = rot;
        s.c_pos = to;
        s.c_rot = c_rot;
        s.scale = scale;
        s.speed = speed;
        s.holdfire = holdfire;
        s.sounds = false;
        // Runs last, so a caller can also override the values set above.
        if (more) more(s);
    });
}

Node2D* old_normal::bullet(Node2D* layer, Vec2 at, double rot, Vec2 speed, double lifetime, Hue hue) {
    auto* b = make<bullet_1_old>("bullet1", layer, [&](bullet_1_old& x) {
        x.position = at;
        x.rotation_degrees = rot;
        x.speed = speed;
        dye(x, hue);
    });
    // Started after the bullet has joined its layer; a lifetime of 0 or less leaves the timer
    // alone.
    if (b && b->lt && lifetime > 0) start_timer(*b->lt, lifetime);
    return b;
}

Node2D* old_normal::platform(Vec2 at, Vec2 speed, double lifetime) {
    auto* p = make<platform_old>("plat2", AL, [&](platform_old& x) {
        x.position = at;
        x.speed = speed;
    });
    if (p && p->lt) start_timer(*p->lt, lifetime);
    return p;
}

// No lifetime here, unlike for platforms: this helper starts no timer for a bone.
Node2D* old_normal::bone(Vec2 at, double rot, double size, Vec2 speed, Hue hue) {
    return make<bone_1>("bone_1", AL, [&](bone_1& x) {
        x.position = at;
        x.rotation_degrees = rot;
        x.size = size;
        x.speed = speed;
        x.mode = 0;
        dye(x, hue);
    });
}

// Two red knives at the soul's height, aimed for the half second left of
// their aim: from the left 8 px above it, from the right 8 px below.
void old_normal::knife_pair() {
    // With the soul at y 75 the left knife is at y 67 and the right one at 83.
    double y = soul_pos().y;
    for (auto [at, sc, r0, r1] : {std::tuple{Vec2{-200, y - 8}, Vec2{-2, 2}, 90.0, 270.0},
                                  std::tuple{Vec2{200, y + 8}, Vec2{2, 2}, 270.0, 90.0}}) {
        auto* k = make<knife>("knife", nib, [&](knife& x) {
            x.position = at;
            x.pos = at;
            x.scale = sc;
            x.rotation_degrees = r0;
            x.rot = r1;
            x.warn = false;
            // The same half second as the turn tweened below, so the knife reaches its final angle
            // r1 just as its aim runs out.
            x.timer = 0.5;
            x.speed = 50;
            dye(x, Hue::red);
        });
        if (k) tween_of(*k)->tween_ref(k->rotation_degrees, r1, 0.5)->set_trans(Trans::Expo)->set_ease(Ease::Out);
    }
}

void old_normal::face(figure* f, const char* part, int frame) {
    // A null figure or a missing part is ignored, so callers need no check of their own.
    if (auto* s = f ? f->get<AnimatedSprite2D>(part) : nullptr) s->set_frame(frame);
}

void old_normal::eye_flash(figure* f, const char* part, const char* texture, Vec2 at) {
    auto* holder = f ? f->get<Node2D>(part) : nullptr;
    if (!holder || !res_preloader) return;
    // A child of the head or body, so `at` counts from that part and the flash moves with it.
    auto* flash = holder->make_child<Sprite2D>(texture, res_preloader->get<Texture>(texture));
    flash->position = at;
    auto tw = tween();
    tw->set_parallel(true);
    // The 6 px dot grows to 36 px as it fades.
    tw->tween_ref(flash->scale, Vec2{6, 6}, 0.25);
    tw->tween_ref(flash->modulate.a, 0.0, 0.25);
    // chain() puts the removal after the parallel pair; without it the flash would be freed as
    // soon as it started.
    tw->chain()->tween_callback([flash] { flash->queue_free(); });
}

}  // namespace qm::game
