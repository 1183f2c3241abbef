#include <sstream>

#include "tests/game/old_version/old_fixture.h"
#include "tests/support/driver/whole_song_soak.h"

using namespace qm;
using namespace qm::game;
using qm::test::OldBattle;

namespace {
// What a run leaves: the wave's counters and what it made, the box, the soul and the figures.
std::string trace(OldBattle& r, const std::vector<std::pair<std::string, int>>& made, int state) {
    std::ostringstream o;
    o.precision(10);
    o << "state " << state << " made ";
    for (const auto& [n, c] : made) o << n << "=" << c << " ";
    o << "box " << r.box()->size.x << "x" << r.box()->size.y << " at " << r.box()->position.y;
    o << " soul " << r.soul()->mode << " " << r.soul()->position.x << "," << r.soul()->position.y;
    for (const char* f : {"kelvo", "tolv", "veyra"})
        o << " " << f << " " << r.fig(f)->position.x << "," << r.fig(f)->position.y << " " << r.fig(f)->modulate.a;
    return o.str();
}

struct OldRun : OldBattle {
    void TestBody() override {}
};

class OldSoak : public ::testing::TestWithParam<int> {};
}  // namespace

// Every mode from its first frame to the scene request: no crash, the same
// final trace twice, and nothing left behind once the scene goes. The extreme
// win, cheat-free, asks for the congratulations.
TEST_P(OldSoak, TheWholeSongRunsTheSameTwiceAndLeavesNothingBehind) {
    const int code = GetParam();
    qm::test::expect_whole_song_soak<OldRun>(code == 10 ? 10 : 0, [code](OldRun& r) {
        r.open(code, {}, true);
        r.untouchable();
        std::vector<std::pair<std::string, int>> made;
        int state = 0;
        for (int guard = 0; guard < 60 * 120 && r.scene_requests.empty(); ++guard) {
            r.step();
            if (old_normal* w = r.wave()) {
                made = w->spawned;
                state = w->state;
            }
        }
        return trace(r, made, state);
    });
}

INSTANTIATE_TEST_SUITE_P(OldVersionModes, OldSoak, ::testing::Values(7, 8, 9, 10));
