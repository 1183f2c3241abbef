/*
 * Draws one tile picture as four strips around a centred hole.
 */
#include "game/shell/border_ring.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace qm::game {

border_ring::border_ring(std::string name, std::vector<std::shared_ptr<Texture>> tiles, double thick)
    : Sprite2D(std::move(name)), thickness(thick), tiles_(std::move(tiles)) {
    // The source regions start at negative coordinates and can outgrow a tile, so the texture has
    // to repeat.
    texture_repeat = true;
}

void border_ring::draw(Canvas& canvas) {
    // Without tiles the clamp below would get an upper limit of -1, under its lower one.
    if (tiles_.empty()) return;
    const Texture& t = *tiles_[static_cast<std::size_t>(std::clamp(frame, 0, frame_count() - 1))];
    Vec2 h = hole * 0.5;
    double k = thickness;
    // Top and bottom run the full width; the sides fill between them.
    const Rect2 parts[] = {
        {{-h.x - k, -h.y - k}, {hole.x + 2 * k, k}},
        {{-h.x - k, h.y}, {hole.x + 2 * k, k}},
        {{-h.x - k, -h.y}, {k, hole.y}},
        {{h.x, -h.y}, {k, hole.y}},
    };
    // Source and destination are the same rectangle, so tiles keep their own scale.
    for (const Rect2& r : parts) canvas.draw_texture_region(t, r, {r.position, r.size}, Color::white(), true);
}

}  // namespace qm::game
