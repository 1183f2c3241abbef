#pragma once
// Bones that are parts of a bigger attack object, and the stretchable bone
// picture every bone is drawn with.
#include <string>

#include "engine/core/node2d.h"
#include "game/art/attacks/attack_art.h"

namespace qm {
class Area2D;
class NinePatchRect;
}

namespace qm::game {

class bone_scaling_wyx;

// The bone picture under `parent`: its knobs keep their size and its shaft
// stretches to `length`. It stands upright from `top`, centred on top.x.
NinePatchRect* add_bone_picture(Node& parent, std::string name, Vec2 top, double length,
                                double width = art::kBoneWidth);

// An upright bone of `length` from `top` downward, centred on x, as a
// picture under `parent` with its own hit area `Hitbox`.
Area2D* add_bone_piece(Node& parent, Vec2 top, double length, std::string name = "Hitbox");

// A row of `count` upright bones, `gap` apart and centred on x, from `top_y`
// downward, as one overlap area `name` under `parent`.
Area2D* add_bone_row(Node& parent, std::string name, int count, double gap, double length, double top_y);

// A scalable bone that is a part of `parent`'s attack: it has no scene root
// of its own (so the attack's groups judge it) and leaving the screen does not
// free it (the attack does).
bone_scaling_wyx* add_part_bone(Node& parent, std::string name, double siz);

}  // namespace qm::game
