/*
 * Drives a joystick node with simulated touches and checks its knob, its posVector and the four
 * direction actions. The fixture opens a scene whose root is the joystick at (200, 200). Its touch
 * and drag helpers queue an event for the next frame and then step into it, so an expectation
 * right after them sees the state that frame left. Extra d.step() calls stand where an effect
 * needs more frames to show.
 */
#include <gtest/gtest.h>

#include "game/shell/joystick.h"
#include "tests/support/driver/game_driver.h"

using namespace qm;
using namespace qm::game;

namespace {

class OwnJoystick : public ::testing::Test {
protected:
    void SetUp() override {
        base = static_cast<joystick*>(d.open_scene([] {
            auto b = std::make_unique<joystick>();
            b->position = {200, 200};
            return b;
        }));
        d.step();
    }
    void touch(Vec2 p, bool down) {
        d.input().schedule(d.frame() + 1, InputEvent::touch(0, p, down));
        d.step();
    }
    void drag(Vec2 p) {
        d.input().schedule(d.frame() + 1, InputEvent::drag(0, p, {}));
        d.step();
    }
    bool held(const char* a) { return d.input().is_action_pressed(a); }
    double strength(const char* a) { return d.input().get_action_strength(a); }
    test::GameDriver d;
    joystick* base = nullptr;
};

}  // namespace

TEST_F(OwnJoystick, ATouchHoldsADiagonalAtStrengthZeroThenOne) {
    touch({230, 230}, true);
    EXPECT_TRUE(base->knob->pressing);
    EXPECT_EQ(base->knob->global_position(), Vec2(230, 230));
    // The knob moved 30 px on each axis out of a travel of 50, so each component is 30 / 50 = 0.6.
    // Its distance, about 42.4 px, is still inside the circle.
    EXPECT_NEAR(base->posVector.x, 0.6, 1e-9);
    EXPECT_TRUE(held("right"));
    EXPECT_TRUE(held("down"));
    EXPECT_EQ(strength("right"), 0.0);
    d.step();
    EXPECT_EQ(strength("right"), 1.0);
    EXPECT_EQ(strength("down"), 1.0);
    EXPECT_FALSE(held("left"));
    EXPECT_FALSE(held("up"));
}

TEST_F(OwnJoystick, TheKnobStaysOnItsCircleAndTheDeadZoneKeepsTheLastComponent) {
    touch({230, 230}, true);
    drag({500, 201});  // beyond the travel, and within 2 px of the centre vertically
    d.step();
    Vec2 k = base->knob->global_position();
    // Pulled back onto the circle, the knob sits about 50 / 300 = 0.17 px below the centre, so x
    // passes 249 while y falls into the dead zone.
    EXPECT_NEAR((k - Vec2(200, 200)).length(), 50, 1e-9);
    EXPECT_GT(k.x, 249);
    EXPECT_NEAR(base->posVector.y, 0.6, 1e-9);  // kept from before
    EXPECT_TRUE(held("down"));
    EXPECT_TRUE(held("right"));
}

TEST_F(OwnJoystick, LettingGoReleasesEverythingAndTheKnobComesBackWithoutOvershoot) {
    touch({240, 200}, true);
    d.step();
    touch({240, 200}, false);
    d.step();
    for (const char* a : {"left", "right", "up", "down"}) EXPECT_FALSE(held(a)) << a;
    EXPECT_EQ(base->posVector, Vec2(0, 0));

    // While visible and not held, the four directions are released every frame.
    d.input().action_press("left");
    d.step(2);
    EXPECT_FALSE(held("left"));

    // A slow frame (10 per second) brings the knob to the centre, not past it.
    base->knob->set_global_position({250, 200});
    d.game().frame(0.1);
    EXPECT_EQ(base->knob->global_position(), Vec2(200, 200));
}

TEST_F(OwnJoystick, HidingTheBaseLetsGoOfTheKnobAndItsDirections) {
    touch({160, 200}, true);
    d.step();
    ASSERT_TRUE(held("left"));
    // No release event is sent here: hiding alone has to clear pressing and the action.
    base->hide();
    d.step(2);
    EXPECT_FALSE(base->knob->pressing);
    EXPECT_FALSE(held("left"));
}
