/*
 * Converts a content-pixel point by removing the picture's origin, then undoing the nearest
 * CanvasLayer ancestor's transform or, without one, the current camera's.
 */
#include "game/shell/picture_pointer.h"

#include "engine/render/nodes/canvas_layer.h"
#include "engine/scene/camera2d.h"
#include "game/shell/main_scene.h"

namespace qm::game {

Vec2 pointer_in_world(const Node& n, Vec2 content_point) {
    Vec2 picture = content_point;
    if (SceneTree* t = n.tree()) picture -= MainScene::picture_origin(*t);
    // The search starts at the parent, so n itself is not tested.
    for (const Node* p = n.parent(); p; p = p->parent())
        if (const auto* layer = dynamic_cast<const CanvasLayer*>(p)) return layer->transform().xform_inv(picture);
    const Camera2D* cam = Camera2D::current_of(n.tree());
    return cam ? cam->canvas_transform(MainScene::kPictureSize).xform_inv(picture) : picture;
}

}  // namespace qm::game
