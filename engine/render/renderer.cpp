/*
 * Centres content in a window at the smaller axis ratio; any non-positive side gives the whole
 * window instead.
 */
#include "engine/render/renderer.h"

#include <algorithm>

namespace qm {

Rect2 letterbox(Vec2 content, Vec2 window) {
    if (content.x <= 0 || content.y <= 0 || window.x <= 0 || window.y <= 0) return {{0, 0}, window};
    double s = std::min(window.x / content.x, window.y / content.y);
    Vec2 size = content * s;
    return {(window - size) * 0.5, size};
}

}  // namespace qm
