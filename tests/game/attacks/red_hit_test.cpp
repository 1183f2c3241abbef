#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/null/null_audio_device.h"
#include "engine/audio/pcm_stream.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_world.h"
#include "game/attacks/knife.h"
#include "game/attacks/knifesspam.h"
#include "game/battle/battle_scene.h"
#include "game/battle/idle_wave.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"
#include "tests/support/driver/game_driver.h"

namespace qm::test {
namespace {

// The main battle with its own soul and resource table, no timeline: the
// attack objects as the battle makes them, judged by the battle's soul.
class RedHitTest : public ::testing::Test {
protected:
    RedHitTest() {
        if (!d.tree().service<Mixer>()) d.game().own_server(std::make_unique<Mixer>(std::make_unique<NullAudioDevice>()));
        if (!d.tree().service<PhysicsWorld>()) d.game().own_server(std::make_unique<PhysicsWorld>());
        g = d.tree().root()->make_child<game::GlobalScript>();
        g->difficulty = 1;
        root = dynamic_cast<game::in_battle*>(d.open_scene([] {
            auto scene = game::make_battle_scene();
            auto* t = scene->get<ResourceTable>("res_preloader");
            auto silence = PcmStream::from_samples(1000, std::vector<std::int16_t>(2 * 1000 * 206, 0));
            for (const char* s : {"qmk_original", "qmk_remix_2", "qmk_remix_3", "singing_qmk_rus_1",
                                  "qmk_vesk_remix_1", "qmk_vesk_remix_3"})
                t->set<AudioStream>(s, silence);
            for (const char* w : {"normal_mode", "practice_mode", "extreme_mode", "hardmode"})
                t->set_scene(w, [] { return std::make_unique<game::idle_wave>(); });
            return std::unique_ptr<Node>(std::move(scene));
        }));
        d.step();
        soul()->position = {0, 75};
    }
    game::player* soul() const { return root->get<game::player>("battle/BackBufferCopy/Player"); }
    // A red object of the battle's own table, laid over the soul.
    Node2D* red_at_soul(const char* name, Vec2 offset) {
        auto obj = root->get<ResourceTable>("res_preloader")->instantiate_as<Node2D>(name);
        EXPECT_TRUE(obj) << name;
        obj->add_to_group("Red");
        obj->position = soul()->position + offset;
        return root->get<Node2D>("battle/BackBufferCopy/AttacksLayer")->add(std::move(obj));
    }

    GameDriver d;
    game::GlobalScript* g = nullptr;
    game::in_battle* root = nullptr;
};

// A red hit switches off the shape the soul looks for: under the root of a
// knife or a bullet, under every knife of the wall.
TEST_F(RedHitTest, ARedHitSwitchesOffTheObjectsHitShapes) {
    struct Case {
        const char* name;
        Vec2 offset;  // where its hit area covers the soul
    };
    for (Case c : {Case{"knife1", {0, -5}}, Case{"knife2", {0, -5}}, Case{"bullet1", {0, 0}}}) {
        SCOPED_TRACE(c.name);
        soul()->cooldown = soul()->maxcooldown;
        g->player.hp = 92;
        Node2D* n = red_at_soul(c.name, c.offset);
        if (auto* k = dynamic_cast<game::knife*>(n)) k->pos = n->position;  // no glide away
        d.step(2);
        EXPECT_LT(g->player.hp, 92);
        EXPECT_TRUE(n->get<CollisionShapeNode>("Hitbox/CollisionPolygon2D")->disabled);
        n->queue_free();
        d.step(150);  // past the red hit's invulnerability
    }
}

TEST_F(RedHitTest, ARedHitOnOneKnifeOfTheWallSwitchesOffEveryKnife) {
    Node2D* wall = red_at_soul("knifesspam", {0, -5});
    ASSERT_TRUE(dynamic_cast<game::knifesspam*>(wall));
    g->player.hp = 92;
    d.step(2);
    EXPECT_LT(g->player.hp, 92);
    for (const auto& k : wall->children())
        EXPECT_TRUE(k->get<CollisionShapeNode>("Hitbox/CollisionPolygon2D")->disabled) << k->name();
}

}  // namespace
}  // namespace qm::test
