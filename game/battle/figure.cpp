/*
 * Computes the idle bob of the three enemy figures. Each frame the base class hands its running
 * time to pose, which sets part positions outright from sines of that time, so nothing accumulates
 * or drifts. A part that a pose places loses any position set elsewhere on the next frame.
 */
#include "game/battle/figure.h"

#include <cmath>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/polygon_2d.h"

namespace qm::game {

void figure::set_legs_top(Vec2 left, Vec2 right) const {
    auto* legs = get<Polygon2D>("legs");
    if (!legs || legs->polygon.size() < 2) return;
    legs->polygon[0] = left;
    legs->polygon[1] = right;
}

void kelvoanim::ready() {
    if (auto* t = get<AnimatedSprite2D>("torso"))
        t->animation_finished().connect(life(), [this] { _on_torso_animation_finished(); });
}

// The speed multiplies the whole running time, not the step, so changing it in mid-bob makes the
// parts jump to another phase.
void kelvoanim::pose(double t, double s) {
    switch (anim) {
    case 0:
        // The vertical wave runs at twice the rate of the sway, which draws a flat figure of
        // eight; at t = 0 the torso stands at (0, -42).
        place("torso", {-2 + 2 * std::cos(5 * s * t), -42 + std::sin(10 * s * t)});
        place("head", {-2 + 2 * std::cos(5 * s * t), -82 + 1.6 * std::sin(10 * s * t)});
        break;
    case -1:
        place("torso", {-2, -42});
        place("head", {-2, -82});
        break;
    case 1:
        place("torso", {-2, -33 + std::sin(5 * s * t)});
        place("head", {-2, -82 + 1.6 * std::sin(5 * s * t)});
        break;
    default: break;
    }
}

void veyra::pose(double t, double s) {
    switch (anim) {
    case 0:
        place("torso", {-3, -43 + std::sin(5 * s * t)});
        place("head", {-3, -96 + 2 * std::sin(5 * s * t)});
        turn("torso/hand", 3 * std::sin(4 * s * t));
        break;
    case 2:
        place("torso", {-1, -20 + std::sin(3 * s * t)});
        place("head", {4, -66 + 2 * std::sin(3 * s * t)});
        break;
    case 3:
        place("torso", {-5, -34 + std::sin(3.5 * s * t)});
        place("head", {-3, -95.5 + 2 * std::sin(3.5 * s * t)});
        break;
    default: break;
    }
}

void tolv::pose(double t, double) {
    switch (anim) {
    case 0:
        place("torso", {4 + 1.5 * std::cos(4 * t), -75 - std::sin(8 * t)});
        // The head shares the torso's sway term, so the two stay 4 units apart sideways.
        place("head", {1.5 * std::cos(4 * t), -145 - 1.5 * std::sin(8 * t)});
        turn("head/ciga", 5 * std::cos(6 * t));
        break;
    case 1:
        place("torso", {4, -75 - std::sin(2 * t)});
        place("head", {0, -145 - 1.5 * std::sin(2 * t)});
        break;
    default: break;
    }
}

}  // namespace qm::game
