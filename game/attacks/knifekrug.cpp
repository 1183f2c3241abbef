/*
 * Builds a ring of knife pictures that share one offset and differ only in rotation.
 */
#include "game/attacks/knifekrug.h"

#include "engine/render/nodes/sprite_2d.h"
#include "game/art/attacks/attack_art.h"

namespace qm::game {

knifekrug::knifekrug() : Node2D("knifekrug") {
    double r = 0;
    for (int i = 0; i < kKnives; ++i) {
        auto* s = make_child<Sprite2D>("Sprite2D" + std::to_string(i), art::knife());
        s->scale = {-2, 2};
        // The offset is scaled and turned with the sprite, so 200 at scale 2 becomes 400 px and
        // the rotation alone picks the place on the ring.
        s->offset = {0, -200};
        s->rotation_degrees = r;
        r += 360.0 / kKnives;
    }
}

}  // namespace qm::game
