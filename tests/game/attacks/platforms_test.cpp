/*
 * Checks platforms that carry a soul and let it pass from below, using a small test soul in place
 * of the battle's. The two meet through shared state: TestSoul writes g->death.position after each
 * move, and the platform turns its shape on or off by whether that place is above or below it.
 * soul_at fills the position in before the first step, so the platform does not start from an old
 * one. The last test covers the resizable panel and needs no soul.
 */
#include "engine/physics/character_body_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/visible_on_screen_notifier_2d.h"
#include "game/attacks/platform.h"
#include "game/attacks/platform_b.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

// A soul under gravity, as in the blue modes: falls, stands on floors and
// writes where it is, as the battle's soul does every frame.
class TestSoul : public CharacterBody2D {
public:
    // The body is 8 px high, so a soul standing on the platform at y 300 has its middle at 296.
    explicit TestSoul(game::GlobalScript* g) : CharacterBody2D("Player"), g_(g) {
        make_child<CollisionShape2D>("Collision", Shape2D::rectangle({8, 8}));
    }
    double fall = 0;
    double gravity = 600;

protected:
    void physics_process(double dt) override {
        // is_on_floor still holds the answer of the previous move here. The fall > 0 test clears
        // only a downward speed, so an upward one survives contact with a floor.
        fall = is_on_floor() && fall > 0 ? 0 : fall + gravity * dt;
        velocity = {0, fall};
        move_and_slide();
        g_->death.position = position;
    }

private:
    game::GlobalScript* g_;
};

class PlatformTest : public AttackTest {
protected:
    TestSoul* soul_at(Vec2 p) {
        auto* s = AL->add(std::make_unique<TestSoul>(g));
        s->position = p;
        g->death.position = p;
        return s;
    }
};

TEST_F(PlatformTest, CarriesAStandingSoulAtHalfItsSpeed) {
    auto* p = spawn<game::platform>("plat", [](game::platform& p) { p.position = {500, 300}; }, AL);
    auto* s = soul_at({500, 280});
    step_until([&] { return s->is_on_floor(); }, 60);
    ASSERT_TRUE(s->is_on_floor());
    EXPECT_NEAR(s->position.y, 296, 1.1);
    p->speed = {-150, 0};
    // This frame is left out of the soul's measure: 12 frames at 75 px/s make its 15 px. The
    // platform's own measure includes it: 13 frames at 2.5 px make 32.5.
    d.step(1);
    const double x = s->position.x;
    // Carried at half the speed, the soul slips back along the platform.
    d.step(12);
    EXPECT_TRUE(s->is_on_floor());
    EXPECT_NEAR(s->position.x - x, -15, 1.5);
    EXPECT_NEAR(p->position.x - 500, -30 - 2.5, 0.1);
    EXPECT_EQ(p->slide->constant_linear_velocity.x, -75);
}

TEST_F(PlatformTest, SoulPassesUpThroughAndLandsOnTop) {
    auto* p = spawn<game::platform>("plat", [](game::platform& p) { p.position = {400, 300}; }, AL);
    auto* s = soul_at({400, 330});
    s->gravity = 0;
    s->fall = -240;  // rising through the platform
    // At 4 px a frame the soul rises from 330 to 322, still below the platform, so the shape must
    // be off.
    d.step(2);
    EXPECT_TRUE(p->shape->disabled);
    int over = step_until([&] { return s->position.y < 300; }, 30);
    ASSERT_GT(over, 0);
    // At 298 the body still reaches down to 302; one more frame lifts it to 294, clear of the
    // platform, before gravity returns and it has to land.
    d.step(1);
    EXPECT_FALSE(p->shape->disabled);
    s->gravity = 600;
    s->fall = 0;
    step_until([&] { return s->is_on_floor(); }, 60);
    EXPECT_TRUE(s->is_on_floor());
    EXPECT_NEAR(s->position.y, 296, 1.1);
}

TEST_F(PlatformTest, LevelSoulLeavesTheShapeAsItWas) {
    auto* p = spawn<game::platform>("plat", [](game::platform& p) { p.position = {400, 300}; }, AL);
    // The soul's y equals the platform's, neither above nor below. Both states are tried, since
    // one alone could not tell a shape left as it was from one set to that state. No soul is made
    // here, so nothing overwrites the position.
    for (bool was : {true, false}) {
        p->shape->disabled = was;
        g->death.position = {400, 300};
        d.step(1);
        EXPECT_EQ(p->shape->disabled, was);
    }
}

class WyxPlatformTest : public PlatformTest {
protected:
    // Adds the Wyx scenes to the table the fixture already holds, so that "plat" can be spawned as
    // a platform_b.
    WyxPlatformTest() { game::register_attack_scenes(*table, game::BattleKind::Wyx); }
};

TEST_F(WyxPlatformTest, ResizedPanelFitsItsShapeAtOnceAndKeepsItsCreatorsCarry) {
    auto* p = spawn<game::platform_b>("plat", [](game::platform_b& p) {
        p.position = {400, 300};
        p.mode = 2;
    }, AL);
    // No step follows, so the checks see what set_size itself did: slide sits at half the width,
    // 43 / 2 = 21.5.
    p->set_size({43, 6});
    EXPECT_DOUBLE_EQ(p->collision->shape.size().x, 43);
    EXPECT_DOUBLE_EQ(p->slide->position.x, 21.5);
    EXPECT_DOUBLE_EQ(p->vosn->rect.size.x, 43);
    // A size written directly is fitted in the next update.
    p->size = {60, 6};
    // Set before the step, so an update that worked out the carry itself would overwrite the 33.
    p->slide->constant_linear_velocity.x = 33;
    d.step(1);
    EXPECT_DOUBLE_EQ(p->slide->position.x, 30);
    EXPECT_EQ(p->slide->constant_linear_velocity.x, 33);  // mode 2: the creator's
    // No player given: the one-way rule is skipped.
    p->collision->disabled = true;
    d.step(1);
    EXPECT_TRUE(p->collision->disabled);
}

}  // namespace
}  // namespace qm::test
