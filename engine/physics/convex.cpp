#include "engine/physics/convex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Below this, an edge has no direction worth an axis.
constexpr double kDegenerate = 1e-12;

struct Interval {
    double lo = kInf, hi = -kInf;
};

Interval project(const ConvexView& s, Vec2 axis) {
    if (s.circle) {
        double c = s.centre.dot(axis);
        return {c - s.radius, c + s.radius};
    }
    Interval r;
    for (Vec2 p : s.points) {
        double d = p.dot(axis);
        r.lo = std::min(r.lo, d);
        r.hi = std::max(r.hi, d);
    }
    return r;
}

// Calls fn(unit axis) for every edge normal of a hull (one for a segment).
template <class F>
void for_each_edge_axis(const ConvexView& s, F&& fn) {
    const std::size_t n = s.points.size();
    if (s.circle || n < 2) return;
    const std::size_t edges = n == 2 ? 1 : n;
    for (std::size_t i = 0; i < edges; ++i) {
        Vec2 e = s.points[(i + 1) % n] - s.points[i];
        double len = e.length();
        if (len < kDegenerate) continue;
        fn(Vec2{-e.y / len, e.x / len});
    }
}

// The axis from a circle's centre toward the nearest point of the other shape.
bool circle_axis(const ConvexView& circle, const ConvexView& other, Vec2& axis) {
    Vec2 best;
    double best_d = kInf;
    if (other.circle) {
        best = other.centre;
        best_d = 0;
    } else {
        for (Vec2 p : other.points) {
            double d = (p - circle.centre).length_squared();
            if (d < best_d) { best_d = d; best = p; }
        }
    }
    Vec2 v = best - circle.centre;
    double len = v.length();
    if (len < kDegenerate) return false;
    axis = v / len;
    return true;
}

}  // namespace

void project(const ConvexView& s, Vec2 axis, double& lo, double& hi) {
    Interval i = project(s, axis);
    lo = i.lo;
    hi = i.hi;
}

Rect2 bounds_of(const ConvexView& s) {
    if (s.circle) return {s.centre - Vec2{s.radius, s.radius}, Vec2{2 * s.radius, 2 * s.radius}};
    if (s.points.empty()) return {};
    Rect2 r{s.points[0], {}};
    for (Vec2 p : s.points.subspan(1)) r = r.expand_to(p);
    return r;
}

double separation(const ConvexView& a, const ConvexView& b, Vec2* axis_out) {
    double best = -kInf;
    Vec2 best_axis{0, -1};
    auto test = [&](Vec2 n) {
        Interval ia = project(a, n), ib = project(b, n);
        double pos = ia.lo - ib.hi;  // a on the +n side of b
        double neg = ib.lo - ia.hi;  // a on the -n side
        if (pos >= neg) {
            if (pos > best) { best = pos; best_axis = n; }
        } else if (neg > best) {
            best = neg;
            best_axis = -n;
        }
    };
    for_each_edge_axis(a, test);
    for_each_edge_axis(b, test);
    Vec2 c;
    if (a.circle && circle_axis(a, b, c)) test(c);
    if (b.circle && circle_axis(b, a, c)) test(c);
    if (best == -kInf) {
        // Two points or two concentric circles: the distance of the centres says it.
        Vec2 ca = a.circle ? a.centre : (a.points.empty() ? Vec2{} : a.points[0]);
        Vec2 cb = b.circle ? b.centre : (b.points.empty() ? Vec2{} : b.points[0]);
        best = (ca - cb).length() - a.radius - b.radius;
    }
    if (axis_out) *axis_out = best_axis;
    return best;
}

bool overlaps(const ConvexView& a, const ConvexView& b) {
    // A sliver of tolerance so that edges that only touch, computed through
    // rotations, stay apart.
    return separation(a, b) < -1e-9;
}

SweepResult sweep(const ConvexView& a, Vec2 motion, const ConvexView& b) {
    // Each oriented axis u gives a gap sep(t) = sep0 + t * (motion . u). The
    // hulls meet at the first t at which no gap is positive.
    SweepResult r;
    double start_sep = -kInf, t_hit = 0;
    Vec2 start_axis{0, -1}, hit_axis{0, -1};
    bool never = false;
    auto oriented = [&](Vec2 u, double sep) {
        double rate = motion.dot(u);
        if (sep > start_sep) { start_sep = sep; start_axis = u; }
        if (sep <= 0) return;
        if (rate >= 0) { never = true; return; }
        double t = sep / -rate;
        if (t > t_hit) { t_hit = t; hit_axis = u; }
    };
    auto first_pass = [&](Vec2 n) {
        Interval ia = project(a, n), ib = project(b, n);
        oriented(n, ia.lo - ib.hi);
        oriented(-n, ib.lo - ia.hi);
    };
    for_each_edge_axis(a, first_pass);
    for_each_edge_axis(b, first_pass);
    if (start_sep == -kInf) return r;  // no axes: degenerate input
    if (start_sep <= 0) {
        r.overlapping = true;
        r.depth = -start_sep;
        r.normal = start_axis;
        return r;
    }
    if (never || t_hit > 1) return r;
    // An axis that overlapped at the start and opens before t_hit keeps them apart.
    constexpr double kTol = 1e-9;
    bool apart = false;
    auto second_pass = [&](Vec2 n) {
        Interval ia = project(a, n), ib = project(b, n);
        double move = motion.dot(n) * t_hit;
        if (ia.lo + move - ib.hi > kTol || ib.lo - ia.hi - move > kTol) apart = true;
    };
    for_each_edge_axis(a, second_pass);
    for_each_edge_axis(b, second_pass);
    if (apart) return r;
    r.hit = true;
    r.t = t_hit;
    r.normal = hit_axis;
    return r;
}

void circle_points(Vec2 centre, double radius, const Transform2D& xf, std::vector<Vec2>& out) {
    constexpr int kSides = 24;
    out.clear();
    for (int i = 0; i < kSides; ++i) {
        double a = 2 * kPi * i / kSides;
        out.push_back(xf.xform(centre + Vec2{std::cos(a), std::sin(a)} * radius));
    }
}

std::vector<Vec2> convex_hull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return pts;
    std::vector<Vec2> h(2 * pts.size());
    std::size_t k = 0;
    auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return (a - o).cross(b - o); };
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && turn(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && turn(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    h.resize(k - 1);
    return h;
}

}  // namespace qm
