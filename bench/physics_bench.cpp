/*
 * Times lockstep steps of a scene tree holding many drifting areas and one moving body that
 * queries its overlaps. Field builds the scene and ties the tree to the physics world, and the
 * benchmark then only steps it. Nothing is rendered, so the figure covers node processing and
 * physics alone.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/character_body_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_world.h"

namespace {

using namespace qm;

// A bullet: a rotated bar that drifts and spins, wrapping round the field.
class Drifter : public Area2D {
public:
    Vec2 velocity;
    double spin = 0;

protected:
    void process(double dt) override {
        position += velocity * dt;
        rotation_degrees += spin * dt;
        // Shifting by the full field width keeps the overshoot: -605 becomes 595. The area count
        // and the spread over the field therefore stay steady through a run.
        if (position.x < -600) position.x += 1200;
        if (position.x > 600) position.x -= 1200;
        if (position.y < -400) position.y += 800;
        if (position.y > 400) position.y -= 800;
    }
};

// The soul: slides every fixed step inside a box of four walls and asks
// what it overlaps.
class Soul : public CharacterBody2D {
public:
    using CharacterBody2D::CharacterBody2D;
    Area2D* hitbox = nullptr;
    std::size_t hits = 0;
    double t = 0;

protected:
    void physics_process(double dt) override {
        t += dt;
        // Left free, this velocity would swing x by 50 either way but carry y from 0 to 150. The
        // walls' inner faces lie at 75, so the slide has real contacts to resolve.
        velocity = Vec2{std::cos(t * 3), std::sin(t * 2)} * 150;
        move_and_slide();
        hits += hitbox->get_overlapping_areas().size();
    }
};

// The world is declared before the tree so that it is destroyed after it; nodes still in the tree
// can then leave while their world exists.
struct Field {
    PhysicsWorld world;
    SceneTree tree;
    Soul* soul = nullptr;

    explicit Field(int areas) {
        tree.add_server(&world);
        tree.set_service<PhysicsWorld>(&world);
        // The fixed seed gives the same field on every run with the same count.
        Random rng(42);
        auto* layer = tree.root()->make_child<Node2D>("AttacksLayer");
        for (int i = 0; i < areas; ++i) {
            auto* a = layer->make_child<Drifter>();
            a->position = {rng.randf_range(-600, 600), rng.randf_range(-400, 400)};
            a->rotation_degrees = rng.randf_range(0, 360);
            a->velocity = Vec2::from_angle(rng.randf_range(0, 2 * kPi)) * rng.randf_range(50, 300);
            a->spin = rng.randf_range(-180, 180);
            a->make_child<CollisionShape2D>("shape", Shape2D::rectangle({rng.randf_range(6, 40), 6}));
        }
        auto* box = tree.root()->make_child<Node2D>("Box");
        // Wall centres lie 77.5 from the middle. Being 5 thick, they leave a 150 wide opening, and
        // their length of 160 reaches the outer faces at 80, which closes the corners.
        const double h = 155 / 2.0;
        const Vec2 places[4] = {{0, -h}, {0, h}, {-h, 0}, {h, 0}};
        for (int i = 0; i < 4; ++i) {
            auto* w = box->make_child<StaticBody2D>();
            w->position = places[i];
            w->make_child<CollisionShape2D>("shape", Shape2D::rectangle(i < 2 ? Vec2{160, 5} : Vec2{5, 160}));
        }
        soul = tree.root()->make_child<Soul>("Player");
        soul->make_child<CollisionShape2D>("Collision", Shape2D::rectangle({8, 8}));
        soul->hitbox = soul->make_child<Area2D>("Hitbox");
        soul->hitbox->make_child<CollisionShape2D>("Collision", Shape2D::rectangle({6, 6}));
        // One step before timing starts keeps first-step work out of the measured loop.
        tree.step_lockstep();
    }
};

// Simulated frames per second of the engine alone.
void BM_PhysicsFrames(benchmark::State& state) {
    Field f(static_cast<int>(state.range(0)));
    for (auto _ : state) f.tree.step_lockstep();
    // Using the sum of hits keeps the overlap queries' result observable.
    benchmark::DoNotOptimize(f.soul->hits);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PhysicsFrames)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

}  // namespace
