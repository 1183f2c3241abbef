/*
 * Keeps an axis-aligned rectangle as a corner and a size; the point and overlap tests expect a
 * size that is not negative.
 */
#pragma once
#include <algorithm>
#include "engine/math/vec2.h"

namespace qm {

struct Rect2 {
    Vec2 position, size;
    constexpr Rect2() = default;
    constexpr Rect2(Vec2 p, Vec2 s) : position(p), size(s) {}
    constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}
    constexpr Vec2 end() const { return position + size; }
    constexpr Vec2 center() const { return position + size * 0.5; }
    // The left and top edges are inside, the right and bottom ones are not, so of two rectangles
    // side by side only one holds a point on the shared edge.
    constexpr bool has_point(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    // Strict on both axes: rectangles that merely share an edge do not intersect.
    constexpr bool intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    Rect2 expand_to(Vec2 p) const {
        Vec2 a{std::min(position.x, p.x), std::min(position.y, p.y)};
        Vec2 b{std::max(end().x, p.x), std::max(end().y, p.y)};
        return {a, b - a};
    }
    Rect2 merge(const Rect2& o) const { return expand_to(o.position).expand_to(o.end()); }
    // A negative `by` shrinks the rectangle about its centre; beyond half a side the size turns
    // negative.
    Rect2 grow(double by) const { return {position - Vec2{by, by}, size + Vec2{2 * by, 2 * by}}; }
    constexpr bool operator==(const Rect2&) const = default;
};

}  // namespace qm
