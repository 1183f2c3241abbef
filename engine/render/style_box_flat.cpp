/*
 * Turns a StyleBoxFlat into triangle meshes on a canvas. draw_style_box works out the panel's
 * rectangle and limits the style's numbers, then outline makes rings of corner points, fill covers
 * the inside of one ring, and ring joins two of them into a fading strip. Joining works by index,
 * so both rings must come from outline with the same detail. The shadow goes down first, so that
 * the panel covers it.
 */
#include "engine/render/style_box_flat.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/canvas.h"

namespace qm {

namespace {

// The outline of the rounded rectangle grown by `grow`, the same number of
// points whatever the radii, so that rings between two outlines line up.
std::vector<Vec2> outline(Rect2 r, const double radius[4], int detail, double grow) {
    std::vector<Vec2> pts;
    pts.reserve(4 * (detail + 1));
    Vec2 p = r.position, e = r.end();
    const Vec2 centres[4] = {{p.x + radius[0], p.y + radius[0]},
                             {e.x - radius[1], p.y + radius[1]},
                             {e.x - radius[2], e.y - radius[2]},
                             {p.x + radius[3], e.y - radius[3]}};
    for (int c = 0; c < 4; ++c) {
        // With y pointing down, rising angles run clockwise on screen: the top-left arc goes from
        // left to up, and the next corner starts where it stopped. The order of centres must match
        // this.
        double start = kPi + c * kPi / 2;  // top-left arc starts pointing left
        // Held at zero because a negative radius would mirror the arc through its centre. A square
        // corner yields detail + 1 equal points, which keeps the point count fixed.
        double rr = std::max(0.0, radius[c] + grow);
        for (int i = 0; i <= detail; ++i) {
            double a = start + (kPi / 2) * i / detail;
            pts.push_back(centres[c] + Vec2{std::cos(a), std::sin(a)} * rr);
        }
    }
    return pts;
}

// Draws a fan around the average of the ring's points, which lies inside because the outline is
// convex. The modulo joins the last point back to the first.
void fill(Canvas& canvas, const std::vector<Vec2>& ring, Color c) {
    std::vector<Vec2> pts = ring;
    Vec2 centre;
    for (auto q : ring) centre += q;
    centre = centre / double(ring.size());
    pts.push_back(centre);
    auto mid = static_cast<std::uint32_t>(ring.size());
    std::vector<std::uint32_t> idx;
    for (std::uint32_t i = 0; i < mid; ++i) idx.insert(idx.end(), {mid, i, (i + 1) % mid});
    Color cs[1] = {c};
    canvas.draw_mesh(pts, idx, cs);
}

// Inner points take indices 0 to n - 1 and outer ones n to 2n - 1. With n = 36, the last step (i =
// 35, j = 0) closes the strip with triangles 35-0-36 and 35-36-71.
void ring(Canvas& canvas, const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, Color ci, Color co) {
    std::vector<Vec2> pts = inner;
    pts.insert(pts.end(), outer.begin(), outer.end());
    std::vector<Color> cols(inner.size(), ci);
    cols.insert(cols.end(), outer.size(), co);
    auto n = static_cast<std::uint32_t>(inner.size());
    std::vector<std::uint32_t> idx;
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint32_t j = (i + 1) % n;
        idx.insert(idx.end(), {i, j, n + j, i, n + j, n + i});
    }
    canvas.draw_mesh(pts, idx, cols);
}

}  // namespace

void draw_style_box(Canvas& canvas, const StyleBoxFlat& s, Rect2 label_rect) {
    Rect2 r = s.panel_rect(label_rect);
    if (r.size.x <= 0 || r.size.y <= 0) return;
    // Half the shorter side is the largest radius at which neighbouring arcs do not overlap: a 40
    // x 20 panel turns a radius of 30 into 10.
    double half = std::min(r.size.x, r.size.y) * 0.5;
    const double radius[4] = {std::clamp(s.corner_radius_top_left, 0.0, half),
                              std::clamp(s.corner_radius_top_right, 0.0, half),
                              std::clamp(s.corner_radius_bottom_right, 0.0, half),
                              std::clamp(s.corner_radius_bottom_left, 0.0, half)};
    // At least 1, since outline divides by it.
    int detail = std::clamp(s.corner_detail, 1, 32);
    double aa = s.anti_aliasing ? std::max(0.0, s.anti_aliasing_size) : 0.0;

    if (s.shadow_size > 0 && s.shadow_color.a > 0) {
        Rect2 sr{r.position + s.shadow_offset, r.size};
        auto inner = outline(sr, radius, detail, 0);
        auto outer = outline(sr, radius, detail, s.shadow_size);
        // Same colour with zero alpha, so only the opacity changes across the strip.
        Color clear = s.shadow_color;
        clear.a = 0;
        fill(canvas, inner, s.shadow_color);
        ring(canvas, inner, outer, s.shadow_color, clear);
    }
    if (s.draw_center && s.bg_color.a > 0) {
        // The feather straddles the true edge: with a radius of 8 and a feather of 1, the solid
        // arcs have radius 7.5 and the strip ends at 8.5.
        auto body = outline(r, radius, detail, -aa * 0.5);
        fill(canvas, body, s.bg_color);
        if (aa > 0) {
            Color clear = s.bg_color;
            clear.a = 0;
            ring(canvas, body, outline(r, radius, detail, aa * 0.5), s.bg_color, clear);
        }
    }
}

}  // namespace qm
