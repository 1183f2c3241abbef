#pragma once
#include <memory>

#include "engine/render/canvas_item.h"
#include "engine/render/texture.h"

namespace qm {

// A frame from a texture cut in nine by four margins: corners keep their
// size, edges stretch (or tile) along one axis, the centre along both, and
// can be left out (a hollow frame).
class NinePatchRect : public RectItem {
public:
    enum class AxisStretch { Stretch, Tile, TileFit };

    explicit NinePatchRect(std::string name = "NinePatchRect", std::shared_ptr<Texture> texture = nullptr)
        : RectItem(std::move(name)), texture(std::move(texture)) {}

    std::shared_ptr<Texture> texture;
    Rect2 region_rect;  // empty: the whole texture
    int patch_margin_left = 0, patch_margin_top = 0, patch_margin_right = 0, patch_margin_bottom = 0;
    bool draw_center = true;
    AxisStretch axis_stretch_horizontal = AxisStretch::Stretch;
    AxisStretch axis_stretch_vertical = AxisStretch::Stretch;

    void set_margins(int all) { patch_margin_left = patch_margin_top = patch_margin_right = patch_margin_bottom = all; }
    void draw(Canvas& canvas) override;
};

}  // namespace qm
