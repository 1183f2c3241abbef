#pragma once
#include <string_view>

#include "engine/render/image.h"

namespace qm::game::art {

// A small 5 by 7 pixel font for the HUD captions and buttons (the Latin and
// Cyrillic capitals those words need). Returns the drawn width.
int draw_pixel_text(Image& img, int x, int y, std::u32string_view text, Color c, int pixel = 1);
int pixel_text_width(std::u32string_view text, int pixel = 1);

}  // namespace qm::game::art
