#pragma once
#include "engine/math/color.h"
#include "engine/math/rect2.h"

namespace qm {

class Canvas;

// A flat panel behind a label: a fill with rounded corners, a soft shadow,
// margins that grow the panel past the label's rectangle, and an optional
// one-pixel feathered edge (anti-aliasing).
struct StyleBoxFlat {
    Color bg_color{0.6, 0.6, 0.6, 1.0};
    bool draw_center = true;
    double corner_radius_top_left = 0, corner_radius_top_right = 0;
    double corner_radius_bottom_right = 0, corner_radius_bottom_left = 0;
    int corner_detail = 8;
    double shadow_size = 0;
    Color shadow_color{0, 0, 0, 0.6};
    Vec2 shadow_offset;
    double expand_margin_left = 0, expand_margin_top = 0, expand_margin_right = 0, expand_margin_bottom = 0;
    bool anti_aliasing = true;
    double anti_aliasing_size = 1.0;

    void set_corner_radius_all(double r) {
        corner_radius_top_left = corner_radius_top_right = corner_radius_bottom_right = corner_radius_bottom_left = r;
    }
    // The panel's rectangle for a label's rectangle.
    Rect2 panel_rect(Rect2 r) const {
        return {{r.position.x - expand_margin_left, r.position.y - expand_margin_top},
                {r.size.x + expand_margin_left + expand_margin_right, r.size.y + expand_margin_top + expand_margin_bottom}};
    }
};

void draw_style_box(Canvas& canvas, const StyleBoxFlat& style, Rect2 rect);

}  // namespace qm
