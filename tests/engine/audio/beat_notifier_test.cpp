#include <gtest/gtest.h>

#include "audio_fixtures.h"
#include "engine/audio/beat_notifier.h"

using namespace qm;
using qm::test::NullAudioTree;
using qm::test::silent_stream;

namespace {
struct BeatLog {
    std::vector<int> beats;
    void listen(BeatNotifier* n) {
        n->beat.connect([this](int b) { beats.push_back(b); });
    }
};
}  // namespace

TEST(BeatNotifier, ReportsEachWholeBeatOnceOverAKnownSpan) {
    NullAudioTree t;
    auto* p = t.player(silent_stream(30.0));
    auto* n = t.tree.root()->make_child<BeatNotifier>("rhythm_notifier");
    n->bpm = 120;
    n->offset = 0.25;
    n->set_player(p);
    BeatLog log;
    log.listen(n);
    p->play();
    t.steps(600);  // 10 s: beats at 0.25, 0.75, ... 9.75
    ASSERT_EQ(log.beats.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(log.beats[i], i);

    t.tree.set_paused(true);  // a paused song reports nothing
    t.steps(120);
    EXPECT_EQ(log.beats.size(), 20u);
    t.tree.set_paused(false);
    p->set_pitch_scale(2.0);  // twice as fast: 4 beats a second
    t.steps(60);
    EXPECT_EQ(log.beats.size(), 24u);
    EXPECT_EQ(log.beats.back(), 23);
}

TEST(BeatNotifier, StartsOnBeatZeroAndResyncsAfterSeeks) {
    NullAudioTree t;
    auto* p = t.player(silent_stream(60.0));
    auto* n = t.tree.root()->make_child<BeatNotifier>("n");
    n->bpm = 150;  // a beat every 0.4 s
    n->set_player(p);
    BeatLog log;
    log.listen(n);
    p->play();
    t.steps(1);
    ASSERT_EQ(log.beats, std::vector<int>{0});
    t.steps(23);  // 0.4 s
    EXPECT_EQ(log.beats, (std::vector<int>{0, 1}));
    p->seek(18.5);  // beats 2 to 45 are jumped over
    t.steps(6);     // 18.6: beat 46 falls at 18.4, before the jump
    EXPECT_EQ(log.beats.size(), 2u);
    t.steps(18);    // 18.9: beat 47 at 18.8
    EXPECT_EQ(log.beats, (std::vector<int>{0, 1, 47}));
    p->play(0.0);   // back to the start: beat 0 again
    t.steps(1);
    EXPECT_EQ(log.beats.back(), 0);
}
