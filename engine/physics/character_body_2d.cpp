#include "engine/physics/character_body_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collision_shape_2d.h"

namespace qm {

namespace {
constexpr double kSkin = 1e-3;        // the gap left between a body and what stopped it
constexpr double kShallow = 0.05;     // an overlap this thin still counts as touching in a sweep
constexpr double kContact = 0.08;     // a surface this near counts as touched
constexpr double kOneWayFacing = 0.5;  // a one-way shape stops a body within 60 degrees of its up side
constexpr int kPushPasses = 4;

bool bounds_meet(const Rect2& a, const Rect2& b) {
    return a.position.x <= b.end().x && b.position.x <= a.end().x && a.position.y <= b.end().y &&
           b.position.y <= a.end().y;
}
}  // namespace

Vec2 CharacterBody2D::live_floor_velocity() const {
    if (!floor_body_ || floor_life_.expired() || floor_body_->world() != world()) return {};
    if (floor_body_->kind() == Kind::Static) return static_cast<const StaticBody2D*>(floor_body_)->constant_linear_velocity;
    if (floor_body_->kind() == Kind::Character) return static_cast<const CharacterBody2D*>(floor_body_)->velocity;
    return {};
}

void CharacterBody2D::gather_obstacles() {
    obstacles_.clear();
    obstacle_pool_.clear();
    seen_now_.clear();
    for (PhysicsBody2D* b : world()->bodies()) {
        if (b == this || (collision_mask & b->collision_layer) == 0) continue;
        tmp_.clear();
        PhysicsWorld::place_shapes(*b, obstacle_pool_, tmp_, true);
        const std::weak_ptr<void> life = b->life();
        for (const PlacedShape& p : tmp_) {
            const bool ow = p.node->one_way_collision;
            const Vec2 centre = p.shape.bounds.center();
            Vec2 moved;
            for (const Seen& s : seen_)
                if (s.node == p.node && !s.life.owner_before(life) && !life.owner_before(s.life)) {
                    moved = centre - s.centre;
                    break;
                }
            obstacles_.push_back({p, b, ow, (-p.xf.y).normalized(), p.node->one_way_collision_margin, moved});
            seen_now_.push_back({p.node, life, centre});
        }
    }
    seen_.swap(seen_now_);
}

void CharacterBody2D::translate(Vec2 d) {
    for (Vec2& p : own_pool_) p += d;
    for (PlacedShape& s : own_) s.shape.bounds.position += d;
    moved_ += d;
}

void CharacterBody2D::note(Vec2 n, const Obstacle& o) {
    const Vec2 up = up_direction.normalized();
    const double cos_floor = std::cos(floor_max_angle) - 1e-9;
    SlideCollision::Side side = SlideCollision::Side::Wall;
    if (up != Vec2{} && n.dot(up) >= cos_floor) side = SlideCollision::Side::Floor;
    else if (up != Vec2{} && -n.dot(up) >= cos_floor) side = SlideCollision::Side::Ceiling;
    for (const auto& c : collisions_)
        if (c.collider == o.body && c.side == side) return;
    Vec2 vel;
    if (o.body->kind() == Kind::Static) vel = static_cast<const StaticBody2D*>(o.body)->constant_linear_velocity;
    else if (o.body->kind() == Kind::Character) vel = static_cast<const CharacterBody2D*>(o.body)->velocity;
    collisions_.push_back({n, side, o.body, vel});
    switch (side) {
        case SlideCollision::Side::Floor:
            if (!on_floor_) {
                floor_normal_ = n;
                floor_body_ = o.body;
                floor_life_ = o.body->life();
                platform_velocity_ = vel;
            }
            on_floor_ = true;
            break;
        case SlideCollision::Side::Ceiling: on_ceiling_ = true; break;
        case SlideCollision::Side::Wall:
            if (!on_wall_) wall_normal_ = n;
            on_wall_ = true;
            break;
    }
}

// A solid body that moved by d and now overlaps this one: relative to it,
// this body came from d away, and a sweep from there finds where and on which
// face the two met. The body is pushed out along that face's normal by what
// is left of d across it, so a wall that went past the body's middle in one
// step still pushes it on its own side. Motion along the face (a wall that
// grows or slides sideways) does not drag it. A body the obstacle only
// touched at the start is pushed the whole way; one it already overlapped
// steps out the shortest way, as one that something jumped right past.
void CharacterBody2D::pushed_by_moving_bodies() {
    for (const Obstacle& o : obstacles_) {
        const Vec2 d = o.moved;
        if (o.one_way || o.body->kind() != Kind::Static || d.length_squared() < 1e-18) continue;
        const ConvexView ov = o.placed.shape.view(obstacle_pool_);
        for (const PlacedShape& s : own_) {
            if (!bounds_meet(s.shape.bounds, o.placed.shape.bounds)) continue;
            ConvexView from = s.shape.view(own_pool_);
            if (separation(from, ov) >= -1e-6) continue;
            shifted_pool_.assign(from.points.begin(), from.points.end());
            for (Vec2& p : shifted_pool_) p += d;
            from.points = shifted_pool_;
            from.centre += d;
            const SweepResult r = sweep(from, -d, ov);
            double t;
            if (r.hit) t = r.t;
            else if (r.overlapping && r.depth <= kShallow) t = 0;
            else continue;
            if (const double across = d.dot(r.normal) * (1 - t); across > 0) translate(r.normal * (across + kSkin));
        }
    }
}

void CharacterBody2D::push_out() {
    for (int pass = 0; pass < kPushPasses; ++pass) {
        bool pushed = false;
        for (const Obstacle& o : obstacles_) {
            const ConvexView ov = o.placed.shape.view(obstacle_pool_);
            for (const PlacedShape& s : own_) {
                if (!bounds_meet(s.shape.bounds, o.placed.shape.bounds)) continue;
                const ConvexView sv = s.shape.view(own_pool_);
                Vec2 axis;
                const double sep = separation(sv, ov, &axis);
                if (sep >= -1e-6) continue;
                Vec2 push = axis * (-sep + kSkin);
                if (o.one_way) {
                    // Only out of the top, only when barely in, never while rising through.
                    double slo, shi, olo, ohi;
                    project(sv, o.one_way_up, slo, shi);
                    project(ov, o.one_way_up, olo, ohi);
                    const double depth = ohi - slo;
                    if (depth <= 0 || depth > o.one_way_margin + 1e-9 || velocity.dot(o.one_way_up) > 0) continue;
                    push = o.one_way_up * (depth + kSkin);
                }
                translate(push);
                pushed = true;
            }
        }
        if (!pushed) break;
    }
}

bool CharacterBody2D::slide(Vec2 m, bool record) {
    bool hit_any = false;
    for (int i = 0; i < std::max(1, max_slides) && m.length_squared() > 1e-18; ++i) {
        double best_t = 2;
        Vec2 best_n;
        const Obstacle* best = nullptr;
        for (const Obstacle& o : obstacles_) {
            if (o.one_way && m.dot(o.one_way_up) >= 0) continue;
            const ConvexView ov = o.placed.shape.view(obstacle_pool_);
            for (const PlacedShape& s : own_) {
                const Rect2& b = s.shape.bounds;
                const Rect2 swept = b.merge(Rect2{b.position + m, b.size}).grow(kContact);
                if (!bounds_meet(swept, o.placed.shape.bounds)) continue;
                const SweepResult r = sweep(s.shape.view(own_pool_), m, ov);
                double t;
                Vec2 n;
                if (r.hit) t = r.t, n = r.normal;
                else if (r.overlapping && r.depth <= kShallow && m.dot(r.normal) < 0) t = 0, n = r.normal;
                else continue;
                if (o.one_way && n.dot(o.one_way_up) < kOneWayFacing) continue;
                if (t < best_t) best_t = t, best_n = n, best = &o;
            }
        }
        if (!best) {
            translate(m);
            break;
        }
        const double into = -m.dot(best_n);
        const double t_safe = into > 0 ? std::max(0.0, best_t - kSkin / into) : best_t;
        translate(m * t_safe);
        hit_any = true;
        if (!record) break;
        note(best_n, *best);
        Vec2 rest = m * (1 - t_safe);
        if (double d = rest.dot(best_n); d < 0) rest -= best_n * d;
        if (double d = velocity.dot(best_n); d < 0) velocity -= best_n * d;
        m = rest;
    }
    return hit_any;
}

void CharacterBody2D::find_contacts() {
    for (const Obstacle& o : obstacles_) {
        const ConvexView ov = o.placed.shape.view(obstacle_pool_);
        for (const PlacedShape& s : own_) {
            if (!bounds_meet(s.shape.bounds.grow(kContact), o.placed.shape.bounds)) continue;
            Vec2 axis;
            if (separation(s.shape.view(own_pool_), ov, &axis) > kContact) continue;
            if (o.one_way && axis.dot(o.one_way_up) < kOneWayFacing) continue;
            note(axis, o);
        }
    }
}

bool CharacterBody2D::move_and_slide() {
    const double dt = SceneTree::kPhysicsStep;
    const bool was_on_floor = on_floor_;
    // The floor carries the body once per fixed step, however often it slides in it.
    const bool first_this_step = !tree() || tree()->physics_frame_index() != carried_step_;
    if (tree()) carried_step_ = tree()->physics_frame_index();
    const Vec2 carry = was_on_floor && first_this_step ? live_floor_velocity() : Vec2{};
    const Vec2 v0 = velocity;

    on_floor_ = on_ceiling_ = on_wall_ = false;
    floor_normal_ = wall_normal_ = platform_velocity_ = {};
    floor_body_ = nullptr;
    floor_life_.reset();
    collisions_.clear();
    moved_ = {};

    const Vec2 motion = (velocity + carry) * dt;
    own_pool_.clear();
    own_.clear();
    if (world()) PhysicsWorld::place_shapes(*this, own_pool_, own_, true);
    bool hit = false;
    if (own_.empty()) {
        moved_ = motion;
    } else {
        gather_obstacles();
        if (rested_ && (global_position() - rested_at_).length_squared() < 1e-12) pushed_by_moving_bodies();
        push_out();
        hit = slide(motion, true);
        find_contacts();
        const Vec2 up = up_direction.normalized();
        if (!on_floor_ && was_on_floor && floor_snap_length > 0 && up != Vec2{} && v0.dot(up) <= 0) {
            const Vec2 before = moved_;
            const auto kept = collisions_;
            const bool ceiling = on_ceiling_, wall = on_wall_;
            const Vec2 wall_normal = wall_normal_;
            slide(-up * floor_snap_length, false);
            find_contacts();
            if (!on_floor_) {  // nothing to stand on within reach: stay as it was
                translate(before - moved_);
                collisions_ = kept;
                on_ceiling_ = ceiling, on_wall_ = wall, wall_normal_ = wall_normal;
            }
        }
    }
    last_motion_ = moved_;
    if (moved_ != Vec2{}) set_global_position(global_position() + moved_);
    rested_at_ = global_position();
    rested_ = true;
    return hit;
}

}  // namespace qm
