#pragma once
#include "engine/render/canvas_item.h"

namespace qm {

// Its children are visible only inside `rect` (its own coordinates, so the
// area turns, scales and skews with the node). The children are drawn as one
// group at the clip node's place in the drawing order.
class ClipRect2D : public CanvasItem {
public:
    explicit ClipRect2D(std::string name = "ClipRect2D") : CanvasItem(std::move(name)) {}

    Rect2 rect;
    bool enabled = true;

    // The rectangle between two corner points given in the node's coordinates.
    void set_corners(Vec2 a, Vec2 b) {
        Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
        rect = {lo, hi - lo};
    }
};

}  // namespace qm
