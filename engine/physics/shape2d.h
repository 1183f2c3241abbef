#pragma once
#include <vector>

#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"
#include "engine/physics/convex.h"

namespace qm {

// A collision shape in its node's own space, centred on the node.
struct Shape2D {
    enum class Kind { Rectangle, Circle, Polygon, Segment };
    Kind kind = Kind::Rectangle;
    Vec2 extents{10, 10};      // rectangle: half its width and half its height
    double radius = 10;        // circle
    std::vector<Vec2> points;  // polygon (convex, any winding) or the two ends of a segment

    static Shape2D rectangle(Vec2 size) { Shape2D s; s.extents = size * 0.5; return s; }
    static Shape2D circle(double r) { Shape2D s; s.kind = Kind::Circle; s.radius = r; return s; }
    // Keeps the convex hull of the points, so a concave outline counts as its hull.
    static Shape2D polygon(std::vector<Vec2> pts);
    static Shape2D segment(Vec2 a, Vec2 b) { Shape2D s; s.kind = Kind::Segment; s.points = {a, b}; return s; }

    Vec2 size() const { return extents * 2; }
    void set_size(Vec2 s) { extents = s * 0.5; }
};

// A shape placed in canvas space; its hull points live in a shared pool.
struct WorldShape {
    bool circle = false;
    Vec2 centre;
    double radius = 0;
    std::size_t first = 0, count = 0;
    Rect2 bounds;

    ConvexView view(const std::vector<Vec2>& pool) const {
        return {std::span<const Vec2>(pool.data() + first, count), circle, centre, radius};
    }
};

// Places the points of a hull under xf. A circle stays a circle under a
// transform that keeps it round (rotation, uniform or mirrored scale);
// otherwise, or when `polygons_only` (sweeps), it becomes a 24-sided polygon.
WorldShape place_hull(std::span<const Vec2> pts, const Transform2D& xf, std::vector<Vec2>& pool);
WorldShape place_shape(const Shape2D& s, const Transform2D& xf, std::vector<Vec2>& pool, bool polygons_only);

}  // namespace qm
