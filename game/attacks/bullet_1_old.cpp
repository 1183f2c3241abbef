#include "game/attacks/bullet_1_old.h"

#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

bullet_1_old::bullet_1_old() : straight_bullet("bullet_1_old", art::bullet(), 3, 1) {
    // A knife to the soul's colour rule and to the wave that stops and clears bullets.
    add_to_group("Knife");
    lt = add_lifetime_timer(*this, "lifetimer");
}

}  // namespace qm::game
