#pragma once
#include "engine/render/canvas_item.h"

namespace qm {

// Its children are visible only inside `rect`, placed by `rect_transform` in
// the node's own coordinates (so the area turns, scales and skews with the
// node, and can turn on its own without moving the children). The children
// are drawn as one group at the clip node's place in the drawing order.
class ClipRect2D : public CanvasItem {
public:
    explicit ClipRect2D(std::string name = "ClipRect2D") : CanvasItem(std::move(name)) { is_clip_ = true; }

    Rect2 rect;
    Transform2D rect_transform;
    bool enabled = true;

    // Whether a point in the node's coordinates lies inside the clip.
    bool has_point(Vec2 p) const { return rect.has_point(rect_transform.xform_inv(p)); }

    // The rectangle between two corner points given in the node's coordinates.
    void set_corners(Vec2 a, Vec2 b) {
        Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
        rect = {lo, hi - lo};
    }
};

}  // namespace qm
