/*
 * Works out a node's place, tint, visibility and drawing order by climbing its ancestors on each
 * call, with nothing cached. top_level cuts the chain for transforms and rotation, which climb
 * through parent_2d, but not for the others.
 */
#include "engine/core/node2d.h"

namespace qm {

Transform2D Node2D::global_transform() const {
    Transform2D t = transform();
    for (Node2D* p = parent_2d(); p; p = p->parent_2d()) t = p->transform() * t;
    return t;
}

void Node2D::set_global_position(Vec2 p) {
    if (Node2D* par = parent_2d()) position = par->global_transform().xform_inv(p);
    else position = p;
}

double Node2D::global_rotation_degrees() const {
    double r = rotation_degrees;
    for (Node2D* p = parent_2d(); p; p = p->parent_2d()) r += p->rotation_degrees;
    return r;
}

Color Node2D::global_modulate() const {
    Color c = modulate;
    for (Node* p = parent(); p; p = p->parent()) {
        if (auto* n = as_node2d(p)) c = n->modulate * c;
        else break;
    }
    return c;
}

bool Node2D::is_visible_in_tree() const {
    for (const Node2D* n = this; n; n = as_node2d(n->parent()))
        if (!n->visible) return false;
    return true;
}

// An ancestor with an absolute z still counts, but ends the climb: 1 under an absolute 5 gives 6,
// whatever lies above.
int Node2D::global_z_index() const {
    int z = z_index;
    if (!z_as_relative) return z;
    for (Node2D* p = as_node2d(parent()); p; p = as_node2d(p->parent())) {
        z += p->z_index;
        if (!p->z_as_relative) break;
    }
    return z;
}

}  // namespace qm
