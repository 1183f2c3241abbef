#include "tests/game/battle/battle_fixture.h"

#include "engine/render/nodes/clip_rect_2d.h"
#include "game/battle/box.h"
#include "game/battle/camera.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

namespace {
class BoxCamera : public BattleTest {
protected:
    void SetUp() override {
        open(1);
        step();
        box = root->get<Box>("battle/BackBufferCopy/Box");
        cam = root->camera();
    }
    // A wall's place and size in the space of the box's parent.
    std::pair<Vec2, Vec2> wall(const char* name) {
        auto* w = box->get<Node2D>(name);
        return {box->position + w->position, w->scale};
    }
    Box* box = nullptr;
    Camera* cam = nullptr;
};
}  // namespace

TEST_F(BoxCamera, WallsFollowTheBoxFieldsAtTheNextFixedStep) {
    g->boxw = 155;
    g->boxh = 140;
    step();
    EXPECT_EQ(wall("Left"), (std::pair<Vec2, Vec2>{{-77.5, 75}, {5, 145}}));
    EXPECT_EQ(wall("Right"), (std::pair<Vec2, Vec2>{{77.5, 75}, {5, 145}}));
    EXPECT_EQ(wall("Top"), (std::pair<Vec2, Vec2>{{0, 5}, {160, 5}}));
    EXPECT_EQ(wall("Down"), (std::pair<Vec2, Vec2>{{0, 145}, {160, 5}}));
    EXPECT_EQ(box->get<Node2D>("bg")->scale, (Vec2{155, 140}));
    EXPECT_EQ(box->get<Node2D>("BackBufferCopy/Mask/Top")->position, (Vec2{-79.5, -72}));
    EXPECT_EQ(box->get<Node2D>("BackBufferCopy/Mask/Down")->position, (Vec2{79.5, 72}));
    EXPECT_EQ(box->get<Node2D>("BackBufferCopy/Mask/Top")->scale, (Vec2{255, 255}));
    // The attack layer is clipped to the rectangle between the mask anchors.
    auto* clip = root->get<ClipRect2D>("battle/BackBufferCopy/AttacksLayer");
    EXPECT_EQ(clip->rect.position, (Vec2{-79.5, -72}));
    EXPECT_EQ(clip->rect.size, (Vec2{159, 144}));
    EXPECT_TRUE(clip->has_point({-79, 4}));
    EXPECT_FALSE(clip->has_point({-79, 2}));

    g->boxr = 45;
    g->boxx = 10;
    EXPECT_DOUBLE_EQ(box->rotation_degrees, 0);  // not before the next fixed step
    step();
    EXPECT_DOUBLE_EQ(box->rotation_degrees, 45);
    EXPECT_EQ(box->position, (Vec2{10, 75}));
    // A turned box clips to its turned rectangle, not to the bounds of it.
    EXPECT_TRUE(clip->has_point({10 + 100, 75}));
    EXPECT_FALSE(clip->has_point({10 + 70, 75 - 70}));
}

TEST_F(BoxCamera, AShakeStaysWithinItsStrengthFadesAndComesBackToRest) {
    g->c_shake.emit(8, 10);
    step();
    EXPECT_LE(std::abs(cam->offset.x), 8);
    EXPECT_LE(std::abs(cam->offset.y), 8);
    step(11);
    EXPECT_LT(cam->shake_strength, 1);
    g->c_shake.emit(15, 5);
    EXPECT_DOUBLE_EQ(cam->shake_strength, 15);
    EXPECT_DOUBLE_EQ(cam->shakeFade, 5);
    step(600);
    EXPECT_DOUBLE_EQ(cam->shake_strength, 0);
    EXPECT_EQ(cam->offset, (Vec2{0, 0}));
    // A fade rate so high that one frame would overshoot stops the shake instead.
    g->c_shake.emit(8, 1000);
    step();
    EXPECT_DOUBLE_EQ(cam->shake_strength, 0);
}

TEST_F(BoxCamera, TheZoomPulseEasesBackToOne) {
    g->cam_tr.emit({2, 2}, 1.0, Ease::Out, Trans::Expo);
    EXPECT_EQ(cam->zoom, (Vec2{2, 2}));
    step(30);
    EXPECT_GT(cam->zoom.x, 1);
    EXPECT_LT(cam->zoom.x, 2);
    step(31);
    EXPECT_EQ(cam->zoom, (Vec2{1, 1}));
}
