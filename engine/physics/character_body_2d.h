#pragma once
#include <memory>
#include <vector>

#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_world.h"

namespace qm {

// What the last slide touched.
struct SlideCollision {
    enum class Side { Floor, Ceiling, Wall };
    Vec2 normal;  // from the collider toward the body
    Side side = Side::Wall;
    CollisionObject2D* collider = nullptr;  // valid while the collider stays in the tree
    Vec2 collider_velocity;                 // its surface velocity
};

// The body the player steers (also known as a kinematic body). move_and_slide()
// moves it along `velocity` for one fixed step, swept so that it cannot pass
// through a thin wall however fast it goes, sliding along what it meets. It
// first steps out of walls that moved into it, and it is carried by the
// surface velocity of the floor it stood on. A solid body that moved into it
// since the last slide pushes it out on the side it came from, however deep it
// went in that step (a fast wall is not left on the far side), unless the body
// itself was put somewhere by hand meanwhile; otherwise the body steps out the
// shortest way. Floor, ceiling and wall contact
// are told by `up_direction` from the latest slide; a slide that does not
// move still finds the floor it rests on.
class CharacterBody2D : public PhysicsBody2D {
public:
    explicit CharacterBody2D(std::string name = "CharacterBody2D") : PhysicsBody2D(std::move(name), Kind::Character) {}

    Vec2 velocity;  // canvas pixels per second
    Vec2 up_direction{0, -1};
    double floor_max_angle = deg_to_rad(45.0);  // radians
    // A body that stood on a floor and is not moving up keeps to a floor up
    // to this far below (a platform sinking under it).
    double floor_snap_length = 1.0;
    int max_slides = 4;

    // Returns whether the body met anything while moving.
    bool move_and_slide();

    bool is_on_floor() const { return on_floor_; }
    bool is_on_ceiling() const { return on_ceiling_; }
    bool is_on_wall() const { return on_wall_; }
    bool is_on_floor_only() const { return on_floor_ && !on_ceiling_ && !on_wall_; }
    Vec2 get_floor_normal() const { return floor_normal_; }
    Vec2 get_wall_normal() const { return wall_normal_; }
    // The surface velocity of the floor of the latest slide.
    Vec2 get_platform_velocity() const { return platform_velocity_; }
    // How far the latest slide moved the body, in canvas pixels.
    Vec2 get_last_motion() const { return last_motion_; }
    const std::vector<SlideCollision>& get_slide_collisions() const { return collisions_; }

private:
    struct Obstacle {
        PlacedShape placed;
        CollisionObject2D* body;
        bool one_way;
        Vec2 one_way_up;
        double one_way_margin;
        Vec2 moved;  // since this body's last slide, when it was there then
    };
    // Where an obstacle's shape was at the last slide.
    struct Seen {
        const CollisionShapeNode* node;
        std::weak_ptr<void> life;  // of its body, so that a new body at the same address is not taken for it
        Vec2 centre;
    };
    void gather_obstacles();
    void translate(Vec2 d);
    void pushed_by_moving_bodies();
    void push_out();
    bool slide(Vec2 motion, bool record);
    void find_contacts();
    void note(Vec2 normal, const Obstacle& o);
    Vec2 live_floor_velocity() const;

    bool on_floor_ = false, on_ceiling_ = false, on_wall_ = false;
    Vec2 floor_normal_, wall_normal_, platform_velocity_, last_motion_;
    std::vector<SlideCollision> collisions_;
    CollisionObject2D* floor_body_ = nullptr;
    std::weak_ptr<void> floor_life_;
    std::uint64_t carried_step_ = ~std::uint64_t{0};

    std::vector<Seen> seen_, seen_now_;
    Vec2 rested_at_;  // the global position the last slide left it at
    bool rested_ = false;

    // Scratch of one slide.
    std::vector<Obstacle> obstacles_;
    std::vector<Vec2> obstacle_pool_, own_pool_, shifted_pool_;
    std::vector<PlacedShape> own_, tmp_;
    Vec2 moved_;
};

using KinematicBody2D = CharacterBody2D;

}  // namespace qm
