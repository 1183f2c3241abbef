#pragma once
#include <vector>

#include "engine/core/node2d.h"
#include "engine/physics/shape2d.h"

namespace qm {

class CollisionObject2D;

// A shape node: a direct child of an area or a body gives it its outline.
// Every test reads `disabled` and the transforms as they are at that moment,
// so switching a shape takes effect at once.
class CollisionShapeNode : public Node2D {
public:
    using Node2D::Node2D;

    bool disabled = false;
    // Solid only for bodies coming from the shape's own up side (its -y axis
    // under its transform): platforms one may jump up through.
    bool one_way_collision = false;
    // How deep a body may already sit in a one-way shape and still be set on top.
    double one_way_collision_margin = 1.0;

    CollisionObject2D* collision_object() const { return object_; }
    // The shape's up side in canvas space (unit).
    Vec2 one_way_direction() const;

    // Appends this shape's outline under `xf` (its object's global transform
    // times this node's transform) to the pool.
    virtual WorldShape place(const Transform2D& xf, std::vector<Vec2>& pool, bool polygons_only) const = 0;
    // A rectangle or a circle: placed by place_shape() from this alone (the
    // world can then put off the placing until a query needs it). Null otherwise.
    const Shape2D* simple_shape() const {
        return plain_ && (plain_->kind == Shape2D::Kind::Rectangle || plain_->kind == Shape2D::Kind::Circle) ? plain_
                                                                                                         : nullptr;
    }

protected:
    // Final: the shape must reach its object; use ready() in subclasses.
    void enter_tree() final;
    void exit_tree() final;

    const Shape2D* plain_ = nullptr;  // the shape a CollisionShape2D places

private:
    CollisionObject2D* object_ = nullptr;
};

class CollisionShape2D : public CollisionShapeNode {
public:
    explicit CollisionShape2D(std::string name = "CollisionShape2D") : CollisionShapeNode(std::move(name)) {
        plain_ = &shape;
    }
    CollisionShape2D(std::string name, Shape2D s) : CollisionShapeNode(std::move(name)), shape(std::move(s)) {
        plain_ = &shape;
    }

    Shape2D shape;

    WorldShape place(const Transform2D& xf, std::vector<Vec2>& pool, bool polygons_only) const override {
        return place_shape(shape, xf, pool, polygons_only);
    }
};

// An outline given as points. It is tested as a convex polygon: a concave
// outline counts as its convex hull.
class CollisionPolygon2D : public CollisionShapeNode {
public:
    explicit CollisionPolygon2D(std::string name = "CollisionPolygon2D") : CollisionShapeNode(std::move(name)) {}
    CollisionPolygon2D(std::string name, std::vector<Vec2> pts) : CollisionShapeNode(std::move(name)), polygon(std::move(pts)) {}

    std::vector<Vec2> polygon;

    WorldShape place(const Transform2D& xf, std::vector<Vec2>& pool, bool polygons_only) const override;

private:
    mutable std::vector<Vec2> hull_source_, hull_;  // the hull of the last outline seen
};

}  // namespace qm
