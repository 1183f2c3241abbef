/*
 * Turns outlines into triangle index lists on the CPU: one function fills a polygon by ear
 * clipping, the other thickens a line into quads plus joint fillers. Both are pure functions that
 * hand back an empty result for input they cannot draw. The polygon's indices refer to the
 * caller's own points, whereas the strip builds its own points and indexes those.
 */
#include "engine/render/geometry.h"

#include <cmath>

namespace qm {

namespace {

// Half the sum of the cross products around the outline, j trailing i by one corner and starting
// at the last. The corners (0,0), (1,0), (1,1), (0,1) give (0+0+1+1)/2 = 1; the reverse order
// gives -1.
double signed_area(std::span<const Vec2> p) {
    double a = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].cross(p[i]);
    return a * 0.5;
}

// p is inside when the three cross products do not mix signs, so either winding works; a point on
// an edge counts as inside.
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    double d1 = (b - a).cross(p - a), d2 = (c - b).cross(p - b), d3 = (a - c).cross(p - c);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

}  // namespace

std::vector<std::uint32_t> triangulate_polygon(std::span<const Vec2> points) {
    std::vector<std::uint32_t> out;
    std::size_t n = points.size();
    if (n < 3) return out;
    std::vector<std::uint32_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint32_t>(i);
    double winding = signed_area(points) >= 0 ? 1.0 : -1.0;
    std::size_t guard = 0;
    // Each round removes one corner or returns, so v shrinks until three are left.
    while (v.size() > 3 && guard++ < n * n) {
        bool cut = false;
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::uint32_t ia = v[(i + v.size() - 1) % v.size()], ib = v[i], ic = v[(i + 1) % v.size()];
            Vec2 a = points[ia], b = points[ib], c = points[ic];
            if ((b - a).cross(c - b) * winding <= 0) continue;  // a reflex (or flat) corner is no ear
            bool empty = true;
            for (auto k : v) {
                if (k == ia || k == ib || k == ic) continue;
                if (inside_triangle(points[k], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
            break;
        }
        if (!cut) {
            // Drop a flat corner if there is one, else give up on a crossing outline.
            bool dropped = false;
            for (std::size_t i = 0; i < v.size(); ++i) {
                Vec2 a = points[v[(i + v.size() - 1) % v.size()]], b = points[v[i]], c = points[v[(i + 1) % v.size()]];
                if (std::abs((b - a).cross(c - b)) < 1e-12) {
                    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                    dropped = true;
                    break;
                }
            }
            // The triangles cut so far are thrown away too.
            if (!dropped) return {};
        }
    }
    if (v.size() == 3) out.insert(out.end(), {v[0], v[1], v[2]});
    return out;
}

Strip polyline_strip(std::span<const Vec2> pts, double width, bool closed) {
    Strip s;
    std::size_t n = pts.size();
    if (n < 2 || width <= 0) return s;
    double h = width * 0.5;
    std::size_t segs = closed ? n : n - 1;
    // Each segment is its own quad; joints are filled with a triangle (bevel)
    // or two (mitre), which keeps every case simple and gap-free.
    auto normal = [&](std::size_t i) {
        Vec2 d = (pts[(i + 1) % n] - pts[i]).normalized();
        return Vec2{-d.y, d.x};
    };
    for (std::size_t i = 0; i < segs; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n], nm = normal(i) * h;
        auto base = static_cast<std::uint32_t>(s.points.size());
        s.points.insert(s.points.end(), {a + nm, b + nm, b - nm, a - nm});
        s.indices.insert(s.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    std::size_t joints = closed ? n : n - 2;
    for (std::size_t j = 0; j < joints; ++j) {
        // Joint j of a closed line is corner j, between segments j - 1 and j, so with n = 4 joint
        // 0 joins segments 3 and 0; an open line skips its two ends.
        std::size_t i0 = closed ? (j + n - 1) % n : j, i1 = closed ? j : j + 1;
        Vec2 p = pts[i1];
        Vec2 n0 = normal(i0), n1 = normal(i1);
        double turn = n0.cross(n1);
        if (std::abs(turn) < 1e-9) continue;
        double side = turn > 0 ? -1.0 : 1.0;  // the outer side of the bend
        Vec2 o0 = p + n0 * (h * side), o1 = p + n1 * (h * side);
        Vec2 mid = (n0 + n1).normalized();
        double cosh = mid.dot(n0);
        auto base = static_cast<std::uint32_t>(s.points.size());
        // cosh is the cosine of half the turn and h / cosh the mitre's length, so a mitre stays
        // under four half widths. A right-angle bend gives 0.707: with width 2 the tip is 1.414
        // from p.
        if (cosh > 0.25) {
            Vec2 m = p + mid * (h * side / cosh);
            s.points.insert(s.points.end(), {p, o0, m, o1});
            s.indices.insert(s.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        } else {
            s.points.insert(s.points.end(), {p, o0, o1});
            s.indices.insert(s.indices.end(), {base, base + 1, base + 2});
        }
    }
    return s;
}

}  // namespace qm
