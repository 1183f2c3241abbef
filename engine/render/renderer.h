#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/render/image.h"

namespace qm {

class Texture;
class ShaderMaterial;

// One corner of a drawn triangle, already in target pixels.
struct Vertex {
    float x, y, u, v, r, g, b, a;
};

enum class BlendMode { Mix, Add, Multiply };

// What a batch of triangles is drawn with; a change of it is a new draw call.
struct DrawState {
    const Texture* texture = nullptr;  // null: plain colour
    const ShaderMaterial* material = nullptr;
    BlendMode blend = BlendMode::Mix;
    bool repeat = false;
    bool operator==(const DrawState&) const = default;
};

struct RenderStats {
    int draw_calls = 0;  // GPU draw calls this frame
    int vertices = 0;
    int target_changes = 0;
    int texture_uploads = 0;
};

// Maximised and minimised are the window manager's states; the game only reads them.
enum class WindowMode { Windowed, Fullscreen, Maximized, Minimized };

// The drawing backend: the GLES 3 one, or the null one that draws nothing.
// Everything the canvas draws goes through here as batches of triangles.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual std::string_view name() const = 0;
    // False for the null backend (read-backs are blank).
    virtual bool draws_pixels() const = 0;

    // Starts a frame; `time` feeds the shaders' TIME.
    virtual void begin_frame(double time) = 0;
    // Draws from now on go into this render target (sized as the texture says).
    virtual void set_target(Texture& target) = 0;
    virtual void clear(Color c) = 0;
    virtual void draw_triangles(const DrawState& state, std::span<const Vertex> vertices,
                                std::span<const std::uint32_t> indices) = 0;
    // Clipping: the triangles become the drawable area, nested inside any
    // earlier one, until the matching pop_clip.
    virtual void push_clip(std::span<const Vertex> triangles) = 0;
    virtual void pop_clip() = 0;
    // Copies the target's pixels (within `rect`, in target pixels) into the
    // screen texture that shaders read as SCREEN_TEXTURE, with mipmaps.
    virtual void copy_screen(Rect2 rect) = 0;
    // Shows the target in the window, scaled to fit and letterboxed.
    virtual void present(Texture& target) = 0;
    // The target's pixels, top row first.
    virtual Image read_pixels(Texture& target) = 0;

    virtual RenderStats stats() const = 0;
    // Waits until everything sent so far is drawn (for measurements).
    virtual void finish() {}

    // The window, where there is one.
    virtual void set_window_mode(WindowMode) {}
    virtual WindowMode window_mode() const { return WindowMode::Windowed; }
    // Drawable size in pixels (the content size when there is no window).
    virtual Vec2 window_size() const { return {0, 0}; }
};

// Where a picture of `content` size stands when fitted into `window` with
// its aspect kept (bars at the sides or above and below).
Rect2 letterbox(Vec2 content, Vec2 window);

}  // namespace qm
