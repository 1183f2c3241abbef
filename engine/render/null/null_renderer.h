#pragma once
#include "engine/render/renderer.h"

namespace qm {

// Draws nothing and needs no GPU; counts what it would have drawn, so the
// game runs (and batching can be checked) without a context.
class NullRenderer : public Renderer {
public:
    std::string_view name() const override { return "null"; }
    bool draws_pixels() const override { return false; }
    void begin_frame(double time) override;
    void set_target(Texture& target) override;
    void clear(Color) override {}
    void draw_triangles(const DrawState&, std::span<const Vertex> vertices, std::span<const std::uint32_t>) override;
    void push_clip(std::span<const Vertex>) override;
    void pop_clip() override;
    void copy_screen(Rect2) override {}
    void present(Texture& target) override;
    Image read_pixels(Texture& target) override;
    RenderStats stats() const override { return stats_; }
    void set_window_mode(WindowMode m) override { mode_ = m; }
    WindowMode window_mode() const override { return mode_; }
    Vec2 window_size() const override { return presented_; }

    int clip_depth() const { return clip_depth_; }

private:
    RenderStats stats_;
    WindowMode mode_ = WindowMode::Windowed;
    Vec2 presented_{0, 0};
    int clip_depth_ = 0;
};

}  // namespace qm
