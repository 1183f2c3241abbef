// The moving and colour effects of rich text, glyph by glyph over time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/text/rich_text.h"
#include "engine/render/text/text_draw.h"

namespace qm {
namespace {

// Takes the effects of the first run, so the markup needs some text after its tag; at() throws if
// there is no run.
TextEffects fx_of(const char* markup) { return parse_rich_text(markup).at(0).style.fx; }

LaidGlyph glyph(int index, double x) {
    LaidGlyph g;
    g.index = index;
    g.pen = {x, 20};
    return g;
}

// The reach is the largest length of the offset. Shake may move 5 * 0.3 = 1.5 on both axes at
// once, so its limit is the diagonal, about 2.12; wave gives 5 along y alone. The tiny addition
// for the tornado absorbs rounding, as its offset lies right on the limit.
TEST(TextEffects, MovingTagsStayWithinTheirReachAndMoveOverTime) {
    const Color base{1, 1, 1};
    struct Case {
        const char* markup;
        double reach;  // the furthest a glyph may stray
        bool only_vertical;
    } cases[] = {
        {"[shake]x", 5 * 0.3 * std::sqrt(2.0), false},
        {"[wave]x", 50 * 0.1, true},
        {"[tornado radius=2.0 freq=2.0]x", 2.0 + 1e-9, false},
    };
    for (const Case& c : cases) {
        const TextEffects fx = fx_of(c.markup);
        double moved = 0;
        Vec2 first = apply_effects(fx, glyph(3, 40), base, 0.0).offset;
        // Samples one second in 60 steps, measuring against the offset at time 0, so an effect
        // that is displaced but stands still fails.
        for (int k = 0; k < 60; ++k) {
            const Vec2 o = apply_effects(fx, glyph(3, 40), base, k / 60.0).offset;
            EXPECT_LE(o.length(), c.reach) << c.markup;
            if (c.only_vertical) {
                EXPECT_EQ(o.x, 0) << c.markup;
            }
            moved = std::max(moved, (o - first).length());
        }
        EXPECT_GT(moved, 0.1) << c.markup << " does not move";
    }
    // The tornado circles at its radius.
    EXPECT_NEAR(apply_effects(fx_of("[tornado radius=2.0 freq=2.0]x"), glyph(0, 0), base, 0.3).offset.length(), 2.0, 1e-9);
}

TEST(TextEffects, PulseAndRainbowChangeTheColourOnly) {
    const Color base{1, 1, 0};
    const TextEffects pulse = fx_of("[pulse]x");
    EXPECT_EQ(apply_effects(pulse, glyph(0, 0), base, 0.0).color.to_rgba8(), base.to_rgba8());
    const Color dim = apply_effects(pulse, glyph(0, 0), base, 0.5).color;  // half a pulse: the pulse colour
    EXPECT_NEAR(dim.a, 0.25, 1e-9);
    EXPECT_EQ(apply_effects(pulse, glyph(0, 0), base, 0.5).offset, Vec2(0, 0));

    const TextEffects rainbow = fx_of("[rainbow freq=0.5]x");
    const double h0 = apply_effects(rainbow, glyph(0, 0), base, 0.0).color.hue();
    const double h1 = apply_effects(rainbow, glyph(0, 0), base, 0.5).color.hue();
    // Adding 1 before fmod handles a hue that wraps: from 0.9 to 0.15 the difference is -0.75,
    // which becomes 0.25. That is 0.5 turns per second over 0.5 seconds.
    EXPECT_NEAR(std::fmod(h1 - h0 + 1, 1), 0.25, 1e-6) << "half a turn of hue per second at freq 0.5";
    EXPECT_NE(apply_effects(rainbow, glyph(1, 30), base, 0.0).color.to_rgba8(),
              apply_effects(rainbow, glyph(0, 0), base, 0.0).color.to_rgba8())
        << "the colours run along the line";
}

}  // namespace
}  // namespace qm
