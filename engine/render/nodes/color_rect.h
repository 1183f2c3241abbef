#pragma once
#include "engine/render/canvas_item.h"

namespace qm {

// A filled rectangle from `position` (its top-left corner) of `size`.
class ColorRect : public RectItem {
public:
    explicit ColorRect(std::string name = "ColorRect", Vec2 size = {}, Color color = Color::white())
        : RectItem(std::move(name)), color(color) {
        this->size = size;
    }

    Color color;

    void draw(Canvas& canvas) override;
};

}  // namespace qm
