/*
 * Sets up what a battle test runs on and builds bare attacks for it. The constructor fills in the
 * services first, then adds a GlobalScript to the root and copies its signals into plain members
 * that tests read after stepping.
 */
#include "tests/support/driver/battle_harness.h"

#include <memory>

#include "engine/audio/mixer.h"
#include "engine/audio/null/null_audio_device.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_world.h"

namespace qm::test {

BattleHarness::BattleHarness(game::GameOptions options) : d(std::move(options)) {
    // A mixer the tree already has is kept.
    if (!d.tree().service<Mixer>()) d.game().own_server(std::make_unique<Mixer>(std::make_unique<NullAudioDevice>()));
    if (!d.tree().service<PhysicsWorld>()) d.game().own_server(std::make_unique<PhysicsWorld>());
    g = d.tree().root()->make_child<game::GlobalScript>();
    g->change_scene.connect([this](int id) { scene_requests.push_back(id); });
    g->go_anim.connect([this](int a) { go_anims.push_back(a); });
    g->battle_beaten.connect([this] { ++beaten; });
}

void BattleHarness::tap(const char* action) {
    // Called at frame 10, this presses on 11 and releases on 12 but steps once, so the release is
    // still pending on return.
    d.press(action, d.frame() + 1);
    d.release(action, d.frame() + 2);
    d.step();
}

Node2D* add_hit_square(Node2D& layer, const std::vector<const char*>& groups, Vec2 at, double size) {
    auto a = std::make_unique<Node2D>("attack");
    for (const char* gr : groups) a->add_to_group(gr);
    a->mark_scene_root();
    a->position = at;
    auto hb = std::make_unique<Area2D>("Hitbox");
    // The square is centred on the attack's position: size 16 puts the corners 8 either way.
    const double h = size / 2;
    hb->add_child(std::make_unique<CollisionPolygon2D>(
        "CollisionPolygon2D", std::vector<Vec2>{{-h, -h}, {h, -h}, {h, h}, {-h, h}}));
    a->add_child(std::move(hb));
    return layer.add(std::move(a));
}

const game::HitTable& no_hits() {
    static const game::HitTable none{.required = "no attack has this group", .rows = {}};
    return none;
}

}  // namespace qm::test
