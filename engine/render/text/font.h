#pragma once
#include <memory>
#include <string_view>

#include "engine/math/vec2.h"
#include "engine/render/text/font_face.h"

namespace qm {

// What labels draw with: a font face, plus the settings of a derived font
// (extra space after every glyph, a scale of the glyphs). A font with no
// face draws nothing and measures zero.
class Font {
public:
    explicit Font(std::shared_ptr<FontFace> face = FontFace::default_face()) : face(std::move(face)) {}

    // The shared default font, on FontFace::default_face().
    static std::shared_ptr<Font> default_font();
    // A font like `base` with `spacing_glyph` more pixels after every glyph
    // and its glyphs scaled by `scale`.
    static std::shared_ptr<Font> variation(const std::shared_ptr<const Font>& base, double spacing_glyph,
                                           Vec2 scale = {1, 1});

    std::shared_ptr<FontFace> face;
    double spacing_glyph = 0;
    Vec2 scale{1, 1};

    bool valid() const { return face != nullptr; }
    // Line metrics at a size, scaled.
    FontMetrics metrics(int size) const;
    // The advance of one glyph, scaled and with the extra spacing.
    double advance(char32_t cp, int size, bool bold = false) const;
    // Width of a single line of UTF-8 text.
    double string_width(std::string_view utf8, int size) const;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string utf8_to_u32(std::string_view s);
std::string u32_to_utf8(std::u32string_view s);

}  // namespace qm
