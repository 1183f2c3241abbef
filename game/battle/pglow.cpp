/*
 * Fades sprites out and frees them, pglow frame by frame on its own clock, soulshadow with a tween
 * ending in queue_free.
 */
#include "game/battle/pglow.h"

#include "engine/core/tween.h"

namespace qm::game {

void pglow::process(double dt) {
    timer += dt * speed;
    if (timer < 1) {
        modulate.a -= dt * speed;
        scale += Vec2{dt * 8 * power, dt * 8 * power};
    } else {
        queue_free();
    }
}

void soulshadow::ready() {
    auto tw = create_tween();
    tw->tween_ref(modulate.a, 0.0, sp);
    tw->tween_callback([this] { queue_free(); });
}

}  // namespace qm::game
