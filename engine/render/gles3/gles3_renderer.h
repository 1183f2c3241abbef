#pragma once
#include <memory>
#include <string>

#include "engine/render/renderer.h"

struct SDL_Window;

namespace qm {

struct WindowOptions {
    std::string title = "Quellmark";
    int width = 854, height = 480;
    // A window never shown: for tests and screenshots. If the platform's
    // video driver cannot make one, SDL's offscreen driver is tried.
    bool hidden = false;
    bool resizable = true;
    bool vsync = true;
};

// The OpenGL ES 3.0 backend in an SDL window with its GL context.
class Gles3Renderer : public Renderer {
public:
    // Null, with the reason in `error`, when no GL ES 3 context can be made.
    static std::unique_ptr<Gles3Renderer> create(const WindowOptions& options, std::string* error = nullptr);
    ~Gles3Renderer() override;

    SDL_Window* window() const;
    std::string_view name() const override { return "gles3"; }
    bool draws_pixels() const override { return true; }
    void begin_frame(double time) override;
    void set_target(Texture& target) override;
    void clear(Color c) override;
    void draw_triangles(const DrawState& state, std::span<const Vertex> vertices,
                        std::span<const std::uint32_t> indices) override;
    void push_clip(std::span<const Vertex> triangles) override;
    void pop_clip() override;
    void copy_screen(Rect2 rect) override;
    void present(Texture& target) override;
    Image read_pixels(Texture& target) override;
    RenderStats stats() const override;
    void finish() override;
    void set_window_mode(WindowMode m) override;
    WindowMode window_mode() const override;
    Vec2 window_size() const override;

    // "OpenGL ES 3.2 Mesa ..." and the like.
    std::string gl_version() const;

private:
    struct Impl;
    explicit Gles3Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace qm
