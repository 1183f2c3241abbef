#pragma once
#include <memory>

#include "engine/render/shader.h"

namespace qm::game {

// The menus' screen glitch: rows of the picture jump sideways and the red
// and blue parts slip apart. Parameters: "shake_power", "shake_rate"
// (share of time the glitch is on) and "shake_color_rate".
std::shared_ptr<Shader> glitch_shader();

}  // namespace qm::game
