/*
 * Works out which part of the texture to show and where it lands, then draws it. rect() takes its
 * size from source(), so a single cell of a sheet is placed and centred by the cell's size, not
 * the sheet's.
 */
#include "engine/render/nodes/sprite_2d.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace qm {

Rect2 Sprite2D::source() const {
    if (!texture) return {};
    Rect2 src = region_enabled ? region_rect : Rect2{{0, 0}, texture->size()};
    int h = std::max(1, hframes), v = std::max(1, vframes);
    if (h > 1 || v > 1) {
        // With 4 x 2 cells, frame 6 is column 2 of row 1; numbers outside 0 to 7 clamp to the
        // nearest end.
        int f = std::clamp(frame, 0, h * v - 1);
        Vec2 cell{src.size.x / h, src.size.y / v};
        src = {src.position + Vec2{cell.x * (f % h), cell.y * (f / h)}, cell};
    }
    return src;
}

Rect2 Sprite2D::rect() const {
    Rect2 src = source();
    Vec2 pos = offset - (centered ? src.size * 0.5 : Vec2{});
    return {pos, src.size};
}

void Sprite2D::draw(Canvas& canvas) {
    if (!texture) return;
    canvas.draw_texture_region(*texture, rect(), source(), Color::white(), texture_repeat, flip_h, flip_v);
}

}  // namespace qm
