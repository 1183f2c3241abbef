/*
 * Sets a knife and two bone rows away from their final places, then slides them there together
 * once the node is ready.
 */
#include "game/attacks/wyx_atk_pack_2.h"

#include "engine/physics/area_2d.h"
#include "game/attacks/bone_piece.h"
#include "game/attacks/knife_parts.h"

namespace qm::game {

wyx_atk_pack_2::wyx_atk_pack_2() : Node2D("wyx_atk_pack_2") {
    add_to_group("Bullet");
    knife = make_child<Node2D>("knife");
    knife->position = {600, 0};
    knife->rotation_degrees = 90;  // lying across the box, pointing left
    knife->scale = {2, 2};
    add_knife_sprite(*knife);
    add_knife_hitbox(*knife);
    bones = add_bone_row(*this, "bones", 9, 16, 60, 0);
    bones->position.y = 90;
    bones_2 = add_bone_row(*this, "bones_2", 9, 16, 60, 0);
    bones_2->position.y = -160;
}

void wyx_atk_pack_2::ready() {
    tw = create_tween();
    // Without parallel mode the three moves would run one after another and take 0.432 s.
    tw->set_parallel(true);
    tw->tween_ref(knife->position.x, 316.0, kSnapTime);
    tw->tween_ref(bones->position.y, 16.0, kSnapTime);
    tw->tween_ref(bones_2->position.y, -85.0, kSnapTime);
}

}  // namespace qm::game
