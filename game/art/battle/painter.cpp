/*
 * Fills shapes pixel by pixel straight into the image the Painter refers to, so a later shape
 * covers an earlier one.
 */
#include "game/art/battle/painter.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace qm::game::art {

void Painter::rect(int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) img.set_pixel(i, j, c);
}

void Painter::ellipse(double cx, double cy, double rx, double ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    for (int j = static_cast<int>(cy - ry); j <= static_cast<int>(cy + ry) + 1; ++j)
        for (int i = static_cast<int>(cx - rx); i <= static_cast<int>(cx + rx) + 1; ++i) {
            // Tests the middle of the pixel, hence the 0.5: with centre 5 and radius 4.5, pixels 1
            // and 8 are equally far out.
            double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) img.set_pixel(i, j, c);
        }
}

void Painter::line(int x0, int y0, int x1, int y1, Color c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    // Bresenham's method with dy kept negative, so one error term serves all directions. Both end
    // points are drawn, and equal ends give one pixel.
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        img.set_pixel(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Painter::grid(int x, int y, const char* const* rows, int count, Color c, int pixel) {
    for (int j = 0; j < count; ++j)
        for (int i = 0; rows[j][i]; ++i)
            if (rows[j][i] != '.' && rows[j][i] != ' ') rect(x + i * pixel, y + j * pixel, pixel, pixel, c);
}

}  // namespace qm::game::art
