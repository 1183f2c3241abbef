#pragma once
// The picture and hit area every knife is built from.
#include "engine/core/node2d.h"

namespace qm {
class Area2D;
class Sprite2D;
}

namespace qm::game {

// The knife's main sprite, pointing down the parent's local y axis.
Sprite2D* add_knife_sprite(Node& parent, std::string name = "sprite");
// Its hit area `Hitbox` with the polygon the soul's red hit switches off.
Area2D* add_knife_hitbox(Node& parent);
// The path warning: a thin strip ahead of the knife, hidden at first.
Sprite2D* add_knife_warning(Node& parent);

}  // namespace qm::game
