#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "physics_fixture.h"

using namespace qm;
using namespace qm::test;

namespace {

using Areas = std::vector<Area2D*>;

class Areas2D : public PhysicsTest {};

TEST_F(Areas2D, OverlapsInCreationOrderWithLayersAndSwitches) {
    // Made in one order, added to the tree in another.
    auto later = std::make_unique<Area2D>("first");
    later->make_child<CollisionShape2D>("shape", Shape2D::rectangle({10, 10}));
    auto* probe = area({0, 0}, {10, 10});
    auto* b = area({4, 0}, {10, 10});
    auto* a = tree.root()->add(std::move(later));
    auto* far = area({30, 0}, {10, 10});
    EXPECT_EQ(probe->get_overlapping_areas(), (Areas{a, b}));  // before any step, too

    b->monitorable = false;
    EXPECT_EQ(probe->get_overlapping_areas(), (Areas{a}));
    b->monitorable = true;
    b->collision_layer = 2;
    EXPECT_EQ(probe->get_overlapping_areas(), (Areas{a}));
    probe->set_collision_mask_value(2, true);
    EXPECT_EQ(probe->get_overlapping_areas(), (Areas{a, b}));

    tree.step_lockstep();
    // Switched in the middle of a frame: counts at once.
    shape_of(a)->disabled = true;
    EXPECT_EQ(probe->get_overlapping_areas(), (Areas{b}));
    shape_of(a)->disabled = false;
    far->position = {8, 5};  // moved since the index: found where it is now
    EXPECT_EQ(probe->get_overlapping_areas(), (Areas{a, b, far}));
    far->position = {-500, 0};
    EXPECT_EQ(probe->get_overlapping_areas(), (Areas{a, b}));
    far->position = {0, 0};  // a jump far beyond the index: found from the next frame
    tree.step_lockstep();
    EXPECT_EQ(probe->get_overlapping_areas(), (Areas{a, b, far}));
    probe->monitoring = false;
    EXPECT_TRUE(probe->get_overlapping_areas().empty());
}

TEST_F(Areas2D, EnteredAndExitedOncePerStep) {
    auto* hit = area({0, 0}, {10, 10});
    auto* bone = area({50, 0}, {10, 10});
    std::vector<std::string> log;
    hit->area_entered.connect([&](Area2D* o) { log.push_back("in " + o->name()); });
    hit->area_exited.connect([&](Area2D* o) { log.push_back("out " + o->name()); });
    bone->set_name("bone");
    tree.step_lockstep();
    EXPECT_TRUE(log.empty());
    bone->position.x = 5;
    EXPECT_TRUE(log.empty());  // worked out at the fixed step, not before
    tree.step_lockstep();
    tree.step_lockstep();
    EXPECT_EQ(log, (std::vector<std::string>{"in bone"}));
    shape_of(bone)->disabled = true;
    tree.step_lockstep();
    shape_of(bone)->disabled = false;
    tree.step_lockstep();
    hit->monitoring = false;
    tree.step_lockstep();
    EXPECT_EQ(log, (std::vector<std::string>{"in bone", "out bone", "in bone", "out bone"}));

    // An area that leaves the tree is dropped without a notice.
    hit->monitoring = true;
    tree.step_lockstep();
    tree.root()->remove_child(bone);
    tree.step_lockstep();
    EXPECT_EQ(log.back(), "in bone");
}

TEST_F(Areas2D, BodiesEnterAndAListenerMayFreeAnything) {
    auto* hit = area({0, 0}, {10, 10});
    auto* other = area({3, 0}, {10, 10});
    auto* w = wall({0, 8}, {40, 10});
    std::vector<PhysicsBody2D*> bodies;
    hit->body_entered.connect([&](PhysicsBody2D* b) { bodies.push_back(b); });
    // The first listener takes the other area away at once.
    hit->area_entered.connect([&](Area2D* o) { tree.root()->remove_child(o); });
    other->area_entered.connect([&](Area2D*) { ADD_FAILURE() << "removed before its turn"; });
    tree.step_lockstep();
    EXPECT_EQ(bodies, (std::vector<PhysicsBody2D*>{w}));
    EXPECT_EQ(hit->get_overlapping_bodies(), (std::vector<PhysicsBody2D*>{w}));
    EXPECT_TRUE(hit->get_overlapping_areas().empty());
}

TEST_F(Areas2D, OwnerIsTheSceneRootAbove) {
    auto* knife = tree.root()->make_child<Node2D>("knife");
    knife->mark_scene_root();
    knife->add_to_group("Bullet");
    knife->add_to_group("Red");
    auto* hitbox = area({0, 0}, {4, 4}, knife);
    EXPECT_EQ(hitbox->owner_node(), knife);
    EXPECT_TRUE(hitbox->owner_in_group("Red"));
    auto* loose = area({0, 0}, {4, 4});
    EXPECT_EQ(loose->owner_node(), loose);
}

TEST_F(Areas2D, GridAgreesWithTestingEveryPair) {
    // Rotated bars of many sizes (some far larger than a grid cell, some at
    // negative places) under scaled parents; the index must miss none.
    Random rng(7);
    auto* layer = tree.root()->make_child<Node2D>("layer");
    layer->scale = {1.5, -0.75};
    layer->position = {-300, 200};
    std::vector<Area2D*> all;
    for (int i = 0; i < 400; ++i) {
        Vec2 size{rng.randf_range(1, i % 50 == 0 ? 900 : 60), rng.randf_range(1, 20)};
        auto* a = area({rng.randf_range(-800, 800), rng.randf_range(-800, 800)}, size, layer);
        a->rotation_degrees = rng.randf_range(0, 360);
        all.push_back(a);
    }
    tree.step_lockstep();
    for (auto* a : all) a->position += Vec2{3, -2};  // moved after the index was made
    std::vector<Vec2> pool;
    auto placed = [&](Area2D* a) {
        std::vector<PlacedShape> out;
        PhysicsWorld::place_shapes(*a, pool, out, false);
        return out.front().shape;
    };
    int pairs = 0;
    for (int i = 0; i < 400; i += 7) {
        Areas expect;
        for (auto* b : all) {
            pool.clear();
            WorldShape sa = placed(all[i]);
            WorldShape sb = placed(b);
            if (b != all[i] && overlaps(sa.view(pool), sb.view(pool))) expect.push_back(b);
        }
        pairs += static_cast<int>(expect.size());
        EXPECT_EQ(all[i]->get_overlapping_areas(), expect) << i;
    }
    EXPECT_GT(pairs, 20);  // the layout really overlaps
}

}  // namespace

namespace {

// Turned areas are indexed by a box about their origin and placed exactly
// only when a query comes near; what a query finds must not change.
struct TurnedCase {
    const char* what;
    Shape2D shape;
    Vec2 scale;
    double rotation, skew;
    Vec2 shape_offset;
    Vec2 shape_scale{1, 1};
};

TEST_F(Areas2D, TurnedShapesAreFoundAsTheIndexSawThem) {
    const TurnedCase cases[] = {
        {"turned bar", Shape2D::rectangle({40, 4}), {1, 1}, 30, 0, {}},
        {"turned circle, scaled unevenly", Shape2D::circle(6), {2, 0.5}, 75, 0, {}},
        {"skewed and mirrored bar", Shape2D::rectangle({30, 6}), {-1.5, 1}, 10, 25, {}},
        {"bar set off from its turned area", Shape2D::rectangle({8, 8}), {1, 1}, 90, 0, {20, 0}},
        {"scaled shape node", Shape2D::rectangle({8, 8}), {1, 1}, 45, 0, {10, 5}, {3, 1}},
    };
    for (const TurnedCase& c : cases) {
        for (double gap : {30.0, 34.0}) {  // within and beyond the reach of the index
            SceneTree t;
            PhysicsWorld w;
            t.add_server(&w);
            t.set_service<PhysicsWorld>(&w);
            auto* probe = t.root()->make_child<Area2D>("probe");
            probe->make_child<CollisionShape2D>("shape", Shape2D::rectangle({4, 4}));
            probe->position = {-1000, -1000};
            auto* turned = t.root()->make_child<Area2D>("turned");
            turned->scale = c.scale;
            turned->rotation_degrees = c.rotation;
            turned->skew_degrees = c.skew;
            auto* s = turned->make_child<CollisionShape2D>("shape", c.shape);
            s->position = c.shape_offset;
            s->scale = c.shape_scale;
            // The shape's rightmost point, with the probe's left side `gap` px to the right of it.
            std::vector<Vec2> pool;
            std::vector<PlacedShape> placed;
            PhysicsWorld::place_shapes(*turned, pool, placed, false);
            const WorldShape& ws = placed.front().shape;
            Vec2 far = ws.circle ? ws.centre + Vec2{ws.radius, 0} : pool[ws.first];
            for (std::size_t k = ws.first; k < ws.first + ws.count; ++k)
                if (pool[k].x > far.x) far = pool[k];
            probe->position = far + Vec2{gap + 2, 0};
            t.step_lockstep();
            EXPECT_TRUE(probe->get_overlapping_areas().empty()) << c.what;
            // Moved in after the index was made, 1 px into the probe.
            turned->position.x += gap + 1;
            const Areas now = gap < PhysicsWorld::kIndexSlack ? Areas{turned} : Areas{};
            EXPECT_EQ(probe->get_overlapping_areas(), now) << c.what << ", gap " << gap;
            t.step_lockstep();
            EXPECT_EQ(probe->get_overlapping_areas(), Areas{turned}) << c.what << ", gap " << gap;
            t.remove_server(&w);
        }
    }
}

}  // namespace
