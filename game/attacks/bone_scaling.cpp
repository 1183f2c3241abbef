/*
 * Moves and spins the bone, applying the layout first so that a changed length shows.
 */
#include "game/attacks/bone_scaling.h"

namespace qm::game {

void BoneScaling::process(double dt) {
    layout();
    position += Vec2{xspeed, yspeed} * dt;
    spin(dt);
    if (uskorenie == 1) xspeed += dt * speedup;
    else if (uskorenie == 2) xspeed -= dt * speedup;
}

}  // namespace qm::game
