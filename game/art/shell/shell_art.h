#pragma once
#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace qm::game {

// The shell's pictures, drawn by code once and shared:
//  "pixel" (1x1 white), "line_theme_0".."line_theme_16" (4x4 tiles),
//  "border_frame_0".."border_frame_15" (16x16 tiles of the picture frames),
//  "arrow_left", "arrow_right", "arrow_up", "arrow_down", "btn_z", "btn_x",
//  "btn_c" (27x29 touch buttons), "joy_base" (128x128), "joy_knob" (48x48),
//  top-row and editor icons (22x22): "icon_settings", "icon_debug",
//  "icon_nastroyki", "icon_border", "icon_plus", "icon_minus", "icon_restart",
//  "icon_quit", "icon_reset_all", "icon_reset_one", "icon_save", "icon_unfocus", "icon_side",
//  "icon_top_hider"; "soul" (16x16 heart).
// An unknown name gives a small magenta square and a line on stderr.
std::shared_ptr<Texture> shell_texture(std::string_view name);

inline constexpr int kLineCell = 4;
inline constexpr int kFrameCell = 16;
inline constexpr int kButtonW = 27, kButtonH = 29;

}  // namespace qm::game
