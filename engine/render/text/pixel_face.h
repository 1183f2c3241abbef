#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/text/font_face.h"

namespace qm {

// One glyph of a pixel font: rows of '#' (ink) and '.' (blank), the first
// row `top` design pixels below the top of the cell.
struct PixelGlyph {
    int top = 0;
    std::vector<std::string> rows;
    int width() const;
};

// A whole pixel font as the program designs it.
struct PixelFontDesign {
    std::string name = "pixel";
    int ascent = 8;   // design rows above the baseline
    int descent = 2;  // and below it
    int gap = 1;      // blank columns after every glyph
    int space = 2;    // width of a blank
    // The font size drawn with one screen pixel per design pixel; other
    // sizes take the nearest whole multiple, so the pixels stay square.
    int unit_size = 10;
    std::unordered_map<char32_t, PixelGlyph> glyphs;
};

// A face drawn from pixel grids at whole multiples of its design. A code
// point the design lacks is drawn by `fallback` (when given), else as '?'.
class PixelFace final : public FontFace {
public:
    PixelFace(PixelFontDesign design, std::shared_ptr<FontFace> fallback = nullptr);

    // Screen pixels per design pixel at a font size.
    int scale_at(int size) const;
    bool has_glyph(char32_t cp) const;

    FontMetrics metrics(int size) override;
    double advance(char32_t cp, int size, bool bold = false) override;
    const Glyph& glyph(char32_t cp, int size, bool bold = false, int outline = 0) override;

private:
    const PixelGlyph* find(char32_t cp) const;

    PixelFontDesign design_;
    std::shared_ptr<FontFace> fallback_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::mutex mu_;
};

}  // namespace qm
