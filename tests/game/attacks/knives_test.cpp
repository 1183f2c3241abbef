/*
 * Checks thrown, straight, wall and scaling knives, chiefly by the frame at which a phase begins
 * or ends. throw_knife sets up one shared flight from kStart to kPlace, and tests vary single
 * fields through its callback before they step. A thrown knife glides until its approach clock
 * runs out, snaps to its place, shows its warning and recoils before flying on; its lifetime can
 * cut this short at an earlier point. Other tests fix the child order and the node paths by which
 * parts of a knife are looked up.
 */
#include <cmath>

#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/knife.h"
#include "game/attacks/knife2.h"
#include "game/attacks/knife_scaling.h"
#include "game/attacks/knifesspam.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

using game::knife;

constexpr Vec2 kStart{100, 100}, kPlace{300, 200};

// more runs last, so it can override the values set here; an empty function tests false and is
// skipped. A later step may free the returned knife, so tests that wait for its end take life()
// first.
knife* throw_knife(AttackTest& t, const std::function<void(knife&)>& more = {}) {
    return t.spawn<knife>("knife1", [&](knife& k) {
        k.position = kStart;
        k.pos = kPlace;
        k.rot = 0;  // flies down
        if (more) more(k);
    });
}

TEST_F(AttackTest, ThrownKnifeGlidesSnapsRecoilsAndFlies) {
    knife* k = throw_knife(*this);
    auto life = k->life();
    d.step(59);
    EXPECT_FALSE(k->end);
    // One frame before the snap the knife has covered nearly all of its 224 px path but is not
    // there yet, so the glide alone does not reach the place.
    EXPECT_LT(k->position.distance_to(kPlace), 5);
    EXPECT_GT(k->position.distance_to(kPlace), 0);
    d.step(1);  // 1 s: the snap and the first flight frame
    EXPECT_TRUE(k->end);
    EXPECT_NEAR(k->position.x, kPlace.x, 1e-9);
    EXPECT_LT(k->position.y, kPlace.y);  // recoiling
    // Back at its throwing place 1/3 s after the snap, then ever faster forward.
    int back = step_until([&] { return k->position.y >= kPlace.y; });
    // back leaves out the snap frame, which was already a frame of flight, so one is added: 1/3 s
    // is 20 frames.
    EXPECT_NEAR(back + 1, 20, 1);
    const double y = k->position.y;
    d.step(1);
    // v1 is the way covered in one frame; a longer way in the next one shows that the knife is
    // still gaining speed.
    const double v1 = k->position.y - y;
    d.step(1);
    EXPECT_GT(k->position.y - y - v1, v1);
    // Freed at its lifetime of 5 s.
    step_until([&] { return !alive(life); }, 400);
    EXPECT_NEAR(d.frame(), 301, 1);
}

TEST_F(AttackTest, ApproachClockSetsTheGlide) {
    struct Case {
        double timer, tboost;
        int snap_frame;
    };
    // The clock runs from timer up to 1 at tboost a second: (1 + 1) / 1 and (1 - 0) / 0.5 both
    // give 2 s, 120 frames, and (1 - 0.5) / 1 gives 30 frames.
    for (Case c : {Case{-1.0, 1, 120}, Case{0, 0.5, 120}, Case{0.5, 1, 30}}) {
        SCOPED_TRACE(c.timer);
        knife* k = throw_knife(*this, [&](knife& k) {
            k.timer = c.timer;
            k.tboost = c.tboost;
        });
        EXPECT_EQ(step_until([&] { return k->end; }), c.snap_frame);
        nib->remove_child(k);
    }
}

TEST_F(AttackTest, KnifeWarningShowsThenFlashesEveryFourHundredths) {
    knife* k = throw_knife(*this);
    d.step(59);
    EXPECT_FALSE(k->warning->visible);
    d.step(1);
    EXPECT_TRUE(k->warning->visible);
    // This is a copy, since the steps below change modulate itself.
    const Color first = k->warning->modulate;
    // From the next frame on the colour flips whenever 0.04 s have been
    // counted down: at 60 frames per second a flip and three countdown frames.
    std::vector<bool> yellow;
    for (int i = 0; i < 9; ++i) {
        d.step();
        yellow.push_back(k->warning->modulate.g == 1);
    }
    EXPECT_EQ(first.g, 0);
    // 0.04 s is 2.4 frames, which takes three whole frames to count down, so each colour lasts
    // four with its flip.
    EXPECT_EQ(yellow, (std::vector<bool>{true, true, true, true, false, false, false, false, true}));

    knife* quiet = throw_knife(*this, [](knife& k) { k.warn = false; });
    // The quiet knife is thrown late in the test, but 90 frames still run past its own approach of
    // 60.
    d.step(90);
    EXPECT_FALSE(quiet->warning->visible);
}

TEST_F(AttackTest, KnifeEndingDuringItsApproachNeverFlies) {
    // A lifetime of 0.5 s ends at frame 30, halfway through the 1 s approach.
    knife* k = throw_knife(*this, [](knife& k) { k.lifetime = 0.5; });
    auto life = k->life();
    double max_y = 0;
    while (alive(life)) {
        // Read before the step, because the step may free k.
        max_y = std::max(max_y, k->position.y);
        d.step();
    }
    EXPECT_FALSE(k == nullptr);
    EXPECT_LT(max_y, kPlace.y);
    EXPECT_LE(d.frame(), 32u);
}

TEST_F(AttackTest, KnifeFadesInAtItsOpacityRate) {
    knife* k = throw_knife(*this, [](knife& k) {
        k.modulate.a = 0;
        k.aspeed = 2;
    });
    // 0.5 s at a rate of 2 gives an opacity of 1.
    d.step(30);
    EXPECT_NEAR(k->modulate.a, 1.0, 1e-9);
}

TEST_F(AttackTest, StraightKnifeLivesOffScreenUnlessToldOtherwise) {
    // Apart from x the two knives differ only in VOSN. Half a second takes both from y 470 to 485,
    // so the flag alone decides which one is freed there.
    auto* keeps = spawn<game::knife2>("knife2", [](game::knife2& k) {
        k.position = {400, 470};
        k.speed = {0, 30};
    });
    auto keeps_life = keeps->life();
    auto* goes = spawn<game::knife2>("knife2", [](game::knife2& k) {
        k.position = {500, 470};
        k.speed = {0, 30};
        k.VOSN = true;
    });
    auto goes_life = goes->life();
    d.step(30);
    EXPECT_FALSE(alive(goes_life));
    EXPECT_TRUE(alive(keeps_life));
    step_until([&] { return !alive(keeps_life); });
    EXPECT_NEAR(d.frame(), 241, 1);  // its lifetime of 4 s
}

TEST_F(AttackTest, StraightKnifeKeepsTheChildOrderTheTimelinesUse) {
    auto* k = spawn<game::knife2>("knife2");
    // The check is by index, so a node added in front of either one would break it.
    EXPECT_EQ(k->child(0), k->warning);
    EXPECT_EQ(k->child(1), k->sprite);
}

// The soul's red hit switches off `Hitbox/CollisionPolygon2D` under the root,
// or under every child of a root in "Spam": each red-able object has it there.
TEST_F(AttackTest, RedHitShapesSitWhereTheSoulSwitchesThem) {
    for (const char* name : {"knife1", "knife2", "bullet1"}) {
        SCOPED_TRACE(name);
        auto* n = spawn<Node>(name);
        EXPECT_TRUE(n->get<CollisionShapeNode>("Hitbox/CollisionPolygon2D"));
    }
    auto* wall = spawn<game::knifesspam>("knifesspam", [](game::knifesspam& w) { w.position = {400, 200}; });
    EXPECT_TRUE(wall->is_in_group("Spam"));
    d.step(2);
    // This probe has to hit first, or the empty sweep at the end would prove nothing.
    EXPECT_FALSE(areas_at({400, 205}).empty());
    for (const auto& c : wall->children()) {
        auto* s = c->get<CollisionShapeNode>("Hitbox/CollisionPolygon2D");
        // ASSERT leaves the test here, before a missing shape could be dereferenced.
        ASSERT_TRUE(s) << c->name();
        s->disabled = true;
    }
    // No step lies between the switch and these probes, so disabling must count at once. The sweep
    // covers 160 px to each side of the wall's x.
    for (double x = 240; x <= 560; x += 2) EXPECT_TRUE(areas_at({x, 205}).empty()) << x;
}

using WyxKnivesTest = WyxTest;

TEST_F(WyxKnivesTest, ScalingKnifeStandsOnItsPosition) {
    auto* k = spawn<game::knife_scaling>("knife_scaling", [](game::knife_scaling& k) {
        k.size = 163;
        k.position = {400, 300};
    });
    d.step(2);
    EXPECT_DOUBLE_EQ(k->sprite->size.y, 163);
    EXPECT_DOUBLE_EQ(k->sprite->position.y, -163);
    // 3.26 is 163 / 50.
    EXPECT_DOUBLE_EQ(k->collision->scale.y, 3.26);
    // The blade spans y 137 to 300: a probe 3 px inside the tip hits, while 3 px beyond the tip
    // and 4 px under the foot miss.
    EXPECT_FALSE(areas_at({400, 300 - 160}).empty());
    EXPECT_TRUE(areas_at({400, 300 - 166}).empty());
    EXPECT_TRUE(areas_at({400, 304}).empty());
}

}  // namespace
}  // namespace qm::test
