#pragma once
#include <memory>

#include "engine/render/canvas_item.h"
#include "engine/render/texture.h"

namespace qm {

// A texture (or a region of it, or one cell of a sprite sheet) at the node's place.
class Sprite2D : public CanvasItem {
public:
    explicit Sprite2D(std::string name = "Sprite2D", std::shared_ptr<Texture> texture = nullptr)
        : CanvasItem(std::move(name)), texture(std::move(texture)) {}

    std::shared_ptr<Texture> texture;
    bool centered = true;
    Vec2 offset;
    bool flip_h = false, flip_v = false;
    // A region in texture pixels; with texture_repeat it may be larger than the texture and tiles it.
    bool region_enabled = false;
    Rect2 region_rect;
    // A sprite sheet of hframes x vframes cells, showing cell `frame`.
    int hframes = 1, vframes = 1;
    int frame = 0;

    // The drawn rectangle in the node's coordinates.
    Rect2 rect() const;
    void draw(Canvas& canvas) override;

private:
    Rect2 source() const;
};

}  // namespace qm
