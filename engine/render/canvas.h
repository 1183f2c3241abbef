#pragma once
#include <optional>
#include <span>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"
#include "engine/render/sprite_batch.h"

namespace qm {

class Texture;
class ShaderMaterial;

// What a node draws on. The renderer sets the transform (the node's place on
// the target) and the colour multiplier before calling Node2D::draw; every
// call here goes into the sprite batch in target pixels.
class Canvas {
public:
    Canvas(SpriteBatch& batch, Vec2 target_size, double time = 0.0)
        : batch_(batch), target_size_(target_size), time_(time) {}

    // --- set by the renderer per item
    void set_transform(const Transform2D& t) { xf_ = t; }
    const Transform2D& transform() const { return xf_; }
    // The canvas origin (camera or layer transform): for things drawn in canvas space.
    void set_base_transform(const Transform2D& t) { base_ = t; }
    const Transform2D& base_transform() const { return base_; }
    void set_modulate(Color c) { modulate_ = c; }
    Color modulate() const { return modulate_; }
    void set_material(const ShaderMaterial* m) { material_ = m; }
    const ShaderMaterial* material() const { return material_; }
    void set_blend(BlendMode b) { blend_ = b; }
    double time() const { return time_; }
    // Off: nothing drawn on this target reads the screen copy, so copies are left out.
    void set_copies_read(bool on) { copies_read_ = on; }
    Vec2 target_size() const { return target_size_; }
    Renderer& renderer() { return batch_.renderer(); }

    // --- drawing, in the item's local coordinates
    void draw_rect(Rect2 r, Color c);
    void draw_rect_outline(Rect2 r, Color c, double width = 1.0);
    void draw_texture(const Texture& t, Vec2 pos, Color c = Color::white());
    void draw_texture_rect(const Texture& t, Rect2 dst, Color c = Color::white(), bool flip_h = false,
                           bool flip_v = false);
    // `src` in texture pixels; with `repeat` it may run past the texture's edge and tiles.
    void draw_texture_region(const Texture& t, Rect2 dst, Rect2 src, Color c = Color::white(), bool repeat = false,
                             bool flip_h = false, bool flip_v = false);
    // A simple polygon; `colors` holds one colour or one per point; `uvs` (0..1) are used with a texture.
    void draw_polygon(std::span<const Vec2> points, std::span<const Color> colors, std::span<const Vec2> uvs = {},
                      const Texture* texture = nullptr, bool repeat = false);
    // Triangles given by index; `colors` and `uvs` as for draw_polygon.
    void draw_mesh(std::span<const Vec2> points, std::span<const std::uint32_t> indices, std::span<const Color> colors,
                   std::span<const Vec2> uvs = {}, const Texture* texture = nullptr, bool repeat = false);
    void draw_line(Vec2 a, Vec2 b, Color c, double width = 1.0);
    void draw_polyline(std::span<const Vec2> points, Color c, double width = 1.0, bool closed = false);
    void draw_circle(Vec2 centre, double radius, Color c);

    // The picture drawn so far on this target (all of it, or the bounds of
    // `local_rect`) becomes SCREEN_TEXTURE for what is drawn after.
    void copy_screen(std::optional<Rect2> local_rect = std::nullopt);
    // Only the inside of `local_rect` (turned and skewed with the transform)
    // is drawn until pop_clip().
    void push_clip(Rect2 local_rect);
    void pop_clip();
    void flush() { batch_.flush(); }

private:
    void use(const Texture* t, bool repeat);
    const Texture* sheet_for(const Texture& t, bool repeat, Rect2 src) const;
    bool unseen(Color c) const;
    Vertex corner(Vec2 p, Vec2 uv, Color c) const;

    SpriteBatch& batch_;
    Vec2 target_size_;
    double time_;
    Transform2D xf_, base_;
    Color modulate_ = Color::white();
    const ShaderMaterial* material_ = nullptr;
    BlendMode blend_ = BlendMode::Mix;
    bool copies_read_ = true;
};

}  // namespace qm
