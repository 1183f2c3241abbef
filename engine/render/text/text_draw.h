#pragma once
#include <functional>
#include <vector>

#include "engine/render/text/text_layout.h"

namespace qm {

class Canvas;
class Texture;

// How laid-out text is painted; run styles override the colours and outline.
struct TextPaint {
    const Font* font = nullptr;
    Color color = Color::white();
    Color outline_color = Color::black();
    int outline_size = 0;
    Color shadow_color = Color::transparent();
    Vec2 shadow_offset{1, 1};
    int shadow_outline_size = 0;
    int visible_characters = -1;  // -1: all
    Vec2 origin;                  // where the layout's top-left corner goes
    std::function<const Texture*(const RichRun&)> image;
};

struct GlyphLook {
    Vec2 offset;
    Color color;
};
// The moving and colour effects of one glyph at time t.
GlyphLook apply_effects(const TextEffects& fx, const LaidGlyph& g, Color base, double t);

// Draws shadows, then outlines, then the glyphs, then underlines and images:
// the glyphs of one atlas page go out as one batch.
void draw_text(Canvas& canvas, const TextLayout& layout, const std::vector<RichRun>& runs, const TextPaint& paint);

}  // namespace qm
