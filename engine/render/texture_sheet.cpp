/*
 * Packs a picture and its one-pixel frame into a shared sheet, growing the sheet when the spot
 * ends below its last row, and returns a separate texture that points to its copy there.
 */
#include "engine/render/texture_sheet.h"

#include <algorithm>
#include <cstring>

namespace qm {

std::shared_ptr<Texture> TextureSheet::add(Image image) {
    const int w = image.width + 2 * kBorder, h = image.height + 2 * kBorder;
    if (image.width <= 0 || image.height <= 0 || w > width_) return Texture::from_image(std::move(image));
    const Shelves::Spot at = shelves_.place(w, h);
    const int height = sheet_ ? sheet_->height() : 0;
    if (!sheet_ || at.y + h > height) {
        Image grown(width_, Shelves::grown_rows(std::max(height, kFirstRows), at.y + h));
        // The width never changes, so the old rows keep their offsets and one block copy preserves
        // every placed picture.
        if (sheet_) std::memcpy(grown.rgba.data(), sheet_->image().rgba.data(), sheet_->image().rgba.size());
        if (!sheet_) sheet_ = Texture::from_image(std::move(grown));
        else sheet_->set_image(std::move(grown));
    }
    Image& px = sheet_->edit_image();
    // Each pixel of the frame copies the nearest pixel of the picture.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // For a picture 2 wide, x from 0 to 3 reads columns 0, 0, 1, 1.
            const int sx = std::clamp(x - kBorder, 0, image.width - 1), sy = std::clamp(y - kBorder, 0, image.height - 1);
            std::memcpy(px.at(at.x + x, at.y + y), image.at(sx, sy), 4);
        }
    sheet_->mark_changed();
    auto t = Texture::from_image(std::move(image));
    t->sheet_ = sheet_;
    t->sheet_origin_ = {double(at.x + kBorder), double(at.y + kBorder)};
    return t;
}

}  // namespace qm
