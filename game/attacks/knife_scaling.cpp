/*
 * Fits a stretchable knife picture and its hit polygon to size every frame, with the grip end
 * fixed at the node's origin. Changing size is enough; the next process call applies it to both.
 */
#include "game/attacks/knife_scaling.h"

#include <algorithm>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

namespace {
constexpr double kWidth = 10;
}

knife_scaling::knife_scaling() : Node2D("knife_scaling") {
    add_to_group("Bullet");
    // An upright knife: tip and grip keep their size, the blade stretches.
    sprite = make_child<NinePatchRect>("sprite", art::knife_strip_tile());
    sprite->patch_margin_top = 4;
    sprite->patch_margin_bottom = 4;
    sprite->position.x = -kWidth / 2;
    sprite->size.x = kWidth;
    Hitbox = add_hit_area(*this, "Hitbox", {{0, -kAuthored}, {4, -kAuthored + 6}, {4, 0}, {-4, 0}, {-4, -kAuthored + 6}}, "collision");
    collision = hit_shape(*Hitbox);
    // Fits the children to the default size at once, so they are valid before the first frame.
    process(0);
}

void knife_scaling::process(double) {
    const double len = std::max(size, 0.0);
    sprite->size.y = len;
    sprite->position.y = -len;
    // The pivot is the bottom centre of the picture, which lies on the node's origin at any
    // length.
    sprite->pivot_offset = {kWidth / 2, len};
    sprite->visible = size > 0;
    Hitbox->monitorable = size > 0;
    // The outline is 50 px tall, so size 100 gives scale 2 and a tip at y -100. At zero or below,
    // a tiny scale avoids a flat or mirrored polygon while monitorable is off.
    collision->scale.y = size > 0 ? size / kAuthored : 1e-6;
}

}  // namespace qm::game
