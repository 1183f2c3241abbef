#include "game/battle/camera.h"

#include <algorithm>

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
    if (shake_strength <= 0) return;
    shake_strength *= std::max(0.0, 1 - shakeFade * dt);
    if (shake_strength < kRestStrength) {
        shake_strength = 0;
        offset = {0, 0};
        return;
    }
    offset = {rng.randf_range(-shake_strength, shake_strength), rng.randf_range(-shake_strength, shake_strength)};
}

}  // namespace qm::game
