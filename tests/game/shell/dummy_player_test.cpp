/*
 * Drives the preview soul by held actions in a small physics room and checks its movement, its
 * modes and its landing. GlobalScript supplies the canMove flag that some modes obey and carries
 * the shake signal, while the soul's own c_move gates its walking. Held actions stay down until
 * released, so later steps in a test add to earlier presses.
 */
#include <gtest/gtest.h>

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "game/shell/dummy_player.h"
#include "game/shell/global_script.h"
#include "tests/support/driver/game_driver.h"

using namespace qm;
using namespace qm::game;

namespace {

// The preview soul in a room with a floor, under a GlobalScript.
class PreviewSoul : public ::testing::Test {
protected:
    void SetUp() override {
        gs = d.tree().root()->make_child<GlobalScript>();
        auto* room = d.tree().root()->make_child<Node2D>("room");
        auto* floor = room->make_child<StaticBody2D>("floor");
        floor->position = {0, 100};
        floor->make_child<CollisionShape2D>("shape", Shape2D::rectangle({400, 20}));
        soul = room->make_child<dummy_player>();
        soul->make_child<CollisionShape2D>("shape", Shape2D::rectangle({16, 16}));
        soul->position = {0, 0};
        d.step();
    }
    void hold(const char* a, double strength = 1.0) { d.input().action_press(a, strength); }
    void let_go(const char* a) { d.input().action_release(a); }
    test::GameDriver d;
    GlobalScript* gs = nullptr;
    dummy_player* soul = nullptr;
};

}  // namespace

TEST_F(PreviewSoul, MovesByItsOwnGateNotTheRunsOne) {
    hold("right");
    soul->c_move = false;
    d.step(10);
    EXPECT_EQ(soul->position, Vec2(0, 0));
    soul->c_move = true;
    gs->canMove = false;
    d.step(10);
    // 150 px per second for 10 frames gives 25 px, although canMove is off.
    EXPECT_NEAR(soul->position.x, 150.0 * 10 / 60, 1e-6);
}

TEST_F(PreviewSoul, HalfSpeedWhileCancelIsHeld) {
    hold("right");
    hold("cancel");
    // Two frames let both held actions take effect first, then 6 frames at 75 px per second give
    // 7.5 px.
    d.step(2);
    double x0 = soul->position.x;
    d.step(6);
    EXPECT_NEAR(soul->position.x - x0, 75.0 * 6 / 60, 1e-6);
}

TEST_F(PreviewSoul, TheOrangeModeTurnsOnAPressOfStrengthZero) {
    soul->changemode(5);
    EXPECT_EQ(soul->modulate.r, 1.0);
    // A press of strength zero still counts as pressed, so the turn must follow the pressed state
    // and not the analogue strength.
    hold("up", 0.0);
    d.step(2);
    EXPECT_EQ(soul->osoul, Vec2(0, -1));
    hold("left", 0.0);
    d.step(2);
    EXPECT_EQ(soul->osoul, Vec2(-1, -1));  // the diagonal wins over the single direction
}

TEST_F(PreviewSoul, GravityJumpKeyFollowsTheRunOnlyInModes1And2) {
    soul->changemode(1);
    d.step(60);  // falls onto the floor
    ASSERT_TRUE(soul->is_on_floor());
    gs->canMove = false;
    hold("up");
    d.step(3);
    EXPECT_FALSE(soul->jump_input);  // not read: it keeps its last state
    EXPECT_TRUE(soul->is_on_floor());
    gs->canMove = true;
    d.step(2);
    EXPECT_TRUE(soul->jump_input);
    EXPECT_LT(soul->fall_speed, 0);
    // Released before the mode changes, so the jump seen next can come only from "right".
    let_go("up");

    soul->changemode(3);  // gravity to the left: its jump key is "right"
    gs->canMove = false;
    hold("right");
    d.step(2);
    EXPECT_TRUE(soul->jump_input);
}

TEST_F(PreviewSoul, ASlamLandingAsksForAShake) {
    std::vector<std::pair<double, double>> shakes;
    gs->c_shake.connect([&](double a, double b) { shakes.emplace_back(a, b); });
    soul->changemode(1);
    soul->slam(600);
    d.step(60);
    // Exactly one shake in 60 frames: resting on the floor afterwards must not ask again. The
    // fatal check also guards the index below.
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0], std::make_pair(8.0, 10.0));
    EXPECT_FALSE(soul->onslam);
}
