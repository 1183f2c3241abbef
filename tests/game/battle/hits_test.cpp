/*
 * Puts attack areas on the soul and checks what a touch does: which group sets the damage, how
 * long a hit protects, what a red attack does besides, and when damage ends. An attack is judged
 * by its groups; without Bullet it deals nothing, and the others pick the rule. Each test adds the
 * attack and then steps, because the touch is handled during the frame.
 */
#include "tests/game/battle/battle_fixture.h"

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/battle/camera.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

namespace {
class Hits : public BattleTest {
protected:
    void SetUp() override {
        open(1);
        step();
        soul()->position = {0, 75};
    }
    Node2D* at_soul(std::initializer_list<const char*> groups) { return add_attack(groups, soul()->position); }
};

struct HitCase {
    std::vector<const char*> groups;
    bool direction_held;
    int damage;
};
}  // namespace

TEST_F(Hits, TheFirstMatchingGroupDecidesTheDamage) {
    // Red outranks Knife, so that pair deals 21 and not 4. Orange spares a moving soul and Cyan a
    // still one, but a spared hit falls through to the next group: Orange with VB while moving
    // deals VB's 3. The last row lacks Bullet and deals nothing.
    const HitCase cases[] = {
        {{"Bullet"}, false, 2},
        {{"Bullet", "Knife"}, false, 4},
        {{"Bullet", "Knife2"}, false, 4},
        {{"Bullet", "VB"}, false, 3},
        {{"Bullet", "Red"}, false, 21},
        {{"Bullet", "Knife", "Red"}, false, 21},
        {{"Bullet", "Orange"}, false, 2},
        {{"Bullet", "Orange"}, true, 0},
        {{"Bullet", "Cyan"}, false, 0},
        {{"Bullet", "Cyan"}, true, 2},
        {{"Bullet", "Orange", "VB"}, true, 3},
        {{"Knife", "Red", "VB"}, false, 0},
    };
    for (const HitCase& c : cases) {
        g->player.hp = 92;
        g->krhp = 92;
        // Clears the protection left by the case before.
        soul()->cooldown = soul()->maxcooldown;
        // Held against the wall with canMove off: the soul stands still, yet counts as moving.
        g->canMove = false;
        if (c.direction_held) d.press_next("left");
        // Lets the held key take effect before there is an attack to judge it by.
        step();
        auto* a = add_attack({}, soul()->position);
        for (const char* gr : c.groups) a->add_to_group(gr);
        step();
        std::string what;
        for (const char* gr : c.groups) what += std::string(gr) + " ";
        EXPECT_EQ(92 - g->player.hp, c.damage) << what << (c.direction_held ? "moving" : "still");
        // The attack and the key are gone for three frames before the next case, so nothing
        // carries over into it.
        a->queue_free();
        d.release_next("left");
        step(3);
    }
}

TEST_F(Hits, RedHasNoInvulnerabilityAndSwitchesItsShapeOff) {
    Node2D* a = at_soul({"Bullet", "Red"});
    Node2D* b = at_soul({"Bullet", "Red"});
    step();
    // Both attacks land in the same frame, 21 each, leaving 50 HP; karma loses half as much and
    // stands at 71. A protection that started with the first would have swallowed the second.
    EXPECT_EQ(g->player.hp, 92 - 42);
    EXPECT_DOUBLE_EQ(g->krhp, 92 - 21);
    EXPECT_TRUE(a->get<CollisionShapeNode>("Hitbox/CollisionPolygon2D")->disabled);
    EXPECT_TRUE(b->get<CollisionShapeNode>("Hitbox/CollisionPolygon2D")->disabled);
    EXPECT_EQ(soul()->sprite()->frame(), 1);
    step(10);
    EXPECT_EQ(g->player.hp, 92 - 42);  // the same red attacks never hit again
}

TEST_F(Hits, ARedAttackRightAfterAKnifeCracksAndShakesButDealsNothing) {
    Node2D* knife = at_soul({"Bullet", "Knife"});
    step();
    EXPECT_EQ(g->player.hp, 88);
    knife->queue_free();
    int shakes = 0;
    g->c_shake.connect([&] { ++shakes; });
    // Red starts no protection of its own but does respect the one the knife has just begun. The
    // crack, the shake and the switched-off shape come all the same.
    Node2D* red = at_soul({"Bullet", "Red"});
    step();
    EXPECT_EQ(g->player.hp, 88);
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(soul()->sprite()->frame(), 1);
    EXPECT_TRUE(red->get<CollisionShapeNode>("Hitbox/CollisionPolygon2D")->disabled);
    // The crack heals after 2 s.
    step(121);
    EXPECT_EQ(soul()->sprite()->frame(), 0);
}

TEST_F(Hits, ARedKnifeWallSwitchesOffEveryKnifeAndARedAttackWithoutAHitboxPathIsSkipped) {
    // The groups sit on the wall, which is marked as the scene root, and the knives carry none. A
    // touch on one knife is therefore judged by the wall, and all three shapes go off.
    auto wall = std::make_unique<Node2D>("wall");
    wall->add_to_group("Bullet");
    wall->add_to_group("Red");
    wall->add_to_group("Spam");
    wall->mark_scene_root();
    for (int i = 0; i < 3; ++i) {
        auto knife = std::make_unique<Node2D>("knife");
        knife->position = soul()->position + Vec2{i * 4.0, 0};
        auto hb = std::make_unique<Area2D>("Hitbox");
        hb->add_child(std::make_unique<CollisionPolygon2D>(
            "CollisionPolygon2D", std::vector<Vec2>{{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}));
        knife->add_child(std::move(hb));
        wall->add_child(std::move(knife));
    }
    Node2D* w = attacks_layer()->add(std::move(wall));
    step();
    for (const auto& k : w->children())
        EXPECT_TRUE(k->get<CollisionShapeNode>("Hitbox/CollisionPolygon2D")->disabled);

    // An area that is its own scene root: the red rule finds no Hitbox under it and goes on.
    auto bare = std::make_unique<Area2D>("bare");
    bare->add_to_group("Bullet");
    bare->add_to_group("Red");
    bare->mark_scene_root();
    bare->position = soul()->position;
    bare->add_child(std::make_unique<CollisionShape2D>("shape", Shape2D::rectangle({16, 16})));
    attacks_layer()->add(std::move(bare));
    // Refilled after the wall's hit. The full 21 is still dealt, though there is no Hitbox path to
    // switch off.
    g->player.hp = 92;
    step();
    EXPECT_EQ(g->player.hp, 71);
}

TEST_F(Hits, InvulnerabilityProtectsOneFrameAfterEachHit) {
    at_soul({"Bullet", "Knife"});
    std::vector<int> hp;
    for (int i = 0; i < 6; ++i) {
        step();
        hp.push_back(g->player.hp);
    }
    // A knife left on the soul deals 4 every other frame: one frame hits, the next is protected.
    EXPECT_EQ(hp, (std::vector<int>{88, 88, 84, 84, 80, 80}));
}

TEST_F(Hits, TheSoulTakesNoDamageOnceTheBattleIsWon) {
    g->battle_beaten.emit();
    at_soul({"Bullet", "Knife"});
    // In three frames the same knife would otherwise hit twice and leave 84.
    step(3);
    EXPECT_EQ(g->player.hp, 92);
}
