// Both WYX modes from their first frame to the main menu after the win: no
// crash, the same trace twice, and nothing left behind once the scene goes.
#include <map>
#include <sstream>

#include "game/battle/box.h"
#include "tests/game/wyx_late/late_fixture.h"
#include "tests/support/driver/whole_song_soak.h"

using namespace qm;
using namespace qm::game;

namespace {

class WyxSoak : public ::testing::TestWithParam<int> {};

struct SongRun : qm::test::WyxLate {
    void TestBody() override {}

    // What the run did: the steps and what it made, and where the box, the soul and the figures ended.
    std::string play(int code) {
        start(code);
        std::map<std::string, int> made;
        int state = 0;
        std::size_t steps = 0;
        for (int guard = 0; guard < 60 * 200 && scene_requests.empty(); ++guard) {
            step();
            if (wyx_normal* w = wave()) {
                state = w->state;
                steps = w->fired.size();
                made.clear();
                for (const auto& s : w->spawned) ++made[s.scene];
            }
        }
        std::ostringstream o;
        o.precision(10);
        o << "state " << state << " steps " << steps << " requests";
        for (int r : scene_requests) o << " " << r;
        o << " made";
        for (const auto& [n, c] : made) o << " " << n << "=" << c;
        o << " box " << box()->size.x << "x" << box()->size.y << " at " << box()->position.x << "," << box()->position.y;
        o << " soul " << soul()->position.x << "," << soul()->position.y;
        for (const char* f : {"kelvo", "tolv", "veyra"}) {
            const Node2D* n = at("battle/enemies/" + std::string(f));
            o << " " << f << " " << n->position.x << "," << n->position.y;
        }
        EXPECT_EQ(state, 88);
        EXPECT_EQ(steps, 88u);
        return o.str();
    }
};

}  // namespace

TEST_P(WyxSoak, TheWholeSongRunsTheSameTwiceAndLeavesNothingBehind) {
    const int code = GetParam();
    qm::test::expect_whole_song_soak<SongRun>(0, [code](SongRun& r) { return r.play(code); });
}

INSTANTIATE_TEST_SUITE_P(WyxModes, WyxSoak, ::testing::Values(12, 13));
