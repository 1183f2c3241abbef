// The WYX step chain from 73.14 s to the win: each step once, in order, at
// its own comparison with its song time; a seek past several fires them one
// per update.
#include "tests/game/wyx_late/late_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::WyxLate;

namespace {
constexpr double kFrame = 1.0 / 60;

struct Threshold {
    int step;
    double at;
    bool strict;  // fires past the time, not at it
};
// clang-format off
constexpr Threshold kSteps[] = {
    {32, 73.14, false}, {33, 75.64, false}, {34, 79.5, false}, {35, 79.7, false}, {36, 80.5, false},
    {37, 81.5, false}, {38, 81.8, false}, {39, 82.9, false}, {40, 83.5, false}, {41, 83.7, false},
    {42, 84.03, false}, {43, 85.53, false}, {44, 85.93, false}, {45, 86.13, false}, {46, 87.53, false},
    {47, 88.0, false}, {48, 89.2, false}, {49, 89.6, false}, {50, 90.8, true}, {51, 91.1, false},
    {52, 91.4, false}, {53, 92.3, true}, {54, 92.6, true}, {55, 94.2, true}, {56, 95.2, true},
    {57, 96.2, true}, {58, 96.9, true}, {59, 99.7, true}, {60, 104.2, false}, {61, 104.6, false},
    {62, 117.0, false}, {63, 123.8, false}, {64, 129.7, false}, {65, 130.2, false}, {66, 130.44, true},
    {67, 130.9, true}, {68, 133.9, true}, {69, 134.25, true}, {70, 134.4, true}, {71, 134.8, true},
    {72, 135.2, true}, {73, 135.7, true}, {74, 136.1, true}, {75, 136.5, true}, {76, 137.0, true},
    {77, 138.1, true}, {78, 138.12, true}, {79, 138.92, true}, {80, 139.1, true}, {81, 139.7, true},
    {82, 140.6, true}, {83, 151.4, true}, {84, 162.8, false}, {85, 163.13, true}, {86, 163.4, true},
    {87, 167.0, false},
};
// clang-format on
}  // namespace

// Each step is reached with the song held at exactly its time for one
// update: an "at or past" step fires in that update, a "past" one in the next.
TEST_F(WyxLate, EveryStepFromSeventyThreeSecondsFiresOnceInOrderAtItsComparison) {
    start();
    for (const Threshold& s : kSteps) {
        SCOPED_TRACE(s.step);
        while (song() + 1.5 * kFrame < s.at) step();  // stops short of the time even when a frame lands on it
        ASSERT_NE(wave(), nullptr);
        ASSERT_EQ(wave()->state, s.step);
        hold_at(s.at);
        ASSERT_NE(wave(), nullptr);
        EXPECT_EQ(wave()->state, s.strict ? s.step : s.step + 1);
        if (s.strict) step();
        if (s.step == 87) break;  // the wave goes with the winning slam
        EXPECT_EQ(wave()->state, s.step + 1);
    }
    std::vector<int> order;
    for (const auto& f : wave()->fired)
        if (f.step >= 32) order.push_back(f.step);
    std::vector<int> expected;
    for (int n = 32; n <= 87; ++n) expected.push_back(n);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(wave()->state, 88);
}

TEST_F(WyxLate, ASeekFrom92To97FiresSteps53To58InSixConsecutiveUpdates) {
    start();
    run_to(92.0);
    ASSERT_EQ(wave()->state, 53);
    seek(97.0);
    step(8);
    std::vector<int> order;
    for (const auto& f : wave()->fired)
        if (f.step >= 53) order.push_back(f.step);
    EXPECT_EQ(order, (std::vector<int>{53, 54, 55, 56, 57, 58}));
    const auto* first = fired(53);
    ASSERT_NE(first, nullptr);
    for (int n = 54; n <= 58; ++n) EXPECT_NEAR(fired(n)->mus - fired(n - 1)->mus, kFrame, 1e-6) << n;
    EXPECT_EQ(wave()->state, 59);
}
