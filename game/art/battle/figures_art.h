#pragma once
#include <memory>
#include <string>

#include "engine/render/nodes/sprite_frames.h"
#include "engine/render/texture.h"

namespace qm::game::art {

// The enemy figures as layered puppets: each part a sheet of frames in the
// animation "default" (kelvo's torso also has "down"), drawn by code.
// figure: "kelvo", "tolv" or "veyra"; part: "head", "torso", "legs", "sweat".
std::shared_ptr<SpriteFrames> figure_frames(const std::string& figure, const std::string& part);
// Single pictures: "veyra/hand", "tolv/legs", "tolv/ciga".
std::shared_ptr<Texture> figure_picture(const std::string& name);

// Frames each part has (what the timelines may ask for).
int figure_frame_count(const std::string& figure, const std::string& part);

}  // namespace qm::game::art
