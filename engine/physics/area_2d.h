#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/collision_object_2d.h"

namespace qm {

class PhysicsBody2D;

// An overlap area. It sees another area when it is `monitoring`, the other
// is `monitorable` and its mask meets the other's layer; it sees a body when
// its mask meets the body's layer. The lists are worked out when asked, from
// the shapes and places of that moment, in the creation order of the others.
// The entered and exited notices are worked out once per fixed step (an
// area that stops monitoring hears that everything left).
class Area2D : public CollisionObject2D {
public:
    explicit Area2D(std::string name = "Area2D") : CollisionObject2D(std::move(name), Kind::Area) {}

    bool monitoring = true;
    bool monitorable = true;

private:
    // Beside the fields the world reads every frame: whether the lists below
    // may hold anything (they are filled only while someone listens).
    bool heard_ = false;

public:

    std::vector<Area2D*> get_overlapping_areas() const;
    std::vector<PhysicsBody2D*> get_overlapping_bodies() const;
    bool has_overlapping_areas() const { return !get_overlapping_areas().empty(); }
    bool overlaps_area(const Area2D* other) const;
    bool overlaps_body(const PhysicsBody2D* body) const;

    Signal<Area2D*> area_entered;
    Signal<Area2D*> area_exited;
    Signal<PhysicsBody2D*> body_entered;
    Signal<PhysicsBody2D*> body_exited;

private:
    friend class PhysicsWorld;
    bool wants_notices() const {
        return area_entered.connection_count() || area_exited.connection_count() || body_entered.connection_count() ||
               body_exited.connection_count();
    }
    // Overlaps at the last fixed step (serials, sorted), kept only while someone listens.
    std::vector<std::uint64_t> known_areas_, known_bodies_;
};

}  // namespace qm
