/*
 * Ties a collision object to the physics world: adding a shape while in the tree registers the
 * object, and leaving the tree or being destroyed removes it. Later shape changes are reported to
 * the world it is already in. The layer and mask helpers edit single bits, numbered from 1.
 */
#include "engine/physics/collision_object_2d.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"

namespace qm {

namespace {
std::uint64_t next_serial() {
    static std::uint64_t n = 0;
    return ++n;
}
// Numbers outside 1..32 give no bit, so setters change nothing and getters return false; this also
// avoids an undefined shift.
std::uint32_t bit(int number) { return number >= 1 && number <= 32 ? 1u << (number - 1) : 0u; }
}  // namespace

CollisionObject2D::CollisionObject2D(std::string name, Kind kind)
    : Node2D(std::move(name)), kind_(kind), serial_(next_serial()) {
    tree_exiting.connect(life(), [this] {
        if (world_) world_->remove(this);
    });
}

CollisionObject2D::~CollisionObject2D() {
    if (world_) world_->remove(this);
}

void CollisionObject2D::set_collision_layer_value(int number, bool on) {
    collision_layer = on ? (collision_layer | bit(number)) : (collision_layer & ~bit(number));
}
void CollisionObject2D::set_collision_mask_value(int number, bool on) {
    collision_mask = on ? (collision_mask | bit(number)) : (collision_mask & ~bit(number));
}
bool CollisionObject2D::get_collision_layer_value(int number) const { return (collision_layer & bit(number)) != 0; }
bool CollisionObject2D::get_collision_mask_value(int number) const { return (collision_mask & bit(number)) != 0; }

// Falls back to the object itself when it has no scene owner, so the result is not null.
Node* CollisionObject2D::owner_node() const {
    Node* o = scene_owner();
    return o ? o : const_cast<CollisionObject2D*>(this);
}

bool CollisionObject2D::owner_in_group(std::string_view group) const { return owner_node()->is_in_group(group); }

void CollisionObject2D::add_shape(CollisionShapeNode* s) {
    shapes_.push_back(s);
    // Has to follow every change to shapes_: it is set only while there is exactly one shape, and
    // is updated before the world is told.
    lone_shape_ = shapes_.size() == 1 ? shapes_[0] : nullptr;
    if (world_) world_->shapes_changed(this);
    else if (tree())
        if (auto* w = tree()->service<PhysicsWorld>()) w->add(this);
}

// Losing the last shape does not take the object out of the world; it is only told that the shapes
// changed.
void CollisionObject2D::remove_shape(CollisionShapeNode* s) {
    std::erase(shapes_, s);
    lone_shape_ = shapes_.size() == 1 ? shapes_[0] : nullptr;
    if (world_) world_->shapes_changed(this);
}

}  // namespace qm
