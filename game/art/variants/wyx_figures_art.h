#pragma once
#include <memory>
#include <string>

#include "engine/render/nodes/sprite_frames.h"
#include "engine/render/texture.h"

namespace qm::game::art {

// The WYX battle's three figures, drawn by code. Animated parts, in the
// animation "default":
//   "kelvo/head"  frames 0-4, and "power" (the eye flaring, looping)
//   "kelvo/torso" frames 0-8: 0 rest, 1 battle stance, 2-3 pointing, 4-5 a
//                 sweep of the arm, 6-8 both arms level, up and down
//   "tolv/head"   frames 0-4; "tolv/torso" frames 0 rest and 1 holding up the bone
//   "veyra/head"  frames 0-6
std::shared_ptr<SpriteFrames> wyx_figure_frames(const std::string& part);

// Single pictures: "veyra/torso", "veyra/hand", "tolv/bone", "kelvo/bone",
// the leg textures "kelvo_legs1" (45 x 24, at rest) and "kelvo_legs2" (44 x 24,
// battle stance), and the eye flashes "eye1" (kelvo), "eye2" (tolv), "eye3" (veyra).
std::shared_ptr<Texture> wyx_figure_picture(const std::string& name);

}  // namespace qm::game::art
