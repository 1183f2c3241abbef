#pragma once
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/character_body_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_world.h"

namespace qm::test {

// A tree with a physics world installed, as the game does it. The world is
// declared first so that it outlives the tree.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        tree.add_server(&world);
        tree.set_service<PhysicsWorld>(&world);
    }

    template <class T>
    T* object(Vec2 at, Shape2D shape, Node* parent = nullptr) {
        auto* o = (parent ? parent : tree.root())->make_child<T>();
        o->position = at;
        o->template make_child<CollisionShape2D>("shape", std::move(shape));
        return o;
    }
    Area2D* area(Vec2 at, Vec2 size, Node* parent = nullptr) { return object<Area2D>(at, Shape2D::rectangle(size), parent); }
    StaticBody2D* wall(Vec2 centre, Vec2 size) { return object<StaticBody2D>(centre, Shape2D::rectangle(size)); }
    CharacterBody2D* body(Vec2 at, Vec2 size = {16, 16}) { return object<CharacterBody2D>(at, Shape2D::rectangle(size)); }
    static CollisionShapeNode* shape_of(CollisionObject2D* o) { return o->shapes().front(); }

    PhysicsWorld world;
    SceneTree tree;
};

}  // namespace qm::test
