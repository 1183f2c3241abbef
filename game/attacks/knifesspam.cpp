/*
 * Builds a row of knives, each under its own node, centred on the wall's origin.
 */
#include "game/attacks/knifesspam.h"

#include "game/attacks/knife_parts.h"

namespace qm::game {

knifesspam::knifesspam() : Node2D("knifesspam") {
    add_to_group("Bullet");
    add_to_group("Spam");
    for (int i = 0; i < kKnives; ++i) {
        auto* k = make_child<Node2D>("knife" + std::to_string(i));
        // Subtracting the middle index 7 centres the row: knife 0 sits at -140, knife 14 at 140.
        k->position.x = (i - (kKnives - 1) / 2.0) * kSpacing;
        add_knife_sprite(*k);
        add_knife_hitbox(*k);
    }
}

}  // namespace qm::game
