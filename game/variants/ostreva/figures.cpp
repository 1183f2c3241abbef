/*
 * Poses the four Ostreva enemies from sines and cosines of the time t, and plays the laser shot.
 * shoot() starts its tweens and returns; when the 1.3 s one finishes, its handler hides the lasers
 * and calls level_up(), which writes LV, HP and max HP into the global player by difficulty.
 */
#include "game/variants/ostreva/figures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/tween.h"
#include "game/shell/global_script.h"

namespace qm::game {

void tollvek::pose(double t, double) {
    if (Node2D* s = part("sprite")) s->scale.y = 1 + 0.01 * std::cos(4 * t);
}

void obrelle_kelvo::pose(double t, double) {
    // x runs from -5 to -1 at half the rate of the bob, so the torso bobs twice in each sway.
    place("torso", {-3 + 2 * std::cos(3 * t), -47 + std::sin(6 * t)});
    place("head", {2 + 2 * std::cos(3 * t), -87 + 2 * std::sin(6 * t)});
}

void starvel_orvane::pose(double t, double) {
    if (Node2D* legs = part("legs")) legs->scale.y = 1.01 - 0.02 * std::sin(4 * t);
    if (Node2D* b = part("body")) b->position.y = -28 + std::sin(4 * t);
}

void starvel_veyra::pose(double t, double) {
    switch (anim) {
        case 0: place("body", {0, 4 * std::cos(4 * t)}); break;
        case 1: place("body", {5 * std::cos(12 * t), 4 * std::cos(4 * t)}); break;
        default: break;
    }
}

void starvel_veyra::shoot() {
    Node2D* lasers[] = {part("body/laser1"), part("body/laser2")};
    // Two turns back less 45 degrees, and plus 45: they end 90 degrees apart.
    const double end_angle[] = {-765, -675};
    for (int i = 0; i < 2; ++i) {
        if (!lasers[i]) continue;
        lasers[i]->show();
        create_tween()->tween_ref(lasers[i]->scale.y, 1200.0, 1.5);
        create_tween()->tween_ref(lasers[i]->rotation_degrees, end_angle[i], 1.5);
    }
    auto red = create_tween();
    if (darkness) {
        // Alpha is 0 before show(), so the overlay starts out unseen and only its alpha needs a
        // tween.
        darkness->modulate = Color(1, 0, 0, 0);
        darkness->show();
        red->tween_ref(darkness->modulate.a, 1.0, 1.3);
    } else {
        // Keeps the same 1.3 s without an overlay, so finished still fires and the stats still
        // rise.
        red->tween_interval(1.3);
    }
    red->finished.connect(life(), [this] {
        // The lasers' tweens run on unseen for their last 0.2 s.
        for (const char* l : {"body/laser1", "body/laser2"})
            if (Node2D* n = part(l)) n->hide();
        level_up();
    });
}

void starvel_veyra::level_up() {
    struct Row {
        int code, lv, hp_factor, max_hp;  // hp_factor 0: HP becomes max HP
    };
    static constexpr Row kRows[] = {{4, 8, 3, 48}, {5, -1, 2, 16}, {6, -3, 0, 1}};
    GlobalScript* g = GlobalScript::of(*this);
    if (!g) return;
    for (const Row& r : kRows) {
        if (r.code != g->difficulty) continue;
        g->player.lv = r.lv;
        // On easy, 10 HP becomes 30, while 20 would give 60 and is held at 48; hard has factor 0
        // and gets 1.
        g->player.hp = r.hp_factor ? std::min(g->player.hp * r.hp_factor, r.max_hp) : r.max_hp;
        g->player.max_hp = r.max_hp;
    }
}

}  // namespace qm::game
