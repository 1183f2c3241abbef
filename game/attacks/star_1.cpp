/*
 * Flies a star in a straight line while turning it and cycling its colour.
 */
#include "game/attacks/star_1.h"

#include "engine/render/nodes/sprite_2d.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

star_1::star_1() : straight_bullet("star_1", art::star(), 5, 1) {
    sprite->set_name("sprite");
    sprite->modulate = Color{1, 0.2, 0.2, 1};  // saturated, so the hue cycle shows
}

void star_1::process(double dt) {
    // Overriding process replaces the base version, so the movement must be called here.
    fly(dt);
    rotation_degrees += r_speed * dt;
    // Half a hue turn per second gives the full cycle in 2 s.
    shift_hue(sprite->modulate, dt / 2);
}

}  // namespace qm::game
