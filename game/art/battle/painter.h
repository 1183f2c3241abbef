#pragma once
#include "engine/render/image.h"

namespace qm::game::art {

// A few filled shapes for drawing pictures into an image by code.
struct Painter {
    Image& img;
    void rect(int x, int y, int w, int h, Color c);
    void ellipse(double cx, double cy, double rx, double ry, Color c);
    void line(int x0, int y0, int x1, int y1, Color c);
    // Draws a grid ('#' and other non-blank characters) at a place, in one colour.
    void grid(int x, int y, const char* const* rows, int count, Color c, int pixel = 1);
};

}  // namespace qm::game::art
