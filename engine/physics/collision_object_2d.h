#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/node2d.h"

namespace qm {

class CollisionShapeNode;
class PhysicsWorld;

// What areas and bodies share: collision layers and masks, the shape nodes
// among their direct children, and their place in the tree's PhysicsWorld
// (a service of the tree; without one they take part in nothing). An object
// joins the world when its first shape enters the tree with it and leaves as
// it leaves the tree, whatever its subclasses do in their own hooks.
class CollisionObject2D : public Node2D {
public:
    enum class Kind { Area, Static, Character };

    ~CollisionObject2D() override;

    // Bit i set: layer (or mask) number i + 1.
    std::uint32_t collision_layer = 1;
    std::uint32_t collision_mask = 1;
    // Layer numbers run from 1 to 32.
    void set_collision_layer_value(int number, bool on);
    void set_collision_mask_value(int number, bool on);
    bool get_collision_layer_value(int number) const;
    bool get_collision_mask_value(int number) const;

    Kind kind() const { return kind_; }
    const std::vector<CollisionShapeNode*>& shapes() const { return shapes_; }
    // The same shapes; a lone one is read from the object itself, without
    // reaching for the list (the world goes through every object each frame).
    std::span<CollisionShapeNode* const> shape_span() const {
        return lone_shape_ ? std::span<CollisionShapeNode* const>(&lone_shape_, 1)
                           : std::span<CollisionShapeNode* const>(shapes_);
    }
    // Creation order: the fixed order of every list the world hands out.
    std::uint64_t serial() const { return serial_; }
    PhysicsWorld* world() const { return world_; }

    // The scene root this object belongs to (the attack object owning a hit
    // area), or the object itself when no scene root stands above it.
    Node* owner_node() const;
    bool owner_in_group(std::string_view group) const;

    // Called by the shape nodes as they enter and leave.
    void add_shape(CollisionShapeNode* s);
    void remove_shape(CollisionShapeNode* s);

protected:
    CollisionObject2D(std::string name, Kind kind);

private:
    friend class PhysicsWorld;
    Kind kind_;
    std::uint64_t serial_;
    std::vector<CollisionShapeNode*> shapes_;
    CollisionShapeNode* lone_shape_ = nullptr;  // shapes_[0] when it is the only one
    PhysicsWorld* world_ = nullptr;
    int index_slot_ = -1;  // the world's broadphase slot, -1 when not indexed
};

}  // namespace qm
