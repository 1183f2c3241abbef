/*
 * Builds the picture, notifier and hit area of a scalable bone and keeps them in step with siz and
 * mode. Nothing watches those fields, so a change shows only after layout runs again.
 */
#include "game/attacks/bone_layout.h"

#include <algorithm>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "engine/scene/visible_on_screen_notifier_2d.h"
#include "game/attacks/attack_common.h"
#include "game/attacks/bone_piece.h"

namespace qm::game {

namespace {
constexpr double kHitHalfWidth = 3;  // a little narrower than the picture: a graze does not count
}

bone_layout::bone_layout(std::string name, bool free_on_exit) : Node2D(std::move(name)) {
    add_to_group("Bullet");
    Bone = add_bone_picture(*this, "Bone", {0, 0}, 0);
    vosn = Bone->make_child<VisibleOnScreenNotifier2D>("VisibleOnScreenNotifier2D");
    if (free_on_exit) {
        Node* self = this;
        on(vosn->screen_exited, *this, [self] { self->queue_free(); });
    }
    // The shape is centred on y 0 and scales both ways, so Hitbox's y is the middle of the bone,
    // whereas the picture's y is its top.
    Hitbox = add_hit_area(*this, "Hitbox", rect_polygon({-kHitHalfWidth, -0.5}, {2 * kHitHalfWidth, 1}));
    coll = hit_shape(*Hitbox);
    layout();
}

void bone_layout::keep_off_screen() { vosn->screen_exited.disconnect_all(); }

void bone_layout::layout() {
    const double len = std::max(siz, 0.0);
    Bone->size.y = len;
    Bone->visible = siz > 0;
    Hitbox->monitorable = siz > 0;
    // A tiny scale instead of zero keeps the area's transform invertible.
    Hitbox->scale.y = siz > 0 ? siz : 1e-6;
    vosn->rect = {-10, -10, len, 2 * len};
    // With siz 40, the picture's top and the hit area's middle are -20 and 0 in mode 1, -40 and
    // -20 in mode 2, and 0 and 20 otherwise.
    switch (mode) {
        case 1: Bone->position.y = -siz / 2; Hitbox->position.y = 0; break;
        case 2: Bone->position.y = -siz; Hitbox->position.y = -siz / 2; break;
        default: Bone->position.y = 0; Hitbox->position.y = siz / 2; break;
    }
}

}  // namespace qm::game
