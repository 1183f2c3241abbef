#pragma once
#include <functional>
#include <vector>

#include "engine/render/text/font.h"
#include "engine/render/text/rich_text.h"

namespace qm {

// One laid-out glyph or inline image.
struct LaidGlyph {
    char32_t cp = 0;
    int run = 0;        // index into the runs
    int index = 0;      // order among the visible characters (for reveals and effects)
    Vec2 pen;           // pen position on the baseline, in the layout's coordinates
    double advance = 0;
    int size = 16;
    bool bold = false;
    bool image = false;
    Vec2 image_size;
    int line = 0;
};

struct LaidLine {
    double top = 0, ascent = 0, descent = 0, width = 0;
    int first = 0, count = 0;  // glyphs of the line
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidLine> lines;
    Vec2 size;          // width of the widest line (or the wrap width), total height
    int char_count = 0;  // characters a reveal counts (all but line breaks)
};

struct LayoutParams {
    const Font* font = nullptr;
    int font_size = 16;
    double width = 0;     // wrap width; 0: lines break only at line breaks
    HAlign align = HAlign::Left;
    // Without wrapping, lines align within this width (or the widest line, if wider).
    double align_width = 0;
    double line_spacing = 0;
    // The size of an inline image by name (0 x 0 when unknown).
    std::function<Vec2(const RichRun&)> image_size;
};

// Breaks the runs into lines (at line breaks, and between words where a
// line would pass the width; a word longer than the line is cut), and places
// each line by its paragraph's alignment (the alignment in force at the
// paragraph's first character).
TextLayout layout_text(const std::vector<RichRun>& runs, const LayoutParams& params);

}  // namespace qm
