#include "game/battle/camera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/shell/global_script.h"

namespace qm::game {

void Camera::enter_tree() {
    Camera2D::enter_tree();
    make_current();
    if (GlobalScript* g = GlobalScript::of(*this)) {
        g->c_shake.connect(life(), [this](double a, double b) { apply_shake(a, b); });
        g->cam_tr.connect(life(), [this](Vec2 z, double s, Ease e, Trans t) { zoom_effect(z, s, e, t); });
    }
}

void Camera::apply_shake(double a, double b) {
    // A shake that could never fade, or that is not a number, would leave the view off its centre.
    if (!std::isfinite(a) || !std::isfinite(b) || b < 0) {
        std::fprintf(stderr, "camera: shake (%g, %g) refused\n", a, b);
        return;
    }
    randomStrength = a;
    shakeFade = b;
    shake_strength = a;
}

void Camera::zoom_effect(Vec2 to, double seconds, Ease ease, Trans trans) {
    if (zoom_tween) zoom_tween->kill();
    zoom = to;
    zoom_tween = create_tween();
    zoom_tween->tween_ref(zoom, Vec2{1, 1}, seconds)->set_ease(ease)->set_trans(trans);
}

void Camera::process(double dt) {
    if (shake_strength > 0) shake_strength *= std::max(0.0, 1 - shakeFade * dt);
    // Once the shake is over, or was replaced by one of strength 0, the view rests at its centre.
    if (shake_strength < kRestStrength) {
        shake_strength = 0;
        offset = {0, 0};
        return;
    }
    offset = {rng.randf_range(-shake_strength, shake_strength), rng.randf_range(-shake_strength, shake_strength)};
}

}  // namespace qm::game
