#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"

namespace qm {

namespace {

template <class T>
void insert_sorted(std::vector<T*>& v, T* o) {
    auto it = std::lower_bound(v.begin(), v.end(), o, [](T* a, T* b) { return a->serial() < b->serial(); });
    if (it == v.end() || *it != o) v.insert(it, o);
}

template <class T>
T* find_serial(const std::vector<T*>& v, std::uint64_t s) {
    auto it = std::lower_bound(v.begin(), v.end(), s, [](T* a, std::uint64_t x) { return a->serial() < x; });
    return it != v.end() && (*it)->serial() == s ? *it : nullptr;
}

bool sees_area(const Area2D& a, const Area2D& b) {
    return a.monitoring && b.monitorable && (a.collision_mask & b.collision_layer) != 0;
}

// Bounds that meet or touch (a segment's bounds may have no area).
bool bounds_meet(const Rect2& a, const Rect2& b) {
    return a.position.x <= b.end().x && b.position.x <= a.end().x && a.position.y <= b.end().y &&
           b.position.y <= a.end().y;
}

bool any_overlap(const std::vector<PlacedShape>& a, const std::vector<Vec2>& apool,
                 const std::vector<PlacedShape>& b, const std::vector<Vec2>& bpool) {
    for (auto& sa : a)
        for (auto& sb : b)
            if (bounds_meet(sa.shape.bounds, sb.shape.bounds) && overlaps(sa.shape.view(apool), sb.shape.view(bpool)))
                return true;
    return false;
}

// Sorted serials: what is in `now` and not in `before` (and the other way).
void diff(const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& now,
          std::vector<std::uint64_t>& gone, std::vector<std::uint64_t>& came) {
    gone.clear();
    came.clear();
    std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(gone));
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(came));
}

}  // namespace

PhysicsWorld::~PhysicsWorld() {
    for (auto* a : areas_) a->world_ = nullptr, a->index_slot_ = -1;
    for (auto* b : bodies_) b->world_ = nullptr;
}

void PhysicsWorld::add(CollisionObject2D* o) {
    if (o->world_ == this) return;
    if (o->world_) o->world_->remove(o);
    o->world_ = this;
    if (o->kind() == CollisionObject2D::Kind::Area) {
        auto* a = static_cast<Area2D*>(o);
        insert_sorted(areas_, a);
        unindexed_.push_back(a);
        if (a->wants_notices()) insert_sorted(listened_, a);
        a->known_areas_.clear();
        a->known_bodies_.clear();
    } else {
        insert_sorted(bodies_, static_cast<PhysicsBody2D*>(o));
    }
}

void PhysicsWorld::remove(CollisionObject2D* o) {
    if (o->world_ != this) return;
    drop_from_index(o);
    if (o->kind() == CollisionObject2D::Kind::Area) {
        auto* a = static_cast<Area2D*>(o);
        std::erase(areas_, a);
        std::erase(unindexed_, a);
        std::erase(listened_, a);
    } else {
        std::erase(bodies_, static_cast<PhysicsBody2D*>(o));
    }
    o->world_ = nullptr;
}

void PhysicsWorld::shapes_changed(CollisionObject2D* o) {
    if (o->kind() != CollisionObject2D::Kind::Area || o->world_ != this) return;
    auto* a = static_cast<Area2D*>(o);
    if (a->index_slot_ >= 0) {
        drop_from_index(a);
        unindexed_.push_back(a);
    }
}

void PhysicsWorld::drop_from_index(CollisionObject2D* o) {
    if (o->index_slot_ < 0) return;
    const auto slot = static_cast<std::size_t>(o->index_slot_);
    slots_[slot] = nullptr;
    for (std::size_t k = first_[slot]; k < first_[slot + 1]; ++k) entries_[k].area = nullptr;
    o->index_slot_ = -1;
}

void PhysicsWorld::place_shapes(const CollisionObject2D& o, std::vector<Vec2>& pool, std::vector<PlacedShape>& out,
                                bool polygons_only) {
    if (o.shapes().empty()) return;
    Transform2D g = o.global_transform();
    for (const CollisionShapeNode* s : o.shapes()) {
        if (s->disabled) continue;
        Transform2D xf = g * s->transform();
        out.push_back({s, xf, s->place(xf, pool, polygons_only)});
    }
}

namespace {

// Every cache line of a node from its start to its end, but for the name,
// groups, tasks and children in the middle that the index never reads.
template <class T>
void prefetch_fields(const T* n) {
    const char* p = reinterpret_cast<const char*>(n);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 128);
    for (std::size_t at = 256; at < sizeof(T); at += 64) __builtin_prefetch(p + at);
}

// The largest factor by which a transform's basis stretches a vector.
double stretch(const Transform2D& t) {
    const double sum = t.x.length_squared() + t.y.length_squared();
    const double det = t.determinant();
    return std::sqrt(std::max(0.0, (sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) * 0.5));
}

}  // namespace

void PhysicsWorld::rebuild_index() {
    // Every area still in the world gets its slot anew below (a removed one
    // already gave its slot up).
    slots_.clear();
    first_.clear();
    entries_.clear();
    boxes_.clear();
    later_.clear();
    parent_xf_.clear();
    pool_.clear();
    unindexed_.clear();
    listened_.clear();
    // Areas made one after another mostly share a parent: reuse its transform.
    const Node* last_parent = nullptr;
    Transform2D parent_xf;
    double parent_stretch = -1;
    const std::size_t n = areas_.size();
    for (std::size_t ai = 0; ai < n; ++ai) {
        Area2D* a = areas_[ai];
        // The areas and their shapes lie all over memory and only a few
        // fields of each are read: ask for those early, in three steps (the
        // area, its list of shapes, the shapes).
        if (ai + 16 < n) prefetch_fields(areas_[ai + 16]);
        if (ai + 8 < n && !areas_[ai + 8]->lone_shape_) __builtin_prefetch(areas_[ai + 8]->shapes().data());
        if (ai + 4 < n)
            for (const CollisionShapeNode* s : areas_[ai + 4]->shape_span()) prefetch_fields(s);
        a->index_slot_ = static_cast<int>(slots_.size());
        slots_.push_back(a);
        first_.push_back(entries_.size());
        if (a->wants_notices()) {
            listened_.push_back(a);
        } else if (a->heard_) {
            // Nobody listens: forget, so a late listener hears of what overlaps then.
            a->known_areas_.clear();
            a->known_bodies_.clear();
            a->heard_ = false;
        }
        const std::span<CollisionShapeNode* const> shapes = a->shape_span();
        if (shapes.empty()) continue;
        if (a->parent() != last_parent || !last_parent) {
            last_parent = a->parent();
            const Node2D* p = a->parent_2d();
            parent_xf = p ? p->global_transform() : Transform2D{};
            parent_stretch = -1;  // worked out when a turned area needs it
            parent_xf_.push_back(parent_xf);
        }
        // Disabled shapes are indexed too: switching one on counts at once.
        const bool turned = a->rotation_degrees != 0 || a->skew_degrees != 0;
        // How far the area's own basis can stretch, whatever its turn, and where its origin lies.
        const double own = a->skew_degrees == 0 ? std::max(std::abs(a->scale.x), std::abs(a->scale.y))
                                                : std::hypot(a->scale.x, a->scale.y);
        const Vec2 origin = parent_xf.xform(a->position);
        bool placed_now = !turned || !std::isfinite(origin.x) || !std::isfinite(origin.y);
        if (!placed_now && parent_stretch < 0) parent_stretch = stretch(parent_xf);
        for (const CollisionShapeNode* s : shapes) {
            const Shape2D* simple = placed_now ? nullptr : s->simple_shape();
            if (simple && s->rotation_degrees == 0 && s->skew_degrees == 0 && s->scale == Vec2{1, 1}) {
                // A rectangle or circle of a turned area: a box about the
                // area's origin that holds every point of it now, the exact
                // bounds later.
                const double far = simple->kind == Shape2D::Kind::Rectangle ? simple->extents.length()
                                                                            : std::abs(simple->radius);
                const double r = parent_stretch * own * (s->position.length() + far);
                const double m = r * (1 + 1e-9) + 1e-9 * (1 + std::abs(origin.x) + std::abs(origin.y) + r);
                if (std::isfinite(m)) {
                    entries_.push_back({a, s, static_cast<std::uint32_t>(later_.size())});
                    boxes_.push_back({origin.x - m, origin.y - m, origin.x + m, origin.y + m});
                    later_.push_back({a->position, a->scale, a->rotation_degrees, a->skew_degrees,
                                      static_cast<std::uint32_t>(parent_xf_.size() - 1), simple->kind, s->position,
                                      simple->extents, simple->radius});
                    continue;
                }
            }
            const Rect2 b = s->place(parent_xf * a->transform() * s->transform(), pool_, false).bounds;
            entries_.push_back({a, s, kPlaced});
            boxes_.push_back({b.position.x, b.position.y, b.end().x, b.end().y});
        }
    }
    first_.push_back(entries_.size());
    grid_built_ = false;
    scans_ = 0;
    // Marks only grow (they wrap round to a fresh start), so what earlier
    // frames marked never matches a query of this one.
    entry_mark_.resize(entries_.size(), 0);
    slot_mark_.resize(slots_.size(), 0);
}

// The bounds a shape had when the index was made, placed the way place() placed it.
Rect2 PhysicsWorld::exact_bounds(std::size_t i) {
    Entry& e = entries_[i];
    Box& b = boxes_[i];
    if (e.later != kPlaced) {
        // Placed now, it keeps its exact bounds in place of the box.
        const Later& l = later_[e.later];
        const Transform2D g = parent_xf_[l.parent] * Transform2D::from_parts(l.position, deg_to_rad(l.rotation_degrees),
                                                                             l.scale, deg_to_rad(l.skew_degrees));
        Shape2D shape;
        shape.kind = l.kind;
        shape.extents = l.extents;
        shape.radius = l.radius;
        const Rect2 r =
            place_shape(shape, g * Transform2D::from_parts(l.shape_position, 0, {1, 1}, 0), pool_, false).bounds;
        b = {r.position.x, r.position.y, r.end().x, r.end().y};
        e.later = kPlaced;
    }
    return {{b.x0, b.y0}, {b.x1 - b.x0, b.y1 - b.y0}};
}

bool PhysicsWorld::touches_now(const Area2D& other, const CollisionShapeNode* only_shape) {
    cpool_.clear();
    cshapes_.clear();
    if (!only_shape) {
        place_shapes(other, cpool_, cshapes_, false);
    } else if (!only_shape->disabled) {
        Transform2D xf = other.global_transform() * only_shape->transform();
        cshapes_.push_back({only_shape, xf, only_shape->place(xf, cpool_, false)});
    }
    return any_overlap(qshapes_, qpool_, cshapes_, cpool_);
}

bool PhysicsWorld::place_query(const Area2D& a) {
    if (!a.monitoring || a.world() != this) return false;
    qpool_.clear();
    qshapes_.clear();
    place_shapes(a, qpool_, qshapes_, false);
    return !qshapes_.empty();
}

void PhysicsWorld::overlapping_areas(const Area2D& a, std::vector<Area2D*>& out) {
    out.clear();
    if (!place_query(a)) return;
    if (++mark_ == 0) {
        std::fill(entry_mark_.begin(), entry_mark_.end(), 0);
        std::fill(slot_mark_.begin(), slot_mark_.end(), 0);
        mark_ = 1;
    }
    if (!grid_built_ && ++scans_ > kScansBeforeGrid) {
        grid_.reset(cell_size, entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Box& b = boxes_[i];
            grid_.insert(static_cast<int>(i), {{b.x0, b.y0}, {b.x1 - b.x0, b.y1 - b.y0}});
        }
        grid_built_ = true;
    }
    for (const PlacedShape& s : qshapes_) {
        const Rect2 reach = s.shape.bounds.grow(kIndexSlack);
        auto candidate = [&](int id) {
            Entry& e = entries_[id];
            if (!e.area || e.area == &a || entry_mark_[id] == mark_) return;
            entry_mark_[id] = mark_;
            if (!bounds_meet(reach, exact_bounds(static_cast<std::size_t>(id)))) return;
            int slot = e.area->index_slot_;
            if (slot_mark_[slot] == mark_ || !sees_area(a, *e.area)) return;
            if (touches_now(*e.area, e.shape)) {
                slot_mark_[slot] = mark_;
                out.push_back(e.area);
            }
        };
        if (grid_built_) {
            grid_.query(reach, candidate);
            continue;
        }
        // The same test as bounds_meet, on the packed bounds.
        const double rx0 = reach.position.x, ry0 = reach.position.y, rx1 = reach.end().x, ry1 = reach.end().y;
        const Box* box = boxes_.data();
        for (std::size_t id = 0, n = boxes_.size(); id < n; ++id)
            // One branch, almost never taken: cheaper than four guessed ones.
            if ((rx0 <= box[id].x1) & (box[id].x0 <= rx1) & (ry0 <= box[id].y1) & (box[id].y0 <= ry1))
                candidate(static_cast<int>(id));
    }
    for (Area2D* u : unindexed_)
        if (u != &a && sees_area(a, *u) && touches_now(*u, nullptr)) out.push_back(u);
    std::sort(out.begin(), out.end(), [](Area2D* x, Area2D* y) { return x->serial() < y->serial(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void PhysicsWorld::overlapping_bodies(const Area2D& a, std::vector<PhysicsBody2D*>& out) {
    out.clear();
    if (!place_query(a)) return;
    for (PhysicsBody2D* b : bodies_) {
        if ((a.collision_mask & b->collision_layer) == 0) continue;
        cpool_.clear();
        cshapes_.clear();
        place_shapes(*b, cpool_, cshapes_, false);
        if (any_overlap(qshapes_, qpool_, cshapes_, cpool_)) out.push_back(b);
    }
}

Area2D* PhysicsWorld::area_by_serial(std::uint64_t s) const { return find_serial(areas_, s); }
PhysicsBody2D* PhysicsWorld::body_by_serial(std::uint64_t s) const { return find_serial(bodies_, s); }

void PhysicsWorld::begin_frame(SceneTree&, double) { rebuild_index(); }

void PhysicsWorld::after_physics_step(SceneTree& tree, double) {
    if (tree.paused()) return;  // nothing moves: the notices wait
    find_notices();
    deliver_notices();
}

void PhysicsWorld::find_notices() {
    notices_.clear();
    std::vector<std::uint64_t> now, gone, came;
    // The areas listened to when this frame's index was made (and not gone since).
    for (Area2D* a : listened_) {
        overlapping_areas(*a, found_areas_);
        now.clear();
        for (auto* o : found_areas_) now.push_back(o->serial());
        diff(a->known_areas_, now, gone, came);
        for (auto s : gone) notices_.push_back({a->serial(), s, 0});
        for (auto s : came) notices_.push_back({a->serial(), s, 2});
        a->known_areas_.swap(now);
        a->heard_ = true;

        overlapping_bodies(*a, found_bodies_);
        now.clear();
        for (auto* o : found_bodies_) now.push_back(o->serial());
        diff(a->known_bodies_, now, gone, came);
        for (auto s : gone) notices_.push_back({a->serial(), s, 1});
        for (auto s : came) notices_.push_back({a->serial(), s, 3});
        a->known_bodies_.swap(now);
    }
    // Per area: what left before what came.
    std::stable_sort(notices_.begin(), notices_.end(), [](const Notice& x, const Notice& y) {
        return x.area != y.area ? x.area < y.area : (x.kind < 2) > (y.kind < 2);
    });
}

void PhysicsWorld::deliver_notices() {
    // Listeners may free or move anything: look each party up again, and say
    // nothing of one that has left the world.
    const auto notices = std::move(notices_);
    notices_.clear();
    for (const Notice& nt : notices) {
        Area2D* a = area_by_serial(nt.area);
        if (!a) continue;
        if (nt.kind == 0 || nt.kind == 2) {
            Area2D* o = area_by_serial(nt.other);
            if (!o) continue;
            (nt.kind == 0 ? a->area_exited : a->area_entered).emit(o);
        } else {
            PhysicsBody2D* o = body_by_serial(nt.other);
            if (!o) continue;
            (nt.kind == 1 ? a->body_exited : a->body_entered).emit(o);
        }
    }
}

}  // namespace qm
