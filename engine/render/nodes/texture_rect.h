#pragma once
#include <memory>

#include "engine/render/canvas_item.h"
#include "engine/render/texture.h"

namespace qm {

// A texture drawn into a rectangle: stretched to `size`, tiled, or kept at
// its own size; with a zero size it takes the texture's size. Showing a
// SubViewport's texture here shows that picture again.
class TextureRect : public RectItem {
public:
    enum class Stretch { Scale, Tile, Keep, KeepCentered, KeepAspectCentered };

    explicit TextureRect(std::string name = "TextureRect", std::shared_ptr<Texture> texture = nullptr)
        : RectItem(std::move(name)), texture(std::move(texture)) {}

    std::shared_ptr<Texture> texture;
    Stretch stretch = Stretch::Scale;
    bool flip_h = false, flip_v = false;

    void draw(Canvas& canvas) override;
};

}  // namespace qm
