/*
 * Checks how the soul moves in its different modes: free, under gravity toward one of the walls,
 * and going on by itself. Held keys are fed through the test driver and each step advances the
 * game by 1/60 s, so distances become speeds. Most tests choose a mode with changemode, place the
 * soul and compare where it ends up. The rest cover the slam and the tint, glow and afterimages of
 * a mode change.
 */
#include "tests/game/battle/battle_fixture.h"

#include "game/battle/camera.h"
#include "game/battle/pglow.h"

using namespace qm;
using namespace qm::game;
namespace {
class Soul : public qm::test::FreeSoulTest {
protected:
    // Holds the actions for n frames from the next one, then lets them go.
    void hold(std::initializer_list<const char*> actions, int frames) {
        // Presses and releases take effect in the next frame. The extra step after the release
        // therefore leaves nothing held for the code that follows.
        for (const char* a : actions) d.press_next(a);
        step(frames);
        for (const char* a : actions) d.release_next(a);
        step();
    }
};
}  // namespace

TEST_F(Soul, RedMovesAtItsSpeedHalvedByCancelAndNotAtAllWithoutCanMove) {
    struct Case {
        bool cancel, can_move;
        // 25 px in 10 frames is 2.5 px a frame, or 150 px/s. Cancel halves that to 75 px/s.
        double dx;
    } cases[] = {{false, true, 25}, {true, true, 12.5}, {false, false, 0}};
    for (const Case& c : cases) {
        soul()->position = {0, 75};
        g->canMove = c.can_move;
        if (c.cancel) d.press_next("cancel");
        step();
        // Measured after a step with cancel already down, so the whole distance is covered at one
        // speed.
        double x0 = soul()->position.x;
        hold({"right"}, 10);
        EXPECT_NEAR(soul()->position.x - x0, c.dx, 1e-6) << "cancel " << c.cancel << " canMove " << c.can_move;
        d.release_next("cancel");
        step();
    }
}

TEST_F(Soul, RedStopsAtTheWall) {
    // 60 frames would carry the soul 150 px, far more than the 68 px to the wall, so it is the
    // wall that stops it.
    hold({"right"}, 60);
    // The wall's inner edge is 2.5 px inside the box edge; the body is 14 px wide.
    EXPECT_NEAR(soul()->position.x, 155 / 2.0 - 2.5 - 7, 0.5);
}

TEST_F(Soul, BlueJumpsOnUpAndCutsTheJumpShortOnRelease) {
    soul()->changemode(1);
    step(90);  // falls to the floor
    double floor_y = soul()->position.y;
    EXPECT_TRUE(soul()->is_on_floor());
    EXPECT_NEAR(floor_y, 75 + 77.5 - 2.5 - 7, 0.5);

    d.press_next("up");
    step();
    EXPECT_DOUBLE_EQ(soul()->fall_speed, -180);
    // It leaves the floor at 180 x fl_speed2 = 234 px/s: the first frame rises by
    // 234 / 60 px (it still stood on the floor, so no gravity yet); the next one by
    // that speed less one frame of gravity (180 x fl_speed1).
    const double dt = 1.0 / 60, fl1 = soul()->fl_speed1, fl2 = soul()->fl_speed2;
    EXPECT_DOUBLE_EQ(180 * fl2, 234);
    double before = soul()->position.y;
    step();
    EXPECT_NEAR(before - soul()->position.y, 234 * dt, 1e-9);
    before = soul()->position.y;
    step();
    EXPECT_NEAR(before - soul()->position.y, (180 - 180 * fl1 * dt) * fl2 * dt, 1e-9);
    step();
    d.release_next("up");
    step();
    // Letting go early replaces what is left of the upward speed with 30, so a little rise
    // remains.
    EXPECT_DOUBLE_EQ(soul()->fall_speed, -30);  // released: a short hop
    double low_apex = floor_y;
    // y grows downward, so the top of the jump is the smallest y seen.
    for (int i = 0; i < 90; ++i) { step(); low_apex = std::min(low_apex, soul()->position.y); }

    d.press_next("up");
    double high_apex = floor_y;
    // Up stays held through the whole jump, so nothing cuts it and the soul rises at least 20 px
    // higher than in the short hop.
    for (int i = 0; i < 90; ++i) { step(); high_apex = std::min(high_apex, soul()->position.y); }
    EXPECT_LT(high_apex, low_apex - 20);
    EXPECT_GT(floor_y - low_apex, 3.0);
}

TEST_F(Soul, GravityModesTurnTheHeartAndPullTowardTheirWall) {
    struct Case {
        int mode;
        double rotation;
        // The soul rests 68 px from the centre of the box: 77.5 to the edge, less 2.5 for the wall
        // and 7 for half the body. Mode 2 pulls up to y = 75 - 68 = 7, mode 3 to the left and mode
        // 4 to the right.
        Vec2 rest;
    } cases[] = {
        {2, 180, {0, 75 - 68}}, {3, 90, {-68, 75}}, {4, 270, {68, 75}},
    };
    for (const Case& c : cases) {
        // Position and speed are reset because the case before left the soul lying at another
        // wall.
        soul()->position = {0, 75};
        soul()->fall_speed = 0;
        soul()->changemode(c.mode);
        EXPECT_DOUBLE_EQ(soul()->rotation_degrees, c.rotation);
        EXPECT_EQ(soul()->modulate, Color(0, 0, 1));
        step(90);
        EXPECT_NEAR(soul()->position.x, c.rest.x, 0.5) << c.mode;
        EXPECT_NEAR(soul()->position.y, c.rest.y, 0.5) << c.mode;
    }
}

TEST_F(Soul, SlamThrowsTheSoulToItsFloorAndShakesOnLanding) {
    int shakes = 0;
    // The listener counts shakes and checks their strength. The count must end at 1, or its checks
    // might not have run at all.
    g->c_shake.connect([&](double a, double b) {
        ++shakes;
        EXPECT_DOUBLE_EQ(a, 8);
        EXPECT_DOUBLE_EQ(b, 10);
    });
    soul()->changemode(4);
    // Mode 4 makes the right wall the floor, so the throw has to end at x = 68.
    soul()->slam(300);
    d.press_next("left");  // no jump while slamming
    int frames = 0;
    // The cap ends the loop if the slam never lands. The landing itself must come within 20
    // frames, a third of a second.
    while (soul()->onslam && frames < 60) { step(); ++frames; }
    EXPECT_FALSE(soul()->onslam);
    EXPECT_LT(frames, 20);
    EXPECT_EQ(shakes, 1);
    EXPECT_NEAR(soul()->position.x, 68, 0.5);
    EXPECT_GT(root->camera()->shake_strength, 0);
}

TEST_F(Soul, OrangeKeepsGoingAndTakesDiagonals) {
    soul()->changemode(5);
    hold({"left"}, 1);
    double x0 = soul()->position.x;
    step(10);
    EXPECT_NEAR(x0 - soul()->position.x, 25, 1e-6);  // still going left with nothing held
    soul()->position = {0, 75};
    d.press_next("left");
    d.press_next("up");
    step();
    Vec2 p0 = soul()->position;
    step(10);
    // Each axis moves the full 25 px, so a diagonal isn't shortened: the soul covers about 35 px
    // in the time it takes for 25 px straight.
    EXPECT_NEAR(p0.x - soul()->position.x, 25, 1e-6);
    EXPECT_NEAR(p0.y - soul()->position.y, 25, 1e-6);
    EXPECT_EQ(soul()->osoul, (Vec2{-1, -1}));
}

TEST_F(Soul, ChangeModeWithDingAndGlowTintsTheGlowAndStartsAfterimages) {
    soul()->changemode(5, true, true);
    EXPECT_EQ(soul()->modulate, Color(1, 0.58, 0));
    pglow* glow = nullptr;
    for (const auto& c : soul()->children())
        if (auto* p = dynamic_cast<pglow*>(c.get())) glow = p;
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->modulate, Color(1, 0.58, 0));
    auto count_shadows = [&] {
        int n = 0;
        // The afterimages are counted among the soul's siblings. As children they would move along
        // with it.
        for (const auto& c : soul()->parent()->children()) n += dynamic_cast<soulshadow*>(c.get()) != nullptr;
        return n;
    };
    step(10);
    EXPECT_GE(count_shadows(), 4);
    step(30);  // the glow is gone after 0.5 s
    bool still = false;
    for (const auto& c : soul()->children()) still |= dynamic_cast<pglow*>(c.get()) != nullptr;
    EXPECT_FALSE(still);

    // changemode_ex keeps the tint.
    soul()->modulate = Color::white();
    // The heart was made white just before, so a tint set by this call would show.
    soul()->changemode_ex(1);
    EXPECT_EQ(soul()->modulate, Color::white());
    EXPECT_EQ(soul()->mode, 1);
}
