/*
 * Extends the straight bullet with a timed hop, after which gravity and the floor line govern its
 * vertical speed.
 */
#include "game/attacks/bouncy_bullet.h"

#include "engine/render/nodes/sprite_2d.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

bouncy_bullet::bouncy_bullet() : straight_bullet("bouncy_bullet", art::bullet(), 3, 1) {
    sprite->set_name("sprite");
    sprite->modulate = Color{0.2, 1, 0.2, 1};  // saturated, so the hue cycle shows
    bounce = make_child<Timer>("bounce", 1.0, true);
    on(bounce->timeout, *this, [this] {
        // Negative y is up: under the default acc, -200 rises about 50 px and -100 about 12.
        speed.y = attack_gameplay_random().randf_range(-200, -100);
        fall = true;
    });
}

void bouncy_bullet::ready() {
    if (tim != 0) start_timer(*bounce, tim);
}

void bouncy_bullet::process(double dt) {
    shift_hue(sprite->modulate, dt / 2);
    fly(dt);
    // Until the hop, gravity and the line test are off, so the bullet keeps its height if its
    // speed has no vertical part.
    if (fall) {
        speed.y += acc * dt;
        if (position.y > predel) speed.y = -speed.y;
    }
}

}  // namespace qm::game
