/*
 * Gathers triangles into shared vertex and index lists and sends them to the renderer as one draw
 * with state_ on each flush.
 */
#include "engine/render/sprite_batch.h"

namespace qm {

Vertex* SpriteBatch::add_quad() {
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.resize(vertices_.size() + 4);
    const std::uint32_t q[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices_.insert(indices_.end(), q, q + 6);
    // Valid only until vertices_ grows again or is flushed, so the four corners must be filled in
    // at once.
    return &vertices_[base];
}

void SpriteBatch::add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.reserve(indices_.size() + indices.size());
    // Incoming indices count from 0 and are shifted past the vertices already held: with 4 held, 0
    // becomes 4.
    for (auto i : indices) indices_.push_back(base + i);
}

void SpriteBatch::flush() {
    if (!indices_.empty()) renderer_.draw_triangles(state_, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

}  // namespace qm
