/*
 * Keeps counters and a clip depth in place of drawing; begin_frame() resets the counters, so
 * stats() covers the calls made since.
 */
#include "engine/render/null/null_renderer.h"

#include "engine/render/texture.h"

namespace qm {

void NullRenderer::begin_frame(double) {
    take_released_textures();
    stats_ = {};
}

void NullRenderer::set_target(Texture&) {
    ++stats_.target_changes;
    // Clips left open on the previous target do not carry over.
    clip_depth_ = 0;
}

void NullRenderer::draw_triangles(const DrawState&, std::span<const Vertex> vertices, std::span<const std::uint32_t>) {
    ++stats_.draw_calls;
    stats_.vertices += static_cast<int>(vertices.size());
}

void NullRenderer::push_clip(std::span<const Vertex>) {
    ++clip_depth_;
    ++stats_.draw_calls;
}

void NullRenderer::pop_clip() {
    // A pop without a push is ignored and not counted, so the depth never goes below zero.
    if (clip_depth_ > 0) {
        --clip_depth_;
        ++stats_.draw_calls;
    }
}

void NullRenderer::present(Texture& target) { presented_ = target.size(); }

Image NullRenderer::read_pixels(Texture& target) { return Image(target.width(), target.height()); }

}  // namespace qm
