// The whole song of each mode, from the first frame to the win's scene
// request: the same run twice, nothing left once the scene goes, and the
// same end at 30, 60 and 144 frames a second.
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "tests/game/ostreva/ostreva_fixture.h"
#include "tests/support/driver/whole_song_soak.h"

using namespace qm;
using namespace qm::game;
using qm::test::OstrevaRun;

namespace {
// What a run leaves at its end: the wave's counters, the box, the soul, the
// figures and the screen. With `same_rate`, also what depends on how often
// the spawners fired and on the name's flicker: what the wave made, the
// last skull ring's kind and the name shown.
std::string trace(OstrevaRun& r, bool same_rate) {
    std::ostringstream o;
    o.precision(6);
    if (ovs_normal* w = r.wave()) {
        o << "state " << w->state << " wave " << w->wave_width() << " " << w->wave_freq() << "\n";
        if (same_rate) {
            o << "sl " << w->sl << " name " << r.g->player.name << "\n";
            for (const auto& [name, count] : w->spawned) o << name << " " << count << "\n";
        }
    }
    o << "box " << r.box()->position.x << " " << r.box()->position.y << " " << r.box()->size.x << " "
      << r.box()->size.y << " " << r.box()->visible << "\n";
    o << "soul mode " << r.soul()->mode << " alpha " << r.soul()->modulate.a << " " << r.soul()->fl_speed1 << "\n";
    o << "player " << r.g->player.lv << " " << r.g->player.hp << " "
      << r.g->player.max_hp << " dead " << r.g->isdead << "\n";
    for (const char* f : {"tollvek", "obrelle_kelvo", "starvel_orvane", "starvel_veyra"}) {
        game::figure* fig = r.fig(f);
        o << f << " " << fig->position.x << " " << fig->position.y << " " << fig->visible << " " << fig->modulate.a;
        if (Node2D* glitch = fig->part("glitch")) o << " glitch " << glitch->visible << " " << glitch->self_modulate.a;
        o << "\n";
    }
    o << "darkness " << r.darkness()->visible << " " << r.darkness()->modulate.a << "\n";
    o << "beaten " << r.beaten << " requests";
    for (int s : r.scene_requests) o << " " << s;
    o << "\n";
    return o.str();
}

// Runs a mode to one frame past the win's scene request.
void run_whole(OstrevaRun& r, int code) {
    r.open(code);
    r.run_to(95.0);
    for (int i = 0; i < 300 && r.scene_requests.empty(); ++i) r.step();
}
}  // namespace

class OstrevaSoak : public ::testing::TestWithParam<int> {};

TEST_P(OstrevaSoak, TheWholeSongRunsTheSameTwiceAndLeavesNothingBehind) {
    const int code = GetParam();
    // The hard win, cheat-free, asks for the congratulations.
    qm::test::expect_whole_song_soak<OstrevaRun>(code == 6 ? 10 : 0, [code](OstrevaRun& r) {
        run_whole(r, code);
        EXPECT_NE(r.wave(), nullptr);
        EXPECT_EQ(r.wave() ? r.wave()->state : -1, 42);
        return trace(r, true);
    });
}

// The frame time moves each step by less than a frame and the spawners by
// the time they wait past their periods; where the battle ends is the same.
TEST_P(OstrevaSoak, ThirtyAndAHundredAndFortyFourFramesASecondEndTheSame) {
    std::string ends[3];
    const double rates[] = {0, 1.0 / 30, 1.0 / 144};
    for (int i = 0; i < 3; ++i) {
        OstrevaRun r;
        r.frame_dt = rates[i];
        run_whole(r, GetParam());
        ASSERT_NE(r.wave(), nullptr) << rates[i];
        ends[i] = trace(r, false);
    }
    EXPECT_EQ(ends[1], ends[0]) << "at 30 frames a second";
    EXPECT_EQ(ends[2], ends[0]) << "at 144 frames a second";
}

INSTANTIATE_TEST_SUITE_P(OstrevaModes, OstrevaSoak, ::testing::Values(4, 5, 6),
                         [](const auto& info) { return "code_" + std::to_string(info.param); });
