// The WYX wave's sequences, loops and slams, called by hand on a wave whose
// timeline does not run.
#include <cmath>

#include "engine/physics/physics_body_2d.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/bullet1_wyx.h"
#include "game/attacks/platform_b.h"
#include "game/attacks/wyx_warning.h"
#include "game/battle/box.h"
#include "game/variants/wyx_hardmode/wyx_pieces.h"
#include "game/variants/wyx_hardmode/wyx_sequences.h"
#include "tests/support/driver/wyx_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {
constexpr Color kOrange129 = Color::rgb8(255, 129, 0), kCyan149 = Color::rgb8(0, 149, 255);

class WyxRoutines : public qm::test::WyxBattle {
protected:
    void SetUp() override {
        open(13, {}, {.timeline = false});
        w = hand_wave();
        step();
        harmless();
    }
    // Whole frames for a time in seconds.
    void wait_s(double s) { step(static_cast<int>(s * 60 + 0.5)); }
    wyx_normal* w = nullptr;
};
}  // namespace

TEST_F(WyxRoutines, TheReturningBonesTurnCyanEachAtItsOwnTimeBeforeTheyComeBack) {
    atk_thing_3(*w);
    auto bones = all<bone_scaling_wyx>(AL());
    ASSERT_EQ(bones.size(), 2u);
    auto [low, high] = std::pair{bones[0], bones[1]};
    for (auto* b : bones) {
        EXPECT_TRUE(b->is_in_group("Orange"));
        EXPECT_EQ(b->modulate, kOrange129);
    }
    EXPECT_EQ(low->speed.x, -930);
    EXPECT_EQ(high->speed.x, 930);
    step(35);  // 0.583 s
    EXPECT_TRUE(low->is_in_group("Cyan"));
    EXPECT_FALSE(low->is_in_group("Orange"));
    EXPECT_EQ(low->modulate, kCyan149);
    EXPECT_LT(low->speed.x, 0) << "still on its way in";
    EXPECT_TRUE(high->is_in_group("Orange"));
    step(34);  // 1.15 s
    EXPECT_TRUE(high->is_in_group("Cyan"));
    EXPECT_GT(high->speed.x, 0) << "turns before its speed passes zero";
    wait_s(0.6);
    EXPECT_GT(low->speed.x, 0) << "on its way back";
}

TEST_F(WyxRoutines, TheStabbingKnivesComeFromTheSidesTheFlagSaysAndLeaveThroughTheOtherSide) {
    const Vec2 c = box()->position;
    for (bool ktype : {false, true}) {
        SCOPED_TRACE(ktype);
        atk_thing_4_2(*w, ktype);
        auto knives = all<bullet1_wyx>(AL());
        ASSERT_EQ(knives.size(), 2u);
        // Off: knife 1 up from below on the left, knife 2 down from above on the right.
        EXPECT_EQ(knives[0]->position, c + Vec2(-34, ktype ? -84 : 84));
        EXPECT_EQ(knives[1]->position, c + Vec2(34, ktype ? 84 : -84));
        EXPECT_DOUBLE_EQ(knives[1]->rotation_degrees, 180);
        EXPECT_EQ(knives[0]->scale, ktype ? Vec2(1, -1) : Vec2(1, 1));
        wait_s(0.33);
        // Stopped just short of the middle line, each on its own side.
        const double from0 = ktype ? -1 : 1;
        EXPECT_GT((knives[0]->position.y - c.y) * from0, 0);
        EXPECT_LT((knives[0]->position.y - c.y) * from0, 5);
        EXPECT_LT((knives[1]->position.y - c.y) * -from0, 5);
        step(28);  // out through the other side in 0.5 s
        EXPECT_NEAR(knives[0]->position.y, c.y + (ktype ? 84 : -84), 1);
        EXPECT_NEAR(knives[1]->position.y, c.y + (ktype ? -84 : 84), 1);
        step(3);
        EXPECT_TRUE(all<bullet1_wyx>(AL()).empty()) << "freed at the end of the way out";
    }
}

TEST_F(WyxRoutines, TheZigzagKnivesLiveLongerInThreesAndTheHolderGoesAfter49Seconds) {
    atk_thing_6(*w);
    Node2D* holder = dynamic_cast<Node2D*>(nib()->child(0));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->position, box()->position);
    // One knife every 0.05 s, unseen at first; knife i lives 1.1 s plus a second for every three before it.
    step(10);
    auto knives = all<bullet1_wyx>(holder);
    ASSERT_EQ(knives.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(knives[i]->modulate.a, 1);
        EXPECT_EQ(knives[i]->position.x, -310 + 15 * i);
        EXPECT_GT(std::abs(knives[i]->position.y), 100) << "closing in from above and below";
        EXPECT_EQ(knives[i]->position.y < 0, i % 2 == 0);
        EXPECT_DOUBLE_EQ(knives[i]->rotation_degrees, i % 2 == 0 ? 90 : 270);
        EXPECT_NEAR(knives[i]->lt->time_left(), 1.1 + i / 3 - (10 - 3 * i) / 60.0, 1e-9);
    }
    step(294 - 10 - 1);  // just before 4.9 s
    ASSERT_EQ(nib()->child(0), holder);
    EXPECT_NEAR(holder->position.x, -800, 1);
    step(2);
    EXPECT_EQ(nib()->child_count(), 0u);
}

TEST_F(WyxRoutines, TheSwingingPlatformsCarryTowardTheirTravelUntilTheSignalThenLeave) {
    const Vec2 c = box()->position;
    auto* a = put_plat(*w, {.at = c, .width = 50, .mode = 2});
    auto* b = put_plat(*w, {.at = c, .width = 50, .mode = 2});
    ASSERT_TRUE(a && b);
    p_u_loop(*w, a, b);
    wait_s(1.4);
    EXPECT_NEAR(a->slide->constant_linear_velocity.x, 63.6363, 1e-9);
    EXPECT_NEAR(b->slide->constant_linear_velocity.x, -63.6363, 1e-9);
    // Within a frame's travel of each end (127 px/s).
    step(82);  // 1.375 s
    EXPECT_NEAR(a->position.x, c.x + 150, 2.2);
    EXPECT_NEAR(b->position.x, c.x - 200, 2.2);
    step();
    // Back the other way, carrying the other way.
    EXPECT_NEAR(a->slide->constant_linear_velocity.x, -63.6363, 1e-9);
    EXPECT_NEAR(b->slide->constant_linear_velocity.x, 63.6363, 1e-9);
    wait_s(2.75);
    EXPECT_NEAR(a->position.x, c.x - 200, 2.2);
    wait_s(1.0);
    w->u_tws_end.emit();
    const double carry_a = a->slide->constant_linear_velocity.x;
    step(59);  // they leave in 1.0 s, and go
    EXPECT_NEAR(a->position.x, c.x + 200, 5);
    EXPECT_NEAR(b->position.x, c.x - 200, 5);
    EXPECT_EQ(a->slide->constant_linear_velocity.x, carry_a);
    step(2);
    EXPECT_TRUE(all<platform_b>(AL()).empty());
}

TEST_F(WyxRoutines, TheWinningSlamDoesNothingOnceADeathHasSetIsdead) {
    g->isdead = true;
    last_slam(*w);
    step(60);
    EXPECT_EQ(beaten, 0);
    EXPECT_TRUE(go_anims.empty());
    EXPECT_EQ(AL()->child_count(), 0u);
}

// A lifetime given to the spawn starts the scene's lifetime timer; a scene
// whose `lt` is some other number (the warning's flashing time) keeps it.
TEST_F(WyxRoutines, ASpawnStartsOnlyALifetimeTimer) {
    auto* k = w->spawn<bullet1_wyx>("bullet1", AL(), [](bullet1_wyx&) {}, 0.5);
    auto* warning = w->spawn<wyx_warning>("wyx_warning", AL(), [](wyx_warning&) {}, 3.0);
    ASSERT_TRUE(k && warning);
    EXPECT_DOUBLE_EQ(k->lt->time_left(), 0.5);
    EXPECT_DOUBLE_EQ(warning->lt, 0.5);
    wait_s(1.3);
    EXPECT_TRUE(all<wyx_warning>(AL()).empty()) << "it goes by its own clock";
}
