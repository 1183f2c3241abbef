/*
 * Moves a knife through two phases split by timer: an eased glide to pos and rot, then
 * accelerating flight along its own y axis. The warning strip stays hidden during the glide and
 * flashes during the flight.
 */
#include "game/attacks/knife.h"

#include "engine/core/toward.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/attack_common.h"
#include "game/attacks/knife_parts.h"

namespace qm::game {

namespace {
constexpr double kFlashPeriod = 0.04;
}

void flash_warning(Sprite2D& w, double& ochered, double dt) {
    // ochered is the time left until the next colour change; the caller owns it, so each knife
    // keeps its own rhythm.
    if (ochered <= kClockEps) {
        flip_warning_colour(w.modulate);
        ochered = kFlashPeriod;
    } else {
        ochered -= dt;
    }
}

knife::knife() : Node2D("knife") {
    add_to_group("Bullet");
    add_to_group("Knife");
    sprite = add_knife_sprite(*this);
    warning = add_knife_warning(*this);
    Hitbox = add_knife_hitbox(*this);
}

void knife::process(double dt) {
    // tboost shortens the approach: at 2 the clock reaches 1 after half a second.
    timer += dt * tboost;
    const bool approaching = timer < 1 - kClockEps;
    if (approaching && !ignore) {
        position = toward(position, pos, dt, 8 * tboost);
        rotation_degrees = toward(rotation_degrees, rot, dt, 8);
    }
    if (!approaching) {
        // The snap closes the gap the easing leaves. It must happen once, as repeating it would
        // pin the knife to pos; with ignore set, the knife flies from wherever it is.
        if (!end && !ignore) {
            position = pos;
            rotation_degrees = rot;
            end = true;
        }
        position += along_local_y(rotation_degrees) * (speed * 10 * dt);
        // The default speed of -25 with boost 150 moves the knife backwards for about 0.17 s
        // before it shoots forward.
        speed += dt * boost;
        if (warn) {
            if (!warning->visible) warning->visible = true;
            else flash_warning(*warning, ochered, dt);
        }
    }
    if (aspeed != 0) modulate.a += dt * aspeed;
    if (lifetime > kClockEps) lifetime -= dt;
    else queue_free();
}

}  // namespace qm::game
