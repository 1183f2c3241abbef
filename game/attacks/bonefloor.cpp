/*
 * Drives a bone floor from two countdowns: timer holds the warning, then wait covers the raised
 * time and, once below zero, the sinking. Both are compared with a small tolerance so that
 * rounding in the summed frame times does not shift a phase by a frame.
 */
#include "game/attacks/bonefloor.h"

#include "engine/core/toward.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

bonefloor::bonefloor() : Node2D("bonefloor") {
    add_to_group("Bullet");
    Hitbox = add_hit_area(*this, "Hitbox", rect_polygon({-101, -50}, {202, 100}));
    Hitbox->position.y = kLowered;
    shape = hit_shape(*Hitbox);
    sprite = Hitbox->make_child<Sprite2D>("Sprite2D", art::bone_floor_tile());
    sprite->region_enabled = true;
    sprite->texture_repeat = true;
    warning = make_child<NinePatchRect>("warning", art::warning_frame());
    warning->set_margins(art::kWarningMargin);
    warning->position = {-101, -50};
    warning->size = {202, 100};
}

void bonefloor::process(double dt) {
    sprite->region_rect = {0, 0, size.x, size.y};
    // The polygon was built as 202 by 100, so a size of 101 by 100 scales it to half its width.
    shape->scale = {size.x / 202, size.y / 100};
    // Counting stops at 0.5, not 0: a timer of 1.5 warns for one second, and the default 0.5 skips
    // the warning.
    if (timer > 0.5 + kClockEps) {
        timer -= dt;
    } else {
        warning->visible = false;
        wait -= dt;
        double& y = Hitbox->position.y;
        if (wait > kClockEps) {
            y = toward(y, 0.0, dt, 10 * speed);
            if (y > -10 && y < 10) Hitbox->position.x = attack_cosmetic_random().randf_range(-1, 1);
        } else {
            y = toward(y, kLowered, dt, 10 * speed);
        }
    }
    // With the default wait of 0.6 the node is freed about 1.6 s after the warning ends.
    if (wait < -1 - kClockEps) queue_free();
}

}  // namespace qm::game
