#pragma once
#include <memory>
#include <string>

#include "engine/render/nodes/sprite_frames.h"
#include "engine/render/texture.h"

namespace qm::game::art {

// The old-version battle's three puppets, drawn by code in a flatter, older
// style than the main battle's: kelvo's head (frames 0-3: open, closed, a
// glance aside, the glowing eye) and torso, tolv's head (0-2: closed, open,
// the glowing eye) and torso, veyra's body (0-2: calm, the glowing eye,
// ready), each frame in the animation "default". Every picture stands on
// its node: the node is the middle of its bottom edge, and the glowing eye
// lies where the wave puts the flash (kelvo (15, -33), tolv (-11, -34) from
// the head, veyra (8, -80) from the body).
std::shared_ptr<SpriteFrames> old_figure_frames(const std::string& figure, const std::string& part);
// The eye flashes "kelvo_effect", "tolv_effect", "veyra_effect".
std::shared_ptr<Texture> old_eye_flash(const std::string& name);

}  // namespace qm::game::art
