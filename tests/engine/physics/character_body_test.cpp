#include <cmath>

#include "physics_fixture.h"

using namespace qm;
using namespace qm::test;

namespace {

// A game body that takes the tree's hooks for itself and never calls up.
class OwnHooks : public CharacterBody2D {
public:
    int entered = 0;

protected:
    void enter_tree() override { ++entered; }
    void exit_tree() override {}
};

class CharacterBody : public PhysicsTest {
protected:
    // Steps the tree while the body slides every fixed step.
    void run(CharacterBody2D* b, int steps) {
        for (int i = 0; i < steps; ++i) {
            b->move_and_slide();
            tree.step_lockstep();
        }
    }
};

TEST_F(CharacterBody, NeverPassesAThinWallAtHighSpeed) {
    const Vec2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0.6, 0.8}};
    for (double speed : {600.0, 1200.0, 6000.0, 60000.0}) {
        for (Vec2 dir : ways) {
            // A 5 px wall across the way, 60 px ahead.
            auto* w = wall(dir * 60, {5, 200});
            w->rotation_degrees = rad_to_deg(dir.angle());
            auto* b = body({0, 0}, {8, 8});
            b->velocity = dir * speed;
            b->up_direction = {};
            run(b, 30);
            const double ahead = (b->position - w->position).dot(dir);
            // The box's leading corner (or face) rests on the wall's face.
            EXPECT_NEAR(ahead, -2.5 - 4 * (std::abs(dir.x) + std::abs(dir.y)), 0.01) << "speed " << speed << " dir " << dir.x << "," << dir.y;
            EXPECT_TRUE(b->is_on_wall()) << speed;
            tree.root()->remove_child(w);
            tree.root()->remove_child(b);
        }
    }
}

TEST_F(CharacterBody, FloorCeilingAndWallFromTheLatestSlide) {
    wall({0, 105}, {200, 10});   // floor top at y 100
    wall({0, -5}, {200, 10});    // ceiling bottom at y 0
    wall({-55, 50}, {10, 200});  // left wall face at x -50
    auto* b = body({0, 50});
    b->velocity = {0, 3000};
    b->move_and_slide();
    EXPECT_TRUE(b->is_on_floor());
    EXPECT_NEAR(b->position.y, 92, 0.01);
    EXPECT_NEAR(b->get_floor_normal().y, -1, 1e-9);
    EXPECT_EQ(b->velocity.y, 0);  // the slide takes out what the floor stopped

    b->velocity = {};
    b->move_and_slide();  // a slide that does not move still finds the floor
    EXPECT_TRUE(b->is_on_floor());
    EXPECT_FALSE(b->is_on_ceiling());

    b->velocity = {-40, 0};  // sliding along the floor keeps it
    b->move_and_slide();
    EXPECT_TRUE(b->is_on_floor());
    EXPECT_NEAR(b->position.x, -40.0 / 60, 1e-6);

    b->velocity = {0, -6000};
    b->move_and_slide();
    EXPECT_TRUE(b->is_on_ceiling());
    EXPECT_FALSE(b->is_on_floor());
    EXPECT_NEAR(b->position.y, 8, 0.01);

    b->velocity = {-6000, 0};
    b->move_and_slide();
    EXPECT_TRUE(b->is_on_wall());
    EXPECT_TRUE(b->is_on_ceiling());  // still resting against it
    EXPECT_NEAR(b->position.x, -42, 0.01);

    // With the up direction turned, the left wall becomes the floor.
    b->up_direction = {1, 0};
    b->velocity = {};
    b->move_and_slide();
    EXPECT_TRUE(b->is_on_floor());
    EXPECT_TRUE(b->is_on_wall());  // the old ceiling is a wall now
}

TEST_F(CharacterBody, FloorMaxAngleSplitsSlopesFromWalls) {
    for (double slope : {30.0, 44.0, 46.0, 60.0}) {
        auto* ground = wall({0, 100}, {400, 20});
        ground->rotation_degrees = slope;
        auto* b = body({0, 0}, {10, 10});
        b->velocity = {0, 12000};
        b->move_and_slide();
        EXPECT_EQ(b->is_on_floor(), slope <= 45) << slope;
        EXPECT_EQ(b->is_on_wall(), slope > 45) << slope;
        tree.root()->remove_child(ground);
        tree.root()->remove_child(b);
    }
}

TEST_F(CharacterBody, CarriedBySurfaceVelocityOncePerStep) {
    auto* floor = wall({0, 105}, {2000, 10});
    floor->constant_linear_velocity = {-75, 0};
    auto* b = body({0, 92 - 0.0005});
    run(b, 1);  // lands
    ASSERT_TRUE(b->is_on_floor());
    const double x0 = b->position.x;
    for (int i = 0; i < 60; ++i) {
        // Two slides in one step, as the soul does: the carry counts once.
        b->velocity = {0, 10};
        b->move_and_slide();
        b->velocity = {};
        b->move_and_slide();
        tree.step_lockstep();
    }
    EXPECT_NEAR(b->position.x - x0, -75, 1e-6);
    EXPECT_NEAR(b->get_platform_velocity().x, -75, 1e-12);
    floor->constant_linear_velocity = {};
    run(b, 10);
    EXPECT_NEAR(b->position.x - x0, -75, 1e-6);
}

TEST_F(CharacterBody, OneWayPlatformLetsThroughFromBelowAndHoldsFromAbove) {
    auto* plat = wall({0, 50}, {60, 6});  // top at y 47
    shape_of(plat)->one_way_collision = true;
    auto* b = body({0, 100}, {10, 10});
    b->velocity = {0, -600};
    run(b, 12);  // rises through it
    EXPECT_LT(b->position.y, 30);
    EXPECT_FALSE(b->is_on_ceiling());
    b->velocity = {0, 600};
    run(b, 10);  // and lands on it
    EXPECT_TRUE(b->is_on_floor());
    EXPECT_NEAR(b->position.y, 42, 0.01);
    b->velocity = {600, 0};
    run(b, 20);  // walks off the side and away: sideways it never blocks
    EXPECT_GT(b->position.x, 100);

    // A body already deep inside is not thrown up on top.
    b->position = {0, 49};
    b->velocity = {0, 60};
    run(b, 30);
    EXPECT_GT(b->position.y, 55);
}

TEST_F(CharacterBody, PushedOutByAWallThatMovesIntoIt) {
    // The box shrinks around the body: the right wall closes in 3 px a step.
    auto* right = wall({20, 0}, {5, 100});
    wall({-20, 0}, {5, 100});
    auto* b = body({5, 0}, {8, 8});
    b->up_direction = {};
    for (int i = 0; i < 3; ++i) {
        right->position.x -= 3;
        run(b, 1);
        EXPECT_LE(b->position.x + 4, right->position.x - 2.5 + 1e-6) << i;
    }
    EXPECT_TRUE(b->is_on_wall());

    // A floor rising under a standing body lifts it.
    auto* floor = wall({0, 60}, {100, 10});
    b->position = {0, 51};
    b->up_direction = {0, -1};
    floor->position.y -= 2;
    run(b, 1);
    EXPECT_NEAR(b->position.y, 49, 0.01);
    EXPECT_TRUE(b->is_on_floor());
}

TEST_F(CharacterBody, AWallSweepingIntoItFastPushesItOnItsOwnSide) {
    // A 14 px body resting against a 5 px wall that moves on into it, up to
    // past its middle in one step, as a battle box's wall can.
    const Vec2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (double per_step : {3.0, 10.0, 14.0, 18.0}) {
        for (Vec2 dir : ways) {
            SCOPED_TRACE(testing::Message() << per_step << " px a step toward " << dir.x << "," << dir.y);
            auto* w = wall(-dir * 9.6, dir.x != 0 ? Vec2{5, 100} : Vec2{100, 5});
            auto* b = body({0, 0}, {14, 14});
            b->up_direction = {};
            run(b, 1);
            for (int i = 0; i < 3; ++i) {
                w->position += dir * per_step;
                run(b, 1);
                EXPECT_NEAR((b->position - w->position).dot(dir), 9.5, 0.01) << "step " << i;
            }
            EXPECT_NEAR((b->position - w->position).dot(Vec2{dir.y, dir.x}), 0, 1e-9) << "pushed straight on";
            tree.root()->remove_child(w);
            tree.root()->remove_child(b);
        }
    }
}

TEST_F(CharacterBody, StaysOnAFloorThatSinksSlowly) {
    auto* floor = wall({0, 105}, {200, 10});
    auto* b = body({0, 92 - 0.0005});
    run(b, 1);
    ASSERT_TRUE(b->is_on_floor());
    for (int i = 0; i < 30; ++i) {
        floor->position.y += 0.5;
        run(b, 1);
        EXPECT_TRUE(b->is_on_floor()) << i;
    }
    floor->position.y += 20;  // out of reach: the body is off the floor
    run(b, 1);
    EXPECT_FALSE(b->is_on_floor());
}

TEST_F(CharacterBody, SwitchedOffShapesAndMasksLetItPass) {
    auto* w = wall({30, 0}, {5, 100});
    auto* b = body({0, 0}, {8, 8});
    b->velocity = {1200, 0};
    shape_of(b)->disabled = true;
    run(b, 3);
    EXPECT_NEAR(b->position.x, 60, 1e-9);
    shape_of(b)->disabled = false;
    b->position = {0, 0};
    b->collision_mask = 2;
    run(b, 3);
    EXPECT_NEAR(b->position.x, 60, 1e-9);
    w->collision_layer = 2;
    b->position = {0, 0};
    run(b, 3);
    EXPECT_LT(b->position.x, 30);
}

TEST_F(CharacterBody, JoinsTheWorldWhateverItsOwnHooksDo) {
    wall({30, 0}, {5, 100});
    auto* b = object<OwnHooks>({0, 0}, Shape2D::rectangle({8, 8}));
    EXPECT_EQ(b->entered, 1);
    b->velocity = {1200, 0};
    run(b, 3);
    EXPECT_TRUE(b->is_on_wall());
    auto owned = tree.root()->remove_child(b);
    EXPECT_EQ(b->world(), nullptr);
    EXPECT_TRUE(world.bodies().size() == 1);
}

TEST_F(CharacterBody, InsideARotatedBoxItStaysIn) {
    // Four 5 px walls round a 155 px box turned 45 degrees, as the battle box.
    auto* box = tree.root()->make_child<Node2D>("Box");
    box->position = {0, 75};
    box->rotation_degrees = 45;
    const double h = 155 / 2.0;
    const Vec2 places[4] = {{0, -h}, {0, h}, {-h, 0}, {h, 0}};
    for (int i = 0; i < 4; ++i) {
        auto* w = box->make_child<StaticBody2D>();
        w->position = places[i];
        w->make_child<CollisionShape2D>("shape", Shape2D::rectangle(i < 2 ? Vec2{160, 5} : Vec2{5, 160}));
    }
    auto* b = body({0, 75}, {8, 8});
    b->up_direction = {};
    const Vec2 dirs[] = {{1, 0}, {0, 1}, {-1, -1}, {1, 0.3}, {-0.2, 1}};
    for (Vec2 d : dirs) {
        b->velocity = d.normalized() * 900;
        run(b, 40);
        Vec2 local = box->to_local(b->global_position());
        EXPECT_LT(std::abs(local.x), h) << d.x << "," << d.y;
        EXPECT_LT(std::abs(local.y), h) << d.x << "," << d.y;
    }
}

}  // namespace
