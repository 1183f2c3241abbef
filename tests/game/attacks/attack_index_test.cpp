#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

// Every battle holds its attack objects under its own names. Whatever hurts
// has its root in "Bullet"; the ring, the bomb (only its stars hurt) and the
// platforms have nothing that hurts, and the crystal is judged by its own group.
TEST(AttackIndex, EveryBattleHoldsItsObjectsUnderItsNames) {
    struct Battle {
        game::BattleKind kind;
        std::vector<std::string> names;
    };
    const Battle battles[] = {
        {game::BattleKind::Main,
         {"bone_scaling", "bone_scaling2", "bfloor", "bfloor2", "vb1", "vb2", "knife1", "knife2", "knifesspam",
          "knife_krug", "bullet1", "plat", "plat_2"}},
        {game::BattleKind::OldVersion, {"bone_1", "vuld_blaster", "vuld_blaster2", "knife", "bullet1", "plat2"}},
        {game::BattleKind::Wyx,
         {"bone_scaling", "bone_scaling2", "bone_colliding", "bones_rot_wyx", "break_bones_1", "vuld_blaster",
          "knife_scaling", "wyx_knifes_floor", "bullet1", "w_bullet1", "plat", "wyx_atk_pack", "wyx_atk_pack_2",
          "wyx_atk_pack_3", "wyx_crystal", "wyx_warning"}},
        {game::BattleKind::Ostreva,
         {"bone_scaling", "bone_scaling2", "bfloor_p", "vuld_blaster", "fireball1", "bouncy_bullet", "bomb_1",
          "star1"}},
    };
    GameDriver d;
    for (const Battle& b : battles) {
        ResourceTable t;
        game::register_attack_scenes(t, b.kind);
        for (const std::string& n : b.names) {
            SCOPED_TRACE(n);
            ASSERT_TRUE(t.has_scene(n));
            auto made = t.instantiate(n);
            ASSERT_TRUE(made);
            const bool harmless = n == "knife_krug" || n == "bomb_1" || n.rfind("plat", 0) == 0;
            if (n == "wyx_crystal") {
                EXPECT_TRUE(made->is_in_group("crystal"));
            } else if (!harmless) {
                EXPECT_TRUE(made->is_in_group("Bullet"));
            }
        }
    }
    // One name, different objects in different battles.
    ResourceTable main, old;
    game::register_attack_scenes(main, game::BattleKind::Main);
    game::register_attack_scenes(old, game::BattleKind::OldVersion);
    EXPECT_NE(main.instantiate("bullet1")->name(), old.instantiate("bullet1")->name());
}

// Beside its attack objects the WYX table holds the pictures its wave draws
// without hit areas and the bouncing soul's afterimage and glow.
TEST(AttackIndex, TheWyxTableHoldsTheWavesPicturesAndTheSoulsCompanions) {
    GameDriver d;
    ResourceTable t;
    game::register_attack_scenes(t, game::BattleKind::Wyx);
    for (const char* pic : {"decorative_knife", "P_Spam_2", "heart_b_o"}) EXPECT_TRUE(t.get<Texture>(pic)) << pic;
    EXPECT_EQ(t.get<Texture>("P_Spam_2")->width(), 400);
    auto* layer = d.tree().root()->make_child<Node2D>("layer");
    auto shadow = t.instantiate_as<Node2D>("soulshadow_b_o");
    ASSERT_TRUE(shadow);
    EXPECT_FALSE(shadow->is_in_group("Bullet"));
    auto life = shadow->life();
    Node2D* s = layer->add(std::move(shadow));
    d.step(8);
    EXPECT_GT(s->modulate.a, 0);
    EXPECT_LT(s->modulate.a, 1);
    d.step(8);  // 0.25 s
    EXPECT_TRUE(life.expired());
}

}  // namespace
}  // namespace qm::test
