/*
 * Builds the stage that attack tests spawn into, and gives them ways to wait for a condition and
 * to probe a point for hit areas.
 */
#include "tests/game/attacks/attack_fixture.h"

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_world.h"

namespace qm::test {

AttackTest::AttackTest(game::BattleKind battle) {
    // A second physics world is not added when the tree already has one.
    if (!d.tree().service<PhysicsWorld>()) d.game().own_server(std::make_unique<PhysicsWorld>());
    g = d.tree().root()->make_child<game::GlobalScript>();
    g->c_shake.connect([this](double s, double f) { shakes.push_back({s, f}); });
    stage = d.tree().root()->make_child<Node2D>("stage");
    table = stage->make_child<ResourceTable>("res_preloader");
    game::register_attack_scenes(*table, battle);
    AL = stage->make_child<Node2D>("AttacksLayer");
    nib = stage->make_child<Node2D>("not_in_box");
}

// Steps before it tests, so a condition that already holds still costs a frame and gives 1; -1
// means it never held.
int AttackTest::step_until(const std::function<bool()>& done, int max) {
    for (int i = 1; i <= max; ++i) {
        d.step();
        if (done()) return i;
    }
    return -1;
}

std::vector<Area2D*> AttackTest::areas_at(Vec2 p) {
    // A tiny probe area, as the soul's own hit area would be.
    auto* probe = d.tree().root()->make_child<Area2D>("probe");
    probe->make_child<CollisionShape2D>("CollisionShape2D", Shape2D::rectangle({0.5, 0.5}));
    probe->position = p;
    auto found = probe->get_overlapping_areas();
    // The probe must go, or later calls could find it among the areas.
    d.tree().root()->remove_child(probe);
    return found;
}

}  // namespace qm::test
