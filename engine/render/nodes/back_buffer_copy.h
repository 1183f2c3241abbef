#pragma once
#include <optional>

#include "engine/render/canvas.h"
#include "engine/render/canvas_item.h"

namespace qm {

// Reads the picture beneath it: at its place in the drawing order it copies
// what has been drawn so far (the whole target, or `rect` in its own
// coordinates) into the screen texture, with mipmaps. Shaders drawn after it
// (its children, typically a rectangle with an effect) sample that copy as
// SCREEN_TEXTURE.
class BackBufferCopy : public CanvasItem {
public:
    explicit BackBufferCopy(std::string name = "BackBufferCopy") : CanvasItem(std::move(name)) {}

    std::optional<Rect2> rect;

    void draw(Canvas& canvas) override { canvas.copy_screen(rect); }
};

}  // namespace qm
