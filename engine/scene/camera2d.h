#pragma once
#include "engine/core/node2d.h"
#include "engine/math/rect2.h"

namespace qm {

// The 2D camera. The current camera of a tree decides what part of the canvas
// the game picture shows. A negative horizontal zoom mirrors the view.
// zoom > 1 magnifies.
class Camera2D : public Node2D {
public:
    explicit Camera2D(std::string name = "Camera2D") : Node2D(std::move(name)) {}

    Vec2 offset;
    Vec2 zoom{1, 1};
    // When set, the camera's own rotation does not turn the view.
    bool ignore_rotation = true;
    // Anchor: the camera's position is the centre of the view (true) or its top-left corner.
    bool anchor_centre = true;

    void make_current();
    bool is_current() const;
    // Transform from canvas (world) coordinates to viewport pixels.
    Transform2D canvas_transform(Vec2 viewport_size) const;
    // The rectangle of the canvas that the viewport shows (axis-aligned bounds).
    Rect2 visible_rect(Vec2 viewport_size) const;

    // The camera that is current in this tree, or null.
    static Camera2D* current_of(const SceneTree* tree);

protected:
    void enter_tree() override;
    void exit_tree() override;
};

}  // namespace qm
