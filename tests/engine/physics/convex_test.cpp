/*
 * Places shapes in the world with place_shape and checks what overlaps, separation, sweep and
 * convex_hull report about them, against answers worked out by hand. Placing writes a shape's
 * points into a pool the caller owns, and the placed shape is read back through view with that
 * same pool, so the pool has to outlive the shapes and be shared by both sides of a query.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/shape2d.h"

using namespace qm;

namespace {

// Angles and skew come in degrees so that the cases can say 30 or 45; from_parts takes radians.
Transform2D at(Vec2 p, double deg = 0, Vec2 scale = {1, 1}, double skew = 0) {
    return Transform2D::from_parts(p, deg_to_rad(deg), scale, deg_to_rad(skew));
}

struct Case {
    std::string name;
    Shape2D a;
    Transform2D ta;
    Shape2D b;
    Transform2D tb;
    // The expected answer. Touching counts as no overlap, so shapes that share only an edge or a
    // corner expect false.
    bool overlap;
};

bool test(const Shape2D& a, const Transform2D& ta, const Shape2D& b, const Transform2D& tb) {
    std::vector<Vec2> pool;
    // Placed shapes name their points by index into the pool, so placing the second may grow the
    // vector without spoiling the first.
    WorldShape wa = place_shape(a, ta, pool, false);
    WorldShape wb = place_shape(b, tb, pool, false);
    return overlaps(wa.view(pool), wb.view(pool));
}

TEST(Convex, OverlapTable) {
    const Shape2D sq = Shape2D::rectangle({10, 10});
    const Shape2D bar = Shape2D::rectangle({40, 4});
    // The same triangle with its corners listed in opposite orders; the paired cases below expect
    // equal answers, so the winding must not matter.
    const Shape2D ccw = Shape2D{Shape2D::Kind::Polygon, {}, 0, {{0, 0}, {10, 0}, {0, 10}}};
    const Shape2D cw = Shape2D{Shape2D::Kind::Polygon, {}, 0, {{0, 0}, {0, 10}, {10, 0}}};
    const Shape2D ring = Shape2D::circle(5);
    const Shape2D seg = Shape2D::segment({-20, 0}, {20, 0});
    // The numbers sit close to the limit on purpose. The square turned by 45 degrees reaches 7.07
    // from its centre, so at x 12 its corner is at 4.93, just inside the other square's side at 5.
    // The circle at (9, 9) is 5.66 from the corner (5, 5), more than its radius of 5, although the
    // bounds of the two cross. The ellipse scaled by 3 reaches 15, and 15 + 5 is more than 18.
    const std::vector<Case> cases = {
        {"apart", sq, at({0, 0}), sq, at({20, 0}), false},
        {"overlapping", sq, at({0, 0}), sq, at({9, 3}), true},
        {"edges touching", sq, at({0, 0}), sq, at({10, 0}), false},
        {"corners touching", sq, at({0, 0}), sq, at({10, 10}), false},
        {"contained", sq, at({0, 0}), Shape2D::rectangle({2, 2}), at({1, 1}), true},
        // A diamond whose bounds reach the square but whose sides do not.
        {"rotated 45 apart", sq, at({0, 0}), sq, at({13, 13}, 45), false},
        {"rotated 45 corner in", sq, at({0, 0}), sq, at({12, 0}, 45), true},
        {"rotated bar crossing", bar, at({0, 0}, 90), sq, at({0, 15}), true},
        {"rotated bar missing", bar, at({0, 0}, 90), sq, at({8, 15}), false},
        {"non-uniform scale reaches", sq, at({0, 0}, 0, {4, 1}), sq, at({22, 0}), true},
        {"non-uniform scale short", sq, at({0, 0}, 0, {1, 4}), sq, at({22, 0}), false},
        {"negative scale mirrors", ccw, at({0, 0}, 0, {-1, 1}), sq, at({-6, 2}), true},
        {"negative scale away", ccw, at({0, 0}, 0, {-1, 1}), sq, at({8, 2}), false},
        {"skewed reaches", sq, at({0, 0}, 0, {1, 1}, 45), Shape2D::rectangle({2, 2}), at({-7.5, 3}), true},
        {"skewed leaves", sq, at({0, 0}, 0, {1, 1}, 45), Shape2D::rectangle({2, 2}), at({5.5, 3}), false},
        {"polygon ccw", ccw, at({0, 0}), sq, at({11, 11}), false},
        {"polygon cw", cw, at({0, 0}), sq, at({11, 11}), false},
        {"polygon ccw in", ccw, at({0, 0}), sq, at({6, 6}), true},
        {"polygon cw in", cw, at({0, 0}), sq, at({6, 6}), true},
        {"circle off the corner", ring, at({9, 9}), sq, at({0, 0}), false},
        {"circle on the edge", ring, at({9, 0}), sq, at({0, 0}), true},
        {"circle touching", ring, at({10, 0}), sq, at({0, 0}), false},
        {"circles", ring, at({0, 0}), ring, at({9, 0}), true},
        {"circles apart", ring, at({0, 0}), ring, at({7, 8}), false},
        {"scaled circle", ring, at({0, 0}, 0, {2, 2}), sq, at({14, 0}), true},
        {"ellipse long way", ring, at({0, 0}, 0, {3, 1}), sq, at({18, 0}), true},
        {"ellipse short way", ring, at({0, 0}, 0, {3, 1}), sq, at({0, 11}), false},
        {"segment through", seg, at({0, 0}), sq, at({0, 0}), true},
        {"segment under", seg, at({0, 0}), sq, at({0, 6}), false},
        {"segment rotated into", seg, at({0, 0}, 30), sq, at({15, 8}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(test(c.a, c.ta, c.b, c.tb), c.overlap) << c.name;
        // The answer must not depend on which shape comes first; a check that tried the side
        // directions of one shape alone could fail here.
        EXPECT_EQ(test(c.b, c.tb, c.a, c.ta), c.overlap) << c.name << " (swapped)";
    }
}

TEST(Convex, SeparationGivesTheWayOut) {
    std::vector<Vec2> pool;
    WorldShape a = place_shape(Shape2D::rectangle({10, 10}), at({0, -4}), pool, false);
    WorldShape floor = place_shape(Shape2D::rectangle({100, 10}), at({0, 5}), pool, false);
    Vec2 axis;
    // The box spans y -9 to 1 and the floor's top is at y 0, so they are 1 deep in each other.
    // Depth is reported as a negative separation.
    EXPECT_NEAR(separation(a.view(pool), floor.view(pool), &axis), -1.0, 1e-12);
    EXPECT_NEAR(axis.x, 0, 1e-12);
    EXPECT_NEAR(axis.y, -1, 1e-12);  // from the floor toward the box: up
}

TEST(Convex, SweepFindsTheFirstContactOnly) {
    std::vector<Vec2> pool;
    WorldShape a = place_shape(Shape2D::rectangle({10, 10}), at({0, 0}), pool, true);
    WorldShape wall = place_shape(Shape2D::rectangle({5, 100}), at({50, 0}, 0), pool, true);
    SweepResult r = sweep(a.view(pool), {100, 0}, wall.view(pool));
    ASSERT_TRUE(r.hit);
    // The box's right side starts at x 5 and the wall's left side is at 47.5, so contact comes
    // after 42.5 of the 100 px motion. The 40 px motion below therefore ends without a hit. The
    // normal points from the wall back toward the moving box.
    EXPECT_NEAR(r.t, 42.5 / 100, 1e-12);
    EXPECT_NEAR(r.normal.x, -1, 1e-12);
    EXPECT_FALSE(sweep(a.view(pool), {100, 0}, place_shape(Shape2D::rectangle({5, 5}), at({50, 20}), pool, true).view(pool)).hit);
    EXPECT_FALSE(sweep(a.view(pool), {40, 0}, wall.view(pool)).hit);  // stops short
    EXPECT_FALSE(sweep(a.view(pool), {-100, 0}, wall.view(pool)).hit);  // moving away
}

TEST(Convex, HullOfAConcaveOutline) {
    // Two of the six points must go: (5, 2) lies in the dent, and (0, 5) lies on the straight side
    // between (0, 10) and (0, 0). The four corners remain.
    auto h = convex_hull({{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}, {0, 5}});
    EXPECT_EQ(h.size(), 4u);
}

}  // namespace
