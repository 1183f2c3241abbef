/*
 * Registers shape nodes with their parent collision object and places polygon outlines through a
 * cached convex hull.
 */
#include "engine/physics/collision_shape_2d.h"

#include "engine/physics/collision_object_2d.h"

namespace qm {

Vec2 CollisionShapeNode::one_way_direction() const { return (-global_transform().y).normalized(); }

void CollisionShapeNode::enter_tree() {
    // Null under any other kind of parent: the shape then registers nowhere.
    object_ = dynamic_cast<CollisionObject2D*>(parent());
    if (object_) object_->add_shape(this);
}

void CollisionShapeNode::exit_tree() {
    if (object_) object_->remove_shape(this);
    object_ = nullptr;
}

WorldShape CollisionPolygon2D::place(const Transform2D& xf, std::vector<Vec2>& pool, bool) const {
    // Compared point by point, since `polygon` is public and may be edited in place.
    if (polygon != hull_source_) {
        hull_source_ = polygon;
        hull_ = convex_hull(polygon);
    }
    return place_hull(hull_, xf, pool);
}

}  // namespace qm
