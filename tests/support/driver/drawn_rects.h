#pragma once
#include <string>
#include <vector>

#include "engine/math/rect2.h"

namespace qm {
class Node;
class Node2D;
}  // namespace qm

namespace qm::test {

// One visible sprite or filled rectangle under a node, with its bounding box
// in the frame of `frame` (a node above it).
struct DrawnRect {
    std::string path;
    Rect2 box;
    int z;  // the draw order it is drawn with
};

// Every shown Sprite2D, AnimatedSprite2D and ColorRect under `top` (itself
// included) that draws a non-empty box at an opacity above zero.
std::vector<DrawnRect> drawn_rects(const Node& top, const Node2D& frame);

// Whether `inner` lies wholly inside `outer`, give or take `slack` px.
bool inside(const Rect2& inner, const Rect2& outer, double slack = 1e-6);

}  // namespace qm::test
