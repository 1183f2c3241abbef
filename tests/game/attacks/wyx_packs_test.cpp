/*
 * Plays the combination attacks against their timetables, one test for each kind. Objects are
 * spawned through the fixture, stepped by exact frame counts at 60 frames a second, and inspected
 * through their own parts: shapes, sprites, arms and knives. Where an object ends by itself, a
 * life handle shows when it was freed. Frame counts add up within a test, so a changed step moves
 * every later check.
 */
#include <cmath>

#include "engine/physics/area_2d.h"
#include "engine/physics/character_body_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/wyx_atk_pack.h"
#include "game/attacks/wyx_atk_pack_2.h"
#include "game/attacks/wyx_atk_pack_3.h"
#include "game/attacks/wyx_crystal.h"
#include "game/attacks/wyx_knifes_floor.h"
#include "game/attacks/wyx_warning.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

using WyxPackTest = WyxTest;

TEST_F(WyxPackTest, CrystalMarksGrowsExplodesAndBlocks) {
    auto* c = spawn<game::wyx_crystal>("wyx_crystal", [](game::wyx_crystal& c) { c.position = {400, 240}; });
    auto life = c->life();
    EXPECT_FALSE(c->is_in_group("Bullet"));
    EXPECT_TRUE(c->is_in_group("crystal"));
    // The marker flashes for 0.25 s; nothing blocks or hurts yet.
    std::vector<double> greens;
    // The marking lasts 15 frames; these 14 stay inside it, and the step after the loop ends it.
    // The greens are collected because the flash only has to show full green in some frame, not in
    // a given one.
    for (int i = 0; i < 14; ++i) {
        d.step();
        greens.push_back(c->sprite->modulate.g);
        EXPECT_TRUE(c->hbox->disabled);
        EXPECT_TRUE(c->wall_shape->disabled);
    }
    EXPECT_NE(std::count(greens.begin(), greens.end(), 1.0), 0);
    d.step(1);
    EXPECT_FALSE(c->sprite->visible);
    EXPECT_TRUE(c->cryst->visible);
    EXPECT_EQ(c->cryst->animation(), "default");
    // Grown: broken, solid, able to hurt, exploding.
    step_until([&] { return c->cryst->animation() == "broken"; });
    EXPECT_FALSE(c->hbox->disabled);
    EXPECT_FALSE(c->wall_shape->disabled);
    EXPECT_TRUE(c->explosion->visible);
    const std::uint64_t broke = d.frame();
    // The broken crystal blocks: a body running into it stops at its edge.
    auto* runner = stage->make_child<CharacterBody2D>("runner");
    runner->make_child<CollisionShape2D>("Collision", Shape2D::rectangle({8, 8}));
    runner->position = {340, 240};
    runner->velocity = {600, 0};
    // Ten frames at 600 px/s would take the body 100 px, from 340 to 440 and past the crystal's
    // centre at 400. It must have moved beyond 360 yet stopped short of 382.
    for (int i = 0; i < 10; ++i) {
        runner->move_and_slide();
        d.step();
    }
    EXPECT_LT(runner->position.x, 400 - 18);
    EXPECT_GT(runner->position.x, 360);
    stage->remove_child(runner);
    step_until([&] { return !c->explosion->visible; });
    EXPECT_NEAR((d.frame() - broke) / 60.0, 0.55, 1.0 / 30);
    EXPECT_NEAR(c->explosion->scale.x, 3.5, 1e-9);
    step_until([&] { return !alive(life); });
    // Counted from the break: 0.55 s of explosion, then 0.2 s and 0.3 s more, 1.05 s in all.
    EXPECT_NEAR((d.frame() - broke) / 60.0, 0.55 + 0.2 + 0.3, 1.0 / 20);
}

TEST_F(WyxPackTest, SweepTurnsItsArmsHalfARoundBackAndEnds) {
    auto* p = spawn<game::wyx_atk_pack>("wyx_atk_pack", [](game::wyx_atk_pack& p) { p.position = {427, 240}; });
    auto life = p->life();
    d.step(1);
    auto* arm0 = dynamic_cast<Node2D*>(p->holder->child(0));
    const double start = arm0->rotation_degrees;
    EXPECT_DOUBLE_EQ(start, 270);
    d.step(38);
    // After 39 frames, 0.65 s, the turn has covered 177.3 of its 180 degrees, which leaves the
    // angle at about 92.7.
    EXPECT_NEAR(p->rot, 270 - 180 * (39 / 60.0) / 0.66, 1e-6);  // linear, half a turn back in 0.66 s
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(dynamic_cast<Node2D*>(p->holder->child(i))->rotation_degrees - arm0->rotation_degrees,
                    game::wyx_atk_pack::kArmOffsets[i], 1e-9);
    step_until([&] { return !alive(life); }, 10);
    // 0.66 s is 39.6 frames, so the end falls on frame 40.
    EXPECT_NEAR(d.frame(), 40, 1);
}

TEST_F(WyxPackTest, KnifeCircleKeepsSpecialKnivesOnTheirOwnRadius) {
    auto* p = spawn<game::wyx_atk_pack_3>("wyx_atk_pack_3", [](game::wyx_atk_pack_3& p) { p.position = {427, 240}; });
    // Changed after the spawn but before the first step, which places the knives by it.
    p->k_special = 65;
    d.step(1);
    int special = 0, plain = 0;
    for (const auto& c : p->knifes->children()) {
        // Positions are relative to the circle's own node, so their length is the radius.
        const double r = dynamic_cast<Node2D*>(c.get())->position.length();
        if (c->is_in_group("special")) {
            EXPECT_NEAR(r, 65, 1e-9);
            ++special;
        } else {
            EXPECT_NEAR(r, 140, 1e-9);
            ++plain;
        }
    }
    // Both kinds must occur, or the loop above would have checked only one radius.
    EXPECT_GT(special, 0);
    EXPECT_GT(plain, 0);
    // The warning goes at 0.33 s, the walls at 0.793 s; the pack stays.
    auto pack = p->life();
    // Frame 21 in all, 0.35 s, just past the end of the warning.
    d.step(20);
    EXPECT_EQ(p->warning, nullptr);
    ASSERT_NE(p->spams, nullptr);
    d.step(19);  // 0.66 s: the burst has reached its first place
    EXPECT_NEAR(p->spam[0]->position.y, -62, 1);
    EXPECT_NEAR(p->spam[3]->position.x, 62, 1);
    // Frame 49, about 0.82 s, just past the end of the walls.
    d.step(9);
    EXPECT_EQ(p->spams, nullptr);
    EXPECT_TRUE(alive(pack));
}

TEST_F(WyxPackTest, SnapPackSnapsIntoPlace) {
    auto* p = spawn<game::wyx_atk_pack_2>("wyx_atk_pack_2");
    d.step(9);
    EXPECT_DOUBLE_EQ(p->knife->position.x, 316);
    EXPECT_DOUBLE_EQ(p->bones->position.y, 16);
    EXPECT_DOUBLE_EQ(p->bones_2->position.y, -85);
}

TEST_F(WyxPackTest, SideWarningStrikesAndEndsAtOneSixteen) {
    for (int pattern : {0, 1, 2}) {
        SCOPED_TRACE(pattern);
        auto* w = spawn<game::wyx_warning>("wyx_warning", [](game::wyx_warning& w) { w.position = {427, 240}; });
        auto life = w->life();
        // Set after start-up has drawn its own value and before the first step.
        w->random_1 = pattern;  // the pattern drawn at start-up, fixed for the test
        double before[4];
        for (int i = 0; i < 4; ++i) before[i] = w->rising[i]->siz;
        // The sign shows for 29 frames and is hidden on the 30th, at 0.5 s.
        d.step(29);
        EXPECT_TRUE(w->spr->is_visible_in_tree());
        d.step(1);
        EXPECT_FALSE(w->spr->visible);
        d.step(22);
        for (int i = 0; i < 4; ++i) {
            // Pattern 0 leaves all four sizes alone. Pattern 1 brings the first two to 40 and the
            // last two to 112, and pattern 2 does the reverse: for i = 0 it wants 112.
            const double want = pattern == 0 ? before[i] : ((i < 2) == (pattern == 1) ? 40 : 112);
            EXPECT_DOUBLE_EQ(w->rising[i]->siz, want) << i;
        }
        EXPECT_DOUBLE_EQ(w->knife_1->modulate.a, 1);
        const std::uint64_t struck = d.frame();
        step_until([&] { return !alive(life); });
        // The steps above make 29 + 1 + 22 = 52 frames of a life of 70, which leaves 18.
        EXPECT_NEAR(d.frame() - struck, 70 - 52, 1);  // 1.16 s after spawn
    }
}

TEST_F(WyxPackTest, KnifeStripHitRectangleCoversTheStrip) {
    auto* f = spawn<game::wyx_knifes_floor>("wyx_knifes_floor", [](game::wyx_knifes_floor& f) {
        f.position = {300, 200};
        f.size = {120, 30};
    });
    d.step(2);
    EXPECT_EQ(f->shape->shape.size(), Vec2(120, 30));
    // The position is the strip's top left corner, so it covers x 300 to 420 and y 200 to 230. The
    // first two points lie 1 px inside opposite corners, the last 1 px past the right edge.
    EXPECT_FALSE(areas_at({301, 201}).empty());
    EXPECT_FALSE(areas_at({419, 229}).empty());
    EXPECT_TRUE(areas_at({421, 215}).empty());
}

}  // namespace
}  // namespace qm::test
