#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qm::test {

// The whole-song soak of a battle's timeline, the same for every battle: a
// fresh battle fixture `Run` is played by `play` from its first frame to its
// scene request, twice. Each run must be won once and ask for `scene`; both
// runs must leave the same trace (what `play` returns); and once the battle is
// freed nothing of it may be left beside the run state. `Run` has the members
// `d` (the driver), `root`, `beaten` and `scene_requests`, and step().
template <class Run>
void expect_whole_song_soak(int scene, const std::function<std::string(Run&)>& play) {
    std::string traces[2];
    for (std::string& t : traces) {
        Run r;
        t = play(r);
        EXPECT_EQ(r.beaten, 1);
        EXPECT_EQ(r.scene_requests, std::vector<int>{scene});
        std::weak_ptr<void> battle = r.root->life();
        r.root->queue_free();
        r.step();
        EXPECT_TRUE(battle.expired());
        EXPECT_EQ(r.d.tree().root()->child_count(), 1u);  // the run state alone
    }
    EXPECT_EQ(traces[0], traces[1]);
}

}  // namespace qm::test
