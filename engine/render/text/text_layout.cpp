/*
 * Turns runs into positioned glyphs in three steps: flatten all runs into one list of measured
 * items, cut that list into paragraphs and wrapped lines, then shift each line sideways for its
 * alignment. Shifting comes last because, without a wrap width, the box depends on the widest
 * line. Line breaks end a paragraph but never become glyphs of the result.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>

namespace qm {

namespace {

// A glyph with what is needed only while breaking lines; just the LaidGlyph part goes into the
// result.
struct Item {
    LaidGlyph g;
    double ascent = 0, descent = 0;
    HAlign align = HAlign::Left;
    bool space = false, newline = false;
};

}  // namespace

TextLayout layout_text(const std::vector<RichRun>& runs, const LayoutParams& p) {
    TextLayout out;
    const Font* font = p.font;
    FontMetrics base = font ? font->metrics(p.font_size) : FontMetrics{};

    // Flatten into items, measuring each.
    std::vector<Item> items;
    // Runs on across all runs, so reveals and effects see one sequence. Line breaks do not advance
    // it.
    int index = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const RichRun& run = runs[r];
        int size = run.style.font_size > 0 ? run.style.font_size : p.font_size;
        HAlign align = run.style.align.value_or(p.align);
        if (run.is_image()) {
            Item it;
            it.g.run = static_cast<int>(r);
            it.g.image = true;
            it.g.image_size = p.image_size ? p.image_size(run) : Vec2{};
            it.g.advance = it.g.image_size.x;
            it.g.index = index++;
            // The picture stands on the baseline with no descent, so one taller than the text
            // pushes its line's baseline down.
            it.ascent = it.g.image_size.y;
            it.align = align;
            items.push_back(it);
            continue;
        }
        FontMetrics m = font ? font->metrics(size) : FontMetrics{};
        for (char32_t c : run.text) {
            Item it;
            it.g.cp = c;
            it.g.run = static_cast<int>(r);
            it.g.size = size;
            it.g.bold = run.style.bold;
            it.align = align;
            it.ascent = m.ascent;
            it.descent = m.descent;
            if (c == U'\n') {
                it.newline = true;
            } else {
                it.g.index = index++;
                it.g.advance = font ? font->advance(c, size, run.style.bold) : 0;
                it.space = c == U' ' || c == U'\t';
            }
            items.push_back(it);
        }
    }
    out.char_count = index;

    double y = 0;
    double widest = 0;
    // Places items [a, b) as one line at the current y and moves y below it. It measures first,
    // since the baseline needs the tallest ascent before a glyph can be placed.
    auto emit_line = [&](std::size_t a, std::size_t b, HAlign align) {
        LaidLine line;
        line.top = y;
        double x = 0, ink_w = 0;
        for (std::size_t i = a; i < b; ++i) {
            line.ascent = std::max(line.ascent, items[i].ascent);
            line.descent = std::max(line.descent, items[i].descent);
            x += items[i].g.advance;
            if (!items[i].space) ink_w = x;  // trailing spaces do not count
        }
        // A line with no items would have no height, so it takes the metrics of the label's own
        // font size.
        if (a == b) {
            line.ascent = base.ascent;
            line.descent = base.descent;
        }
        line.width = ink_w;
        widest = std::max(widest, ink_w);
        line.first = static_cast<int>(out.glyphs.size());
        double baseline = y + line.ascent;
        double pen = 0;
        int line_no = static_cast<int>(out.lines.size());
        for (std::size_t i = a; i < b; ++i) {
            LaidGlyph g = items[i].g;
            g.pen = {pen, baseline};
            g.line = line_no;
            pen += g.advance;
            out.glyphs.push_back(g);
        }
        line.count = static_cast<int>(out.glyphs.size()) - line.first;
        y += line.ascent + line.descent + p.line_spacing;
        out.lines.push_back(line);
        return align;
    };

    std::vector<HAlign> aligns;
    std::size_t start = 0;
    // The bound includes items.size() so that empty text still gives one line, and text ending in
    // a line break gives an empty last line.
    while (start <= items.size()) {
        std::size_t end = start;
        while (end < items.size() && !items[end].newline) ++end;
        HAlign align = start < end ? items[start].align : (end < items.size() ? items[end].align : p.align);
        // Wrap the paragraph [start, end).
        std::size_t a = start;
        // Runs at least once, so an empty paragraph still emits its line.
        do {
            std::size_t i = a, brk = a;
            double x = 0;
            bool over = false;
            for (; i < end; ++i) {
                double w = items[i].g.advance;
                // i > a leaves at least one item on each line, so the loop advances even when a
                // glyph is wider than the wrap width. Spaces never overflow; they hang past the
                // edge. The small tolerance keeps rounding from breaking a line that fits exactly.
                if (p.width > 0 && i > a && !items[i].space && x + w > p.width + 1e-6) {
                    over = true;
                    break;
                }
                if (items[i].space) brk = i + 1;
                x += w;
            }
            // Breaks after the last space, or in mid-word if there was none. With advances of 10
            // and width 100, "hello world" overflows at the "d" and breaks at item 6: "hello " and
            // "world".
            std::size_t b = over ? (brk > a ? brk : i) : end;
            aligns.push_back(emit_line(a, b, align));
            a = b;
        } while (a < end);
        if (end >= items.size()) break;
        start = end + 1;
    }

    double box_w = p.width > 0 ? p.width : std::max(widest, p.align_width);
    for (std::size_t l = 0; l < out.lines.size(); ++l) {
        LaidLine& line = out.lines[l];
        double shift = aligns[l] == HAlign::Center ? (box_w - line.width) * 0.5
                       : aligns[l] == HAlign::Right ? box_w - line.width
                                                    : 0.0;
        for (int i = line.first; i < line.first + line.count; ++i) out.glyphs[i].pen.x += shift;
    }
    // Every line added spacing below itself, so the last one's is taken off: two lines of height
    // 20 with spacing 4 give 44.
    out.size = {box_w, out.lines.empty() ? 0.0 : y - p.line_spacing};
    return out;
}

}  // namespace qm
