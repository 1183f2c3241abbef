/*
 * Holds a list of points and their look, which draw() reads afresh each time, so a change to a
 * field or the list shows at the next draw.
 */
#pragma once
#include <vector>

#include "engine/render/canvas_item.h"

namespace qm {

// A thick line through its points.
class Line2D : public CanvasItem {
public:
    explicit Line2D(std::string name = "Line2D") : CanvasItem(std::move(name)) {}

    std::vector<Vec2> points;
    double width = 10.0;
    Color default_color = Color::white();
    bool closed = false;

    void add_point(Vec2 p) { points.push_back(p); }
    void clear_points() { points.clear(); }
    void draw(Canvas& canvas) override;
};

}  // namespace qm
