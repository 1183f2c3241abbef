// Where the timeline parks a figure off stage (x -450 or +450), nothing of it
// reaches into the 854 px view: not its parts in any pose of its breathing,
// nor its glitch overlay.
#include <cmath>
#include <map>
#include <string>

#include "tests/game/ostreva/ostreva_fixture.h"
#include "tests/support/driver/drawn_rects.h"

using namespace qm;
using namespace qm::game;
using qm::test::Ostreva;

TEST_F(Ostreva, FiguresParkedOffStageDrawNothingInTheView) {
    constexpr double kHalfView = 854 / 2.0;
    open(5);
    std::map<std::string, int> parked_frames, glitch_frames;
    while (song() < 83.0 && (bgm()->is_playing() || song() == 0)) {
        step();
        for (const char* name : {"tollvek", "obrelle_kelvo", "starvel_orvane"}) {
            figure* f = fig(name);
            if (!f->visible || std::abs(f->position.x) != 450) continue;
            ++parked_frames[name];
            for (const test::DrawnRect& r : test::drawn_rects(*f, *battle_node())) {
                if (r.path.ends_with("/glitch")) ++glitch_frames[name];
                const bool off = r.box.end().x <= -kHalfView || r.box.position.x >= kHalfView;
                ASSERT_TRUE(off) << r.path << " at " << song() << " s spans x " << r.box.position.x << " to "
                                 << r.box.end().x;
            }
        }
    }
    for (const char* name : {"tollvek", "obrelle_kelvo", "starvel_orvane"})
        EXPECT_GT(parked_frames[name], 60) << name << " was parked off stage in view of nobody";
    EXPECT_GT(glitch_frames["obrelle_kelvo"], 60) << "the overlays stay on after the glitched poses";
    EXPECT_GT(glitch_frames["starvel_orvane"], 60);
}
