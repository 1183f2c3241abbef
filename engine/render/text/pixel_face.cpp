/*
 * Draws glyphs from a program's own pixel grids, enlarged by a whole factor, and stores them in
 * the shared atlas. scale_at turns a font size into that factor, and metrics, advance and glyph
 * all build on it, so measuring and drawing agree. A code point missing from the design goes to
 * the fallback face, or becomes a question mark when there is none. The mutex guards the glyph
 * cache alone, because the design does not change after construction.
 */
#include "engine/render/text/pixel_face.h"

#include <algorithm>

#include "engine/render/text/glyph_atlas.h"

namespace qm {

namespace {

// Keyed by the factor k instead of the font size, so sizes that round to the same factor share one
// picture.
std::uint64_t key_of(char32_t cp, int k, bool bold, int outline) {
    return (std::uint64_t(cp) << 32) | (std::uint64_t(k & 0xfff) << 12) | (std::uint64_t(bold) << 11) |
           std::uint64_t(outline & 0x7ff);
}

}  // namespace

int PixelGlyph::width() const {
    std::size_t w = 0;
    // Rows may differ in length; the longest one counts.
    for (const std::string& r : rows) w = std::max(w, r.size());
    return static_cast<int>(w);
}

PixelFace::PixelFace(PixelFontDesign design, std::shared_ptr<FontFace> fallback)
    : FontFace(design.name), design_(std::move(design)), fallback_(std::move(fallback)) {
    // scale_at divides by this, so it must be at least 1.
    design_.unit_size = std::max(1, design_.unit_size);
}

int PixelFace::scale_at(int size) const {
    const int u = design_.unit_size;
    // Adding half a unit rounds to the nearest factor: with a unit of 10, size 14 gives 1 and size
    // 15 gives 2.
    return std::clamp((std::max(size, 1) + u / 2) / u, 1, 64);
}

const PixelGlyph* PixelFace::find(char32_t cp) const {
    auto it = design_.glyphs.find(cp);
    return it != design_.glyphs.end() ? &it->second : nullptr;
}

bool PixelFace::has_glyph(char32_t cp) const { return cp == U' ' || find(cp) != nullptr; }

FontMetrics PixelFace::metrics(int size) {
    const int k = scale_at(size);
    return {double(design_.ascent * k), double(design_.descent * k)};
}

double PixelFace::advance(char32_t cp, int size, bool bold) {
    const int k = scale_at(size);
    // With space 2, gap 1 and k = 2 a blank is 6 pixels wide and a tab 24.
    if (cp == U' ' || cp == U'\u00a0') return (design_.space + design_.gap) * k;
    if (cp == U'\t') return (design_.space + design_.gap) * 4 * k;
    if (cp == U'\n') return 0;
    const PixelGlyph* g = find(cp);
    // The fallback gets the requested size, not the rounded factor.
    if (!g && fallback_) return fallback_->advance(cp, size, bold);
    if (!g) g = find(U'?');
    if (!g) return 0;
    // A 5-wide glyph with gap 1, bold, at k = 2 advances (5 + 1 + 1) * 2 = 14.
    return (g->width() + design_.gap + (bold ? 1 : 0)) * k;
}

const Glyph& PixelFace::glyph(char32_t cp, int size, bool bold, int outline) {
    const int k = scale_at(size);
    outline = std::clamp(outline, 0, 64);
    const PixelGlyph* pg = find(cp);
    // The reference belongs to the fallback's cache; nothing is stored here.
    if (!pg && fallback_ && cp != U' ' && cp != U'\t' && cp != U'\n') return fallback_->glyph(cp, size, bold, outline);
    if (!pg && cp != U' ' && cp != U'\t' && cp != U'\n') pg = find(U'?');
    const double adv = advance(cp, size, bold);
    std::lock_guard lock(mu_);
    const std::uint64_t key = key_of(cp, k, bold, outline);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph& g = glyphs_[key];
    g.advance = adv;
    // Blanks end here, cached with an advance and no picture.
    if (!pg || pg->rows.empty()) return g;
    // Ink at k screen pixels per design pixel, a bold glyph doubled one
    // design pixel to the right, then grown by the outline.
    const int gw = pg->width() + (bold ? 1 : 0);
    const int gh = static_cast<int>(pg->rows.size());
    // A 5 x 7 glyph at k = 2 with outline 1 makes a 12 x 16 picture.
    const int w = gw * k + 2 * outline, h = gh * k + 2 * outline;
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(gw) * k * gh * k, 0);
    for (int ry = 0; ry < gh; ++ry) {
        const std::string& row = pg->rows[static_cast<std::size_t>(ry)];
        for (int rx = 0; rx < static_cast<int>(row.size()); ++rx) {
            if (row[static_cast<std::size_t>(rx)] != '#') continue;
            // The second pass fills the extra column that gw reserved for bold.
            for (int b = 0; b <= (bold ? 1 : 0); ++b)
                for (int y = 0; y < k; ++y)
                    for (int x = 0; x < k; ++x)
                        ink[static_cast<std::size_t>(ry * k + y) * (gw * k) + (rx + b) * k + x] = 255;
        }
    }
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < gh * k; ++y)
        for (int x = 0; x < gw * k; ++x) {
            // Reads ink and writes alpha: growing within one buffer would spread the new pixels
            // again. The outline margin in w and h keeps these writes inside.
            if (!ink[static_cast<std::size_t>(y) * (gw * k) + x]) continue;
            for (int dy = -outline; dy <= outline; ++dy)
                for (int dx = -outline; dx <= outline; ++dx)
                    alpha[static_cast<std::size_t>(y + outline + dy) * w + (x + outline + dx)] = 255;
        }
    // With ascent 8, top 1, k = 2 and outline 1, the vertical offset is (1 - 8) * 2 - 1 = -15.
    if (GlyphAtlas::get().insert(alpha, w, h, g.page, g.src))
        g.offset = {double(-outline), double((pg->top - design_.ascent) * k - outline)};
    return g;
}

}  // namespace qm
