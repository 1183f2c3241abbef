/*
 * Chooses a source and a destination rectangle for the stretch mode and makes one canvas call with
 * them.
 */
#include "engine/render/nodes/texture_rect.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace qm {

void TextureRect::draw(Canvas& canvas) {
    if (!texture) return;
    Vec2 ts = texture->size();
    // One side at zero or below is enough to make both come from the texture.
    Vec2 s = size.x > 0 && size.y > 0 ? size : ts;
    Rect2 full{{0, 0}, ts};
    switch (stretch) {
        case Stretch::Scale:
            canvas.draw_texture_region(*texture, {{0, 0}, s}, full, Color::white(), false, flip_h, flip_v);
            break;
        case Stretch::Tile:
            // Source and destination have equal size, so pixels keep their scale and repeat fills
            // the rest: 100 units over a 32 pixel texture show 3.125 copies.
            canvas.draw_texture_region(*texture, {{0, 0}, s}, {{0, 0}, s}, Color::white(), true, flip_h, flip_v);
            break;
        case Stretch::Keep:
            canvas.draw_texture_region(*texture, {{0, 0}, ts}, full, Color::white(), false, flip_h, flip_v);
            break;
        case Stretch::KeepCentered:
            // A texture larger than the rectangle gets a negative position and sticks out equally
            // on both sides.
            canvas.draw_texture_region(*texture, {(s - ts) * 0.5, ts}, full, Color::white(), false, flip_h, flip_v);
            break;
        case Stretch::KeepAspectCentered: {
            // The smaller ratio fits both sides: 50 x 50 in 200 x 100 gives k = 2, drawn 100 x 100
            // at x = 50.
            double k = std::min(s.x / ts.x, s.y / ts.y);
            Vec2 d = ts * k;
            canvas.draw_texture_region(*texture, {(s - d) * 0.5, d}, full, Color::white(), false, flip_h, flip_v);
            break;
        }
    }
}

}  // namespace qm
