/*
 * Builds a 40 px bone centred on its node and moves it along its own vertical axis.
 */
#include "game/attacks/bone2.h"

#include "game/attacks/attack_common.h"
#include "game/attacks/bone_piece.h"

namespace qm::game {

namespace {
constexpr double kLength = 40;
}

Bone2::Bone2() : Node2D("Bone2") {
    add_to_group("Bullet");
    add_bone_picture(*this, "Bone", {0, -kLength / 2}, kLength);
    add_hit_area(*this, "Hitbox", rect_polygon({-3, -kLength / 2}, {6, kLength}));
    add_exit_notifier(*this, *this, {-10, -kLength / 2 - 10, 20, kLength + 20});
}

void Bone2::process(double dt) {
    // The default speed of 10 gives 100 px/s. Since the direction is read from the rotation each
    // frame, a spinning bone flies a curve.
    position += along_local_y(rotation_degrees) * (speed * 10 * dt);
    if (rotat != 0) rotation_degrees += rotat * dt;
}

}  // namespace qm::game
