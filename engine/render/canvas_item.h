#pragma once
#include <memory>

#include "engine/core/node2d.h"
#include "engine/math/rect2.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace qm {

// A Node2D the renderer draws with a material and a blend mode.
class CanvasItem : public Node2D {
public:
    explicit CanvasItem(std::string name = "Node2D") : Node2D(std::move(name)) { is_canvas_item_ = true; }

    static CanvasItem* as_canvas_item(Node2D* n) { return n->is_canvas_item() ? static_cast<CanvasItem*>(n) : nullptr; }
    // Whether this item is a ClipRect2D (the traversal groups its children).
    bool is_clip() const { return is_clip_; }

    std::shared_ptr<ShaderMaterial> material;
    // Draw with the nearest drawn ancestor's material instead of our own.
    bool use_parent_material = false;
    BlendMode blend_mode = BlendMode::Mix;
    // Sampled regions beyond the texture's edge tile it.
    bool texture_repeat = false;

    // The transform the item is drawn with (and its children placed by).
    virtual Transform2D draw_transform() const { return transform(); }

protected:
    bool is_clip_ = false;  // set by ClipRect2D
};

// An item laid out as a rectangle: `position` is its top-left corner and
// `size` its extent. Rotation and scale turn about `pivot_offset` (drawing
// only; Node2D::global_transform() does not include the pivot).
class RectItem : public CanvasItem {
public:
    using CanvasItem::CanvasItem;

    Vec2 size;
    Vec2 pivot_offset;

    Rect2 rect() const { return {{0, 0}, size}; }
    Transform2D draw_transform() const override {
        Transform2D t = transform();
        if (pivot_offset == Vec2{}) return t;
        t.origin = t.origin + pivot_offset - t.basis_xform(pivot_offset);
        return t;
    }
};

}  // namespace qm
