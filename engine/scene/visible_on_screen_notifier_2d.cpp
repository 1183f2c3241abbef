#include "engine/scene/visible_on_screen_notifier_2d.h"

#include "engine/core/scene_tree.h"
#include "engine/scene/camera2d.h"
#include "engine/scene/viewport.h"

namespace qm {

Rect2 VisibleOnScreenNotifier2D::screen_bounds() const {
    if (!tree()) return {};
    Vec2 vp = Viewport::of(*tree()).size;
    Transform2D xf = global_transform();
    if (Camera2D* cam = Camera2D::current_of(tree())) xf = cam->canvas_transform(vp) * xf;
    Rect2 r{xf.xform(rect.position), {}};
    r = r.expand_to(xf.xform(rect.position + Vec2{rect.size.x, 0}));
    r = r.expand_to(xf.xform(rect.position + Vec2{0, rect.size.y}));
    return r.expand_to(xf.xform(rect.end()));
}

void VisibleOnScreenNotifier2D::process(double) {
    Vec2 vp = Viewport::of(*tree()).size;
    Rect2 b = screen_bounds();
    // Touching the picture's edge from outside is off screen; a rectangle
    // with no area still counts when it lies inside.
    bool on = b.position.x < vp.x && b.end().x > 0 && b.position.y < vp.y && b.end().y > 0;
    if (on == on_screen_) return;
    on_screen_ = on;
    if (on) screen_entered.emit();
    else screen_exited.emit();
}

}  // namespace qm
