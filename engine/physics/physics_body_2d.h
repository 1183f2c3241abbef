#pragma once
#include "engine/physics/collision_object_2d.h"

namespace qm {

// A solid thing: bodies stop character bodies whose mask meets their layer.
class PhysicsBody2D : public CollisionObject2D {
protected:
    using CollisionObject2D::CollisionObject2D;
};

// A body that does not move by itself. Its surface velocity carries a
// character body standing on it (platforms); moving it by hand does not.
class StaticBody2D : public PhysicsBody2D {
public:
    explicit StaticBody2D(std::string name = "StaticBody2D") : PhysicsBody2D(std::move(name), Kind::Static) {}

    Vec2 constant_linear_velocity;
};

}  // namespace qm
