#pragma once
#include "engine/core/node.h"
#include "engine/math/color.h"
#include "engine/math/transform2d.h"

namespace qm {

class Canvas;

// A node with a 2D place and the properties every drawn thing shares.
// Rotation and skew are plain degrees, never wrapped. A node that is not a
// Node2D breaks the chain of transforms (its 2D children start at the origin
// of the canvas they are drawn on).
class Node2D : public Node {
public:
    explicit Node2D(std::string name = "Node2D") : Node(std::move(name)) { is_node2d_ = true; }

    Vec2 position;
    double rotation_degrees = 0;
    Vec2 scale{1, 1};
    double skew_degrees = 0;
    int z_index = 0;
    bool z_as_relative = true;
    bool visible = true;
    // Multiplies into this node and all its children.
    Color modulate = Color::white();
    // Multiplies into this node's own drawing only.
    Color self_modulate = Color::white();
    // Drawn with the parent's drawing order but its own place from the canvas origin.
    bool top_level = false;

    Transform2D transform() const {
        return Transform2D::from_parts(position, deg_to_rad(rotation_degrees), scale, deg_to_rad(skew_degrees));
    }
    Transform2D global_transform() const;
    Vec2 global_position() const { return global_transform().origin; }
    void set_global_position(Vec2 p);
    double global_rotation_degrees() const;
    Vec2 to_local(Vec2 global_point) const { return global_transform().xform_inv(global_point); }
    Vec2 to_global(Vec2 local_point) const { return global_transform().xform(local_point); }
    // The colour multiplier of this node and all its Node2D ancestors.
    Color global_modulate() const;
    bool is_visible_in_tree() const;
    int global_z_index() const;

    void show() { visible = true; }
    void hide() { visible = false; }
    void rotate_degrees(double d) { rotation_degrees += d; }
    void translate(Vec2 d) { position += d; }

    Node2D* parent_2d() const { return top_level ? nullptr : as_node2d(parent()); }
    static Node2D* as_node2d(Node* n) { return n && n->is_node2d() ? static_cast<Node2D*>(n) : nullptr; }
    static const Node2D* as_node2d(const Node* n) { return n && n->is_node2d() ? static_cast<const Node2D*>(n) : nullptr; }
    // Whether this node is a CanvasItem (a cheap test for the drawing traversal).
    bool is_canvas_item() const { return is_canvas_item_; }

    // Drawing hook, called by the renderer in drawing order (the canvas is set
    // to this node's global transform).
    virtual void draw(Canvas& /*canvas*/) {}

protected:
    bool is_canvas_item_ = false;  // set by CanvasItem
};

}  // namespace qm
