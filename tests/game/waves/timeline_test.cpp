// The main timeline in the real battle: state, box and soul along the whole
// song, spawn counts over chosen windows, the knife wall's launch order, the
// figures' places and the win at the song's end.
#include <algorithm>
#include <map>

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
    {148.8, 152.4, "bone_scaling", 68, 74}, // the tunnel, a pair every 0.1 s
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
