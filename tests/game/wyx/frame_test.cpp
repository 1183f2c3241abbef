// The WYX wave's frame: steps one per group and update, spawners on their
// counters, the wave going inert at the game-over signal, the blackout.
#include <cmath>

#include "game/attacks/vuld_blaster.h"
#include "tests/support/driver/wyx_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::WyxBattle;

namespace {
constexpr double kFrame = 1.0 / 60;

std::vector<double> spawn_times(const wyx_normal& w, const std::string& scene, double from, double to) {
    std::vector<double> out;
    for (const auto& s : w.spawned)
        if (s.scene == scene && s.mus >= from && s.mus <= to) out.push_back(s.mus);
    return out;
}
}  // namespace

TEST_F(WyxBattle, ASeekPastManyThresholdsFiresThePendingStepsInOrderOnePerGroup) {
    open(13);
    step(2);
    ASSERT_EQ(wave()->state, 1);
    seek(30.0);
    step(20);
    const auto& f = wave()->fired;
    ASSERT_EQ(f.size(), 12u);
    for (int n = 0; n <= 11; ++n) EXPECT_EQ(f[n].step, n);
    // One step per group and update; a step of a later group or window can
    // follow in the same update: 5 (intro fades) then 6 (release), and 7
    // (release) then 8 (24.0 s) then 9 (the next window's sweeps).
    auto same_update = [&](int a, int b) { return f[a].mus == f[b].mus; };
    for (int n = 2; n <= 11; ++n) {
        const bool shared = n == 6 || n == 8 || n == 9;
        EXPECT_EQ(same_update(n - 1, n), shared) << n;
        if (!shared) {
            EXPECT_NEAR(f[n].mus - f[n - 1].mus, kFrame, 1e-9) << n;
        }
    }
    EXPECT_EQ(wave()->state, 12);  // 30.5 s is not reached yet
}

TEST_F(WyxBattle, SpawnersFireInTheirFirstUpdateThenWhenTheCounterExceedsThePeriod) {
    open(13);
    harmless();
    run_to(19.0 - 3 * kFrame);
    // A counter that no spawner used since the start fires at once.
    EXPECT_GT(wave()->spawntimer, 0.18);
    int skulls = wave()->made("vuld_blaster");
    for (int guard = 0; guard < 10 && wave()->made("vuld_blaster") == skulls; ++guard) step();
    ASSERT_GT(wave()->made("vuld_blaster"), skulls);
    EXPECT_EQ(wave()->spawntimer, 0.0);  // set to 0, not lowered by the period
    run_to(24.2);
    // 0.18 s is passed after 11 frames; 0.2 s only after 13 (12 frames make exactly 0.2).
    auto skull_times = spawn_times(*wave(), "vuld_blaster", 19.0, 23.5);
    ASSERT_GT(skull_times.size(), 20u);
    EXPECT_NEAR(skull_times.front(), 19.0, kFrame + 1e-9);
    for (std::size_t i = 1; i < skull_times.size(); ++i)
        EXPECT_NEAR(skull_times[i] - skull_times[i - 1], 11 * kFrame, 1e-6) << i;
    auto bone_times = spawn_times(*wave(), "bone_scaling2", 19.7, 24.0);
    ASSERT_GT(bone_times.size(), 8u);
    for (std::size_t i = 4; i < bone_times.size(); i += 4)
        EXPECT_NEAR(bone_times[i] - bone_times[i - 4], 13 * kFrame, 1e-6) << i;
}

TEST_F(WyxBattle, TheGameOverSignalStopsTheWaveInThatFrameAndFreesIt) {
    open(13);
    harmless();
    run_to(43.6);  // the box grows to 240 x 160 from 43.35 s over 1.0 s
    root->respawns = 0;
    const Vec2 size = box()->size;
    ASSERT_GT(size.x, 156);
    ASSERT_LT(size.x, 239);
    const auto attacks = AL()->child_count();
    karma_death();
    EXPECT_EQ(go_anims, std::vector<int>{0});
    EXPECT_EQ(wave(), nullptr);
    // Its tween did not move on in the frame of the signal, nor afterwards.
    EXPECT_EQ(box()->size, size);
    step(30);
    EXPECT_EQ(box()->size, size);
    // Attacks already spawned stay and end by their own rules.
    EXPECT_GT(attacks, 0u);
    g->go_anim.emit(0);  // finds no wave
    step();
}

TEST_F(WyxBattle, ABlackoutFreesEveryAttackAndCoversTheScreen) {
    open(13);
    run_to(20.0);
    ASSERT_GT(AL()->child_count() + nib()->child_count(), 0u);
    wave()->blackout();
    step();
    EXPECT_EQ(AL()->child_count(), 0u);
    EXPECT_EQ(nib()->child_count(), 0u);
    auto* dark = at("battle/darkness");
    EXPECT_TRUE(dark->visible);
    EXPECT_EQ(dark->modulate, Color::black());
    wave()->lift_blackout();
    EXPECT_FALSE(dark->visible);
}
