/*
 * Flies a bomb to its goal with one tween whose last step calls burst, which shakes the screen,
 * scatters the stars and frees the bomb. Its creator must fill in the goal, timing, layer, table
 * and target before the bomb enters the tree or, for those read by burst, before the flight ends.
 */
#include "game/attacks/bomb_1.h"

#include <cmath>
#include <cstdio>

#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"
#include "game/attacks/star_1.h"
#include "game/shell/global_script.h"

namespace qm::game {

bomb_1::bomb_1() : Sprite2D("bomb_1", art::bomb()) {
    // The bomb itself has no hit area; only its stars hurt.
    modulate = Color{1, 0.3, 0.3, 1};  // saturated, so the hue cycle shows
}

void bomb_1::ready() {
    auto t = create_tween();
    tween_position(*t, *this, c_pos, move_timer)->set_ease(move_ease)->set_trans(move_trans);
    t->tween_callback([this] { burst(); });
}

void bomb_1::process(double dt) {
    shift_hue(modulate, dt / 2);
    rotation_degrees += dt * rot_speed;
}

void bomb_1::burst() {
    // A bomb already on its way out neither shakes the screen nor leaves stars behind.
    if (is_queued_for_deletion()) return;
    if (GlobalScript* g = GlobalScript::of(*this)) g->c_shake.emit(15, 5);
    if (!nib || !res_preloader) {
        std::fprintf(stderr, "bomb_1: no layer or resource table for its stars; it bursts empty\n");
    } else {
        if (!target) std::fprintf(stderr, "bomb_1: no target; its stars are not aimed\n");
        Random& r = attack_gameplay_random();
        for (int i = 0; i < clones; ++i) {
            auto node = res_preloader->instantiate("star1");
            auto* s = dynamic_cast<Node2D*>(node.get());
            if (!s) {
                std::fprintf(stderr, "bomb_1: \"star1\" is not a 2D scene in this battle\n");
                // The remaining clones would come from the same entry, so one failure ends the
                // loop; the node just made is freed with its unique_ptr.
                break;
            }
            s->position = position + Vec2{r.randf_range(-b_offset, b_offset), r.randf_range(-b_offset, b_offset)};
            if (auto* st = dynamic_cast<star_1*>(s)) {
                // The aim is taken after scattering, so each star has its own angle. The positions
                // are compared as local ones, so the bomb, nib's children and the target need a
                // common coordinate space.
                if (target) st->speed = Vec2::from_angle((target->position - st->position).angle()) * kStarSpeed;
                st->r_speed = rot_speed;
            }
            nib->add_child(std::move(node));
        }
    }
    queue_free();
}

}  // namespace qm::game
