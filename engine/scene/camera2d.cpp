#include "engine/scene/camera2d.h"

#include <algorithm>

#include "engine/scene/tree_local.h"

namespace qm {

namespace {
// The cameras of one tree in the order they entered, and the current one.
struct CameraSet {
    std::vector<Camera2D*> cameras;
    Camera2D* current = nullptr;
};

Transform2D scaling(Vec2 s) {
    Transform2D t;
    t.x = {s.x, 0};
    t.y = {0, s.y};
    return t;
}
}  // namespace

void Camera2D::enter_tree() {
    auto& set = tree_local<CameraSet>(*tree());
    set.cameras.push_back(this);
    // The first camera in a tree takes the view until another is made current.
    if (!set.current) set.current = this;
}

void Camera2D::exit_tree() {
    auto& set = tree_local<CameraSet>(*tree());
    std::erase(set.cameras, this);
    if (set.current == this) set.current = set.cameras.empty() ? nullptr : set.cameras.front();
}

void Camera2D::make_current() {
    if (!tree()) return;
    tree_local<CameraSet>(*tree()).current = this;
}

bool Camera2D::is_current() const { return tree() && current_of(tree()) == this; }

Camera2D* Camera2D::current_of(const SceneTree* tree) {
    if (!tree) return nullptr;
    auto* set = tree->service<CameraSet>();
    return set ? set->current : nullptr;
}

Transform2D Camera2D::canvas_transform(Vec2 viewport_size) const {
    Transform2D g = global_transform();
    Vec2 centre = g.origin + offset;
    double rot = ignore_rotation ? 0.0 : g.rotation();
    Vec2 anchor = anchor_centre ? viewport_size * 0.5 : Vec2{};
    // Canvas point p lands at anchor + zoom * R(-rot) * (p - centre); a
    // negative zoom component mirrors about the anchor.
    return Transform2D::translation(anchor) * scaling(zoom) *
           Transform2D::from_parts({}, -rot, {1, 1}) * Transform2D::translation(-centre);
}

Rect2 Camera2D::visible_rect(Vec2 viewport_size) const {
    Transform2D inv = canvas_transform(viewport_size).affine_inverse();
    const Vec2 corners[4] = {{0, 0}, {viewport_size.x, 0}, {0, viewport_size.y}, viewport_size};
    Rect2 r{inv.xform(corners[0]), {}};
    for (int i = 1; i < 4; ++i) r = r.expand_to(inv.xform(corners[i]));
    return r;
}

}  // namespace qm
