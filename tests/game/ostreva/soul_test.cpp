// The Ostreva soul: 4 HP a hit (11 for red), 0.5 s of invulnerability after
// each and for the first 0.47 s, the colour rules, and the silent slam.
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "tests/game/ostreva/ostreva_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::Ostreva;

namespace {
// Frames from one hit to the next touch, at 60 per second.
constexpr int kHalfSecond = 30;
}  // namespace

TEST_F(Ostreva, AHitCostsFourAndTheNextCountsOnlyHalfASecondLater) {
    struct Case {
        int frames;  // from the first hit to the second touch
        int second_hit_cost;
    } cases[] = {{kHalfSecond - 1, 0}, {kHalfSecond, 4}, {kHalfSecond + 20, 4}, {1, 0}};
    open(4);
    run_to(2.0);  // nothing attacks before 6.7 s
    let_hits_in();
    for (const Case& c : cases) {
        step(kHalfSecond + 2);  // past any earlier cooldown
        const int hp = g->player.hp = 20;
        Node2D* first = attack_on_soul({});
        step();
        first->queue_free();
        EXPECT_EQ(g->player.hp, hp - 4);
        step(c.frames - 1);
        Node2D* second = attack_on_soul({});
        step();
        second->queue_free();
        EXPECT_EQ(g->player.hp, hp - 4 - c.second_hit_cost) << c.frames << " frames after the hit";
    }
}

TEST_F(Ostreva, TwoAttacksInOneStepCostFourOnce) {
    open(4);
    run_to(2.0);  // nothing attacks before 6.7 s
    let_hits_in();
    attack_on_soul({});
    attack_on_soul({"VB"});
    step();
    EXPECT_EQ(g->player.hp, 16);
}

// The scene's first 0.47 s: the soul's clock starts at 0.03 of its 0.5 s.
TEST_F(Ostreva, TheFirstTouchCountsFrom0_47Seconds) {
    open(4);
    let_hits_in();
    step();
    attack_on_soul({});
    int frames = 1;
    while (g->player.hp == 20 && frames < 60) {
        step();
        ++frames;
    }
    EXPECT_EQ(g->player.hp, 16);
    // A frame's fixed step comes before its own frame time counts.
    const double elapsed = (frames - 1) / 60.0;
    EXPECT_GE(elapsed, 0.47);
    EXPECT_LT(elapsed, 0.47 + 1.0 / 60);
}

TEST_F(Ostreva, EveryGroupCostsFourRedElevenAndColoursFollowTheKeys) {
    struct Case {
        std::vector<const char*> groups;
        bool moving;
        int cost;
    } cases[] = {
        {{}, false, 4},          {{"Knife"}, false, 4},    {{"Knife2"}, true, 4},  {{"VB"}, false, 4},
        {{"Cyan"}, false, 0},    {{"Cyan"}, true, 4},      {{"Orange"}, false, 4}, {{"Orange"}, true, 0},
        {{"Red"}, false, 11},    {{"Red", "Cyan"}, false, 11},
    };
    open(4);
    run_to(2.0);  // nothing attacks before 6.7 s
    let_hits_in();
    for (const Case& c : cases) {
        step(kHalfSecond + 2);
        g->player.hp = 20;
        if (c.moving) d.press("left", d.frame() + 1);
        step();
        Node2D* a = attack_on_soul({});
        for (const char* gr : c.groups) a->add_to_group(gr);
        step();
        a->queue_free();
        d.release("left", d.frame() + 1);
        step();
        EXPECT_EQ(g->player.hp, 20 - c.cost) << (c.groups.empty() ? "plain" : c.groups[0]) << (c.moving ? " moving" : " still");
        if (c.cost == 11) {
            EXPECT_EQ(soul()->sprite()->frame(), 1) << "the red hit cracks the heart";
        }
    }
}

// A slam into the left wall shakes the camera on landing, without a sound.
TEST_F(Ostreva, ASlamLandsSilentlyWithAShake) {
    open(5);
    run_to(8.0);
    std::vector<double> shakes;
    g->c_shake.connect([&](double a, double b) { shakes.push_back(a * 100 + b); });
    soul()->changemode(3);
    soul()->slam(250);
    const double wall = box()->position.x - box()->size.x / 2;
    for (int i = 0; i < 60 && shakes.empty(); ++i) {
        step();
        ASSERT_FALSE(soul()->get<AudioPlayer>("slam")->is_playing());
    }
    EXPECT_EQ(shakes, (std::vector<double>{8 * 100 + 10}));
    EXPECT_LT(soul()->position.x, wall + 15);
    EXPECT_FALSE(soul()->onslam);
}
