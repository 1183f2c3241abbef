/*
 * Places shapes given in their node's own space onto the canvas, appending hull points to a pool
 * the caller passes in and working out bounds. A WorldShape refers to its points by first index
 * and count, not by pointer, so the pool may grow while further shapes are placed. Rectangles and
 * round circles have short paths of their own; everything else goes through place_hull.
 */
#include "engine/physics/shape2d.h"

#include <cmath>

namespace qm {

Shape2D Shape2D::polygon(std::vector<Vec2> pts) {
    Shape2D s;
    s.kind = Kind::Polygon;
    s.points = convex_hull(std::move(pts));
    return s;
}

namespace {
void finish(WorldShape& w, const std::vector<Vec2>& pool) { w.bounds = bounds_of(w.view(pool)); }

// Works on squared lengths with a tolerance relative to the longer axis: axes (2, 0) and (0, 2)
// pass with 4 and 4, while (2, 0) and (0, 1) fail with 4 against 1. The dot product catches skew.
bool keeps_circles_round(const Transform2D& xf) {
    double lx = xf.x.length_squared(), ly = xf.y.length_squared();
    double tol = 1e-9 * std::max(lx, ly);
    return std::abs(lx - ly) <= tol && std::abs(xf.x.dot(xf.y)) <= tol;
}
}  // namespace

WorldShape place_hull(std::span<const Vec2> pts, const Transform2D& xf, std::vector<Vec2>& pool) {
    WorldShape w;
    w.first = pool.size();
    w.count = pts.size();
    for (Vec2 p : pts) pool.push_back(xf.xform(p));
    finish(w, pool);
    return w;
}

WorldShape place_shape(const Shape2D& s, const Transform2D& xf, std::vector<Vec2>& pool, bool polygons_only) {
    switch (s.kind) {
        case Shape2D::Kind::Rectangle: {
            // The most common shape by far: corners and bounds straight from the half axes.
            const Vec2 hx = xf.x * s.extents.x, hy = xf.y * s.extents.y, c = xf.origin;
            WorldShape w;
            w.first = pool.size();
            w.count = 4;
            pool.push_back(c - hx - hy);
            pool.push_back(c + hx - hy);
            pool.push_back(c + hx + hy);
            pool.push_back(c - hx + hy);
            const Vec2 reach{std::abs(hx.x) + std::abs(hy.x), std::abs(hx.y) + std::abs(hy.y)};
            w.bounds = {c - reach, reach * 2};
            return w;
        }
        case Shape2D::Kind::Circle: {
            if (!polygons_only && keeps_circles_round(xf)) {
                WorldShape w;
                w.circle = true;
                w.centre = xf.origin;
                w.radius = std::abs(s.radius) * xf.x.length();
                // A round circle adds no points: count stays 0.
                w.first = pool.size();
                finish(w, pool);
                return w;
            }
            static thread_local std::vector<Vec2> ring;
            circle_points({}, std::abs(s.radius), Transform2D{}, ring);
            return place_hull(ring, xf, pool);
        }
        case Shape2D::Kind::Polygon:
        case Shape2D::Kind::Segment:
            return place_hull(s.points, xf, pool);
    }
    return {};
}

}  // namespace qm
