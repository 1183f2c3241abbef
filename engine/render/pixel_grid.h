#pragma once
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace qm {

// Art written as text: one string per pixel row, one character per pixel,
// the palette giving each character its colour. Characters missing from the
// palette are transparent (reported once on stderr unless they are '.' or ' ').
// Short rows are padded with transparent pixels.
Image image_from_grid(const std::vector<std::string_view>& rows, const std::map<char, Color>& palette);
std::shared_ptr<Texture> texture_from_grid(const std::vector<std::string_view>& rows,
                                           const std::map<char, Color>& palette,
                                           TextureFilter filter = TextureFilter::Nearest);

}  // namespace qm
