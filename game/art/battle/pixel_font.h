#pragma once
#include <memory>
#include <string_view>

#include "engine/render/image.h"
#include "engine/render/text/pixel_face.h"

namespace qm::game::art {

// The game's one pixel font: Latin and Cyrillic letters, digits and the
// punctuation the texts use, capitals 5 by 7 on a 10-row cell (8 above the
// baseline, 2 below). Labels draw it through the engine (install_pixel_font);
// the captions, buttons and icons paint it into their pictures.
const PixelFontDesign& pixel_font_design();
// The face of every label: this font, falling back to the system sans font
// for a sign it lacks.
std::shared_ptr<FontFace> pixel_font_face();
// Makes it the engine's default face.
void install_pixel_font();

// Paints text with the top of its capitals at y, `pixel` image pixels per
// font pixel. Returns the drawn width.
int draw_pixel_text(Image& img, int x, int y, std::u32string_view text, Color c, int pixel = 1);
int pixel_text_width(std::u32string_view text, int pixel = 1);

}  // namespace qm::game::art
