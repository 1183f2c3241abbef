/*
 * Keeps a panel, its collision shape and its screen notifier at one size while it moves, and
 * applies the shared one-way rule against player. fit does the matching; it runs on construction,
 * in ready, from set_size and whenever process sees a changed size.
 */
#include "game/attacks/platform_b.h"

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/visible_on_screen_notifier_2d.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"
#include "game/attacks/platform.h"

namespace qm::game {

platform_b::platform_b() : NinePatchRect("platform_b", art::platform()) {
    set_margins(2);
    size = {40, 6};
    slide = make_child<StaticBody2D>("slide");
    collision = slide->make_child<CollisionShape2D>("collision", Shape2D::rectangle(size));
    vosn = add_exit_notifier(*this, *this, {0, 0, size.x, size.y}, "vosn");
    lt = add_lifetime_timer(*this, "lifetime");
    fit();
}

void platform_b::set_size(Vec2 s) {
    size = s;
    fit();
}

void platform_b::fit() {
    fitted_ = size;
    vosn->rect.size = size;
    // Only the width follows the panel; the shape keeps its 6 px height. A panel 80 wide puts the
    // body at (40, 3), since the rectangle is centred while the panel starts at its corner.
    collision->shape.set_size({size.x, collision->shape.size().y});
    slide->position = {size.x / 2, collision->shape.size().y / 2};
}

void platform_b::process(double dt) {
    // Catches code that writes size directly instead of calling set_size.
    if (size != fitted_) fit();
    position += speed * dt;
    if (mode == 0) slide->constant_linear_velocity.x = speed.x / 2;
    else if (mode == 1) slide->constant_linear_velocity.x = 0;
    // Without a player the shape keeps its current state.
    if (player) one_way_test(*collision, position.y, player->position.y);
}

}  // namespace qm::game
