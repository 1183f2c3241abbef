/*
 * Packs glyph coverage into shared texture pages that start short and gain rows as they fill.
 * insert places a glyph on the last page, starts a new page or calls grow when needed, and reports
 * the page and rectangle. Replaced textures wait in outgrown_ until release_outgrown. One mutex
 * covers the public calls; grow takes no lock, as insert already holds it.
 */
#include "engine/render/text/glyph_atlas.h"

#include <algorithm>

namespace qm {

GlyphAtlas& GlyphAtlas::get() {
    static GlyphAtlas atlas;
    return atlas;
}

bool GlyphAtlas::insert(const std::vector<std::uint8_t>& alpha, int w, int h, int& page, Rect2& where) {
    const int pad = 1;  // keeps linear filtering from bleeding between glyphs
    // With the padding on both sides, the longest side that fits is 1022.
    if (w <= 0 || h <= 0 || w + 2 * pad > kPageSize || h + 2 * pad > kPageSize) return false;
    std::lock_guard lock(mu_);
    Shelves::Spot at{0, 0};
    // Only the last page is tried; earlier ones take no more glyphs.
    if (!pages_.empty()) at = pages_.back().shelves.place(w + 2 * pad, h + 2 * pad);
    if (pages_.empty() || at.y + h + 2 * pad > kPageSize) {  // a full page starts the next
        Image img(kPageSize, kFirstRows, Color{1, 1, 1, 0});
        pages_.push_back({Texture::from_image(std::move(img), TextureFilter::Linear)});
        at = pages_.back().shelves.place(w + 2 * pad, h + 2 * pad);
    }
    Page& p = pages_.back();
    const int rows = Shelves::grown_rows(p.texture->height(), at.y + h + 2 * pad);
    if (rows > p.texture->height()) grow(p, rows);
    const int x0 = at.x + pad, y0 = at.y + pad;
    Image& img = p.texture->edit_image();
    // Writes alpha alone, since the page's pixels are already white.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.at(x0 + x, y0 + y)[3] = alpha[static_cast<std::size_t>(y) * w + x];
    p.texture->mark_changed();
    page = static_cast<int>(pages_.size()) - 1;
    where = Rect2(x0, y0, w, h);
    return true;
}

void GlyphAtlas::grow(Page& p, int rows) {
    const Image& old = p.texture->image();
    Image img(kPageSize, rows, Color{1, 1, 1, 0});
    // Both images have the same width, so the old pixels form the first rows of the new one and
    // existing rectangles stay right.
    std::copy(old.rgba.begin(), old.rgba.end(), img.rgba.begin());
    outgrown_.push_back(std::move(p.texture));
    p.texture = Texture::from_image(std::move(img), TextureFilter::Linear);
}

void GlyphAtlas::release_outgrown() {
    std::lock_guard lock(mu_);
    // Pointers that page() gave out before a page grew end here.
    outgrown_.clear();
}

const Texture* GlyphAtlas::page(int i) const {
    std::lock_guard lock(mu_);
    return i >= 0 && i < static_cast<int>(pages_.size()) ? pages_[i].texture.get() : nullptr;
}

int GlyphAtlas::page_count() const {
    std::lock_guard lock(mu_);
    return static_cast<int>(pages_.size());
}

}  // namespace qm
