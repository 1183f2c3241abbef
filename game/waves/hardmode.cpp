/*
 * Puts two whole-song rules ahead of a copy of the main timeline and gives the shared steps, which
 * reach this class through hard(), a camera to turn and zoom. The camera methods come in two
 * sorts: tweens, held in c_tw and z_tw so that a new one can kill the last, and direct writes that
 * leave a running tween alone.
 */
#include "game/waves/hardmode.h"

#include <cmath>
#include <numbers>

#include "engine/core/toward.h"
#include "game/battle/figure.h"
#include "game/waves/normal_mode.h"

namespace qm::game {

std::shared_ptr<const Timeline> hard_timeline() {
    static const std::shared_ptr<const Timeline> timeline = [] {
        // A copy, because the other modes run the object main_timeline() returns and must not get
        // these rules.
        auto t = std::make_shared<Timeline>(*main_timeline());
        t->span_before("below 59", "whole song", win("below 1000000"));
        t->window("3 to 203 s: the cigarette's colour cycles", win("(3.0, 203.0)"),
                  [](main_wave& w) { w.hard()->cigarette_colour(); });
        t->window("36 to 203 s: the playfield sways", win("[36.0, 203.0)"), [](main_wave& w) { w.hard()->sway(); });
        return t;
    }();
    return timeline;
}

hardmode::hardmode() : main_wave("hardmode", TimelineKind::hard, hard_timeline()) {}

std::unique_ptr<Node> make_hardmode() { return std::make_unique<hardmode>(); }

void hardmode::enter_tree() {
    // The base call comes first: it finds battle and BackBufferCopy, which the lines below read.
    main_wave::enter_tree();
    if (!battle) return;
    box = battle->get<Node2D>("BackBufferCopy/Box");
    bbc = BackBufferCopy;
    ciga = part(tolv, "head/ciga");
}

void hardmode::ready() {
    main_wave::ready();
    // The zoom is written before the tween starts, as the tween sets out from the value it finds.
    set_zoom({2, 2});
    camera_zoom({1, 1}, 3.0);
}

template <class T, class N, class C>
std::shared_ptr<Tween> hardmode::ease_out(N* n, T C::*field, T to, double t) {
    if (!n) return nullptr;
    auto tw = create_tween();
    tw->set_ease(Ease::Out)->set_trans(Trans::Expo);
    // The tween belongs to the wave and can outlive n, so both callbacks check n's life before
    // they touch the field.
    std::weak_ptr<void> alive = n->life();
    tw->tween_property<T>([=] { return alive.expired() ? T{} : n->*field; },
                          [=](const T& v) { if (!alive.expired()) n->*field = v; }, to, t);
    return tw;
}

template <class T, class C>
std::shared_ptr<Tween> hardmode::ease_camera(T C::*field, T to, double t) {
    return ease_out(camera, field, to, t);
}

void hardmode::camera_rotation(double a, double t) {
    if (c_tw) c_tw->kill();
    c_tw = ease_camera(&Camera2D::rotation_degrees, a, t);
}

void hardmode::camera_zoom(Vec2 a, double t) {
    stop_zoom();
    z_tw = ease_camera(&Camera2D::zoom, a, t);
}

void hardmode::stop_zoom() {
    if (z_tw) z_tw->kill();
    z_tw.reset();
}

void hardmode::set_rotation(double degrees) {
    if (camera) camera->rotation_degrees = degrees;
}

void hardmode::ease_rotation(double target, double k) {
    if (camera) camera->rotation_degrees = toward(camera->rotation_degrees, target, dt, k);
}

void hardmode::set_zoom(Vec2 z) {
    if (camera) camera->zoom = z;
}

void hardmode::tint_box(Color to, double t) { ease_out(box, &Node2D::modulate, to, t); }

void hardmode::cigarette_colour() {
    if (!ciga) return;
    // Value and opacity stay; the hue goes round the wheel every pi seconds.
    ciga->modulate.set_saturation(0.75 + 0.25 * std::cos(timer));
    // The floor keeps the hue within 0 to 1: 1.01 becomes 0.01.
    const double h = ciga->modulate.hue() + dt / std::numbers::pi;
    ciga->modulate.set_hue(h - std::floor(h));
}

void hardmode::sway() {
    // The target swings between -3 and 3 degrees once in about 6.28 s, and the playfield trails
    // behind it.
    if (bbc) bbc->rotation_degrees = toward(bbc->rotation_degrees, 3 * std::cos(timer), dt, 6);
}

}  // namespace qm::game
