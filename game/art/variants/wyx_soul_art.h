#pragma once
#include <memory>

#include "engine/render/texture.h"

namespace qm::game::art {

// The WYX soul's bouncing looks: "heart_b_o", the soft glow round the heart
// in its bouncing modes, and the white hollow heart of its afterimages
// ("soulshadow_b_o").
std::shared_ptr<Texture> bounce_glow_texture();
std::shared_ptr<Texture> bounce_afterimage_texture();

}  // namespace qm::game::art
