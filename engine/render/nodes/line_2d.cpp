/*
 * Draws the points as one polyline in a single canvas call.
 */
#include "engine/render/nodes/line_2d.h"

#include "engine/render/canvas.h"

namespace qm {

void Line2D::draw(Canvas& canvas) { canvas.draw_polyline(points, default_color, width, closed); }

}  // namespace qm
