/*
 * Lays out the battle box at each physics step: first its place, size and turn, then the walls,
 * backgrounds and inner body, and last the mask anchors and the attack layer's clip. The clip
 * depends on the transform and anchors written earlier in the same step, so it has to stay last.
 */
#include "game/battle/box.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/clip_rect_2d.h"
#include "game/shell/global_script.h"

namespace qm::game {

// The walls are centred on the edges, and the extra 5 px closes the corners. With w = 155, "Left"
// covers x from -80 to -75 and "Top" is 160 wide, from -80 to 80. A missing wall is skipped.
void place_box_walls(Node& box, double w, double h) {
    auto place = [&box](const char* name, Vec2 at, Vec2 size) {
        if (auto* n = box.get<Node2D>(name)) {
            n->position = at;
            n->scale = size;
        }
    };
    place("Top", {0, -h / 2}, {w + 5, 5});
    place("Down", {0, h / 2}, {w + 5, 5});
    place("Left", {-w / 2, 0}, {5, h + 5});
    place("Right", {w / 2, 0}, {5, h + 5});
}

void Box::ready() {
    for (const char* m : {"BackBufferCopy/Mask/Top", "BackBufferCopy/Mask/Down"})
        if (auto* n = get<Node2D>(m)) n->scale = {255, 255};
}

void Box::CBox(bool a) {
    if (auto* s = get<CollisionShapeNode>("CollisionBox/CollisionPolygon2D")) s->disabled = a;
}

void Box::physics_process(double) {
    if (follows_run_state) {
        GlobalScript* g = GlobalScript::of(*this);
        // Without a GlobalScript the whole layout is left as the last step set it.
        if (!g) return;
        position = {g->boxx, g->boxy};
        size = {g->boxw, g->boxh};
        rotation_degrees = g->boxr;
        skew_degrees = g->boxskew;
    }
    double w = size.x, h = size.y;
    place_box_walls(*this, w, h);
    for (const char* n : {"bgformask", "bg", "CollisionBox"})
        if (auto* node = get<Node2D>(n)) node->scale = {w, h};
    auto* t = get<Node2D>("BackBufferCopy/Mask/Top");
    auto* d = get<Node2D>("BackBufferCopy/Mask/Down");
    // The anchors sit 2 px outside the edge, within the frame's outer half of 2.5 px: for w = 155
    // at x = -79.5 and 79.5.
    if (t) t->position = {-w / 2 - 2, -h / 2 - 2};
    if (d) d->position = {w / 2 + 2, h / 2 + 2};
    update_clip(t, d);
}

// The attack layer shows only what lies between the two mask anchors: the
// box's own rectangle, turning and skewing with the box.
void Box::update_clip(const Node2D* t, const Node2D* d) {
    auto* clip = dynamic_cast<ClipRect2D*>(clip_layer);
    if (!clip || !t || !d) return;
    // Maps the box's space to the clip node's: out to global through the box, then back through
    // the clip's inverse. The corners can then be given in the box's own coordinates.
    clip->rect_transform = clip->global_transform().affine_inverse() * global_transform();
    clip->set_corners(t->position, d->position);
}

}  // namespace qm::game
