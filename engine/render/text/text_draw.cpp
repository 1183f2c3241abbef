/*
 * Paints a finished layout in separate passes over its glyphs, so that no outline or shadow covers
 * the fill of a neighbouring letter. Each glyph finds its style through its run index, and paint
 * supplies what the style leaves unset. The effects keep no state: they depend on the style, the
 * glyph, the base colour and the time, which is read once per call, so a letter's shadow, outline,
 * fill and underline all move together. The runs must be the ones the layout was built from, since
 * the index is not checked.
 */
#include "engine/render/text/text_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/texture.h"

namespace qm {

namespace {

// Mixes two integers into a repeatable value in [0, 1): the top 53 bits fill a double's mantissa
// exactly. The same pair gives the same number, so shake needs no stored random state.
double hash01(std::uint64_t a, std::uint64_t b) {
    std::uint64_t x = a * 0x9e3779b97f4a7c15ull ^ (b + 0x632be59bd9b4e019ull);
    x ^= x >> 31;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 29;
    return double(x >> 11) / double(1ull << 53);
}

}  // namespace

GlyphLook apply_effects(const TextEffects& fx, const LaidGlyph& g, Color base, double t) {
    GlyphLook look{{0, 0}, base};
    if (!fx.any()) return look;
    if (fx.shake) {
        // The jitter holds still within a step: at rate 20 it changes every 0.05 s. The clamp
        // matters because converting a negative double to an unsigned integer is undefined.
        auto step = static_cast<std::uint64_t>(std::max(0.0, std::floor(t * fx.shake_rate)));
        double amp = fx.shake_level * 0.3;
        // Even and odd seeds give x and y separate values. With level 5, amp is 1.5 and each axis
        // stays within 1.5 of rest.
        look.offset += Vec2{hash01(step, std::uint64_t(g.index) * 2) - 0.5, hash01(step, std::uint64_t(g.index) * 2 + 1) - 0.5} *
                       (2 * amp);
    }
    if (fx.wave) look.offset.y += std::sin(t * fx.wave_freq + g.pen.x * 0.05) * fx.wave_amp * 0.1;
    if (fx.tornado) {
        double a = t * fx.tornado_freq * kPi + g.index * 0.6;
        look.offset += Vec2{std::sin(a), std::cos(a)} * fx.tornado_radius;
    }
    if (fx.pulse) {
        double f = 0.5 - 0.5 * std::cos(t * fx.pulse_freq * 2 * kPi);
        // Only the size of the ease counts, not its sign: -2 squares f, so 0.5 becomes 0.25 and
        // the glyph lingers near its base colour.
        if (fx.pulse_ease != 0) f = std::pow(f, std::abs(fx.pulse_ease));
        look.color = base.lerp(base * fx.pulse_color, f);
    }
    if (fx.rainbow) {
        double hue = t * fx.rainbow_freq + g.pen.x * 0.005;
        // Only the fraction of the hue is kept, so 1.75 becomes 0.75. Rainbow replaces the pulse's
        // colour but keeps its alpha, which is why it runs last.
        look.color = Color::from_hsv(hue - std::floor(hue), fx.rainbow_sat, fx.rainbow_val, look.color.a);
    }
    return look;
}

void draw_text(Canvas& canvas, const TextLayout& layout, const std::vector<RichRun>& runs, const TextPaint& paint) {
    const Font* font = paint.font;
    if (!font || !font->face) return;
    FontFace& face = *font->face;
    GlyphAtlas& atlas = GlyphAtlas::get();
    const double t = canvas.time();
    const Vec2 sc = font->scale;
    const bool snap = sc == Vec2{1, 1};
    auto visible = [&](const LaidGlyph& g) {
        // A limit of 3 shows indexes 0 to 2; an inline image uses up one index like a letter.
        return paint.visible_characters < 0 || g.index < paint.visible_characters;
    };
    auto put = [&](const LaidGlyph& g, int outline, Vec2 shift, Color c) {
        const Glyph& gl = face.glyph(g.cp, g.size, g.bold, outline);
        const Texture* page = atlas.page(gl.page);
        if (!page) return;
        Vec2 pos = paint.origin + Vec2{g.pen.x, g.pen.y} + shift + Vec2{gl.offset.x * sc.x, gl.offset.y * sc.y};
        if (snap) pos = {std::round(pos.x), std::round(pos.y)};  // unscaled glyphs stay crisp on whole pixels
        canvas.draw_texture_region(*page, {pos, {gl.src.size.x * sc.x, gl.src.size.y * sc.y}}, gl.src, c);
    };
    // Scaled glyphs sit on the scaled baseline: pens are laid out scaled already
    // (advances and metrics carry the scale), so only the picture is scaled.

    if (paint.shadow_color.a > 0) {
        for (const LaidGlyph& g : layout.glyphs) {
            if (g.image || g.cp == U'\n' || !visible(g)) continue;
            const RichStyle& st = runs[g.run].style;
            GlyphLook look = apply_effects(st.fx, g, paint.shadow_color, t);
            // Only the offset is taken from the effects: the shadow follows a moving letter but
            // keeps its own colour under pulse and rainbow.
            put(g, paint.shadow_outline_size, paint.shadow_offset + look.offset, paint.shadow_color);
        }
    }
    for (const LaidGlyph& g : layout.glyphs) {
        if (g.image || !visible(g)) continue;
        const RichStyle& st = runs[g.run].style;
        // A run that sets its outline size to 0 turns off the label's outline, because a set value
        // wins even when it is zero.
        int outline = st.outline_size.value_or(paint.outline_size);
        if (outline <= 0) continue;
        Color oc = st.outline_color.value_or(paint.outline_color);
        GlyphLook look = apply_effects(st.fx, g, st.color.value_or(paint.color), t);
        // The outline fades with its letter: alpha 0.8 over a fill of alpha 0.5 gives 0.4.
        oc.a *= look.color.a;
        put(g, outline, look.offset, oc);
    }
    for (const LaidGlyph& g : layout.glyphs) {
        if (g.image || !visible(g)) continue;
        const RichStyle& st = runs[g.run].style;
        GlyphLook look = apply_effects(st.fx, g, st.color.value_or(paint.color), t);
        put(g, 0, look.offset, look.color);
    }
    for (const LaidGlyph& g : layout.glyphs) {
        if (!visible(g)) continue;
        const RichRun& run = runs[g.run];
        if (g.image) {
            const Texture* tex = paint.image ? paint.image(run) : nullptr;
            if (tex) {
                // A picture inside a moving tag moves with its words.
                GlyphLook look = apply_effects(run.style.fx, g, run.style.color.value_or(Color::white()), t);
                // The pen is on the baseline, so subtracting the height stands the picture on it.
                Vec2 pos = paint.origin + Vec2{g.pen.x, g.pen.y - g.image_size.y} + look.offset;
                canvas.draw_texture_rect(*tex, {pos, g.image_size}, look.color);
            }
            continue;
        }
        if (run.style.underline && g.cp != U'\n') {
            // One unit thick per 16 of font size, and at least one before scaling: size 40 gives
            // 3. Each glyph draws a piece as wide as its advance, so the pieces of resting
            // neighbours join up.
            double th = std::max(1.0, std::round(g.size / 16.0)) * sc.y;
            GlyphLook look = apply_effects(run.style.fx, g, run.style.color.value_or(paint.color), t);
            canvas.draw_rect({paint.origin + Vec2{g.pen.x, g.pen.y + 2 * sc.y} + look.offset, {g.advance, th}},
                             look.color);
        }
    }
}

}  // namespace qm
