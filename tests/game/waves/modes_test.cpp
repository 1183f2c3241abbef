// The intro skip, a death in the middle, practice's differences, the knife
// wall's launch order, the figures' places, and a whole-song soak per mode.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/node2d.h"
#include "game/attacks/knife.h"
#include "tests/game/waves/wave_fixture.h"
#include "tests/support/driver/whole_song_soak.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleRun;
using qm::test::WaveTest;

namespace {
// Visits a layer's subtree.
void visit(Node& n, const std::function<void(Node&)>& f) {
    f(n);
    for (const auto& c : n.children()) visit(*c, f);
}

// Whether a thrown knife in the layer shows its flashing warning.
double any_warning(Node* layer) {
    for (const auto& c : layer->children())
        if (auto* k = dynamic_cast<knife*>(c.get()); k && k->warn) return 1;
    return 0;
}

int count_red(Node* layer) {
    int n = 0;
    if (layer) visit(*layer, [&](Node& x) { n += x.is_in_group("Red"); });
    return n;
}

// What a run leaves at a moment: the frame's members, the box, the soul, the
// figures and what the wave has made.
std::string trace(BattleRun& r) {
    std::ostringstream o;
    o.precision(10);
    if (main_wave* w = r.wave()) {
        o << "state " << w->state << " ochered " << w->ochered << " timer " << w->timer << "\n";
        for (const auto& [name, count] : w->spawned) o << name << " " << count << "\n";
    }
    o << "box " << r.g->boxx << " " << r.g->boxy << " " << r.g->boxw << " " << r.g->boxh << "\n";
    o << "soul " << r.soul()->position.x << " " << r.soul()->position.y << " mode " << r.soul()->mode << "\n";
    for (const char* f : {"kelvo", "veyra", "tolv"})
        o << f << " " << r.fig(f)->position.x << " " << r.fig(f)->position.y << " " << r.fig(f)->visible << "\n";
    o << "layers " << r.AL()->child_count() << " " << r.nib()->child_count() << "\n";
    return o.str();
}
}  // namespace

TEST_F(WaveTest, TheIntroSkipJumpsTo18_5AndShowsTheEndPictureAtOnce) {
    open(1);
    run_to(5.0);
    d.press_next("menu");
    step();
    EXPECT_FALSE(battle_child("darkness2")->visible);
    EXPECT_DOUBLE_EQ(battle_child("UI")->modulate.a, 1);
    for (const char* f : {"veyra", "kelvo", "tolv"}) EXPECT_DOUBLE_EQ(fig(f)->modulate.a, 1) << f;
    EXPECT_DOUBLE_EQ(fig("veyra")->position.x, 100);
    EXPECT_DOUBLE_EQ(fig("tolv")->position.x, -110);
    step();
    EXPECT_GE(wave()->mus, 18.5);  // the seek takes effect within the frame
    run_to(19.4);
    EXPECT_FALSE(g->canMove);
    EXPECT_EQ(wave()->state, 0);
    run_to(19.6);
    EXPECT_TRUE(g->canMove);
    EXPECT_EQ(wave()->state, 1);
    // The tunnel's phase follows the wave's own clock, which lags the song now.
    EXPECT_NEAR(wave()->timer, wave()->mus - (18.5 - 5.0), 0.1);
}

TEST_F(WaveTest, MenuFromTheSkipsEndOnDoesNotSkip) {
    open(1);
    run_to(18.6);
    d.press_next("menu");
    step(2);
    EXPECT_LT(wave()->mus, 18.7);
    EXPECT_GT(wave()->timer, 18.5);
}

TEST_F(WaveTest, ADeathMidSongFreesTheWaveThatFrameAndNothingOfItRunsAfter) {
    open(1);
    run_to(50.0);
    std::weak_ptr<void> life = wave()->life();
    g->player.hp = 1;
    g->krhp = 1;
    g->krkill = true;
    step();
    EXPECT_TRUE(g->isdead);
    EXPECT_TRUE(life.expired());
    const std::size_t al = AL()->child_count(), nb = nib()->child_count();
    step(60 * 3);
    // What was spawned stays and leaves by its own rules; nothing new comes.
    EXPECT_LE(AL()->child_count(), al);
    EXPECT_LE(nib()->child_count(), nb);
    EXPECT_EQ(beaten, 0);
}

TEST_F(WaveTest, TheKnifeWallLaunchesInItsStaggeredOrder) {
    open(1);
    run_to(74.0);
    std::vector<knife*> wall;
    for (const auto& c : nib()->children())
        if (c->is_in_group("var1"))
            if (auto* k = dynamic_cast<knife*>(c.get())) wall.push_back(k);
    ASSERT_EQ(wall.size(), 10u);
    std::vector<int> launch(10, -1);
    for (int f = 0; f < 200; ++f) {
        step();
        for (int i = 0; i < 10; ++i)
            if (launch[i] < 0 && wall[i]->end) launch[i] = f;
    }
    // 5; 7; 1 and 10; 4 and 9; 2 and 6; 3 and 8, a quarter second apart.
    const std::vector<std::vector<int>> order = {{5}, {7}, {1, 10}, {4, 9}, {2, 6}, {3, 8}};
    for (std::size_t k = 0; k < order.size(); ++k)
        for (int knife_no : order[k]) {
            EXPECT_NEAR(launch[knife_no - 1], launch[4] + 15.0 * k, 1.0) << "knife " << knife_no;
        }
}

TEST_F(WaveTest, TheFiguresWalkToTheirPlacesAndChaseAcrossTheScreen) {
    open(1);
    run_to(126.2);
    EXPECT_DOUBLE_EQ(fig("tolv")->position.x, -110);
    EXPECT_DOUBLE_EQ(fig("kelvo")->position.x, 0);
    EXPECT_DOUBLE_EQ(fig("veyra")->position.x, 100);
    run_to(148.7);
    bool snapped = false;
    for (int f = 0; f < 60 * 3 && !snapped; ++f) {
        const double before = fig("veyra")->position.x;
        step();
        if (fig("veyra")->position.x > before) {
            snapped = true;
            EXPECT_DOUBLE_EQ(fig("tolv")->position.x, 400);
            EXPECT_DOUBLE_EQ(fig("kelvo")->position.x, 510);
            EXPECT_DOUBLE_EQ(fig("veyra")->position.x, 615);
            EXPECT_NEAR(wave()->mus, 148.7 + 2.3, 0.1);
        }
    }
    EXPECT_TRUE(snapped);
}

// Practice against normal at the spots where practice changes a value.
struct ModeDiff {
    double at;
    const char* what;
    std::function<double(BattleRun&)> read;
    double normal, practice;
};

TEST(PracticeMode, DiffersFromNormalOnlyWhereItsTableSays) {
    const std::vector<ModeDiff> diffs = {
        {50.5, "warning of the knife from below", [](BattleRun& r) { return any_warning(r.nib()); }, 0, 1},
        {84.7, "red knives", [](BattleRun& r) { return double(count_red(r.nib()) > 0); }, 1, 0},
        {97.72, "knife ring opacity", [](BattleRun& r) { return r.wave()->knife_ring->modulate.a; }, -1, 1},
        {101.8, "fl_speed2", [](BattleRun& r) { return r.soul()->fl_speed2; }, 1.32, 1.3},
        {103.0, "fl_speed1", [](BattleRun& r) { return r.soul()->fl_speed1; }, 1.45, 1.3},
        {141.5, "warning of the aimed knife", [](BattleRun& r) { return any_warning(r.nib()); }, 0, 1},
        {166.62, "slammed up", [](BattleRun& r) { return double(r.soul()->onslam); }, 0, 1},
    };
    for (int code : {1, 0}) {
        BattleRun r;
        r.open(code);
        for (const ModeDiff& m : diffs) {
            r.run_to(m.at);
            const double want = code == 0 ? m.practice : m.normal;
            if (want >= 0) {
                EXPECT_NEAR(m.read(r), want, 1e-9) << m.what << " in mode " << code;
            }
        }
    }
}

TEST(PracticeMode, NoAttackIsEverRed) {
    BattleRun r;
    r.open(0);
    int red = 0;
    for (double t = 1; t < 205; t += 0.25) {
        r.run_to(t);
        red += count_red(r.AL()) + count_red(r.nib());
    }
    EXPECT_EQ(red, 0);
    r.run_to(205.3);
    r.step(2);
    EXPECT_EQ(r.beaten, 1);
}

// Every mode that runs the main timeline, from its first frame to the menu
// request: no crash, the same final trace twice, and nothing left behind once
// the scene goes.
class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, TheWholeSongRunsTheSameTwiceAndLeavesNothingBehind) {
    const int code = GetParam();
    // The extreme win, cheat-free, asks for the congratulations.
    qm::test::expect_whole_song_soak<BattleRun>(code == 2 ? 10 : 0, [code](BattleRun& r) {
        r.open(code);
        r.run_to(205.3);
        r.step(60 * 4);
        return trace(r);
    });
}

INSTANTIATE_TEST_SUITE_P(MainTimelineModes, Soak, ::testing::Values(0, 1, 2, 3, 11, 14));
