/*
 * Slides four part bones inward by a shared offset while the parent node turns them all together.
 */
#include "game/attacks/bones_rot_wyx.h"

#include "game/attacks/attack_common.h"
#include "game/attacks/bone_piece.h"
#include "game/attacks/bone_scaling_wyx.h"

namespace qm::game {

namespace {
constexpr double kBoneLength = 90;

bone_scaling_wyx* arm(Node& parent, const char* name, double rotation) {
    auto* b = add_part_bone(parent, name, kBoneLength);
    b->rotation_degrees = rotation;
    return b;
}
}  // namespace

bones_rot_wyx::bones_rot_wyx() : Node2D("bones_rot_wyx") {
    add_to_group("Bullet");
    // The bones lie across their arms, so they close in as a square.
    bone1 = arm(*this, "bone1", 90);
    bone2 = arm(*this, "bone2", 0);
    bone3 = arm(*this, "bone3", 90);
    bone4 = arm(*this, "bone4", 0);
    lifetime = add_lifetime_timer(*this, "lifetime");
}

// Starting the lifetime here lets the creator change timer after construction.
void bones_rot_wyx::ready() { start_timer(*lifetime, timer); }

void bones_rot_wyx::process(double dt) {
    bone1->position.y = -offset;
    bone2->position.x = offset;
    bone3->position.y = offset;
    bone4->position.x = -offset;
    rotation_degrees += rot_speed * dt;
    // The offset is used before it shrinks, so the first frame shows the full distance. From 500
    // at 500 px/s it reaches 0 after one second, then turns negative and carries each bone to the
    // opposite side.
    offset -= speed * dt;
}

}  // namespace qm::game
