/*
 * Checks how a camera maps canvas points into a picture of a given size, and which canvas
 * rectangle it shows in return. The tests set the camera's fields and ask at once, without
 * stepping the tree, so the answers must follow from the current fields. The last two tests cover
 * what is kept per scene tree: the current camera and the viewport size.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/scene/camera2d.h"
#include "engine/scene/viewport.h"

using namespace qm;

namespace {

void expect_near(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(Camera2D, CentresItsPositionAndAppliesOffsetAndZoom) {
    SceneTree tree;
    auto* cam = tree.root()->make_child<Camera2D>();
    cam->position = {100, 50};
    cam->offset = {10, 0};
    cam->zoom = {2, 2};
    const Vec2 vp{854, 480};
    Transform2D t = cam->canvas_transform(vp);
    // Position plus offset, 110,50, lands in the middle of the picture. A point 10 px further on
    // lands 20 px further at zoom 2.
    expect_near(t.xform({110, 50}), {427, 240});
    expect_near(t.xform({120, 60}), {447, 260});  // zoom > 1 magnifies
    Rect2 r = cam->visible_rect(vp);
    // At zoom 2 the view covers half of 854x480, which is 427x240, so it begins 213.5 and 120
    // before the centre.
    expect_near(r.position, {110 - 213.5, 50 - 120});
    expect_near(r.size, {427, 240});
}

TEST(Camera2D, NegativeHorizontalZoomMirrorsAboutTheCentre) {
    SceneTree tree;
    auto* cam = tree.root()->make_child<Camera2D>();
    cam->zoom = {-1, 1};
    const Vec2 vp{854, 480};
    Transform2D t = cam->canvas_transform(vp);
    expect_near(t.xform({100, 30}), {427 - 100, 270});
    expect_near(t.xform({-100, 30}), {427 + 100, 270});
    Rect2 r = cam->visible_rect(vp);  // the mirrored view still shows the same rectangle
    // The size must stay positive although the zoom is negative.
    expect_near(r.position, {-427, -240});
    expect_near(r.size, vp);
}

TEST(Camera2D, RotationTurnsTheViewUnlessIgnored) {
    SceneTree tree;
    auto* cam = tree.root()->make_child<Camera2D>();
    cam->rotation_degrees = 90;
    const Vec2 vp{800, 400};
    // Ignoring the rotation is the default: the point stays 100 px right of the middle.
    expect_near(cam->canvas_transform(vp).xform({100, 0}), {500, 200});
    cam->ignore_rotation = false;
    // A camera turned 90 degrees sees the canvas turned back by 90.
    expect_near(cam->canvas_transform(vp).xform({100, 0}), {400, 100});
    Rect2 r = cam->visible_rect(vp);
    // An 800x400 view turned by a quarter covers 400x800 of the canvas.
    expect_near(r.size, {400, 800});
}

TEST(Camera2D, TopLeftAnchorPutsThePositionInTheCorner) {
    SceneTree tree;
    auto* cam = tree.root()->make_child<Camera2D>();
    cam->anchor_centre = false;
    cam->position = {30, 40};
    expect_near(cam->canvas_transform({854, 480}).xform({30, 40}), {0, 0});
}

TEST(Camera2D, CurrentCameraPerTree) {
    SceneTree tree, other;
    EXPECT_EQ(Camera2D::current_of(&tree), nullptr);
    auto* a = tree.root()->make_child<Camera2D>("a");
    // A camera added later does not take the view by itself.
    auto* b = tree.root()->make_child<Camera2D>("b");
    EXPECT_TRUE(a->is_current());  // the first one takes the view
    b->make_current();
    EXPECT_EQ(Camera2D::current_of(&tree), b);
    EXPECT_EQ(Camera2D::current_of(&other), nullptr);
    // Removing the current camera hands the view to the one that is left; without any, the tree
    // has none.
    tree.root()->remove_child(b);
    EXPECT_EQ(Camera2D::current_of(&tree), a);
    tree.root()->remove_child(a);
    EXPECT_EQ(Camera2D::current_of(&tree), nullptr);
}

TEST(Viewport, DefaultsTo854x480AndKeepsChangesPerTree) {
    for (int round = 0; round < 2; ++round) {  // a new tree never inherits an old one's size
        SceneTree tree;
        EXPECT_EQ(Viewport::of(tree).size, Vec2(854, 480));
        // Changed through a fresh call to of(), so the next read shows whether it returned the
        // tree's own stored object. The second round's tree may even sit at the first one's
        // address.
        Viewport::of(tree).size = {960, 540};
        EXPECT_EQ(Viewport::of(tree).size, Vec2(960, 540));
    }
}

}  // namespace
