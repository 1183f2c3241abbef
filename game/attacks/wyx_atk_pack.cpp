/*
 * Hangs six bone arms on a holder and tweens one shared angle, `rot`, which process() adds to a
 * fixed offset per arm.
 */
#include "game/attacks/wyx_atk_pack.h"

#include "game/attacks/bone_piece.h"

namespace qm::game {

namespace {
constexpr double kArmStart = 12, kArmLength = 110;
}

wyx_atk_pack::wyx_atk_pack() : Node2D("wyx_atk_pack") {
    add_to_group("Bullet");
    holder = make_child<Node2D>("holder");
    for (int i = 0; i < 6; ++i) {
        auto* arm = holder->make_child<Node2D>("arm" + std::to_string(i));
        add_bone_piece(*arm, {0, kArmStart}, kArmLength);
    }
}

void wyx_atk_pack::ready() {
    tw = create_tween();
    tw->tween_ref(rot, 90.0, kSweepTime);
    tw->tween_callback([this] { queue_free(); });
}

void wyx_atk_pack::process(double) {
    // Child i pairs with kArmOffsets[i], so the arms must stay the holder's first six children.
    // Arm 2 goes from 60 + 270 = 330 to 150 degrees.
    for (int i = 0; i < 6; ++i)
        if (auto* arm = dynamic_cast<Node2D*>(holder->child(i))) arm->rotation_degrees = kArmOffsets[i] + rot;
}

}  // namespace qm::game
