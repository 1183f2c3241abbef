/*
 * Draws a texture as a frame by cutting each axis into three parts and crossing the columns with
 * the rows. axis() splits one direction into first margin, middle and last margin, and band()
 * turns each part into spans that pair a destination range with a source range. Because draw()
 * works out the two directions separately, one can tile while the other stretches.
 */
#include "engine/render/nodes/nine_patch_rect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/canvas.h"

namespace qm {

namespace {

struct Span {
    double dst0, dst1, src0, src1;
};

// The pieces of one band along one axis: stretched, or tiled with the last
// tile cut short, or tiled with the tiles scaled to fit a whole number.
void band(std::vector<Span>& out, double d0, double d1, double s0, double s1, NinePatchRect::AxisStretch mode,
          bool middle) {
    double dl = d1 - d0, sl = s1 - s0;
    // An empty band adds no spans, so a zero margin drops out of the crossing in draw() and sl is
    // never zero in the divisions below.
    if (dl <= 0 || sl <= 0) return;
    if (!middle || mode == NinePatchRect::AxisStretch::Stretch) {
        out.push_back({d0, d1, s0, s1});
        return;
    }
    double tile = sl;
    // A length of 100 with 30 pixel tiles rounds to 3 tiles of 33.3 each; the max keeps one tile
    // when the length is under half a tile.
    if (mode == NinePatchRect::AxisStretch::TileFit) tile = dl / std::max(1.0, std::round(dl / sl));
    // The small subtraction keeps rounding noise from adding a sliver: 3.0000000001 still gives 3
    // tiles.
    int n = static_cast<int>(std::ceil(dl / tile - 1e-9));
    for (int i = 0; i < n && i < 4096; ++i) {
        double a = d0 + i * tile, b = std::min(d1, a + tile);
        // The source is cut in the same proportion as the tile: with length 100 and tile 30, the
        // fourth covers 90 to 100 and shows a third of the source.
        out.push_back({a, b, s0, s0 + sl * (b - a) / tile});
    }
}

std::vector<std::vector<Span>> axis(double size, double tex0, double tex1, double m0, double m1,
                                    NinePatchRect::AxisStretch mode) {
    // Margins larger than the rectangle shrink in proportion.
    if (m0 + m1 > size && m0 + m1 > 0) {
        double k = size / (m0 + m1);
        double d0 = m0 * k;
        // Margins 30 and 10 in a size of 20 give k = 0.5, so they meet at 15 with no middle; the
        // source keeps its full margins and is squeezed.
        return {{{0, d0, tex0, tex0 + m0}}, {}, {{d0, size, tex1 - m1, tex1}}};
    }
    std::vector<std::vector<Span>> parts(3);
    band(parts[0], 0, m0, tex0, tex0 + m0, mode, false);
    band(parts[1], m0, size - m1, tex0 + m0, tex1 - m1, mode, true);
    band(parts[2], size - m1, size, tex1 - m1, tex1, mode, false);
    return parts;
}

}  // namespace

void NinePatchRect::draw(Canvas& canvas) {
    if (!texture || size.x <= 0 || size.y <= 0) return;
    Rect2 src = region_rect.size.x > 0 && region_rect.size.y > 0 ? region_rect : Rect2{{0, 0}, texture->size()};
    auto xs = axis(size.x, src.position.x, src.end().x, patch_margin_left, patch_margin_right, axis_stretch_horizontal);
    auto ys = axis(size.y, src.position.y, src.end().y, patch_margin_top, patch_margin_bottom, axis_stretch_vertical);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !draw_center) continue;
            for (const Span& y : ys[row])
                for (const Span& x : xs[col])
                    canvas.draw_texture_region(*texture, {{x.dst0, y.dst0}, {x.dst1 - x.dst0, y.dst1 - y.dst0}},
                                               {{x.src0, y.src0}, {x.src1 - x.src0, y.src1 - y.src0}});
        }
    }
}

}  // namespace qm
