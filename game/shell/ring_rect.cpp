/*
 * Draws a filled rectangle with a hole by splitting what surrounds the hole into at most four
 * strips, sent as one mesh; when the hole does not overlap the rectangle, ColorRect draws it
 * whole.
 */
#include "game/shell/ring_rect.h"

#include <algorithm>
#include <vector>

#include "engine/render/canvas.h"

namespace qm::game {

void ring_rect::draw(Canvas& canvas) {
    const Rect2 r = rect();
    const Vec2 e = r.end();
    const Rect2 h{hole.position - position, hole.size};
    // The far edge is clamped to at least the near one, so a hole wholly outside ends up with no
    // width or height and takes the fallback.
    const double hx0 = std::clamp(h.position.x, r.position.x, e.x), hx1 = std::clamp(h.end().x, hx0, e.x);
    const double hy0 = std::clamp(h.position.y, r.position.y, e.y), hy1 = std::clamp(h.end().y, hy0, e.y);
    if (hx1 <= hx0 || hy1 <= hy0 || r.size.x <= 0 || r.size.y <= 0) {
        ColorRect::draw(canvas);
        return;
    }
    // Top and bottom run the full width; the sides fill between them.
    const Rect2 parts[] = {
        {r.position, {r.size.x, hy0 - r.position.y}},
        {{r.position.x, hy1}, {r.size.x, e.y - hy1}},
        {{r.position.x, hy0}, {hx0 - r.position.x, hy1 - hy0}},
        {{hx1, hy0}, {e.x - hx1, hy1 - hy0}},
    };
    std::vector<Vec2> pts, uvs;
    std::vector<std::uint32_t> idx;
    // The early return has already ruled out a zero r.size for these divisions.
    auto uv = [&](Vec2 p) { return Vec2{(p.x - r.position.x) / r.size.x, (p.y - r.position.y) / r.size.y}; };
    for (const Rect2& q : parts) {
        // A hole flush with an edge leaves that side's strip empty.
        if (q.size.x <= 0 || q.size.y <= 0) continue;
        const auto base = static_cast<std::uint32_t>(pts.size());
        const Vec2 c[4] = {q.position, {q.end().x, q.position.y}, q.end(), {q.position.x, q.end().y}};
        for (Vec2 p : c) pts.push_back(p), uvs.push_back(uv(p));
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    const Color colors[1] = {color};
    canvas.draw_mesh(pts, idx, colors, uvs);
}

}  // namespace qm::game
