// The main timeline in the real battle: state, box and soul along the whole
// song, spawn counts over chosen windows, the knife wall's launch order, the
// figures' places and the win at the song's end.
#include <algorithm>
#include <map>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/attacks/knife.h"
#include "tests/game/waves/wave_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::WaveTest;

namespace {
struct Checkpoint {
    double at;
    int state;
    int mode;
    bool can_move;
    Vec2 box_size;  // (0, 0): not checked
    Vec2 box_centre;
    double tolerance;
};
// Normal mode, intro not skipped.
const Checkpoint kNormal[] = {
    {15.0, 0, 0, false, {155, 155}, {0, 75}, 0},
    {22.0, 2, 0, true, {155, 155}, {0, 75}, 0},
    {30.0, 3, 0, true, {155, 155}, {0, 75}, 0},
    {40.0, 5, 5, true, {155, 155}, {0, 75}, 0},
    {55.0, 6, 1, true, {250, 140}, {0, 80}, 1},
    {65.0, 7, 1, true, {400, 140}, {0, 80}, 0.5},
    {78.0, 14, 0, true, {155, 155}, {0, 75}, 1},
    {89.5, 28, 0, true, {155, 155}, {0, 75}, 1},
    {92.5, 29, 0, true, {180, 160}, {0, 75}, 0.5},
    {99.0, 41, 0, true, {20, 20}, {0, 75}, 0.5},
    {110.0, 48, 0, false, {155, 155}, {0, 75}, 0},
    {130.0, 50, 0, false, {155, 155}, {0, 75}, 0},
    {145.0, 61, 5, true, {155, 155}, {0, 75}, 0},
    {150.0, 65, 6, true, {680, 100}, {10, 75}, 1},
    {171.0, 87, 0, true, {155, 155}, {0, 75}, 0},
    {174.2, 89, 0, false, {}, {}, 0},  // the fake turn holds the soul out of the box
    {182.0, 94, 0, true, {100, 100}, {0, 100}, 0},
    {186.0, 95, 5, true, {}, {}, 0},
    {193.0, 98, 1, true, {}, {}, 0},
    {199.0, 100, 0, true, {}, {}, 0},
    {204.0, 103, 0, true, {100, 100}, {0, 100}, 0},
};

// Spawn counts of a kind over a window of the normal timeline.
struct CountCase {
    double from, to;
    const char* kind;
    int lo, hi;
};
const CountCase kCounts[] = {
    {13.0, 18.5, "pglow", 5, 6},          // glow rings, one a second
    {20.0, 25.0, "vb1", 28, 34},          // a skull from above every 0.15 s
    {20.0, 25.0, "knife1", 16, 20},       // a pair every 0.55 s
    {20.0, 25.0, "bone_scaling2", 8, 10}, // one orange bone a pair
    {79.0, 82.0, "knife1", 24, 24},       // the rings about the soul
    {86.8, 90.0, "vb1", 4, 4},            // the corners
    {86.8, 90.0, "vb2", 4, 4},            // the four sides
    {90.0, 93.0, "knife2", 88, 92},       // the spray, two a firing, every fourth frame
    {93.0, 97.0, "knife2", 27, 27},       // the volleys: 8, 4, 4, 4, 2, 2 and three single red ones
    {138.3, 144.0, "bone_scaling2", 7, 7}, // the bone pairs, one of each kind a pair
    {138.3, 144.0, "knife1", 4, 4},       // an aimed knife with each coloured pair
    {148.8, 152.4, "bone_scaling", 68, 74}, // the tunnel, a pair every 0.1 s
    {159.9, 160.1, "bone_scaling", 32, 32}, // the funnel, in one frame
    {159.9, 160.1, "bullet1", 1, 1},
    {166.6, 170.0, "vb1", 64, 70},        // the spiral, one every third frame
    {170.0, 173.0, "vb2", 58, 62},
};
}  // namespace

TEST_F(WaveTest, NormalRunFollowsItsStepsBoxAndSoulToTheWin) {
    open(1);
    std::vector<double> times;
    for (const Checkpoint& c : kNormal) times.push_back(c.at);
    for (const CountCase& c : kCounts) times.insert(times.end(), {c.from, c.to});
    std::sort(times.begin(), times.end());
    std::map<std::pair<double, std::string>, int> made_at;
    for (double at : times) {
        run_to(at);
        ASSERT_NE(wave(), nullptr) << at;
        for (const CountCase& c : kCounts) made_at[{at, c.kind}] = made(c.kind);
        for (const Checkpoint& c : kNormal) {
            if (c.at != at) continue;
            SCOPED_TRACE(c.at);
            EXPECT_EQ(wave()->state, c.state);
            EXPECT_EQ(soul()->mode, c.mode);
            EXPECT_EQ(g->canMove, c.can_move);
            if (c.box_size == Vec2{}) continue;
            EXPECT_NEAR(g->boxw, c.box_size.x, c.tolerance);
            EXPECT_NEAR(g->boxh, c.box_size.y, c.tolerance);
            EXPECT_NEAR(g->boxx, c.box_centre.x, c.tolerance);
            EXPECT_NEAR(g->boxy, c.box_centre.y, c.tolerance);
        }
    }
    for (const CountCase& c : kCounts) {
        const int n = made_at[{c.to, c.kind}] - made_at[{c.from, c.kind}];
        EXPECT_GE(n, c.lo) << c.kind << " from " << c.from;
        EXPECT_LE(n, c.hi) << c.kind << " from " << c.from;
    }
    // The win: recorded once, black 2 s later, the menu 1 s after that.
    run_to(205.3);
    step(2);
    EXPECT_EQ(beaten, 1);
    EXPECT_EQ(root->save.normal_mode_timer, "3:25");
    EXPECT_DOUBLE_EQ(root->save.n_timer, 205.3);
    step(60 * 3 + 10);
    EXPECT_EQ(scene_requests, (std::vector<int>{0}));
    EXPECT_DOUBLE_EQ(battle_child("darkness")->modulate.a, 1);
}

TEST_F(WaveTest, RulesOnTheNewestChildActOnTheObjectTheirOwnSpawnMade) {
    open(1);
    run_to(97.75);
    Node2D* ring = wave()->knife_ring.get();
    Node2D* grin = wave()->grin.get();
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(grin, nullptr);
    // Something else lands in the layer after the ring: the ring's rows, its
    // removal at 100.0 s and the grin's move at 101.7 s must not touch it.
    auto* stray = nib()->make_child<Node2D>("stray");
    stray->position = {7, 7};
    std::weak_ptr<void> ring_life = ring->life(), stray_life = stray->life();
    run_to(99.5);
    EXPECT_NE(ring->rotation_degrees, 0);
    run_to(100.05);
    EXPECT_TRUE(ring_life.expired());
    run_to(101.75);
    ASSERT_FALSE(stray_life.expired());
    EXPECT_EQ(stray->position, Vec2(7, 7));
    EXPECT_DOUBLE_EQ(grin->position.x, 150);
}

TEST_F(WaveTest, TheAnimationsTheFakeTurnWaitsOnPlayOnceAndEnd) {
    open(1);
    for (const char* scene : {"slash", "chainsaw", "fake_target"}) {
        SCOPED_TRACE(scene);
        auto* s = wave()->make_into<AnimatedSprite2D>(scene, nib(), [](AnimatedSprite2D&) {});
        ASSERT_NE(s, nullptr);
        int ended = 0;
        s->animation_finished().connect([&] { ++ended; });
        s->play("default", 1.0);
        step(60 * 2);
        EXPECT_EQ(ended, 1);
        s->queue_free();
        step();
    }
}

TEST_F(WaveTest, TheEndingCallbacksKeepTheirOwnPace) {
    open(1);
    run_to(1.0);
    main_wave* w = wave();
    // a3_finished: six jerks 0.04 s apart, then state 93 at once.
    w->a3_finished();
    int frames = 0;
    while (w->state != 93 && frames < 60) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames, 0.24 * 60, 1.5);

    // end1 drops the fake beam skulls one after the other, a second each.
    std::vector<Node2D*> fakes;
    std::vector<std::weak_ptr<void>> lives;
    for (double x : {-100.0, 100.0}) {
        auto* f = nib()->make_child<Node2D>("fake");
        f->position = {x, 340};
        f->add_to_group("fake_vb");
        fakes.push_back(f);
        lives.push_back(f->life());
    }
    w->end1();
    step(30);
    EXPECT_NE(fakes[0]->position, Vec2(-100, 340));
    EXPECT_EQ(fakes[1]->position, Vec2(100, 340)) << "the second waits for the first";
    step(35);
    EXPECT_TRUE(lives[0].expired());
    ASSERT_FALSE(lives[1].expired());
    EXPECT_NE(fakes[1]->position, Vec2(100, 340));
    step(60);
    EXPECT_TRUE(lives[1].expired());
    EXPECT_FALSE(fig("tolv")->visible);
}
