#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/scene/camera2d.h"
#include "engine/scene/visible_on_screen_notifier_2d.h"

using namespace qm;

namespace {

struct Counts {
    int entered = 0, exited = 0;
};

VisibleOnScreenNotifier2D* make(SceneTree& tree, Vec2 at, Counts& c) {
    auto* n = tree.root()->make_child<VisibleOnScreenNotifier2D>();
    n->position = at;
    n->screen_entered.connect([&c] { ++c.entered; });
    n->screen_exited.connect([&c] { ++c.exited; });
    return n;
}

TEST(VisibleOnScreenNotifier2D, ReportsExitOnlyAfterHavingBeenOnScreen) {
    SceneTree tree;  // no camera: the picture is 0,0 to 854,480
    Counts c;
    auto* n = make(tree, {-100, 100}, c);
    for (int i = 0; i < 5; ++i) {
        tree.step_lockstep();
        n->position.x -= 50;  // spawned off screen, moving away: never a notice
    }
    EXPECT_EQ(c.entered, 0);
    EXPECT_EQ(c.exited, 0);
    n->position = {5, 100};  // partly on
    tree.step_lockstep();
    EXPECT_TRUE(n->is_on_screen());
    EXPECT_EQ(c.entered, 1);
    n->position = {-9, 100};  // still one pixel on
    tree.step_lockstep();
    EXPECT_EQ(c.exited, 0);
    n->position = {-10, 100};  // touching the edge from outside is off
    tree.step_lockstep();
    EXPECT_FALSE(n->is_on_screen());
    EXPECT_EQ(c.exited, 1);
    tree.step_lockstep();
    EXPECT_EQ(c.exited, 1);
}

TEST(VisibleOnScreenNotifier2D, FollowsTheCurrentCameraAndTheParentTransform) {
    SceneTree tree;
    auto* cam = tree.root()->make_child<Camera2D>();
    Counts c;
    make(tree, {0, 0}, c);  // the camera centres the origin
    tree.step_lockstep();
    EXPECT_EQ(c.entered, 1);
    cam->position = {1000, 0};
    tree.step_lockstep();
    EXPECT_EQ(c.exited, 1);
    cam->zoom = {0.25, 0.25};  // zooming out shows four times as much
    tree.step_lockstep();
    EXPECT_EQ(c.entered, 2);

    // A child of a moving, scaled object: the rectangle follows both.
    SceneTree t2;
    auto* parent = t2.root()->make_child<Node2D>();
    auto* child = parent->make_child<VisibleOnScreenNotifier2D>();
    parent->position = {900, 100};
    parent->scale = {10, 1};  // rect spans x 800..1000 globally
    t2.step_lockstep();
    EXPECT_TRUE(child->is_on_screen());
    parent->scale = {1, 1};
    t2.step_lockstep();
    EXPECT_FALSE(child->is_on_screen());
}

}  // namespace
