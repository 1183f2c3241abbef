// What lands on the screen: positions, tints, clipping, camera, render
// targets, drawing order. Drawn through the offscreen GL ES 3 context.
#include <gtest/gtest.h>

#include "engine/core/node2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/nodes/clip_rect_2d.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/line_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "engine/render/nodes/polygon_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/nodes/sub_viewport.h"
#include "engine/render/nodes/texture_rect.h"
#include "engine/render/pixel_grid.h"
#include "engine/scene/camera2d.h"
#include "tests/engine/render/render_fixture.h"

namespace qm::test {
namespace {

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0}, kWhite{1, 1, 1};

// The caller gets ownership and passes it to add_child or add. Where a test needs to change the
// node later, it uses add, whose returned pointer stays usable while the tree holds the node.
std::unique_ptr<ColorRect> rect(Vec2 pos, Vec2 size, Color c, std::string name = "r") {
    auto r = std::make_unique<ColorRect>(std::move(name), size, c);
    r->position = pos;
    return r;
}

// With one colour in every texel, it makes no difference which texel a pixel samples, so tests
// using this picture judge placement and tint alone.
std::shared_ptr<Texture> solid(int w, int h, Color c) { return Texture::from_image(Image(w, h, c)); }

using CanvasPixels = GlTest;

TEST_F(CanvasPixels, ColourRectangleCoversExactlyItsPixels) {
    RenderScene s(gl_backend());
    s.root()->add_child(rect({10, 5}, {20, 10}, kRed));
    Image img = s.frame();
    ASSERT_EQ(img.width, 64);
    ASSERT_EQ(img.height, 48);
    // 20 * 10 = 200 pixels, spanning columns 10 to 29 and rows 5 to 14. The two probes below sit
    // in opposite corners of that span.
    EXPECT_EQ(count_near(img, kRed), 200);
    EXPECT_TRUE(near(img.pixel(10, 5), kRed));
    EXPECT_TRUE(near(img.pixel(29, 14), kRed));
    // One pixel beyond each side: left of column 10, right of column 29, above row 5, below row
    // 14. Together with the count this catches a rectangle that is shifted or grown by a single
    // pixel.
    for (auto [x, y] : {std::pair{9, 5}, {30, 5}, {10, 4}, {10, 15}}) EXPECT_TRUE(near(img.pixel(x, y), kBlack)) << x << "," << y;
}

TEST_F(CanvasPixels, ChildrenInheritTintButNotSelfModulate) {
    RenderScene s(gl_backend());
    auto* parent = s.root()->add(rect({0, 0}, {10, 10}, kWhite, "parent"));
    parent->modulate = Color{1, 0.5, 0};
    parent->self_modulate = Color{0.5, 1, 1};
    auto* child = parent->add(rect({20, 0}, {10, 10}, kWhite, "child"));
    child->add(rect({0, 20}, {10, 10}, kWhite, "grandchild"));
    Image img = s.frame();
    // The parent shows both factors: white * (1, 0.5, 0) * (0.5, 1, 1) = (0.5, 0.5, 0). The child
    // and grandchild below lack the self_modulate factor and stay at (1, 0.5, 0).
    EXPECT_TRUE(near(img.pixel(5, 5), Color(0.5, 0.5, 0))) << img.rgba8(5, 5);
    EXPECT_TRUE(near(img.pixel(25, 5), Color(1, 0.5, 0))) << img.rgba8(25, 5);
    // The grandchild's offset adds to the child's, (20, 0) + (0, 20), so its square starts at (20,
    // 20).
    EXPECT_TRUE(near(img.pixel(25, 25), Color(1, 0.5, 0))) << img.rgba8(25, 25);

    parent->modulate.a = 0.5;  // alpha multiplies down too
    img = s.frame();
    // Half of (1, 0.5, 0) mixed over the black ground gives (0.5, 0.25, 0).
    EXPECT_TRUE(near(img.pixel(25, 25), Color(0.5, 0.25, 0))) << img.rgba8(25, 25);
}

TEST_F(CanvasPixels, BoxClipKeepsSpritePixelsInsideTheRotatedRectangle) {
    RenderScene s(gl_backend());
    auto* clip = s.root()->make_child<ClipRect2D>("Mask");
    clip->position = {32, 24};
    clip->rotation_degrees = 45;
    // A 20 by 20 box centred on the node's origin, so the turn happens around its middle, which
    // lies at (32, 24) on the screen.
    clip->set_corners({-10, -10}, {10, 10});
    auto* spr = clip->make_child<Sprite2D>("attack", solid(4, 4, kWhite));
    // 4 texels * 30 make a sprite 120 pixels wide, so the edge of the white area can come only
    // from the clip.
    spr->scale = {30, 30};  // far larger than the box
    s.root()->add(rect({0, 0}, {4, 4}, kGreen, "outside"));  // a sibling after the clip is not clipped
    Image img = s.frame();

    int white = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (near(img.pixel(x, y), kWhite)) {
                ++white;
                double dx = x + 0.5 - 32, dy = y + 0.5 - 24;
                // A square with half-side 10 turned by 45 degrees is the set where |dx| + |dy| <=
                // 10 * sqrt(2), about 14.14. The extra 1 allows for pixels cut by the slanted
                // edge; the 0.5 above measures from pixel centres.
                EXPECT_LE(std::abs(dx) + std::abs(dy), 10 * std::sqrt(2.0) + 1.0) << x << "," << y;
            }
    // Turning keeps the area at 20 * 20 = 400, while the stepped edges can gain or lose a few
    // pixels. The loop above only proves nothing leaks out; this proves the inside is filled.
    EXPECT_NEAR(white, 400, 30);
    // From the centre this pixel is (12.5, 0.5) away, a sum of 13, below 14.14. The next probe is
    // (8.5, -8.5) away, a sum of 17, although each part is below 10.
    EXPECT_TRUE(near(img.pixel(32 + 12, 24), kWhite));   // a corner of the diamond
    EXPECT_TRUE(near(img.pixel(32 + 8, 24 - 9), kBlack));  // inside an unturned box, outside the turned one
    EXPECT_TRUE(near(img.pixel(1, 1), kGreen));
}

TEST_F(CanvasPixels, NestedClipsIntersect) {
    RenderScene s(gl_backend());
    auto* outer = s.root()->make_child<ClipRect2D>("outer");
    outer->rect = {{0, 0}, {30, 48}};
    auto* inner = outer->make_child<ClipRect2D>("inner");
    inner->rect = {{20, 0}, {44, 20}};
    inner->add(rect({0, 0}, {64, 48}, kWhite));
    outer->add(rect({40, 30}, {10, 10}, kRed));  // outside the outer clip: hidden
    Image img = s.frame();
    // The outer clip allows x 0 to 30 and the inner one x 20 to 64, y 0 to 20. What they share is
    // 10 wide and 20 high.
    EXPECT_EQ(count_near(img, kWhite), 10 * 20);
    EXPECT_EQ(count_near(img, kRed), 0);
}

TEST_F(CanvasPixels, NegativeHorizontalZoomMirrorsThePicture) {
    RenderScene s(gl_backend());
    s.root()->add(rect({0, 0}, {16, 48}, kRed));
    auto* cam = s.root()->make_child<Camera2D>("Camera");
    // The middle of the 64 by 48 view, so with zoom 1 the camera leaves the picture where it would
    // be without one.
    cam->position = {32, 24};
    Image img = s.frame();
    EXPECT_TRUE(near(img.pixel(2, 10), kRed));
    EXPECT_TRUE(near(img.pixel(61, 10), kBlack));

    // Mirrored around the camera, world x lands at 64 - x on the screen, so the red band 0 to 16
    // moves to 48 to 64.
    cam->zoom = {-1, 1};
    img = s.frame();
    EXPECT_TRUE(near(img.pixel(2, 10), kBlack));
    EXPECT_TRUE(near(img.pixel(61, 10), kRed));
    // The whole band must survive. Mirroring reverses the winding of the triangles, and this count
    // would drop if that made them disappear.
    EXPECT_EQ(count_near(img, kRed), 16 * 48);
}

TEST_F(CanvasPixels, CanvasLayersKeepTheirOrderAndIgnoreTheCamera) {
    RenderScene s(gl_backend());
    auto* cam = s.root()->make_child<Camera2D>("Camera");
    cam->position = {32 + 20, 24};  // the game canvas moves 20 px left
    s.root()->add(rect({20, 0}, {10, 10}, kRed, "game"));
    auto* over = s.root()->make_child<CanvasLayer>("over", 1);
    over->add_child(rect({0, 0}, {5, 5}, kBlue));
    // Added last, yet it must end up at the bottom: in plain tree order its green would cover both
    // the game rectangle and the blue one.
    auto* under = s.root()->make_child<CanvasLayer>("under", -1);
    under->offset = {3, 0};
    under->add_child(rect({0, 0}, {64, 48}, kGreen));
    Image img = s.frame();
    EXPECT_TRUE(near(img.pixel(1, 1), kBlue));     // above the game picture, not moved by the camera
    EXPECT_TRUE(near(img.pixel(7, 7), kRed));      // game rect at 20 - 20 = 0
    EXPECT_TRUE(near(img.pixel(20, 20), kGreen));  // the layer below shows where nothing else is
    EXPECT_TRUE(near(img.pixel(1, 30), kBlack));   // under's offset leaves the first columns bare
}

TEST_F(CanvasPixels, ZIndexThenTreeOrderDecideWhatIsOnTop) {
    RenderScene s(gl_backend());
    auto* a = s.root()->add(rect({0, 0}, {20, 20}, kRed, "a"));
    auto* b = s.root()->add(rect({10, 10}, {20, 20}, kGreen, "b"));
    Image img = s.frame();
    // The two squares share x and y from 10 to 20. At equal z the later sibling, b, wins there.
    EXPECT_TRUE(near(img.pixel(15, 15), kGreen));
    a->z_index = 1;
    img = s.frame();
    EXPECT_TRUE(near(img.pixel(15, 15), kRed));
    // A child's z counts from its parent's unless it says otherwise.
    auto* c = b->add(rect({0, 0}, {4, 4}, kBlue, "c"));  // at (10, 10), under a's z 1
    img = s.frame();
    EXPECT_TRUE(near(img.pixel(11, 11), kRed));
    // Counted from b's z of 0 this gives 0 + 2 = 2, which beats a's 1 even though b itself stays
    // below a.
    c->z_index = 2;
    img = s.frame();
    EXPECT_TRUE(near(img.pixel(11, 11), kBlue));
}

TEST_F(CanvasPixels, RenderTargetShownTwiceGivesTheSamePicture) {
    RenderScene s(gl_backend());
    auto* vp = s.root()->make_child<SubViewport>("game_target");
    vp->size = {16, 12};
    vp->add_child(rect({0, 0}, {8, 12}, kRed));
    vp->add_child(rect({8, 6}, {8, 6}, kBlue));
    auto* view = s.root()->make_child<TextureRect>("main_view", vp->texture());
    view->size = {16, 12};
    auto* copy = s.root()->make_child<TextureRect>("border_copy", vp->texture());
    copy->position = {32, 24};
    copy->size = {16, 12};
    auto* dark = s.root()->make_child<TextureRect>("dark_copy", vp->texture());
    dark->position = {0, 24};
    // Twice the target's 16 by 12, so screen pixel (4, 28), four rows into this copy, shows the
    // target's pixel (2, 2), which is red. The tint 128 / 255 is about 0.502, hence the wider
    // tolerance in the last check.
    dark->size = {32, 24};  // enlarged
    dark->modulate = Color::rgb8(128, 128, 128);
    Image img = s.frame();
    // Exact equality, not nearness: both views draw the same texture at its own size, so no
    // rounding may differ between them. ASSERT stops at the first bad pixel instead of reporting
    // up to 192.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(img.rgba8(x, y), img.rgba8(32 + x, 24 + y)) << x << "," << y;
    EXPECT_TRUE(near(img.pixel(2, 2), kRed));
    EXPECT_TRUE(near(img.pixel(12, 10), kBlue));
    EXPECT_TRUE(near(img.pixel(12, 2), kBlack));
    EXPECT_TRUE(near(img.pixel(4, 28), Color(0.5, 0, 0), 0.02)) << img.rgba8(4, 28);
}

TEST_F(CanvasPixels, ContentSizeSetsThePictureSizeEveryFrame) {
    RenderScene s(gl_backend(), {854, 480});
    EXPECT_EQ(s.frame().width, 854);
    Viewport::of(s.tree).size = {907.5, 510.2};  // half-way through the resolution change
    Image img = s.frame();
    // A fractional size goes to the nearest whole pixel: 907.5 becomes 908 and 510.2 becomes 510.
    EXPECT_EQ(img.width, 908);
    EXPECT_EQ(img.height, 510);
    Viewport::of(s.tree).size = {960, 540};
    EXPECT_EQ(s.frame().height, 540);
}

TEST_F(CanvasPixels, ShapesFillTheirOutlines) {
    RenderScene s(gl_backend());
    auto* poly = s.root()->make_child<Polygon2D>("L");
    poly->polygon = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};  // concave
    poly->color = kRed;
    auto* line = s.root()->make_child<Line2D>("line");
    line->points = {{30, 10}, {60, 10}, {60, 40}};
    line->width = 4;
    line->default_color = kGreen;
    Image img = s.frame();
    EXPECT_TRUE(near(img.pixel(5, 15), kRed));
    EXPECT_TRUE(near(img.pixel(15, 5), kRed));
    EXPECT_TRUE(near(img.pixel(15, 15), kBlack));  // the notch
    // The upper bar is 20 * 10 and the lower leg 10 * 10, 300 in all. Filling the notch would give
    // 400.
    EXPECT_EQ(count_near(img, kRed), 300);
    // Width 4 reaches 2 to each side of the path, so the level part covers rows 8 to 11 and the
    // upright part columns 58 to 61. Row 13 is therefore bare.
    EXPECT_TRUE(near(img.pixel(45, 9), kGreen));
    EXPECT_TRUE(near(img.pixel(45, 13), kBlack));
    EXPECT_TRUE(near(img.pixel(61, 25), kGreen));
    EXPECT_TRUE(near(img.pixel(61, 8), kGreen));  // the outer corner of the joint is filled
}

TEST_F(CanvasPixels, NinePatchStretchesOneAxisAndCanBeHollow) {
    // A 3x3 picture: corners red, edges green, centre blue.
    auto tex = texture_from_grid({"rgr", "gbg", "rgr"}, {{'r', kRed}, {'g', kGreen}, {'b', kBlue}});
    RenderScene s(gl_backend());
    auto* bone = s.root()->make_child<NinePatchRect>("bone", tex);
    bone->size = {3, 30};  // stretched along y only
    // One texel on each side stays unscaled, which leaves 30 - 2 = 28 rows for the middle. Across,
    // the 3 pixels match the 3 texels, so nothing is stretched.
    bone->set_margins(1);
    auto* frame = s.root()->make_child<NinePatchRect>("frame", tex);
    frame->position = {20, 10};
    frame->size = {20, 20};
    frame->set_margins(1);
    frame->draw_center = false;
    Image img = s.frame();
    EXPECT_TRUE(near(img.pixel(0, 0), kRed));
    EXPECT_TRUE(near(img.pixel(1, 0), kGreen));
    EXPECT_TRUE(near(img.pixel(1, 15), kBlue));
    EXPECT_TRUE(near(img.pixel(0, 15), kGreen));
    EXPECT_TRUE(near(img.pixel(2, 29), kRed));
    EXPECT_TRUE(near(img.pixel(30, 20), kBlack));  // hollow
    // The frame starts at (20, 10), so this pixel is ten rows down its left edge, not a corner.
    // Pixel (39, 29) is its last one, at the lower right.
    EXPECT_TRUE(near(img.pixel(20, 20), kGreen));
    EXPECT_TRUE(near(img.pixel(39, 29), kRed));
}

TEST_F(CanvasPixels, SpriteRegionWithRepeatTiles) {
    auto tex = texture_from_grid({"rg"}, {{'r', kRed}, {'g', kGreen}});
    RenderScene s(gl_backend());
    auto* spr = s.root()->make_child<Sprite2D>("floor", tex);
    spr->centered = false;
    spr->region_enabled = true;
    // Wider than the 2-texel picture on purpose: texels 2 to 7 exist only by wrapping round, which
    // gives red on even and green on odd columns.
    spr->region_rect = {{0, 0}, {8, 1}};
    spr->texture_repeat = true;
    Image img = s.frame();
    for (int x = 0; x < 8; ++x) EXPECT_TRUE(near(img.pixel(x, 0), x % 2 ? kGreen : kRed)) << x;
    EXPECT_TRUE(near(img.pixel(8, 0), kBlack));
}

TEST_F(CanvasPixels, AnimatedSpriteShowsTheFrameOfItsFrameLogic) {
    auto frames = std::make_shared<SpriteFrames>();
    frames->add_animation("blink", 10, false);
    frames->add_frame("blink", solid(4, 4, kRed));
    frames->add_frame("blink", solid(4, 4, kGreen));
    RenderScene s(gl_backend());
    auto* spr = s.root()->make_child<AnimatedSprite2D>("soul");
    spr->set_sprite_frames(frames);
    spr->centered = false;
    int finished = 0;
    spr->animation_finished().connect([&] { ++finished; });
    spr->play("blink");
    EXPECT_TRUE(near(s.frame().pixel(1, 1), kRed));
    // Each frame() also advances time by one step, so the check above has already spent one.
    // Together that makes 7 steps, past the 6 that end the first picture and short of the 12 that
    // end the second.
    for (int i = 0; i < 6; ++i) s.frame();  // 0.1 s at 10 frames per second
    EXPECT_EQ(spr->frame(), 1);
    EXPECT_TRUE(near(s.frame().pixel(1, 1), kGreen));
    for (int i = 0; i < 6; ++i) s.frame();
    // By now 14 steps have run, more than the 12 that two pictures need. The animation does not
    // loop, so the signal must come exactly once.
    EXPECT_EQ(finished, 1);
    spr->set_frame(0);
    EXPECT_TRUE(near(s.frame().pixel(1, 1), kRed));
}

}  // namespace
}  // namespace qm::test
