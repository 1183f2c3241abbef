// The renderer takes shortcuts where the picture stays the same: a picture
// shown one texel to a pixel is copied, a fully transparent mix is left out,
// opaque drawing skips blending, the stencil is cleared only when a clip
// needs it. Each case here compares against what plain drawing must give.
#include <gtest/gtest.h>

#include "engine/render/nodes/clip_rect_2d.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/sub_viewport.h"
#include "engine/render/nodes/texture_rect.h"
#include "tests/engine/render/render_fixture.h"

namespace qm::test {
namespace {

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

// The parent owns the node; the returned pointer lets a caller set more on it, such as a blend
// mode.
ColorRect* rect(Node* parent, Vec2 pos, Vec2 size, Color c) {
    auto* r = parent->make_child<ColorRect>("r", size, c);
    r->position = pos;
    return r;
}

// A 32x24 picture: blue ground, a red block and a half-transparent green one over it.
SubViewport* picture(Node* root) {
    auto* vp = root->make_child<SubViewport>("picture");
    vp->size = {32, 24};
    vp->clear_color = kBlue;
    rect(vp, {2, 3}, {10, 8}, kRed);
    // Overlaps the red block in x 8 to 12, y 6 to 11, so the target holds mixed colours as well as
    // plain ones: about (0.5, 0.5, 0) over red and (0, 0.5, 0.5) over blue.
    rect(vp, {8, 6}, {12, 12}, Color(0, 1, 0, 0.5));
    return vp;
}

using DrawingShortcuts = GlTest;

TEST_F(DrawingShortcuts, PictureShownTexelForPixelKeepsEveryPixelAndItsSurroundings) {
    RenderScene s(gl_backend());
    SubViewport* vp = picture(s.root());
    auto* view = s.root()->make_child<TextureRect>("view", vp->texture());
    view->position = {8, 6};
    rect(s.root(), {10, 10}, {4, 4}, kGreen);  // drawn over the picture afterwards
    Image img = s.frame();
    // Read back after the frame, when the target has been drawn. It serves as the reference the
    // screen must match texel for pixel.
    Image own = s.server.backend().read_pixels(*vp->texture());
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const bool on_top = x >= 10 && x < 14 && y >= 10 && y < 14;
            const bool inside = x >= 8 && x < 40 && y >= 6 && y < 30;
            if (on_top) ASSERT_TRUE(near(img.pixel(x, y), kGreen)) << x << "," << y;
            else if (inside) ASSERT_EQ(img.rgba8(x, y), own.rgba8(x - 8, y - 6)) << x << "," << y;
            else ASSERT_TRUE(near(img.pixel(x, y), kBlack)) << x << "," << y;
        }
    // Picture pixel (3, 3) lies in the red block, and row 9 is just above the green square. This
    // rules out a match between two blank pictures.
    EXPECT_TRUE(near(img.pixel(8 + 3, 6 + 3), kRed));
}

TEST_F(DrawingShortcuts, PictureCoveringTheScreenReplacesTheClearEveryFrame) {
    RenderScene s(gl_backend(), {32, 24});
    // The picture's colours include no pure green, so any clear colour showing through would
    // differ from the reference.
    s.server.clear_color = kGreen;
    SubViewport* vp = picture(s.root());
    auto* view = s.root()->make_child<TextureRect>("view", vp->texture());
    // The second round checks that covering the screen still works when a previous frame's picture
    // is already there.
    for (int frame = 0; frame < 2; ++frame) {
        Image img = s.frame();
        Image own = s.server.backend().read_pixels(*vp->texture());
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x) ASSERT_EQ(img.rgba8(x, y), own.rgba8(x, y)) << x << "," << y;
    }
    view->position = {16, 0};  // now only half covers: the clear shows on the left
    Image img = s.frame();
    EXPECT_TRUE(near(img.pixel(4, 12), kGreen));
    EXPECT_TRUE(near(img.pixel(16 + 3, 4), kRed));
}

TEST_F(DrawingShortcuts, PictureWithSeeThroughGroundStillMixesOverWhatIsBeneath) {
    RenderScene s(gl_backend());
    SubViewport* vp = picture(s.root());
    // The blue clear_color must no longer fill the ground. A plain copy would also overwrite the
    // green beneath with see-through pixels, so here the picture has to be mixed.
    vp->transparent_bg = true;
    rect(s.root(), {0, 0}, {64, 48}, kGreen);
    s.root()->make_child<TextureRect>("view", vp->texture());
    Image img = s.frame();
    EXPECT_TRUE(near(img.pixel(30, 20), kGreen)) << img.rgba8(30, 20);  // the picture's empty ground
    EXPECT_TRUE(near(img.pixel(3, 4), kRed));
}

TEST_F(DrawingShortcuts, FullyTransparentDrawingChangesNothingButAMultiplyStillDarkens) {
    RenderScene s(gl_backend());
    rect(s.root(), {0, 0}, {64, 48}, kRed);
    rect(s.root(), {0, 0}, {20, 48}, Color(0, 0, 1, 0));
    rect(s.root(), {20, 0}, {20, 48}, Color(0, 0, 1, 0))->blend_mode = BlendMode::Add;
    // Multiply uses the colour even at alpha 0: red 1 * 0.5 = 0.5. Leaving out every drawing with
    // alpha 0 would therefore be wrong, while for the mix and add above it changes nothing.
    rect(s.root(), {40, 0}, {24, 48}, Color(0.5, 0.5, 0.5, 0))->blend_mode = BlendMode::Multiply;
    Image img = s.frame();
    // Exact values, since the ground must be untouched rather than merely close. The packing is
    // red in the top byte and alpha in the lowest.
    EXPECT_EQ(img.rgba8(10, 10), 0xff0000ffu);
    EXPECT_EQ(img.rgba8(30, 10), 0xff0000ffu);
    EXPECT_TRUE(near(img.pixel(50, 10), Color(0.5, 0, 0), 0.01)) << img.rgba8(50, 10);
}

TEST_F(DrawingShortcuts, OpaqueDrawingOverwritesExactlyAndHalfTransparentStillMixes) {
    RenderScene s(gl_backend());
    rect(s.root(), {0, 0}, {64, 48}, Color(0.2, 0.4, 0.6));
    rect(s.root(), {0, 0}, {32, 48}, Color::rgb8(10, 200, 30));
    rect(s.root(), {32, 0}, {32, 48}, Color(1, 1, 1, 0.5));
    Image img = s.frame();
    // 10, 200, 30 and full alpha are 0a, c8, 1e and ff; nothing of the ground may remain. On the
    // other half, white at 0.5 gives 0.2 * 0.5 + 0.5 = 0.6 for red.
    EXPECT_EQ(img.rgba8(10, 10), 0x0ac81effu);
    EXPECT_TRUE(near(img.pixel(40, 10), Color(0.6, 0.7, 0.8), 0.01)) << img.rgba8(40, 10);
}

TEST_F(DrawingShortcuts, ClipMovedFromFrameToFrameClipsWhereItIsNow) {
    RenderScene s(gl_backend());
    auto* clip = s.root()->make_child<ClipRect2D>("Mask");
    clip->set_corners({0, 0}, {16, 16});
    // Moves along with the clip and reaches from -100 to 200 around it, so at each position below
    // it fills the whole 16 by 16 opening.
    rect(clip, {-100, -100}, {300, 300}, kRed);
    for (Vec2 at : {Vec2{4, 4}, Vec2{40, 24}, Vec2{20, 10}}) {
        clip->position = at;
        Image img = s.frame();
        // A clip shape left over from the frame before would add red outside the opening or remove
        // some inside it, and either changes the 256.
        EXPECT_EQ(count_near(img, kRed), 16 * 16) << at.x << "," << at.y;
        EXPECT_TRUE(near(img.pixel(int(at.x) + 8, int(at.y) + 8), kRed));
    }
}

}  // namespace
}  // namespace qm::test
