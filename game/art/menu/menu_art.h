#pragma once
#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace qm::game {

// The menu's pictures, drawn by code once and shared: "trio_1", "trio_2",
// "eye_glow", "title_1".."title_3", "androd", "icon_start", "icon_extras",
// "icon_reset", "bag", "icon_settings", "icon_achievements", "trophy",
// "star", "line", "arrow", "link_game", "link_channel", "cake", "dust",
// "rain", "snow_particle", "snow_particle_2", "gallery_0".."gallery_5".
// An unknown name gives a small magenta square and a line on stderr.
std::shared_ptr<Texture> menu_texture(std::string_view name);

// The size of the menu art "trio_1" and "trio_2".
inline constexpr int kTrioWidth = 160, kTrioHeight = 112;

}  // namespace qm::game
