/*
 * Builds the sprite, hit area and warning strip as children of whichever node is passed in, so
 * different knife types share the same geometry.
 */
#include "game/attacks/knife_parts.h"

#include "engine/physics/area_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

Sprite2D* add_knife_sprite(Node& parent, std::string name) {
    return parent.make_child<Sprite2D>(std::move(name), art::knife());
}

Area2D* add_knife_hitbox(Node& parent) {
    // The blade only: the grip does not hurt.
    return add_hit_area(parent, "Hitbox", {{-4, -8}, {4, -8}, {1, 19}, {-1, 19}});
}

Sprite2D* add_knife_warning(Node& parent) {
    auto* w = parent.make_child<Sprite2D>("warning", art::white_pixel());
    // Without centring, position is the strip's top corner and scale its size: one pixel becomes x
    // -1 to 1 and y 20 to 620, starting just past the tip.
    w->centered = false;
    w->position = {-1, 20};
    w->scale = {2, 600};
    w->modulate = Color{1, 0, 0, 0.6};
    w->visible = false;
    return w;
}

}  // namespace qm::game
