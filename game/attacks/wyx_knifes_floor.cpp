#include "game/attacks/wyx_knifes_floor.h"

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/art/attacks/attack_art.h"

namespace qm::game {

wyx_knifes_floor::wyx_knifes_floor() : NinePatchRect("wyx_knifes_floor", art::knife_strip_tile()) {
    add_to_group("Bullet");
    // Long enough to line a whole 300 px box edge and deeper than the 35 px
    // the strips slide in, so no gap opens between a strip and its wall.
    size = {300, 40};
    axis_stretch_horizontal = AxisStretch::Tile;
    container = make_child<Node2D>("CenterContainer");
    auto* inner = container->make_child<Node2D>("Control");
    Hitbox = inner->make_child<Area2D>("Hitbox");
    shape = Hitbox->make_child<CollisionShape2D>("CollisionShape2D", Shape2D::rectangle(size));
    process(0);
}

void wyx_knifes_floor::process(double) {
    container->position = size * 0.5;
    shape->shape.set_size(size);
}

}  // namespace qm::game
