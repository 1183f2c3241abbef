/*
 * Runs a bone whose length, anchor and hit area are refreshed from its fields each frame, and
 * which fades out by a tween started in ready.
 */
#include "game/attacks/bone_1.h"

#include <algorithm>

#include "engine/core/tween.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "game/attacks/bone_piece.h"

namespace qm::game {

bone_1::bone_1() : Node2D("bone_1") {
    add_to_group("Bullet");
    spr = add_bone_picture(*this, "spr", {0, 0}, size, art::kBoneWidth + 2);
    hitbox = spr->add(std::make_unique<damage_script>());
    // Cancels the picture's x of -6, so the hit area is centred on the node.
    hitbox->position.x = 6;
    // One pixel tall from the top, so the vertical scale is the length.
    hitbox->make_child<CollisionPolygon2D>("CollisionPolygon2D", rect_polygon({-3, 0}, {6, 1}));
}

void bone_1::ready() {
    hitbox->damage = damage;
    // With ltime 0 the bone sets up no fade and stays until something else frees it.
    if (ltime == 0) return;
    auto t = create_tween();
    t->tween_interval(ltime);
    tween_alpha(*t, *this, 0.0, 0.5);
    t->tween_callback([this] { queue_free(); });
}

void bone_1::process(double dt) {
    spr->size.y = std::max(size, 0.0);
    hitbox->monitorable = size > 0;
    hitbox->scale.y = size > 0 ? size : 1e-6;
    // The hit area is the picture's child and follows this anchor: size 40 in mode 1 spans -20 to
    // 20.
    spr->position = mode == 1 ? Vec2{-6, -size / 2} : Vec2{-6, 0};
    position += speed * dt;
}

}  // namespace qm::game
