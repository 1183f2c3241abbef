// The WYX wave's loops and slams: the swinging platforms and bone holders
// that `u_tws_end` ends, the wheel's remover, the delayed slam, one slam of
// the final chain, and the winning slam.
#include "engine/physics/physics_body_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/texture.h"
#include "game/attacks/platform_b.h"
#include "game/shell/global_script.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "game/variants/wyx_hardmode/player_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/wyx_pieces.h"
#include "game/variants/wyx_hardmode/wyx_sequences.h"
#include "game/waves/wave_handle.h"

namespace qm::game {

namespace {

// Half a platform's own speed: a 350 px leg of 2.75 s.
constexpr double kCarry = 63.6363;

void carry(const Handle<platform_b>& p, double vx) {
    if (platform_b* plat = p.get(); plat && plat->slide) plat->slide->constant_linear_velocity.x = vx;
}

// Back and forth between x0 and x1 for ever, the surface carrying toward each end in turn.
std::shared_ptr<Tween> shuttle(wyx_normal& w, const Handle<platform_b>& h, double x0, double x1) {
    platform_b* p = h.get();
    if (!p) return nullptr;
    auto t = w.tween();
    t->set_loops(0);
    const double v0 = x0 < x1 ? kCarry : -kCarry;
    t->tween_callback([h, v0] { carry(h, -v0); });
    w.to(*t, *p, p->position.x, x0, 2.75);
    t->tween_callback([h, v0] { carry(h, v0); });
    w.to(*t, *p, p->position.x, x1, 2.75);
    return t;
}

std::shared_ptr<Tween> swing(wyx_normal& w, const Handle<Node2D>& h, double x0, double x1) {
    Node2D* n = h.get();
    if (!n) return nullptr;
    auto t = w.tween();
    t->set_loops(0)->set_trans(Trans::Sine)->set_ease(Ease::InOut);
    w.to(*t, *n, n->position.x, x0, 1.68);
    w.to(*t, *n, n->position.x, x1, 1.68);
    return t;
}

void stop(std::initializer_list<std::shared_ptr<Tween>> tweens) {
    for (const auto& t : tweens)
        if (t) t->kill();
}

template <class T>
void free_all(std::initializer_list<Handle<T>> kept) {
    for (const auto& h : kept)
        if (T* n = h.get()) n->queue_free();
}

}  // namespace

Task wheel_deleter(wyx_normal& w) {
    co_await wait(w, 1.2);
    for (Node* n : w.in_group(w.AL, "wheel")) n->queue_free();
}

Task p_u_loop(wyx_normal& w, platform_b* a, platform_b* b) {
    Handle<platform_b> ha, hb;
    ha.set(a);
    hb.set(b);
    co_await wait(w, 1.4);
    carry(ha, kCarry);
    carry(hb, -kCarry);
    const Vec2 c = w.C();
    auto first = together(w);
    if (platform_b* p = ha.get()) w.to(*first, *p, p->position.x, c.x + 150, 1.375);
    if (platform_b* p = hb.get()) w.to(*first, *p, p->position.x, c.x - 200, 1.375);
    co_await finished(w, first);
    first->kill();

    const Vec2 c2 = w.C();
    auto loop_a = shuttle(w, ha, c2.x - 200, c2.x + 150);
    auto loop_b = shuttle(w, hb, c2.x + 150, c2.x - 200);
    co_await until(w, w.u_tws_end);
    stop({loop_a, loop_b});
    // They leave with the carrying speeds the loop last set.
    const Vec2 c3 = w.C();
    auto out = together(w);
    if (platform_b* p = hb.get()) w.to(*out, *p, p->position.x, c3.x - 200, 1.0);
    if (platform_b* p = ha.get()) w.to(*out, *p, p->position.x, c3.x + 200, 1.0);
    co_await wait(w, 1.0);
    free_all({ha, hb});
}

Task p_u_loop_2(wyx_normal& w, Node2D* a, Node2D* b) {
    Handle<Node2D> ha, hb;
    ha.set(a);
    hb.set(b);
    co_await wait(w, 1.525);
    const Vec2 c = w.C();
    auto swing_a = swing(w, ha, c.x - 196, c.x + 196);
    auto swing_b = swing(w, hb, c.x + 196, c.x - 196);
    co_await until(w, w.u_tws_end);
    stop({swing_a, swing_b});
    co_await wait(w, 1.0);
    free_all({ha, hb});
}

Task delayed_slam(wyx_normal& w, double otchet, int side, double s_power) {
    co_await wait(w, otchet);
    if (!w.player) co_return;
    w.player->changemode(side, false, false);
    w.player->slam(s_power);
}

Task slam_spam(wyx_normal& w) {
    if (!w.player) co_return;
    int side;
    do side = w.rng.randi_range(0, 3);
    while (side == w.sp1);
    w.sp1 = side;
    // kelvo points the way; the soul's gravity turns that way and it falls.
    switch (side) {
        case 0:
            if (w.kelvo) w.kelvo->i_left(0.033);
            w.player->changemode(3, false, false);
            break;
        case 1:
            if (w.kelvo) w.kelvo->i_right(0.033, 0.1);
            w.player->changemode(4, false, false);
            break;
        case 2:
            if (w.kelvo) w.kelvo->i_up(0.033, 0.1);
            w.player->changemode(2, false, false);
            break;
        default:
            if (w.kelvo) w.kelvo->i_down(0.033, 0.1);
            w.player->changemode(1, false, false);
            break;
    }
    w.player->slam(600.0);
    co_await until(w, w.player->slammed);
    w.sp2 += 1;
    w.player->play_sound("slam");
}

Task last_slam(wyx_normal& w) {
    GlobalScript* g = GlobalScript::of(w);
    // A death that came first keeps the run lost.
    if (!g || g->isdead || !w.player) co_return;
    if (w.kelvo) w.kelvo->i_down(0.066, 0.2);
    g->isdead = true;
    g->battle_beaten.emit();
    Handle<Sprite2D> fake;
    if (w.AL && w.res_preloader) {
        auto s = std::make_unique<Sprite2D>("fake_bones", w.res_preloader->get<Texture>("P_Spam_2"));
        s->scale = {0.75, 0.75};
        s->position = w.C() + Vec2{0, 121};
        fake.set(w.AL->add(std::move(s)));
    }
    co_await wait(w, 0.1);
    w.player->changemode(1, false, false);
    w.player->slam(500.0);
    // The bones rise into the bottom of the box while the soul falls.
    if (Sprite2D* s = fake.get()) {
        auto t = w.tween();
        w.to(*t, *s, s->position.y, w.C().y + 72, 0.1);
    }
    co_await until(w, w.player->slammed);
    w.player->play_sound("slam");
    g->go_anim.emit(1);
}

}  // namespace qm::game
