/*
 * Turns markup into runs for the shared text layout, supplies the pictures those runs name, and
 * maps pointer presses to links. Parsing happens when the base class rebuilds its layout, and hit
 * testing reads the same cached runs. A press travels from input() through click() and link_at()
 * to meta_clicked.
 */
#include "engine/render/nodes/rich_text_label.h"

#include <cstdio>

#include "engine/input/input_event.h"
#include "engine/render/texture.h"

namespace qm {

RichTextLabel::RichTextLabel(std::string name, std::string text) : TextBlock(std::move(name)), text(std::move(text)) {
    set_process_input(true);
}

void RichTextLabel::build_runs(std::vector<RichRun>& out) const { out = parse_rich_text(text); }

std::string RichTextLabel::get_parsed_text() const { return u32_to_utf8(plain_text(runs())); }

const Texture* RichTextLabel::image_for(const RichRun& r) const {
    auto it = images_.find(r.image);
    return it == images_.end() ? nullptr : it->second.get();
}

Vec2 RichTextLabel::image_size_for(const RichRun& r) const {
    const Texture* t = image_for(r);
    if (!t) {
        // The set remembers reported names, so a missing picture is named once per label and not
        // at every layout.
        if (missing_.insert(r.image).second)
            std::fprintf(stderr, "quellmark: rich text shows an unknown image \"%s\"\n", r.image.c_str());
        return {};
    }
    Vec2 own = t->size(), want = r.image_size;
    if (want.x > 0 && want.y > 0) return want;
    // With only a width given the height keeps the picture's proportions: 64 x 32 asked at width
    // 32 becomes 32 x 16. A height alone has no effect.
    if (want.x > 0 && own.x > 0) return {want.x, own.y * want.x / own.x};
    return own;
}

std::string RichTextLabel::link_at(Vec2 local) const {
    const TextLayout& l = layout();
    const auto& rs = runs();
    // Glyph positions count from the layout's corner, so the vertical alignment shift is taken off
    // first.
    Vec2 p = local - text_origin();
    for (const LaidGlyph& g : l.glyphs) {
        const std::string& link = rs[g.run].style.link;
        if (link.empty()) continue;
        const LaidLine& line = l.lines[g.line];
        // The hit area is the glyph's advance by the full line height, so gaps above small letters
        // count too; the far edges are excluded, so a shared edge belongs to the next glyph.
        if (p.x >= g.pen.x && p.x < g.pen.x + g.advance && p.y >= line.top && p.y < line.top + line.ascent + line.descent)
            return link;
    }
    return {};
}

bool RichTextLabel::click(Vec2 local) {
    std::string link = link_at(local);
    if (link.empty()) return false;
    meta_clicked.emit(link);
    return true;
}

void RichTextLabel::input(const InputEvent& ev) {
    // A touch and the mouse event made from it are one press: take only the real one.
    bool press = !ev.emulated && ev.pressed &&
                 ((ev.type == InputEventType::MouseButton && ev.button == MouseButton::Left) ||
                  ev.type == InputEventType::Touch);
    if (press && is_visible_in_tree()) click(to_local(ev.position));
}

void RichTextLabel::draw(Canvas& canvas) {
    // Must come before the base draw, which reads size.y for the panel and the vertical alignment.
    if (fit_content) size.y = get_content_height();
    TextBlock::draw(canvas);
}

}  // namespace qm
