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

// The attack layer shows only what lies between the two mask anchors. The
// clip is an upright rectangle in the layer's space: a turned box clips to
// the bounds of its turned corners.
void Box::update_clip() {
    auto* clip = dynamic_cast<ClipRect2D*>(clip_layer);
    auto* t = get<Node2D>("BackBufferCopy/Mask/Top");
    auto* d = get<Node2D>("BackBufferCopy/Mask/Down");
    if (!clip || !t || !d) return;
    Vec2 a = t->position, b = d->position;
    Vec2 corners[] = {a, {b.x, a.y}, b, {a.x, b.y}};
    Transform2D to_layer = clip->global_transform().affine_inverse() * global_transform();
    Vec2 lo{1e18, 1e18}, hi{-1e18, -1e18};
    for (Vec2 c : corners) {
        Vec2 p = to_layer.xform(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    clip->set_corners(lo, hi);
}

}  // namespace qm::game
