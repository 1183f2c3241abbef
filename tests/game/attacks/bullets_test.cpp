/*
 * Checks flying bullets, a bomb that bursts into stars and a hopping bullet. Each test sets places
 * and speeds in the spawn callback, steps frames of 1/60 s and compares what it reads with simple
 * motion sums. A step may free the object, so tests that wait for an end hold a life handle and
 * ask it instead of the pointer. The bomb tests also look at what a burst leaves elsewhere: stars
 * among nib's children and entries in shakes.
 */
#include <cmath>

#include "engine/render/nodes/color_rect.h"
#include "game/attacks/bomb_1.h"
#include "game/attacks/bouncy_bullet.h"
#include "game/attacks/bullet1_wyx.h"
#include "game/attacks/bullet1_wyx_warning.h"
#include "game/attacks/star_1.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

using WyxBulletTest = WyxTest;

TEST_F(WyxBulletTest, AcceleratingBulletRisesStopsAndFallsBack) {
    auto* b = spawn<game::bullet1_wyx>("bullet1", [](game::bullet1_wyx& b) {
        b.position = {400, 300};
        b.speed = {0, -300};
        b.acc = {0, 650};
    });
    auto life = b->life();
    // Rest is due after 300 / 650 = 0.46 s, 27.7 frames; the speed reaches zero or more at the
    // next whole frame.
    int top = step_until([&] { return b->speed.y >= 0; });
    EXPECT_NEAR(top / 60.0, 300.0 / 650, 1.0 / 60);
    // Falling back to y 300 takes about as long as the rise, some 28 frames, so 30 more carry the
    // bullet just below its starting height.
    d.step(30);
    EXPECT_GT(b->position.y, 300);
    EXPECT_TRUE(alive(life));  // no lifetime started: it lives until it leaves the screen
    step_until([&] { return !alive(life); });
    EXPECT_FALSE(alive(life));
}

TEST_F(WyxBulletTest, TheKnifeHurtsAlongItsBladeAndGoesOnlyWhenWhollyOffScreen) {
    // Turned to lie across the screen, flying left off it.
    auto* b = spawn<game::bullet1_wyx>("bullet1", [](game::bullet1_wyx& b) {
        b.position = {400, 300};
        b.rotation_degrees = 90;
        b.speed = {-600, 0};
    });
    d.step();
    // The step has moved the bullet, so the probes are laid around its present x, not around 400.
    const double x = b->position.x;
    // Offsets from the middle of the turned knife, which is long in x and thin in y: 15 px along
    // it still hits, 6 px across it misses.
    struct Probe {
        double dx, dy;
        bool hit;
    } probes[] = {{0, 0, true}, {15, 0, true}, {-15, 0, true}, {0, 2, true}, {24, 0, false}, {0, 6, false}};
    for (const Probe& p : probes)
        EXPECT_EQ(!areas_at({x + p.dx, 300 + p.dy}).empty(), p.hit) << p.dx << ", " << p.dy;
    auto life = b->life();
    // Its middle leaves the screen while its tip is still on it.
    step_until([&] { return !alive(life) || b->position.x < -5; });
    ASSERT_TRUE(alive(life));
    // It reaches 20 px each way and moves 10 px a frame: the last place it was
    // seen at leaves its tip on the screen, the next one none of it.
    double last = b->position.x;
    step_until([&] {
        // b is read only while it lives. From 400 in steps of 10 it passes -10, where its tip
        // still reaches x = 10, and at -20 the tip is at 0 and nothing remains on the screen, so
        // last should end at -10.
        if (alive(life)) last = b->position.x;
        return !alive(life);
    });
    EXPECT_FALSE(alive(life));
    EXPECT_GT(last, -20);
    EXPECT_LE(last, -10 + 1e-9);
}

TEST_F(WyxBulletTest, WarningBulletHoldsStillThenFliesWithTheSpeedOfThatMoment) {
    auto* b = spawn<game::bullet1_wyx_warning>("w_bullet1", [](game::bullet1_wyx_warning& b) {
        b.position = {400, 300};
        b.speed = {100, 0};
    });
    std::vector<double> greens;
    // 35 frames stop one short of the 36 that make 0.6 s, so the bullet must not have moved in any
    // of them.
    for (int i = 0; i < 35; ++i) {
        d.step();
        greens.push_back(b->warn->color.g);
        EXPECT_EQ(b->position, Vec2(400, 300));
    }
    // Both ends of the flash must turn up among the samples; counting them leaves open on which
    // frames the colour changes.
    EXPECT_NE(std::count(greens.begin(), greens.end(), 1.0), 0);
    EXPECT_NE(std::count(greens.begin(), greens.end(), 0.0), 0);
    b->speed = {0, -600};  // changed during the warning
    d.step(1);              // 0.6 s
    EXPECT_FALSE(b->warn->visible);
    // One frame at the new speed is 600 / 60 = 10 px up. That x stays 400 shows that the {100, 0}
    // given at spawn plays no part in the flight.
    d.step(1);
    EXPECT_NEAR(b->position.y, 300 - 10, 1e-9);
    EXPECT_EQ(b->position.x, 400);
}

TEST_F(WyxBulletTest, FadingBulletFadesAfterItsLifetime) {
    auto* b = spawn<game::bullet1_wyx>("bullet1", [](game::bullet1_wyx& b) {
        b.position = {400, 300};
        b.fade = true;
    });
    auto life = b->life();
    b->lt->start(0.5);
    // 45 frames are 0.75 s: 0.5 s of life, then 0.25 s of fading, which is half of the fade that
    // ends at frame 60.
    d.step(45);
    EXPECT_NEAR(b->modulate.a, 0.5, 0.05);
    step_until([&] { return !alive(life); });
    EXPECT_NEAR(d.frame(), 60, 1);
}

TEST_F(WyxBulletTest, FreedTwiceInOneFrameOrDuringItsFadeEndsOnce) {
    // Leaves the screen while fading: the fade's own end never runs after that.
    auto* fading = spawn<game::bullet1_wyx>("bullet1", [](game::bullet1_wyx& b) {
        b.position = {840, 300};
        b.speed = {600, 0};
        b.fade = true;
    });
    auto fading_life = fading->life();
    // 0.01 s is less than one frame, so the lifetime is over before the bullet has left the
    // screen.
    fading->lt->start(0.01);
    // Its lifetime and its screen exit fall in the same frame.
    auto* both = spawn<game::bullet1_wyx>("bullet1", [](game::bullet1_wyx& b) {
        b.position = {845, 200};
        b.speed = {600, 0};
    });
    auto both_life = both->life();
    both->lt->start(2.0 / 60);
    d.step(2);
    EXPECT_FALSE(alive(both_life));
    // That makes 42 frames, past the 31 or so at which a half-second fade would have ended, so a
    // second end would have had its chance to run.
    d.step(40);
    EXPECT_FALSE(alive(fading_life));
}

class OstrevaBulletTest : public OstrevaTest {
protected:
    // The stars are aimed at target, so it is made before any test calls bomb(). The stage holds
    // the node; the fixture keeps a plain pointer to it.
    OstrevaBulletTest() {
        target = stage->make_child<Node2D>("Player");
        target->position = {300, 400};
    }
    // Hands the bomb what its burst works with: nib receives the stars, target is what they fly
    // at, and offset limits how far from c_pos they may start on each axis.
    game::bomb_1* bomb(int clones, double offset) {
        return spawn<game::bomb_1>("bomb_1", [&](game::bomb_1& b) {
            b.position = {600, 50};
            b.c_pos = {500, 150};
            b.clones = clones;
            b.b_offset = offset;
            b.nib = nib;
            b.res_preloader = table;
            b.target = target;
        });
    }
    Node2D* target = nullptr;
};

TEST_F(OstrevaBulletTest, BombBurstsIntoStarsAimedAtTheSoul) {
    auto* b = bomb(10, 40);
    auto life = b->life();
    step_until([&] { return !alive(life); });
    EXPECT_NEAR(d.frame(), 48, 1);
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0], Vec2(15, 5));
    int stars = 0;
    for (const auto& c : nib->children()) {
        auto* s = dynamic_cast<game::star_1*>(c.get());
        if (!s) continue;
        ++stars;
        // Placed within 40 px of the burst place on each axis (one frame of flight since).
        const Vec2 start = s->position - s->speed / 60;
        EXPECT_LE(std::abs(start.x - 500), 40 + 1e-6);
        EXPECT_LE(std::abs(start.y - 150), 40 + 1e-6);
        EXPECT_NEAR(s->speed.length(), 500, 1e-6);
        // The direction is taken from each star's own start, not from the burst place. The dot
        // product of two unit vectors is 1 only when they point the same way.
        const Vec2 to_soul = (target->position - start).normalized();
        EXPECT_NEAR(s->speed.normalized().dot(to_soul), 1, 1e-6);
        EXPECT_EQ(s->r_speed, 90);  // the bomb's spin
    }
    EXPECT_EQ(stars, 10);
}

TEST_F(OstrevaBulletTest, BombFreedBeforeItsBurstReleasesNothing) {
    auto* b = bomb(5, 20);
    // 20 frames stop well before the burst at about frame 48, and the 60 after the free run past
    // it, so a burst still pending would leave stars or a shake behind.
    d.step(20);
    b->queue_free();
    d.step(60);
    EXPECT_EQ(nib->child_count(), 0u);
    EXPECT_TRUE(shakes.empty());
}

TEST_F(OstrevaBulletTest, HopperWithoutHopStaysOnItsLine) {
    auto* b = spawn<game::bouncy_bullet>("bouncy_bullet", [](game::bouncy_bullet& b) {
        b.position = {400, 148};
        b.speed = {-120, 0};
        b.tim = 0;
    });
    auto life = b->life();
    // At 2 px a frame the hopper needs some 200 frames from x = 400 to the left edge; the limit of
    // 600 keeps the loop finite if it is not freed.
    while (alive(life) && d.frame() < 600) {
        EXPECT_EQ(b->position.y, 148);
        d.step();
    }
    EXPECT_FALSE(alive(life));
}

TEST_F(OstrevaBulletTest, HopperHopsOnceThenBouncesOnTheLine) {
    auto* b = spawn<game::bouncy_bullet>("bouncy_bullet", [](game::bouncy_bullet& b) {
        b.position = {400, 148};
        b.tim = 0.2;
    });
    d.step(12);
    EXPECT_TRUE(b->fall);
    // 12 frames are the 0.2 s of tim. The bound lets an upward speed of 100 lose one frame of a
    // pull of 400, about 6.7, and so lies near -93.3.
    EXPECT_LE(b->speed.y, -100 + 400.0 / 60);
    double lowest = 0;
    int bounces = 0;
    double last_vy = b->speed.y;
    for (int i = 0; i < 180; ++i) {
        d.step();
        // y grows downward, so the lowest point is the largest y, and a speed turning from
        // positive to negative is a bounce.
        lowest = std::max(lowest, b->position.y);
        if (last_vy > 0 && b->speed.y < 0) ++bounces;
        last_vy = b->speed.y;
    }
    EXPECT_GE(bounces, 2);
    EXPECT_LT(lowest, 148 + 10);
}

}  // namespace
}  // namespace qm::test
