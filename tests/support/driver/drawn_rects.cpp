/*
 * Lists what a subtree draws as axis-aligned boxes in a chosen node's coordinates. The walk goes
 * parent first and carries the opacity down, starting from the product of the opacities above the
 * top node.
 */
#include "tests/support/driver/drawn_rects.h"

#include <algorithm>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/sprite_2d.h"

namespace qm::test {

namespace {
bool local_rect(const Node& n, Rect2& out) {
    // A sprite without a texture gets an empty box, which the size test below rejects.
    if (auto* s = dynamic_cast<const Sprite2D*>(&n)) out = s->texture ? s->rect() : Rect2{};
    else if (auto* a = dynamic_cast<const AnimatedSprite2D*>(&n)) out = a->rect();
    else if (auto* r = dynamic_cast<const ColorRect*>(&n)) out = Rect2({0, 0}, r->size);
    else return false;
    return out.size.x > 0 && out.size.y > 0;
}

void collect(const Node& n, const Node2D& frame, double alpha, std::vector<DrawnRect>& out) {
    auto* n2 = dynamic_cast<const Node2D*>(&n);
    // Returning here leaves out the children too, so a hidden node hides its whole subtree.
    if (n2 && !n2->visible) return;
    // Opacities multiply: 0.5 under 0.5 gives 0.25, and a single zero drops everything below it.
    // Plain nodes pass the value on unchanged.
    if (n2) alpha *= n2->modulate.a;
    Rect2 local;
    if (n2 && alpha > 0 && local_rect(n, local)) {
        // The node's transform into the frame, applied to the four corners.
        Transform2D to_frame = frame.global_transform().affine_inverse() * n2->global_transform();
        Vec2 corners[] = {local.position, {local.end().x, local.position.y}, local.end(),
                          {local.position.x, local.end().y}};
        // All four corners are needed because rotation can make any of them the extreme: a 10 by 4
        // box turned 90 degrees comes out 4 by 10.
        Vec2 lo = to_frame.xform(corners[0]), hi = lo;
        for (Vec2 c : corners) {
            Vec2 p = to_frame.xform(c);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        out.push_back({n.path(), Rect2(lo, hi - lo), n2->global_z_index()});
    }
    for (const auto& c : n.children()) collect(*c, frame, alpha, out);
}
}  // namespace

std::vector<DrawnRect> drawn_rects(const Node& top, const Node2D& frame) {
    std::vector<DrawnRect> out;
    double alpha = 1;
    for (const Node* p = top.parent(); p; p = p->parent())
        if (auto* p2 = dynamic_cast<const Node2D*>(p)) alpha *= p2->modulate.a;
    collect(top, frame, alpha, out);
    return out;
}

bool inside(const Rect2& inner, const Rect2& outer, double slack) {
    return inner.position.x >= outer.position.x - slack && inner.position.y >= outer.position.y - slack &&
           inner.end().x <= outer.end().x + slack && inner.end().y <= outer.end().y + slack;
}

}  // namespace qm::test
