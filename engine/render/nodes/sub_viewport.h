#pragma once
#include <memory>

#include "engine/core/node.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace qm {

// An offscreen picture: its children are drawn into texture() every frame,
// before the canvas that shows it, so that any number of nodes can show the
// same picture (a sprite or texture rectangle with this texture).
class SubViewport : public Node {
public:
    explicit SubViewport(std::string name = "SubViewport") : Node(std::move(name)) {}

    // Zero (the default): the game's content size, followed every frame.
    Vec2 size;
    Color clear_color = Color::black();
    bool transparent_bg = false;
    // Off: the picture keeps its last contents and nothing is drawn into it.
    bool update = true;

    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_ = Texture::render_target(1, 1);
};

}  // namespace qm
