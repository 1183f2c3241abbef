/*
 * Answers overlap questions by asking the physics world afresh on each call; an area without a
 * world gets an empty list, so both yes-or-no tests are then false.
 */
#include "engine/physics/area_2d.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace qm {

std::vector<Area2D*> Area2D::get_overlapping_areas() const {
    std::vector<Area2D*> out;
    if (world()) world()->overlapping_areas(*this, out);
    return out;
}

std::vector<PhysicsBody2D*> Area2D::get_overlapping_bodies() const {
    std::vector<PhysicsBody2D*> out;
    if (world()) world()->overlapping_bodies(*this, out);
    return out;
}

// Builds the whole list to find one pointer; to test many areas, fetch the list once.
bool Area2D::overlaps_area(const Area2D* other) const {
    auto v = get_overlapping_areas();
    return std::find(v.begin(), v.end(), other) != v.end();
}

bool Area2D::overlaps_body(const PhysicsBody2D* body) const {
    auto v = get_overlapping_bodies();
    return std::find(v.begin(), v.end(), body) != v.end();
}


}  // namespace qm
