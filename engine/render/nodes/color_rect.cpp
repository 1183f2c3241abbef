/*
 * Fills the item's rectangle with one colour through the canvas.
 */
#include "engine/render/nodes/color_rect.h"

#include "engine/render/canvas.h"

namespace qm {

void ColorRect::draw(Canvas& canvas) { canvas.draw_rect(rect(), color); }

}  // namespace qm
