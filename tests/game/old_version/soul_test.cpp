/*
 * Checks how the soul takes hits, loses karma, blinks and lands a slam, and how the figures beside
 * it sway. OldSoul opens mode 8 and sets the soul at a fixed place; attacks are then put right on
 * top of it, and a step lets them strike. HP, karma and the cooldown are written directly before a
 * hit, so the order of writing, adding the attack and stepping decides what is tested.
 */
#include <cmath>

#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/polygon_2d.h"
#include "game/battle/pglow.h"
#include "tests/game/old_version/old_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::OldBattle;

namespace {
class OldSoul : public OldBattle {
protected:
    void SetUp() override {
        open(8);
        step();
        soul()->position = {0, 75};
    }
    // One hit by an attack in `groups` at the soul, with a direction held or not.
    void hit(const std::vector<const char*>& groups, bool moving) {
        if (moving) d.press_next("left");
        step();  // the root reads the held direction in this frame
        // A full cooldown means the soul can be hit again. Without this a row could fall into the
        // invulnerability left by the row before it.
        soul()->cooldown = soul()->maxcooldown;
        Node2D* a = add_attack(groups, soul()->position);
        step();
        a->queue_free();
        if (moving) d.release_next("left");
        step();
    }
};

// `moving` says whether a direction is held at the hit, which decides whether Orange and Cyan
// attacks hurt.
struct HitCase {
    const char* what;
    int hp;
    double kr;
    std::vector<const char*> groups;
    bool moving;
    int hp_after;
    double kr_after;
    bool dies;
};
}  // namespace

TEST_F(OldSoul, TheDamageAndKarmaTable) {
    // A knife or skull takes 3 and a plain bone 2, from HP first and never below 1. Once HP is 1
    // karma pays instead: 6 - 3 leaves 3, and 3 - 3 is lifted to 1. Orange spares a moving soul
    // and Cyan a still one, but an orange skull hurts even a moving soul unless it is also a
    // knife.
    const HitCase cases[] = {
        {"knife", 10, 10, {"Bullet", "Knife"}, false, 7, 10, false},
        {"second knife group", 10, 10, {"Bullet", "Knife2"}, true, 7, 10, false},
        {"orange knife, still", 10, 10, {"Bullet", "Knife", "Orange"}, false, 7, 10, false},
        {"orange knife, moving", 10, 10, {"Bullet", "Knife", "Orange"}, true, 10, 10, false},
        {"orange knife skull, moving", 10, 10, {"Bullet", "Knife", "Orange", "VB"}, true, 10, 10, false},
        {"blue knife, moving", 10, 10, {"Bullet", "Knife", "Cyan"}, true, 7, 10, false},
        {"blue knife, still", 10, 10, {"Bullet", "Knife", "Cyan"}, false, 10, 10, false},
        {"orange bone, still", 10, 10, {"Bullet", "Orange"}, false, 8, 10, false},
        {"orange bone, moving", 10, 10, {"Bullet", "Orange"}, true, 10, 10, false},
        {"blue bone, moving", 10, 10, {"Bullet", "Cyan"}, true, 8, 10, false},
        {"orange skull, moving", 10, 10, {"Bullet", "Orange", "VB"}, true, 7, 10, false},
        {"skull", 10, 10, {"Bullet", "VB"}, false, 7, 10, false},
        {"plain bone", 10, 10, {"Bullet"}, false, 8, 10, false},
        {"no Bullet group", 10, 10, {"Knife"}, false, 10, 10, false},
        {"at 2 HP the rest below 1 is lost", 2, 2, {"Bullet", "VB"}, false, 1, 2, false},
        {"at 1 HP karma pays", 1, 6, {"Bullet", "Knife"}, false, 1, 3, false},
        {"karma below 1 is lifted to 1", 1, 3, {"Bullet", "Knife"}, false, 1, 1, false},
        {"both at 1: death", 1, 1, {"Bullet", "Knife"}, false, 0, 0, true},
        {"a red hit kills at full HP", 92, 92, {"Bullet", "Red"}, false, 0, 0, true},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        g->isdead = false;
        go_anims.clear();
        g->player.hp = c.hp;
        g->krhp = c.kr;
        hit(c.groups, c.moving);
        EXPECT_EQ(g->isdead, c.dies);
        // The game over animation is asked for exactly once by a death and not at all by a hit
        // that is survived.
        EXPECT_EQ(go_anims.size(), c.dies ? 1u : 0u);
        if (c.dies) {
            // A death is once: the rest of the table needs the soul back.
            root->queue_free();
            step();
            open(8);
            step();
            soul()->position = {0, 75};
            continue;
        }
        EXPECT_EQ(g->player.hp, c.hp_after);
        // Two frames of drain have passed since the hit.
        EXPECT_NEAR(g->krhp, c.kr_after, 0.05);
    }
}

TEST_F(OldSoul, TheDrainClosesAGapOfTwentyInFourTimesLnTwentyOne) {
    g->player.hp = 50;
    g->krhp = 70;
    soul()->krcooldown = 0;
    step(static_cast<int>(11.8 * 60));
    EXPECT_GT(g->krhp, 50.05);
    step(static_cast<int>(0.6 * 60));
    EXPECT_DOUBLE_EQ(g->krhp, 50);
}

TEST_F(OldSoul, ARedHitInsideTheInvulnerabilityLeavesOneAndOneThenAnyHitKills) {
    g->player.hp = 50;
    g->krhp = 50;
    Node2D* knife = add_attack({"Bullet", "Knife"}, soul()->position);
    step();
    knife->queue_free();
    // The knife took 3 of the 50 and started the invulnerability that the red hit now falls into.
    EXPECT_EQ(g->player.hp, 47);
    Node2D* red = add_attack({"Bullet", "Red"}, soul()->position);
    step();
    red->queue_free();
    EXPECT_FALSE(g->isdead);
    EXPECT_EQ(g->player.hp, 1);
    EXPECT_DOUBLE_EQ(g->krhp, 1);
    // The flash is drawn under the heart; no crack frame.
    EXPECT_NE(dynamic_cast<pglow*>(soul()->child(0)), nullptr);
    EXPECT_EQ(soul()->sprite()->frame(), 0);
    step(3);
    // With HP and karma both at 1, even a plain Bullet is enough.
    add_attack({"Bullet"}, soul()->position);
    step();
    EXPECT_TRUE(g->isdead);
}

TEST_F(OldSoul, BlinksSlowlyWhileInvulnerable) {
    soul()->timer = 0.1;  // a crack clock that runs: the blink shows
    soul()->cooldown = 0;
    step();
    // The frame takes 1/60 s off the timer before the blink is worked out: 0.75 + 0.25 * sin(1.25)
    // is about 0.99. The opacity swings between 0.5 and 1.
    EXPECT_NEAR(soul()->sprite()->modulate.a, 0.75 + 0.25 * std::sin(15 * (0.1 - 1 / 60.0)), 0.02);
}

TEST_F(OldSoul, ASlamLandsWithItsSound) {
    g->canMove = true;
    soul()->changemode(1);
    soul()->slam(300);
    int shakes = 0;
    g->c_shake.connect([&](double, double) { ++shakes; });
    // The slam gets at most 60 frames to land; the check below fails if it is still going on.
    for (int i = 0; i < 60 && soul()->onslam; ++i) step();
    EXPECT_FALSE(soul()->onslam);
    EXPECT_EQ(shakes, 1);
    EXPECT_TRUE(soul()->get<AudioPlayer>("slam")->is_playing());
}

TEST_F(OldBattle, FiguresSwayByTheirFormulasFromTheSceneStart) {
    open(7);
    step();
    struct Case {
        const char* fig;
        const char* part;
        Vec2 still, at_zero;
        Vec2 legs_still, legs_at_zero;
    };
    // `still` is the pose with anim 0 and `at_zero` the sway at time 0. For tolv's torso the two
    // differ by (2.5, 3), the same as the first corner of his legs, so the legs stay joined to the
    // body.
    const Case cases[] = {
        {"kelvo", "head", {-2, -83}, {1.5, -84}, {0, 0}, {4, 0}},
        {"tolv", "torso", {2, -74}, {4.5, -71}, {0, 0}, {2.5, 3}},
        {"tolv", "head", {-1, -149}, {1.5, -145.5}, {0, 0}, {2.5, 3}},
        {"veyra", "body", {-1, -48}, {2, -48}, {0, 0}, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fig) + "/" + c.part);
        figure* f = fig(c.fig);
        f->anim = 0;
        step();
        EXPECT_EQ(f->get<Node2D>(c.part)->position, c.still);
        EXPECT_EQ(f->get<Polygon2D>("legs")->polygon[0], c.legs_still);
        f->anim = 1;
        // The step adds one frame to the timer, so starting a frame below zero has the formulas
        // worked out at exactly 0.
        f->timer = -1 / 60.0;
        step();
        Vec2 p = f->get<Node2D>(c.part)->position;
        EXPECT_NEAR(p.x, c.at_zero.x, 1e-9);
        EXPECT_NEAR(p.y, c.at_zero.y, 1e-9);
        Vec2 l = f->get<Polygon2D>("legs")->polygon[0];
        EXPECT_NEAR(l.x, c.legs_at_zero.x, 1e-9);
        EXPECT_NEAR(l.y, c.legs_at_zero.y, 1e-9);
        // Another anim code leaves every part where it is.
        f->anim = 7;
        step(10);
        EXPECT_EQ(f->get<Node2D>(c.part)->position, p);
    }
}
