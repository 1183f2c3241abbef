/*
 * Checks on which frame timers and suspended tasks act, and which listeners a signal reaches.
 * Tests step the tree by hand and compare frame indices, with one step worth 1/60 s. A Waiter node
 * writes the index into its marks around each await, so the resume frame can be read off
 * afterwards. Tasks belong to the node they are started for: they go when it is freed and stand
 * still while it is paused.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/core/wait.h"

using namespace qm;

namespace {

class Waiter : public Node {
public:
    using Node::Node;
    // Holds frame indices, apart from the fixed 99 that on_poke writes.
    std::vector<std::uint64_t> marks;
    Task run(double seconds) {
        marks.push_back(tree()->frame_index());
        co_await wait(*this, seconds);
        marks.push_back(tree()->frame_index());
    }
    Task twice() {
        co_await wait(*this, 0.05);
        marks.push_back(tree()->frame_index());
        co_await next_frame(*this);
        marks.push_back(tree()->frame_index());
    }
    Signal<int> poke;
    Task on_poke() {
        co_await until(*this, poke);
        marks.push_back(99);
    }
};

}  // namespace

TEST(Timers, OneSixtiethStepsLandExactly) {
    struct Case { double seconds; std::uint64_t frame; };
    // Frame = seconds * 60, so 4.5 s is frame 270 and 0.05 s is frame 3. Plain sums of 1/60 in
    // doubles can miss such a limit by a rounding error and fire a frame off.
    for (Case c : {Case{4.5, 270}, Case{0.05, 3}, Case{1.0, 60}, Case{0.1, 6}}) {
        SceneTree tree;
        auto* t = tree.root()->make_child<Timer>("t", c.seconds, true);
        std::uint64_t fired = 0;
        int count = 0;
        t->timeout.connect([&] { fired = tree.frame_index(); ++count; });
        t->start();
        // Runs well past the longest case, 270 frames, so a one-shot that fired again would spoil
        // the count.
        for (int i = 0; i < 400; ++i) tree.step_lockstep();
        EXPECT_EQ(fired, c.frame) << c.seconds;
        EXPECT_EQ(count, 1);
    }
}

TEST(Timers, RepeatingTimerFiresEveryPeriod) {
    SceneTree tree;
    auto* t = tree.root()->make_child<Timer>("t", 0.5, false);
    std::vector<std::uint64_t> frames;
    t->timeout.connect([&] { frames.push_back(tree.frame_index()); });
    t->start();
    for (int i = 0; i < 90; ++i) tree.step_lockstep();
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{30, 60, 90}));
}

TEST(Tasks, WaitResumesAtTheExactFrameAndNextFrameWaitsOne) {
    SceneTree tree;
    auto* w = tree.root()->make_child<Waiter>("w");
    tree.step_lockstep();  // frame 1
    w->run(0.05);           // started between frames: counts from frame 2
    for (int i = 0; i < 5; ++i) tree.step_lockstep();
    // The body runs up to its first await during the call, hence the mark 1; the wait then uses up
    // frames 2, 3 and 4.
    EXPECT_EQ(w->marks, (std::vector<std::uint64_t>{1, 4}));
    w->marks.clear();
    w->twice();
    for (int i = 0; i < 6; ++i) tree.step_lockstep();
    // Six frames have passed by now, so 0.05 s covers frames 7, 8 and 9, and next_frame adds one
    // more.
    EXPECT_EQ(w->marks, (std::vector<std::uint64_t>{9, 10}));
}

TEST(Tasks, FreeingTheOwnerDestroysSuspendedTasks) {
    SceneTree tree;
    auto* w = tree.root()->make_child<Waiter>("w");
    bool resumed = false;
    struct Flag {
        bool* destroyed;
        ~Flag() { *destroyed = true; }
    };
    bool destroyed = false;
    // The coroutine reaches resumed through the closure, so task has to stay in scope for as long
    // as the coroutine is suspended.
    auto task = [&resumed](Waiter& self, Flag f) -> Task {
        co_await wait(self, 0.5);
        resumed = true;
        (void)f;
    };
    task(*w, Flag{&destroyed});
    EXPECT_EQ(w->pending_task_count(), 1u);
    w->queue_free();
    // 60 frames are 1 s, twice the wait, so a task left behind would have resumed by then.
    for (int i = 0; i < 60; ++i) tree.step_lockstep();
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(destroyed);
}

TEST(Tasks, AWaitOutsideATreeSleepsUntilTheOwnerGoes) {
    auto loose = std::make_unique<Waiter>("loose");
    // run() would not do here: it reads tree()->frame_index() before its first await, whereas
    // twice() touches the tree only after one.
    loose->twice();  // no tree: no clock to count on, and no crash
    auto next = [](Waiter& self) -> Task {
        co_await next_frame(self);
        self.marks.push_back(1);
    };
    next(*loose);
    EXPECT_EQ(loose->pending_task_count(), 2u);
    EXPECT_TRUE(loose->marks.empty());
    loose.reset();  // destroys both suspended tasks
}

TEST(Tasks, AwaitASignalAndPausedOwnersDoNotCount) {
    SceneTree tree;
    auto* w = tree.root()->make_child<Waiter>("w");
    w->on_poke();
    w->poke.emit(3);
    // No step lies between emit and this check, so the task is resumed from within emit.
    EXPECT_EQ(w->marks, (std::vector<std::uint64_t>{99}));
    w->marks.clear();
    w->run(0.1);  // marks frame 0
    tree.set_paused(true);
    for (int i = 0; i < 20; ++i) tree.step_lockstep();
    EXPECT_EQ(w->marks.size(), 1u);
    tree.set_paused(false);
    // The 20 paused frames count for nothing; 0.1 s still needs these six.
    for (int i = 0; i < 6; ++i) tree.step_lockstep();
    EXPECT_EQ(w->marks.size(), 2u);
}

TEST(Signals, ListenersDieWithTheirOwnerAndMayTakeFewerArguments) {
    SceneTree tree;
    Signal<int, double> s;
    int got_int = 0, calls = 0;
    auto* owner = tree.root()->make_child<Node>("owner");
    // Bound to the owner's life and taking only the first of the two arguments; the next listener
    // has no owner and takes none.
    s.connect(owner->life(), [&](int i) { got_int = i; ++calls; });
    s.connect([&] { ++calls; });
    s.emit(7, 2.5);
    EXPECT_EQ(got_int, 7);
    EXPECT_EQ(calls, 2);
    owner->queue_free();
    tree.step_lockstep();
    s.emit(8, 0);
    EXPECT_EQ(got_int, 7);
    // Only the ownerless listener is left, so the second emit adds one call to the earlier two.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(s.connection_count(), 1u);
}

TEST(Signals, ListenerDisconnectingOthersDuringEmitIsSafe) {
    Signal<> s;
    int a = 0, b = 0;
    ConnectionId second = 0;
    // second is captured by reference because its id is assigned only after this listener is
    // connected. The second emit disconnects the same id again, which must do no harm.
    s.connect([&] { ++a; s.disconnect(second); });
    second = s.connect([&] { ++b; });
    s.connect([&] { s.connect([&] { ++a; }); });  // added during emit: not called this time
    s.emit();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    s.emit();
    // The second emit adds one from the first listener and one from the listener connected during
    // the first emit: 1 + 2 = 3.
    EXPECT_EQ(a, 3);
}
