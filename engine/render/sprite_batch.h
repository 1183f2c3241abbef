#pragma once
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace qm {

// Gathers triangles that share one draw state and hands them to the backend
// in one call; a new texture, shader or blend mode starts the next call.
class SpriteBatch {
public:
    explicit SpriteBatch(Renderer& renderer) : renderer_(renderer) {}

    Renderer& renderer() { return renderer_; }
    void set_state(const DrawState& s) {
        if (!(s == state_)) {
            flush();
            state_ = s;
        }
    }
    const DrawState& state() const { return state_; }

    // Four corners in order (a quad drawn as two triangles 0-1-2, 0-2-3).
    Vertex* add_quad();
    // Any triangles; the indices count from the first of these vertices.
    void add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void flush();

private:
    Renderer& renderer_;
    DrawState state_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace qm
