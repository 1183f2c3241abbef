#pragma once
#include <memory>
#include <string_view>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace qm::game {

// The settings screen's pictures, drawn by code once and shared: "backdrop"
// (the tile that drifts behind the list) and "glitch_button". The gears are
// the screens' "gear" and the page arrows the menu's "arrow".
std::shared_ptr<Texture> settings_texture(std::string_view name);

// The colour split of the glitch button: the red, green and blue parts of the
// picture beneath are drawn shifted by ("offsetx1", "offsety1"),
// ("offsetx2", "offsety2") and ("offsetx3", "offsety3") pixels; all zeros
// leave the picture as it is.
std::shared_ptr<Shader> colour_split_shader();

}  // namespace qm::game
