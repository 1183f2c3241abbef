/*
 * Builds the point, colour and texture coordinate lists anew for each draw and passes them to the
 * canvas in one call.
 */
#include "engine/render/nodes/polygon_2d.h"

#include "engine/render/canvas.h"

namespace qm {

void Polygon2D::draw(Canvas& canvas) {
    if (polygon.size() < 3) return;
    std::vector<Vec2> pts(polygon.size());
    for (std::size_t i = 0; i < pts.size(); ++i) pts[i] = polygon[i] + offset;
    std::vector<Color> colors;
    // Corner colours count only when there is one per corner; otherwise a single entry colours the
    // whole polygon.
    if (vertex_colors.size() == polygon.size())
        for (auto& c : vertex_colors) colors.push_back(c * color);
    else
        colors.push_back(color);
    std::vector<Vec2> uvs;
    if (texture && texture->width() > 0 && texture->height() > 0) {
        // Without a matching uv list the corners, before offset, serve as texture pixels, so
        // changing offset moves the picture along with the shape.
        const auto& src = uv.size() == polygon.size() ? uv : polygon;
        for (auto p : src) uvs.push_back({p.x / texture->width(), p.y / texture->height()});
    }
    canvas.draw_polygon(pts, colors, uvs, texture.get(), texture_repeat);
}

}  // namespace qm
