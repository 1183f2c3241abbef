#pragma once
#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace qm::game {

// The achievements room's pictures, drawn by code once and shared:
// "backdrop" (854 x 480), "lines" (a tile of the window's scrolling lines),
// "light", "krug", "bone", "icon_0".."icon_4" (the five sections), "outline"
// (the frame of two of them), "trophy" and "trophy_place" (the cup and its
// empty place, 96 x 112), and "layer_bar" and "metronome" for the two small
// screens no menu opens. An unknown name gives a magenta square and a line
// on stderr.
std::shared_ptr<Texture> achievements_texture(std::string_view name);

}  // namespace qm::game
