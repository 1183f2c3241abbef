/*
 * Checks bones whose length, anchor and speed are set from outside, largely by where they can be
 * hit. hit_span walks a vertical line through areas_at, which lets the mode test compare the drawn
 * bone with its hit area. The other tests step frames of 1/60 s and compare speed, position or
 * life with values worked out from the setup. Tests that spawn in a loop remove each bone before
 * the next, so that no earlier one is left in the way.
 */
#include <cmath>

#include "engine/physics/area_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

using game::BoneScaling;

class BonesTest : public AttackTest {};

// The soul sees a bone where its hit area lies; probe along the bone's axis.
struct Span {
    double top, bottom;
};
// Probes every 0.5 px and keeps the first and last hit, so a gap in between goes unnoticed.
// Without a hit both ends stay NaN, which must be tested with isnan because NaN compares unequal
// even to itself.
Span hit_span(AttackTest& t, double x, double from, double to) {
    Span s{NAN, NAN};
    for (double y = from; y <= to; y += 0.5) {
        bool hit = !t.areas_at({x, y}).empty();
        if (hit && std::isnan(s.top)) s.top = y;
        if (hit) s.bottom = y;
    }
    return s;
}

TEST_F(BonesTest, ModeAnchorsTheBoneAndItsHitArea) {
    struct Case {
        int mode;
        double top, bottom;
    };
    // With length 40 at y 100, mode 2 puts the bone above its position (60 to 100), 0 below it
    // (100 to 140) and 1 around it (80 to 120). Mode 7 is expected to act like 0.
    for (Case c : {Case{2, 60, 100}, Case{0, 100, 140}, Case{1, 80, 120}, Case{7, 100, 140}}) {
        SCOPED_TRACE(c.mode);
        auto* b = spawn<BoneScaling>("bone_scaling", [&](BoneScaling& b) {
            b.mode = c.mode;
            b.siz = 40;
            b.position = {300, 100};
        });
        d.step(2);  // the hit index sees a grown area from the next frame
        EXPECT_DOUBLE_EQ(b->Bone->position.y + b->position.y, c.top);
        EXPECT_DOUBLE_EQ(b->Bone->size.y, 40);
        Span s = hit_span(*this, 300, 40, 160);
        // The margin of 0.6 px is slightly wider than the 0.5 px probe step.
        EXPECT_NEAR(s.top, c.top, 0.6);
        EXPECT_NEAR(s.bottom, c.bottom, 0.6);
        nib->remove_child(b);
    }
}

TEST_F(BonesTest, ANegativeLengthDrawsAndHitsNothing) {
    auto* b = spawn<BoneScaling>("bone_scaling", [](BoneScaling& b) {
        b.siz = -12;
        b.position = {300, 100};
    });
    d.step();
    EXPECT_FALSE(b->Bone->visible);
    EXPECT_TRUE(std::isnan(hit_span(*this, 300, 80, 120).top));
    b->siz = 20;
    d.step();
    EXPECT_TRUE(b->Bone->visible);
    EXPECT_FALSE(areas_at({300, 100}).empty());
}

TEST_F(BonesTest, SpeedingUpSidewaysComesToRestThenTurns) {
    // 700 / 1900 s to rest, mirrored by uskorenie 2.
    for (auto [mode, xs] : {std::pair{1, -700.0}, std::pair{2, 700.0}}) {
        auto* b = spawn<BoneScaling>("bone_scaling", [&](BoneScaling& b) {
            b.siz = 20;
            b.position = {427, 200};
            b.uskorenie = mode;
            b.xspeed = xs;
            b.speedup = 1900;
        });
        // Rest is due after 22.1 frames but can be seen only at a whole one, hence the margin of
        // one frame.
        int frames = step_until([&] { return xs < 0 ? b->xspeed >= 0 : b->xspeed <= 0; });
        EXPECT_NEAR(frames / 60.0, 700.0 / 1900.0, 1.0 / 60);
        const double turn_x = b->position.x;
        d.step(10);
        EXPECT_TRUE(xs < 0 ? b->position.x > turn_x : b->position.x < turn_x);
        nib->remove_child(b);
    }
}

TEST_F(BonesTest, FreedOnlyAfterLeavingTheScreenHavingBeenOnIt) {
    // Made off screen and moving away: never on it, so it stays.
    auto* stays = spawn<BoneScaling>("bone_scaling", [](BoneScaling& b) {
        b.siz = 20;
        b.position = {-100, 200};
        b.xspeed = -300;
    });
    auto stays_life = stays->life();
    // Made on screen and moving out: freed once wholly off.
    auto* goes = spawn<BoneScaling>("bone_scaling", [](BoneScaling& b) {
        b.siz = 20;
        b.position = {800, 200};
        b.xspeed = 600;
    });
    auto goes_life = goes->life();
    d.step(1);
    EXPECT_TRUE(alive(goes_life));
    // At 10 px a frame the bone has by now gone some 200 px to the right of 800. From here on only
    // goes_life may be asked, not goes.
    d.step(20);
    EXPECT_FALSE(alive(goes_life));
    EXPECT_TRUE(alive(stays_life));
}

using WyxBonesTest = WyxTest;

TEST_F(WyxBonesTest, AcceleratesAndEndsAtItsLifetime) {
    auto* b = spawn<game::bone_scaling_wyx>("bone_scaling", [](game::bone_scaling_wyx& b) {
        b.siz = 30;
        b.position = {400, 200};
        b.acc = {0, 600};
    });
    auto life = b->life();
    b->lt->start(0.5);
    d.step(15);
    // 15 frames are 0.25 s, and 600 * 0.25 = 150.
    EXPECT_NEAR(b->speed.y, 150, 1e-9);
    EXPECT_GT(b->position.y, 200);
    // 15 + 14 = 29 frames, one short of the 0.5 s lifetime; the 30th ends it.
    d.step(14);
    EXPECT_TRUE(alive(life));
    d.step(1);
    EXPECT_FALSE(alive(life));
}

}  // namespace
}  // namespace qm::test
