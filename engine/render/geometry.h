#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vec2.h"

namespace qm {

// Triangles (as index triples) covering a simple polygon, convex or not, in
// either winding; empty when the polygon has fewer than three corners or
// cannot be cut into ears (self-crossing outlines).
std::vector<std::uint32_t> triangulate_polygon(std::span<const Vec2> points);

// A thick line through the points: the outline corners and triangles of a
// strip `width` wide, with mitred joints (bevelled where the mitre would be long).
struct Strip {
    std::vector<Vec2> points;
    std::vector<std::uint32_t> indices;
};
Strip polyline_strip(std::span<const Vec2> points, double width, bool closed);

}  // namespace qm
