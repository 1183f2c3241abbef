/*
 * Lays text out on demand and draws it over its panel. Sizes, counts and drawing all go through
 * layout(), which compares key() and the source text with the last build and asks the subclass for
 * new runs only on a difference. Runs and layout are rebuilt together, since the glyphs refer to
 * runs by index. invalidate() forces a rebuild for changes the comparison does not cover.
 */
#include "engine/render/nodes/text_block.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/text/text_draw.h"

namespace qm {

TextBlock::Key TextBlock::key() const {
    Key k;
    k.font = font.get();
    if (font) {
        // These can change inside the same font object, which comparing the pointer alone would
        // not notice.
        k.spacing = font->spacing_glyph;
        k.scale = font->scale;
    }
    k.size = font_size;
    k.width = size.x;
    k.align = horizontal_alignment;
    k.line_spacing = line_spacing;
    return k;
}

const TextLayout& TextBlock::layout() const {
    const Key k = key();
    const std::string& text = source_text();
    if (cached_ && k == key_ && text == key_text_) return layout_;
    key_ = k;
    key_text_ = text;
    runs_.clear();
    build_runs(runs_);
    LayoutParams p;
    p.font = font.get();
    p.font_size = font_size;
    // Without wrapping the width goes in as 0, while alignment still uses size.x.
    p.width = wraps() ? size.x : 0;
    p.align_width = size.x;
    p.align = horizontal_alignment;
    p.line_spacing = line_spacing;
    p.image_size = [this](const RichRun& r) { return image_size_for(r); };
    layout_ = layout_text(runs_, p);
    cached_ = true;
    return layout_;
}

void TextBlock::set_visible_ratio(double r) {
    int total = get_total_character_count();
    // Rounds down, so 0.5 of 7 characters shows 3. A ratio of 1 or more stores -1, which keeps
    // text added later visible too.
    visible_characters = r >= 1.0 ? -1 : static_cast<int>(std::floor(std::max(0.0, r) * total));
}

double TextBlock::visible_ratio() const {
    int total = get_total_character_count();
    // No limit, or no characters, counts as fully shown; this also avoids dividing by zero.
    if (visible_characters < 0 || total == 0) return 1.0;
    return std::min(1.0, double(visible_characters) / total);
}

Vec2 TextBlock::text_origin() const {
    double h = layout().size.y;
    double y = vertical_alignment == VAlign::Center   ? (size.y - h) * 0.5
               : vertical_alignment == VAlign::Bottom ? size.y - h
                                                      : 0.0;
    return {0, std::max(0.0, y)};  // text taller than the label starts at its top
}

void TextBlock::draw(Canvas& canvas) {
    const TextLayout& l = layout();
    if (panel) {
        // The panel grows to cover text that is larger than the label.
        Vec2 s{std::max(size.x, l.size.x), std::max(size.y, l.size.y)};
        draw_style_box(canvas, *panel, {{0, 0}, s});
    }
    TextPaint paint;
    paint.font = font.get();
    paint.color = font_color;
    paint.outline_color = outline_color;
    paint.outline_size = outline_size;
    paint.shadow_color = shadow_color;
    paint.shadow_offset = shadow_offset;
    paint.shadow_outline_size = shadow_outline_size;
    paint.visible_characters = visible_characters;
    paint.origin = text_origin();
    paint.image = [this](const RichRun& r) { return image_for(r); };
    // runs_ can be read directly because layout() at the top has brought it up to date.
    draw_text(canvas, l, runs_, paint);
}

}  // namespace qm
