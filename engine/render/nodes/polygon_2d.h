#pragma once
#include <memory>
#include <vector>

#include "engine/render/canvas_item.h"
#include "engine/render/texture.h"

namespace qm {

// A filled polygon (convex or not), in one colour or one per corner, and
// optionally textured (uv in texture pixels).
class Polygon2D : public CanvasItem {
public:
    explicit Polygon2D(std::string name = "Polygon2D") : CanvasItem(std::move(name)) {}

    std::vector<Vec2> polygon;
    Color color = Color::white();
    std::vector<Color> vertex_colors;
    std::shared_ptr<Texture> texture;
    std::vector<Vec2> uv;
    Vec2 offset;

    void draw(Canvas& canvas) override;
};

}  // namespace qm
