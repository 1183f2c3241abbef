#pragma once
// A fixed bone picture with its hit area, for the combination attacks whose
// bones neither move nor scale by themselves.
#include "engine/core/node2d.h"

namespace qm { class Area2D; }

namespace qm::game {

// An upright bone of `length` from `top` downward, centred on x, as a
// picture under `parent` with its own hit area `Hitbox`.
Area2D* add_bone_piece(Node& parent, Vec2 top, double length, std::string name = "Hitbox");

// A row of `count` upright bones, `gap` apart and centred on x, from `top_y`
// downward, as one overlap area `name` under `parent`.
Area2D* add_bone_row(Node& parent, std::string name, int count, double gap, double length, double top_y);

}  // namespace qm::game
