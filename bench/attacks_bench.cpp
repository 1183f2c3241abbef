#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_world.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/knife.h"
#include "game/attacks/straight_bullet.h"
#include "game/attacks/vblaster.h"
#include "engine/core/scene_tree.h"

namespace {

using namespace qm;

// The soul's share of the work: it circles the field and asks for its
// overlaps at every fixed step, as the battle's soul does.
class ProbeSoul : public Area2D {
public:
    ProbeSoul() : Area2D("Hitbox") {
        make_child<CollisionShape2D>("Collision", Shape2D::rectangle({10, 10}));
    }
    std::size_t hits = 0;

protected:
    void physics_process(double dt) override {
        t_ += dt;
        position = Vec2{427, 240} + Vec2{std::cos(t_), std::sin(t_ * 1.3)} * 180;
        hits += get_overlapping_areas().size();
    }

private:
    double t_ = 0;
};

// 2,000 live attack objects of four kinds spread over the picture: bones and
// bullets drifting, beam skulls easing toward their places, knives waiting
// to be thrown. Drifters that reach an edge are put back on the other side,
// so the count stays.
void BM_AttackObjects(benchmark::State& state) {
    // The simulation alone: the tree and its physics, without drawing.
    SceneTree tree;
    PhysicsWorld world;
    tree.add_server(&world);
    tree.set_service<PhysicsWorld>(&world);
    Node2D* layer = tree.root()->make_child<Node2D>("not_in_box");
    auto* soul = layer->add(std::make_unique<ProbeSoul>());
    Random r(7);
    std::vector<Node2D*> drifters;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        const Vec2 at{r.randf_range(20, 834), r.randf_range(20, 460)};
        switch (i % 4) {
            case 0: {
                auto b = std::make_unique<game::BoneScaling>();
                b->siz = r.randf_range(10, 60);
                b->xspeed = r.randf_range(-40, 40);
                b->position = at;
                drifters.push_back(layer->add(std::move(b)));
                break;
            }
            case 1: {
                auto b = std::make_unique<game::bullet1>();
                b->speed = {r.randf_range(-4, 4), r.randf_range(-4, 4)};
                b->position = at;
                drifters.push_back(layer->add(std::move(b)));
                break;
            }
            case 2: {
                auto v = std::make_unique<game::VBlaster>();
                v->position = at;
                v->custompos = at + Vec2{5, 5};
                v->speed = 1e9;  // approaching all through the run
                v->lifetime = 1e9;
                layer->add(std::move(v));
                break;
            }
            default: {
                auto k = std::make_unique<game::knife>();
                k->position = at;
                k->pos = at;
                k->rotation_degrees = r.randf_range(0, 360);
                k->timer = -1e9;  // gliding in place all through the run
                k->lifetime = 1e9;
                layer->add(std::move(k));
                break;
            }
        }
    }
    for (auto _ : state) {
        tree.step_lockstep();
        for (Node2D* d : drifters) {
            if (d->position.x < 30) d->position.x += 790;
            if (d->position.x > 824) d->position.x -= 790;
            if (d->position.y < 30) d->position.y += 420;
            if (d->position.y > 450) d->position.y -= 420;
        }
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["objects"] = static_cast<double>(layer->child_count() - 1);
    benchmark::DoNotOptimize(soul->hits);
    tree.root()->remove_child(layer);  // before the world goes
}
BENCHMARK(BM_AttackObjects)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
