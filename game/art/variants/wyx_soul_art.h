#pragma once
#include <memory>

#include "engine/render/nodes/sprite_frames.h"
#include "engine/render/texture.h"

namespace qm::game::art {

// The WYX soul's bouncing looks: "heart_b_o", the soft glow round the heart
// in its bouncing modes, and the white hollow heart of its afterimages
// ("soulshadow_b_o").
std::shared_ptr<Texture> bounce_glow_texture();
std::shared_ptr<Texture> bounce_afterimage_texture();
// The WYX soul's heart: "default" frames 0 whole, 1 cracked (both tinted by
// the soul's colour) and 2 the white heart of the bouncing modes, with a
// grey rim and a shine.
std::shared_ptr<SpriteFrames> wyx_heart_frames();

}  // namespace qm::game::art
