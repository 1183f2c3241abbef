#include "game/battle/box.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/clip_rect_2d.h"
#include "game/shell/global_script.h"

namespace qm::game {

void Box::ready() {
    for (const char* m : {"BackBufferCopy/Mask/Top", "BackBufferCopy/Mask/Down"})
        if (auto* n = get<Node2D>(m)) n->scale = {255, 255};
}

void Box::CBox(bool a) {
    if (auto* s = get<CollisionShapeNode>("CollisionBox/CollisionPolygon2D")) s->disabled = a;
}

void Box::physics_process(double) {
    GlobalScript* g = GlobalScript::of(*this);
    if (!g) return;
    double w = g->boxw, h = g->boxh;
    position = {g->boxx, g->boxy};
    auto place = [this](const char* name, Vec2 at, Vec2 size) {
        if (auto* n = get<Node2D>(name)) {
            n->position = at;
            n->scale = size;
        }
    };
    place("Top", {0, -h / 2}, {w + 5, 5});
    place("Down", {0, h / 2}, {w + 5, 5});
    place("Left", {-w / 2, 0}, {5, h + 5});
    place("Right", {w / 2, 0}, {5, h + 5});
    for (const char* n : {"bgformask", "bg", "CollisionBox"})
        if (auto* node = get<Node2D>(n)) node->scale = {w, h};
    rotation_degrees = g->boxr;
    if (auto* t = get<Node2D>("BackBufferCopy/Mask/Top")) t->position = {-w / 2 - 2, -h / 2 - 2};
    if (auto* d = get<Node2D>("BackBufferCopy/Mask/Down")) d->position = {w / 2 + 2, h / 2 + 2};
    skew_degrees = g->boxskew;
    update_clip();
}

// The attack layer shows only what lies between the two mask anchors: the
// box's own rectangle, turning and skewing with the box.
void Box::update_clip() {
    auto* clip = dynamic_cast<ClipRect2D*>(clip_layer);
    auto* t = get<Node2D>("BackBufferCopy/Mask/Top");
    auto* d = get<Node2D>("BackBufferCopy/Mask/Down");
    if (!clip || !t || !d) return;
    clip->rect_transform = clip->global_transform().affine_inverse() * global_transform();
    clip->set_corners(t->position, d->position);
}

}  // namespace qm::game
