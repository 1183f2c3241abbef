// The song clock under the null device: positions follow the lockstep frames
// exactly, through pitch, seeks, pauses and the end of the stream.
#include <gtest/gtest.h>

#include "audio_fixtures.h"

using namespace qm;
using qm::test::NullAudioTree;
using qm::test::silent_stream;

// A lockstep frame is 1/60 s, so 270 frames at pitch 0.5 give 270 / 60 * 0.5 = 2.25. The
// comparison is exact on purpose: rounding errors piling up frame by frame would fail it.
TEST(SongClock, ReadsExactlyFrameTimeTimesPitch) {
    struct Case { double pitch; int frames; double want; };
    const Case cases[] = {{1.0, 270, 4.5}, {0.5, 270, 2.25}, {2.0, 270, 9.0}, {1.5, 60, 1.5}, {0.25, 1, 0.25 / 60}};
    for (const Case& c : cases) {
        NullAudioTree t;
        auto* p = t.player(silent_stream(20.0));
        p->set_pitch_scale(c.pitch);
        p->play(0.0);
        EXPECT_EQ(p->get_playback_position(), 0.0);
        t.steps(c.frames);
        EXPECT_EQ(p->get_playback_position(), c.want) << "pitch " << c.pitch;
    }
}

// A stream whose rate is no multiple of 60 (1/60 s of 1000 Hz is 16 2/3
// frames) lands on round times too: the clock neither drifts up nor down.
TEST(SongClock, StreamsOfAnyRateLandOnRoundTimesWithoutDrift) {
    // Each wanted time is a whole number of stream frames even where a single step is not. At
    // 11025 Hz a step is 183.75 frames, yet 4404 steps make exactly 809235 frames, or 73.4 s.
    struct Case { int rate; double pitch; int frames; double want; };
    const Case cases[] = {{1000, 1.0, 330, 5.5},       {1000, 1.0, 1125, 18.75}, {1000, 1.0, 9600, 160.0},
                          {44100, 1.0, 330, 5.5},      {22050, 1.0, 10020, 167.0}, {1000, 0.5, 660, 5.5},
                          {11025, 1.0, 4404, 73.4}};
    for (const Case& c : cases) {
        NullAudioTree t;
        auto* p = t.player(silent_stream(200.0, c.rate));
        p->set_pitch_scale(c.pitch);
        p->play(0.0);
        t.steps(c.frames);
        EXPECT_EQ(p->get_playback_position(), c.want) << c.rate << " Hz, " << c.frames << " frames";
        // One more step must move past the round time, so the clock cannot pass by sticking there.
        t.steps(1);
        EXPECT_GT(p->get_playback_position(), c.want);
    }
}

// Reads the position in its own process(), in tree order.
struct Reader : Node {
    AudioPlayer* player = nullptr;
    // Below any real position, so a reader that has not run yet stands out.
    double seen = -1;
    using Node::Node;
    void process(double) override { seen = player->get_playback_position(); }
};
// Jumps once, from inside its own process(), when armed. It clears the flag itself so that later
// frames run on from the new place.
struct Seeker : Node {
    AudioPlayer* player = nullptr;
    bool armed = false;
    using Node::Node;
    void process(double) override {
        if (armed) { player->play(18.5); armed = false; }
    }
};

// Children process in the order they are made, so the order of before, seeker and after below is
// what the test relies on.
TEST(SongClock, ASeekMidFrameIsSeenByLaterReadersAndTheClockGoesOnFromIt) {
    NullAudioTree t;
    auto* p = t.player(silent_stream(60.0));
    auto* before = t.tree.root()->make_child<Reader>("before");
    auto* seeker = t.tree.root()->make_child<Seeker>("seeker");
    auto* after = t.tree.root()->make_child<Reader>("after");
    before->player = seeker->player = after->player = p;
    p->play(0.0);
    t.steps(30);
    seeker->armed = true;
    t.steps(1);
    // The clock has already moved for this frame when nodes process, so the reader sees 31 frames
    // and not 30.
    EXPECT_EQ(before->seen, 31.0 / 60);  // read before the seek in that frame
    EXPECT_EQ(after->seen, 18.5);
    // The frame of the seek adds no time of its own; counting from 18.5 starts with the next step.
    EXPECT_EQ(p->get_playback_position(), 18.5);
    t.steps(1);
    EXPECT_DOUBLE_EQ(before->seen, 18.5 + 1.0 / 60);
    p->seek(2.0);
    EXPECT_EQ(p->get_playback_position(), 2.0);
    p->set_pitch_scale(2.0);  // takes effect from the next frame
    t.steps(3);
    // Three frames at pitch 2 add 3 * 2 / 60 = 0.1 s.
    EXPECT_DOUBLE_EQ(p->get_playback_position(), 2.1);
}

// Tries three ways to halt a player one after another, lifting each before the next, so every hold
// is down to a single cause. Only 120 of the frames count for p, which ends at 2.0 s.
TEST(SongClock, PausedPlayersKeepTheirPositionAndResume) {
    NullAudioTree t;
    auto* holder = t.tree.root()->make_child<Node>("holder");
    // Placed under its own parent so that an ancestor can be disabled without touching the other
    // player.
    auto* p = t.player(silent_stream(30.0), holder);
    auto* always = t.player(silent_stream(30.0));
    always->process_mode = ProcessMode::Always;
    p->play();
    always->play();
    t.steps(60);
    ASSERT_EQ(p->get_playback_position(), 1.0);

    t.tree.set_paused(true);  // the tree pauses: only the Always player goes on
    t.steps(30);
    EXPECT_EQ(p->get_playback_position(), 1.0);
    // A paused player still counts as playing, so is_playing() cannot tell whether its clock is
    // moving.
    EXPECT_TRUE(p->is_playing());
    EXPECT_EQ(always->get_playback_position(), 1.5);
    t.tree.set_paused(false);
    t.steps(30);
    EXPECT_EQ(p->get_playback_position(), 1.5);

    holder->process_mode = ProcessMode::Disabled;  // a frozen ancestor
    t.steps(30);
    EXPECT_EQ(p->get_playback_position(), 1.5);
    holder->process_mode = ProcessMode::Inherit;
    p->set_stream_paused(true);  // paused by hand
    t.steps(30);
    EXPECT_EQ(p->get_playback_position(), 1.5);
    p->set_stream_paused(false);
    t.steps(30);
    EXPECT_EQ(p->get_playback_position(), 2.0);
}

TEST(SongClock, FinishedComesOnceAtTheEndAndThePositionStaysThere) {
    NullAudioTree t;
    auto* p = t.player(silent_stream(205.3));
    int finished = 0;
    std::uint64_t at_frame = 0;
    p->finished.connect([&] {
        ++finished;
        // Kept to check that the signal comes within the very frame that reaches the end, not one
        // later.
        at_frame = t.tree.frame_index();
        // Listeners run on the main thread and may use the player at once.
        EXPECT_FALSE(p->is_playing());
    });
    p->play(200.0);
    // 200 + 317 / 60 is about 205.283, one frame short of the end.
    t.steps(317);
    EXPECT_EQ(finished, 0);
    t.steps(1);  // 200 + 318 / 60 = 205.3
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(at_frame, t.tree.frame_index());
    t.steps(120);
    EXPECT_EQ(finished, 1);
    EXPECT_DOUBLE_EQ(p->get_playback_position(), 205.3);

    p->play(205.0);  // each play finishes once more
    // The end is 0.3 s away, or 18 frames, so 30 steps pass it.
    t.steps(30);
    EXPECT_EQ(finished, 2);
    p->play(100.0);
    // Stopping by hand is not finishing: no signal is sent, and the position goes back to 0
    // instead of staying put.
    p->stop();
    t.steps(30);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(p->get_playback_position(), 0.0);
}

TEST(SongClock, FreedOrRemovedPlayersStopAtOnce) {
    NullAudioTree t;
    auto* p = t.player(silent_stream(1.0));
    auto* q = t.player(silent_stream(1.0));
    int finished = 0;
    p->finished.connect([&] { ++finished; });
    p->play();
    q->play();
    EXPECT_EQ(t.mixer.playing_voice_count(), 2);
    p->queue_free();
    // The returned owner must be kept. Dropping it would destroy q, and the is_playing() check
    // below would read a dead object.
    auto detached = t.tree.root()->remove_child(q);
    // The queued free takes effect during this step, so p must not be used after it.
    t.steps(1);
    EXPECT_EQ(t.mixer.playing_voice_count(), 0);
    EXPECT_FALSE(static_cast<AudioPlayer*>(detached.get())->is_playing());
    // Two seconds, twice the stream's length: a voice still running would have reached its end and
    // sent the signal.
    t.steps(120);
    EXPECT_EQ(finished, 0);
}

TEST(SongClock, PitchIsNeverZeroOrNegative) {
    NullAudioTree t;
    auto* p = t.player(silent_stream(10.0));
    // NaN belongs in the list because every ordered comparison with it is false, so a plain "less
    // than the minimum" test would let it through.
    for (double bad : {0.0, -1.0, std::nan("")}) {
        p->set_pitch_scale(bad);
        EXPECT_EQ(p->pitch_scale(), Mixer::kMinPitchScale);
    }
    p->play(1.0);
    t.steps(60);
    EXPECT_GT(p->get_playback_position(), 1.0);
    // After one second the clock has moved, but by less than a thousandth, so the smallest pitch
    // is all but a standstill.
    EXPECT_LT(p->get_playback_position(), 1.001);
}

// The position can be read before the player has a tree, and entering one goes on from 3.0 instead
// of starting over.
TEST(SongClock, APlayerStartedBeforeEnteringTheTreePlaysFromThereOn) {
    NullAudioTree t;
    auto p = std::make_unique<AudioPlayer>("early");
    p->set_stream(silent_stream(10.0));
    p->play(3.0);
    EXPECT_EQ(p->get_playback_position(), 3.0);
    // The tree takes ownership and p is left empty, so the returned pointer is used from here on.
    auto* in = t.tree.root()->add(std::move(p));
    t.steps(60);
    EXPECT_EQ(in->get_playback_position(), 4.0);
}
