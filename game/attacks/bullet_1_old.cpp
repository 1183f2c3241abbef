#include "game/attacks/bullet_1_old.h"

#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

bullet_1_old::bullet_1_old() : straight_bullet("bullet_1_old", art::bullet(), 3, 1) {
    lt = add_lifetime_timer(*this, "lifetimer");
}

}  // namespace qm::game
