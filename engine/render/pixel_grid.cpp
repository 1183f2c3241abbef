/*
 * Turns rows of text into an image, or a texture, by looking each character up in a palette. The
 * longest row sets the width.
 */
#include "engine/render/pixel_grid.h"

#include <cstdio>

namespace qm {

Image image_from_grid(const std::vector<std::string_view>& rows, const std::map<char, Color>& palette) {
    std::size_t w = 0;
    for (auto r : rows) w = std::max(w, r.size());
    Image img(static_cast<int>(w), static_cast<int>(rows.size()));
    // One flag serves the whole grid, so only the first missing character is named.
    bool reported = false;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            char ch = rows[y][x];
            auto it = palette.find(ch);
            // The palette is asked first, so it may give '.' or ' ' a colour; characters it lacks
            // write nothing and leave the new image's pixel as it was.
            if (it != palette.end()) {
                img.set_pixel(int(x), int(y), it->second);
            } else if (ch != '.' && ch != ' ' && !reported) {
                std::fprintf(stderr, "quellmark: pixel grid uses '%c' which its palette lacks; drawn transparent\n", ch);
                reported = true;
            }
        }
    }
    return img;
}

std::shared_ptr<Texture> texture_from_grid(const std::vector<std::string_view>& rows,
                                           const std::map<char, Color>& palette, TextureFilter filter) {
    return Texture::from_image(image_from_grid(rows, palette), filter);
}

}  // namespace qm
