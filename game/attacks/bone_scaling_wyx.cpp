/*
 * Adds acceleration to the scalable bone; speed changes before position, so a new acc already acts
 * in the same frame.
 */
#include "game/attacks/bone_scaling_wyx.h"

#include "game/attacks/attack_common.h"

namespace qm::game {

bone_scaling_wyx::bone_scaling_wyx(std::string name) : bone_layout(std::move(name)) {
    lt = add_lifetime_timer(*this, "lifetime");
}

void bone_scaling_wyx::process(double dt) {
    layout();
    speed += acc * dt;
    position += speed * dt;
    spin(dt);
}

}  // namespace qm::game
