/*
 * Drives animations by hand through advance(seconds), with no scene or clock, and checks the
 * frames passed and the signals sent. A listener joined before play() also sees a frame that
 * play() itself changes. One call to advance may pass several frames, and each of them is reported
 * in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/sprite_animation.h"

using namespace qm;

namespace {

struct Recorder {
    std::vector<int> frames;
    int finished = 0;
    int looped = 0;
    // The listeners hold this object's address, so a Recorder must not be copied or moved while
    // the animation can still send.
    explicit Recorder(SpriteAnimation& a) {
        a.frame_changed.connect([this](int f) { frames.push_back(f); });
        a.animation_finished.connect([this] { ++finished; });
        a.animation_looped.connect([this] { ++looped; });
    }
};

TEST(SpriteAnimation, HighSpeedPassesEveryFrameAndEndsOnce) {
    SpriteAnimation a;
    a.add("spawn", {.frames = 6, .fps = 30, .loop = false});
    Recorder r(a);
    a.play("spawn", 4.0);  // 120 frames/s: two frames per 1/60 s step
    a.advance(1.0 / 60);
    // Frame 0 is missing because play() found the animation there already: only a change is
    // reported.
    EXPECT_EQ(r.frames, (std::vector<int>{1, 2}));
    a.advance(1.0);  // passes the rest and the end in one update
    EXPECT_EQ(r.frames, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(r.finished, 1);
    EXPECT_FALSE(a.is_playing());
    EXPECT_EQ(a.frame(), 5);
    a.advance(1.0);
    EXPECT_EQ(r.finished, 1);
}

TEST(SpriteAnimation, LastFrameLastsItsFullTimeBeforeTheEnd) {
    SpriteAnimation a;
    a.add("x", {.frames = 2, .fps = 10, .loop = false});
    Recorder r(a);
    a.play("x");
    // At 10 frames/s frame 1 runs from 0.1 to 0.2 s. At 0.15 s it shows, and the end is due only
    // at 0.2 s.
    a.advance(0.15);
    EXPECT_EQ(a.frame(), 1);
    EXPECT_EQ(r.finished, 0);
    a.advance(0.05);
    EXPECT_EQ(r.finished, 1);
}

TEST(SpriteAnimation, LoopsWrapAndNegativeSpeedPlaysBackwards) {
    SpriteAnimation a;
    a.add("loop", {.frames = 3, .fps = 10});
    Recorder r(a);
    a.play("loop");
    a.advance(0.45);
    // Changes fall at 0.1, 0.2, 0.3 and 0.4 s; the third one wraps and counts as the loop.
    EXPECT_EQ(r.frames, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(r.looped, 1);
    r.frames.clear();
    a.play("loop", -1.0, 1);  // backwards from frame 1
    a.advance(0.25);
    // Frame 0 comes after 0.1 s, then the wrap to the last frame at 0.2 s. Clearing the list keeps
    // the frames of the forward run out of this.
    EXPECT_EQ(r.frames, (std::vector<int>{0, 2}));
    EXPECT_EQ(r.finished, 0);
}

TEST(SpriteAnimation, BackwardsOneShotStartsAtTheEndAndFinishesAtFrameZero) {
    SpriteAnimation a;
    a.add("x", {.frames = 3, .fps = 10, .loop = false});
    Recorder r(a);
    a.play("x", -2.0);
    EXPECT_EQ(a.frame(), 2);
    a.advance(1.0);
    // The leading 2 comes from play(), which jumped there from frame 0. The three frames then take
    // 0.15 s at double speed.
    EXPECT_EQ(r.frames, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(r.finished, 1);
}

TEST(SpriteAnimation, ReplayingTheSameAnimationGoesOnAndPauseResumes) {
    SpriteAnimation a;
    a.add("x", {.frames = 4, .fps = 10});
    a.play("x");
    // Leaves the animation halfway through frame 2.
    a.advance(0.25);
    a.play("x");  // called every frame by some scripts: must not freeze on frame 0
    EXPECT_EQ(a.frame(), 2);
    a.pause();
    a.advance(1.0);
    EXPECT_EQ(a.frame(), 2);
    a.play("x");
    // The half frame played before the pause still counts, so 0.05 s is enough to reach frame 3.
    a.advance(0.05);
    EXPECT_EQ(a.frame(), 3);
    a.play("x", 1.0, 0);  // an explicit frame restarts
    EXPECT_EQ(a.frame(), 0);
    a.stop();
    EXPECT_FALSE(a.is_playing());
}

TEST(SpriteAnimation, ListenerThatSwitchesAnimationEndsTheAdvance) {
    SpriteAnimation a;
    a.add("open", {.frames = 5, .fps = 10, .loop = false});
    a.add("loop", {.frames = 2, .fps = 10});
    std::vector<int> seen;
    a.frame_changed.connect([&](int f) {
        // Noted before the switch, because play("loop") changes the frame to 0 and calls this
        // listener again from within.
        seen.push_back(f);
        if (a.animation() == "open" && f == 3) a.play("loop");
    });
    a.play("open");
    // Ten seconds would run far into either animation. The rest of the time is dropped at the
    // switch, so "loop" stands at its first frame.
    a.advance(10.0);
    EXPECT_EQ(a.animation(), "loop");
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(a.frame(), 0);
}

TEST(SpriteAnimation, PerFrameDurationsAndSpeedScale) {
    SpriteAnimation a;
    // The durations multiply the frame time: at speed 2 the frames last 0.05, 0.15 and 0.05 s, so
    // frame 1 shows from 0.05 to 0.2 s.
    a.add("x", {.frames = 3, .fps = 10, .loop = false, .durations = {1, 3, 1}});
    a.speed_scale = 2.0;
    a.play("x");
    a.advance(0.05);
    EXPECT_EQ(a.frame(), 1);
    a.advance(0.1);
    EXPECT_EQ(a.frame(), 1);
    a.advance(0.05);
    EXPECT_EQ(a.frame(), 2);
}

TEST(SpriteAnimation, UnknownNameIsIgnored) {
    SpriteAnimation a;
    a.add("x", {.frames = 2});
    a.play("x");
    a.play("nope");
    EXPECT_EQ(a.animation(), "x");
    EXPECT_TRUE(a.is_playing());
}

}  // namespace
