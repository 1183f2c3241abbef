/*
 * Moves a platform and switches its collision on or off by comparing its surface with the soul's
 * height. The root node is moved directly, and the static body under it only reports a surface
 * velocity for carrying.
 */
#include "game/attacks/platform.h"

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"
#include "game/shell/global_script.h"

namespace qm::game {

void one_way_test(CollisionShape2D& shape, double surface_y, double soul_y) {
    // Equal heights match neither branch, so a soul exactly level with the surface cannot make the
    // shape flicker.
    if (soul_y < surface_y) shape.disabled = false;
    else if (soul_y > surface_y) shape.disabled = true;
}

platform::platform(std::string name) : Node2D(std::move(name)) {
    auto* pic = make_child<NinePatchRect>("Sprite", art::platform());
    pic->set_margins(2);
    pic->position = {-kSize.x / 2, 0};
    pic->size = kSize;
    slide = make_child<StaticBody2D>("slide");
    // The rectangle is centred on its body, so moving the body down half the height, 3 px, puts
    // the top edge at the root's y.
    slide->position = {0, kSize.y / 2};
    shape = slide->make_child<CollisionShape2D>("CollisionShape2D", Shape2D::rectangle(kSize));
    add_exit_notifier(*this, *this, {-kSize.x / 2, 0, kSize.x, kSize.y});
}

platform_old::platform_old() : platform("platform_old") { lt = add_lifetime_timer(*this, "Timer"); }

void platform::process(double dt) {
    position += speed * dt;
    // Set every frame, so changes to speed or mode take effect at once; a speed of 60 carries at
    // 30.
    slide->constant_linear_velocity.x = mode == 0 ? speed.x / 2 : 0;
    if (GlobalScript* g = GlobalScript::of(*this)) one_way_test(*shape, position.y, g->death.position.y);
}

}  // namespace qm::game
