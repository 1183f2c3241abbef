// The WYX timeline up to 31 s: the intro fades the scene in (or "menu"
// skips it to 17.0 s), the eyes flash and the soul is let go at 18.75 s,
// then beam skulls, coloured knives and growing bones, and from 24.5 s a
// beam skull from the right every 0.24 s with crossing knives.
#include <array>

#include "engine/audio/audio_player.h"
#include "engine/input/input.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/texture.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/bullet1_wyx.h"
#include "game/attacks/vuld_blaster.h"
#include "game/shell/global_script.h"
#include "game/variants/wyx_hardmode/UI_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "game/variants/wyx_hardmode/wyx_windows.h"
#include "game/waves/wave_handle.h"

namespace qm::game {

namespace {

// Serves both as the end of the skippable stretch and as the place to seek to. It lies after step
// 5 at 16.0 s and before step 6 at 18.0 s, so a skip cuts off no attack.
constexpr double kSkipTo = 17.0;

// The order here is the order in which step 5 hands out its four tween handles. Without a HUD the
// array holds four nulls, which the callers test for.
std::array<Node2D*, 4> buttons(wyx_normal& w) {
    if (!w.ui) return {};
    return {w.ui->fight, w.ui->act, w.ui->item, w.ui->mercy};
}

// The handles keep pointing at the killed tweens until restart() replaces them.
void stop_all(wyx_normal& w) {
    for (auto* h : {&w.e_tw1, &w.e_tw2, &w.e_tw3, &w.e_tw4})
        if (*h) (*h)->kill();
}

void face(AnimatedSprite2D* head, int frame) {
    if (head) head->set_frame(frame);
}

// Over 1.4 s, ease-out cubic, the three figures to their x places.
void walk(wyx_normal& w, double kelvo_x, double veyra_x, double tolv_x) {
    // This tween is not kept in a handle, so stop_all does not reach it. The walks do not collide:
    // the one from 18.75 s is over by about 20.15 s, and the next starts at 24.0 s.
    auto t = w.tween();
    t->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    if (w.kelvo) t->tween_ref(w.kelvo->position.x, kelvo_x, 1.4);
    if (w.veyra) t->tween_ref(w.veyra->position.x, veyra_x, 1.4);
    if (w.tolv) t->tween_ref(w.tolv->position.x, tolv_x, 1.4);
}

void fade_white(wyx_normal& w, std::shared_ptr<Tween>& handle, Node2D* n, double seconds) {
    // The restart comes before the null test, so whatever ran on this handle stops even when there
    // is no node to fade. Fades that share a handle therefore have to follow one another: kelvo's
    // takes 0.0 to 4.0 s, and the HUD's starts at 4.5 s.
    auto t = w.restart(handle);
    if (n) t->tween_ref(n->modulate, Color::white(), seconds);
}

// An eye on a figure's head that swells and fades; the step waits for the fade.
Sprite2D* eye(wyx_normal& w, AnimatedSprite2D* head, const char* texture, Vec2 at) {
    if (!head || !w.res_preloader) return nullptr;
    auto s = std::make_unique<Sprite2D>(texture, w.res_preloader->get<Texture>(texture));
    s->position = at;
    s->scale = {0.5, 0.5};
    s->z_index = 30;
    // The head owns the sprite from here on, so the eye moves with the head and its position is
    // measured from it. The raw pointer is just borrowed.
    Sprite2D* e = head->add(std::move(s));
    auto grow = w.tween();
    // The swell is set for 1.4 s, but the step frees the eye after 0.75 s, when the fade is done,
    // so the eye goes before it reaches full size.
    w.to(*grow, *e, e->scale, Vec2{40, 40}, 1.4)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    auto fade = w.tween();
    w.to(*fade, *e, e->modulate.a, 0.0, 0.75)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    return e;
}

void intro_steps(WyxTimeline& t) {
    // Step numbers run on from chain to chain: 0 to 5 here, 6 and 7 at the release, 8 at 24.0 s.
    // The wave's state holds the number of the step due next, so renumbering one chain affects the
    // others and the skip.
    t.chain("0 to 16 s: the intro's fades",
            {
                step(0, "0.0 s: kelvo fades in", win("from 0.0"),
                     [](wyx_normal& w) { fade_white(w, w.e_tw2, w.kelvo, 4.0); }),
                step(1, "4.5 s: the HUD fades in", win("from 4.5"),
                     [](wyx_normal& w) { fade_white(w, w.e_tw2, w.ui, 1.0); }),
                step(2, "5.5 s: the box and soul fade in", win("above 5.5"),
                     [](wyx_normal& w) {
                         // The box and the soul are both children of this node, so one fade brings
                         // up the pair. It has its own tween because fade_white sets no easing.
                         auto t = w.restart(w.e_tw2);
                         if (w.bbc) t->tween_ref(w.bbc->modulate, Color::white(), 1.5)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
                     }),
                step(3, "7.0 s: tolv walks in", win("from 7.0"),
                     [](wyx_normal& w) {
                         // Uses the other handle, since the box's fade on e_tw2 runs from 5.5 s to
                         // about 7.0 s and could be cut short. This walk ends near 11.4 s, before
                         // veyra's fade takes e_tw1 over at 11.5 s.
                         auto t = w.restart(w.e_tw1);
                         if (w.tolv) t->tween_ref(w.tolv->position.x, -130.0, 4.4);
                     }),
                step(4, "11.5 s: veyra fades in", win("from 11.5"),
                     [](wyx_normal& w) { fade_white(w, w.e_tw1, w.veyra, 4.0); }),
                step(5, "16.0 s: the buttons fade in", win("above 16.0"),
                     [](wyx_normal& w) {
                         stop_all(w);
                         auto b = buttons(w);
                         std::shared_ptr<Tween>* handles[] = {&w.e_tw1, &w.e_tw2, &w.e_tw3, &w.e_tw4};
                         for (int i = 0; i < 4; ++i) {
                             // One handle per button lets the four fades run side by side; on a
                             // shared handle each restart would kill the fade before it.
                             auto tw = w.restart(*handles[i]);
                             // Alpha alone is moved, because finish_wyx cleared just the alpha of
                             // the buttons and left their colour.
                             if (b[i]) tw->tween_ref(b[i]->modulate.a, 1.0, 1.0);
                         }
                     }),
            });
}

void intro_skip(WyxTimeline& t) {
    t.rule("0 to 17 s: \"menu\" skips the intro to 17.0 s", [](wyx_normal& w) {
        GlobalScript* g = GlobalScript::of(w);
        auto* in = w.tree()->service<Input>();
        // The skip needs a fresh press, a living soul and a song time from 0 up to, but not
        // including, 17.0 s.
        if (!(w.mus >= 0 && w.mus < kSkipTo) || !in || !in->is_action_just_pressed("menu") || !g || g->isdead) return;
        // Running tweens must die first, or they would go on writing over the end values set
        // below.
        stop_all(w);
        for (Node2D* n : {static_cast<Node2D*>(w.kelvo), static_cast<Node2D*>(w.veyra), static_cast<Node2D*>(w.ui), w.bbc})
            if (n) n->modulate = Color::white();
        for (Node2D* b : buttons(w))
            if (b) b->modulate.a = 1;
        // The same x at which step 3's walk ends, so a skipped intro and a watched one leave tolv
        // in the same place.
        if (w.tolv) w.tolv->position.x = -130;
        // Marks steps 0 to 5 as done, so the release at 18.0 s is due next.
        w.state = 6;
        // The wave reads the song time at the top of its update, so the rest of this update still
        // sees the old time; the jump shows in the next one.
        if (w.bgm) w.bgm->seek(kSkipTo);
    });
}

void release_steps(WyxTimeline& t) {
    t.chain("18 to 18.75 s: the eyes and the release",
            {
                step(6, "18.0 s: the eyes flash, the soul goes free", win("from 18.0"),
                     [](wyx_normal& w) {
                         face(w.kelvo ? w.kelvo->head() : nullptr, 1);
                         face(w.tolv ? w.tolv->head() : nullptr, 1);
                         face(w.veyra ? w.veyra->head() : nullptr, 1);
                         // Handles, not raw pointers, because the eyes may be gone when the pause
                         // ends; get() then gives null. The array is copied into the callback,
                         // since the local one is gone by that time.
                         std::array<Handle<Sprite2D>, 3> eyes;
                         eyes[0].set(eye(w, w.kelvo ? w.kelvo->head() : nullptr, "eye1", {7.5, -13.5}));
                         eyes[1].set(eye(w, w.tolv ? w.tolv->head() : nullptr, "eye2", {-5.5, -16}));
                         eyes[2].set(eye(w, w.veyra ? w.veyra->head() : nullptr, "eye3", {0.5, -9.5}));
                         return pause_then(0.75, [&w, eyes] {
                             for (const auto& e : eyes)
                                 if (Sprite2D* s = e.get()) s->queue_free();
                             // Undoes the hold that the wave's ready() put on the soul. The pause
                             // ends at about 18.0 + 0.75 = 18.75 s, just when the battle stance is
                             // due.
                             if (GlobalScript* g = GlobalScript::of(w)) g->canMove = true;
                         });
                     }),
                step(7, "18.75 s: the battle stance", win("from 18.75"),
                     [](wyx_normal& w) {
                         if (w.kelvo) w.kelvo->change_legs();
                         if (w.veyra) {
                             face(w.veyra->head(), 2);
                             w.veyra->anim = 1;
                         }
                         if (w.tolv) w.tolv->change();
                         // The arguments go kelvo, veyra, tolv. Here veyra stands to the right of
                         // kelvo, 225 against 125; at 24.0 s they trade sides, 65 against 220.
                         walk(w, 125, 225, -165);
                     }),
            });
}

void V1(wyx_normal& w) { w.VB({0, -320}, -90, {0, -70}, 90, {2, 2}, 1.2, 0.1, 0.4, 444, 1500, 0.44, 0, 3.0, 0); }
void V2(wyx_normal& w) {
    // The box's centre is read at each shot, so the beam follows the box's height, whereas V1 uses
    // fixed points.
    const double y = w.C().y;
    w.VB({400, y}, 0, {140, y}, 180, {2, 2}, 1.2, 0.1, 0.3, 444, 1500, 0.5, 2, 3.0, 0);
}
// The short plain blast of the cycle, drawn behind the rest.
void V0(wyx_normal& w) {
    const double y = w.C().y;
    // A z of -2 is still above the box, which finish_wyx puts at -3, so the beam shows inside it.
    if (auto* v = w.VB({400, y}, 0, {140, y}, 180, {2, 2}, 1.2, 0.05, 0.3, 444, 1500, 0.1, 0, 3.0, 0)) v->z_index = -2;
}

void first_attacks(WyxTimeline& t) {
    // The blaster cycle uses this same clock again from 24.5 s, which works because this window
    // has closed by then.
    t.spawner("19.0 to 23.5 s: a beam skull down the middle", win("[19.0, 23.5]"), Clock::spawntimer, 0.18, V1);
    t.spawner("19.0 to 23.5 s: two rising coloured knives", win("[19.0, 23.5]"), Clock::spawntimer2, 0.33,
              [](wyx_normal& w) {
                  // The pair starts 90 below the centre, which is outside a box 155 high, whose
                  // edge is 77.5 below. Each knife draws its own hue, so the two may match or
                  // differ.
                  const Vec2 c = w.C();
                  w.knife(w.AL, c + Vec2{-52, 90}, 0, {0, -222}, 1.0, w.random_hue());
                  w.knife(w.AL, c + Vec2{52, 90}, 180, {0, -222}, 1.0, w.random_hue(), {1, -1});
              });
    t.spawner("19.7 to 24.0 s: growing floor and shrinking ceiling bones", win("[19.7, 24.0]"), Clock::spawntimer3, 0.2,
              [](wyx_normal& w) {
                  const double x = w.C().x, m = w.mus;
                  // Later floor bones are taller: a pair made at 20.0 s has size 35, one made at
                  // 23.0 s has 140. The two of a pair part to the left and right from the box's
                  // centre.
                  for (double dir : {-1.0, 1.0})
                      w.bone("bone_scaling2", w.AL, {x, w.floor_line()}, 2, (m - 19) * 35, {dir * 180, 0}, 0.8);
                  for (double dir : {-1.0, 1.0}) {
                      bone_scaling_wyx* b =
                          w.bone("bone_scaling2", w.AL, {x, w.ceiling_line()}, 0, (23.3 - m) * 35, {dir * 180, 0}, 0.8);
                      if (!b) continue;
                      auto tw = w.tween();
                      // Each ceiling bone grows by 1.7 * 35 = 59.5 in its first second, while
                      // later ones start shorter: at 20.0 s it goes from 115.5 to 175, at 22.0 s
                      // from 45.5 to 105.
                      w.to(*tw, *b, b->siz, (25 - m) * 35, 1.0);
                  }
              });
}

void stance_24(WyxTimeline& t) {
    t.chain("24.0 s: the figures step aside",
            {step(8, "24.0 s: the figures step aside", win("from 24.0"), [](wyx_normal& w) { walk(w, 220, 65, -65); })});
}

void blaster_cycle(WyxTimeline& t) {
    t.spawner("24.5 to 30.5 s: a beam skull from the right, one plain then three orange", win("[24.5, 30.5)"),
              Clock::spawntimer, 0.24, [](wyx_normal& w) {
                  // sp1 counts 0, 1, 2, 3 and wraps, so a round takes 4 * 0.24 = 0.96 s. slam_spam
                  // uses the same field for the last side it drew.
                  if (w.sp1 == 0) V0(w);
                  else V2(w);
                  w.sp1 = (w.sp1 + 1) % 4;
              });
    t.spawner("24.5 to 30.5 s: two crossing knives", win("[24.5, 30.5)"), Clock::spawntimer2, 0.5, [](wyx_normal& w) {
        const Vec2 c = w.C();
        // One knife comes from the right above the centre and the other from the left below it,
        // both starting 85 out, beyond the 77.5 half width of a 155 box.
        w.knife(w.AL, c + Vec2{85, -44}, 270, {-160, 0}, 1.0, Hue::plain, {-1, 1});
        w.knife(w.AL, c + Vec2{-85, 44}, 90, {160, 0}, 1.0, Hue::plain, {-1, 1});
    });
}

}  // namespace

void window_intro_to_31(WyxTimeline& t) {
    t.span("up to 31.0 s: the intro and the first attacks", win("at most 31.0"));
    intro_steps(t);
    // Placed after the intro's steps, so a fade begun in the same update is stopped along with the
    // others.
    intro_skip(t);
    release_steps(t);
    first_attacks(t);
    stance_24(t);
    blaster_cycle(t);
}

}  // namespace qm::game
