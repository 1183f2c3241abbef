#pragma once
#include <span>
#include <vector>

#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"

namespace qm {

// A convex shape in canvas (world) space: either a hull of points (a polygon,
// a segment with two points, a point with one) or a circle.
struct ConvexView {
    std::span<const Vec2> points;  // hull vertices in order, any winding
    bool circle = false;
    Vec2 centre;
    double radius = 0;
};

Rect2 bounds_of(const ConvexView& s);
// The extent of a shape along a unit axis.
void project(const ConvexView& s, Vec2 axis, double& lo, double& hi);

// The largest gap between a and b over the separating axes, and the axis
// (a unit vector pointing from b toward a) that shows it. A positive value is
// a clearance, zero is touching, a negative value the depth of the shallowest
// way out. Independent of winding.
double separation(const ConvexView& a, const ConvexView& b, Vec2* axis = nullptr);

// Overlap with some area in common: shapes that only touch do not overlap.
bool overlaps(const ConvexView& a, const ConvexView& b);

// Sweeping hull a along `motion` against the resting hull b (circles must be
// given as polygons). A hit lies at the fraction `t` of the motion, with the
// normal pointing from b toward a. `overlapping` says the two already touch
// or overlap at the start; `depth` is then how deep (0 when touching).
struct SweepResult {
    bool hit = false;
    bool overlapping = false;
    double t = 1;
    double depth = 0;
    Vec2 normal;
};
SweepResult sweep(const ConvexView& a, Vec2 motion, const ConvexView& b);

// Points of a circle (on the circle) under a transform, for the cases where a
// circle does not stay a circle (non-uniform scale, skew) and for sweeps.
void circle_points(Vec2 centre, double radius, const Transform2D& xf, std::vector<Vec2>& out);

// The convex hull of a point set (counter-clockwise, collinear points dropped).
std::vector<Vec2> convex_hull(std::vector<Vec2> pts);

}  // namespace qm
