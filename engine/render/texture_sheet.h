#pragma once
#include <memory>

#include "engine/render/image.h"
#include "engine/render/shelves.h"
#include "engine/render/texture.h"

namespace qm {

// Small pictures packed side by side into one texture, so that sprites of
// different pictures drawn one after another reach the GPU in one call (a
// software driver spends most of a busy frame on each call's state). Every
// picture added keeps a texture of its own, used for tiling, under a shader
// and for reading its pixels; the canvas draws it from the sheet otherwise.
// Each is framed by a copy of its edge pixels, so that a read a hair past its
// edge finds what clamping to the edge would. The sheet grows downwards as
// needed; a picture keeps its place. Pictures are added outside drawing:
// the quads a frame has already queued from a sheet that grows under them
// would read the wrong rows. The one pixel that may come out another
// way is one whose centre falls exactly on the line between two texels of a
// stretched picture: either texel is right there, and rounding picks one.
class TextureSheet {
public:
    explicit TextureSheet(int width = 512) : width_(width), shelves_(width) {}

    // A texture of `image` (nearest filtering, no mipmaps) with its copy on the sheet;
    // a picture too wide for the sheet gets a texture alone.
    std::shared_ptr<Texture> add(Image image);
    // Null until the first picture is added.
    const std::shared_ptr<Texture>& texture() const { return sheet_; }

    static constexpr int kBorder = 1;
    static constexpr int kFirstRows = 64;

private:
    int width_;
    Shelves shelves_;
    std::shared_ptr<Texture> sheet_;
};

}  // namespace qm
