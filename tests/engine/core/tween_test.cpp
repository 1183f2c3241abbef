/*
 * Covers the easing curves, the tweens that play them over time and the toward() smoothing step.
 * The curves are compared with their formulas as pure functions; the tweens are run inside a tree,
 * 1/60 s per step, and write straight into local variables that the tests read back. A tween plays
 * its steps one after another unless told to run them together, and it lives no longer than the
 * node that created it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/core/toward.h"
#include "engine/core/wait.h"

using namespace qm;

TEST(Easing, MatchesTheEquations) {
    struct Case { Trans t; Ease e; double x; double want; };
    // The wanted values are written as formulas, so a wrong curve can be checked by hand. For Quad
    // OutIn at 0.25, the first half plays the Out curve at double speed: (1 - 0.5^2) / 2 = 0.375.
    const Case cases[] = {
        {Trans::Linear, Ease::In, 0.3, 0.3},
        {Trans::Cubic, Ease::Out, 0.5, 1 - std::pow(0.5, 3)},
        {Trans::Cubic, Ease::InOut, 0.25, 4 * std::pow(0.25, 3)},
        {Trans::Cubic, Ease::InOut, 0.75, 1 - std::pow(2 - 2 * 0.75, 3) / 2},
        {Trans::Quad, Ease::In, 0.5, 0.25},
        {Trans::Quart, Ease::Out, 0.5, 1 - std::pow(0.5, 4)},
        {Trans::Quint, Ease::In, 0.5, std::pow(0.5, 5)},
        {Trans::Sine, Ease::In, 0.5, 1 - std::cos(0.5 * M_PI / 2)},
        {Trans::Expo, Ease::Out, 0.5, 1 - std::pow(2.0, -5)},
        {Trans::Expo, Ease::In, 0.0, 0.0},
        {Trans::Circ, Ease::In, 0.6, 1 - std::sqrt(1 - 0.36)},
        {Trans::Back, Ease::In, 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
        {Trans::Bounce, Ease::Out, 0.2, 7.5625 * 0.04},
        {Trans::Elastic, Ease::Out, 1.0, 1.0},
        {Trans::Quad, Ease::OutIn, 0.25, (1 - std::pow(0.5, 2)) / 2},
        // Back and elastic in-out have equations of their own.
        {Trans::Back, Ease::InOut, 0.25, 0.25 * (3.5949095 * 0.5 - 2.5949095) / 2},
        {Trans::Back, Ease::InOut, 0.75, (0.25 * (3.5949095 * -0.5 + 2.5949095) + 2) / 2},
        {Trans::Elastic, Ease::InOut, 0.25, -std::pow(2.0, -5) * std::sin((5 - 11.125) * 2 * M_PI / 4.5) / 2},
        {Trans::Elastic, Ease::InOut, 0.8, std::pow(2.0, -6) * std::sin((16 - 11.125) * 2 * M_PI / 4.5) / 2 + 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease(c.t, c.e, c.x), c.want, 1e-9) << static_cast<int>(c.t) << "/" << static_cast<int>(c.e) << " at " << c.x;
    // Whatever happens in between, even a curve that overshoots has to start at 0 and end at 1.
    // The tolerance is wider than above, so a curve may miss its ends by a hair.
    for (Trans t : {Trans::Sine, Trans::Quint, Trans::Quart, Trans::Quad, Trans::Expo, Trans::Elastic, Trans::Cubic,
                    Trans::Circ, Trans::Bounce, Trans::Back, Trans::Spring})
        for (Ease e : {Ease::In, Ease::Out, Ease::InOut, Ease::OutIn}) {
            EXPECT_NEAR(ease(t, e, 0.0), 0.0, 1e-3);
            EXPECT_NEAR(ease(t, e, 1.0), 1.0, 1e-3);
        }
}

TEST(Tweens, PropertyStepsRunInSequenceAndInParallel) {
    SceneTree tree;
    auto* n = tree.root()->make_child<Node>("n");
    double a = 0, b = 10;
    bool called = false;
    auto t = n->create_tween();
    t->tween_ref(a, 1.0, 0.5);
    // parallel() joins this step to the one before it, so b moves during the same 0.5 s as a. The
    // curve set here applies to b alone; a stays linear.
    t->parallel()->tween_ref(b, 20.0, 0.5)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    t->tween_interval(0.5);
    t->tween_callback([&] { called = true; });
    int finished = 0;
    t->finished.connect([&] { ++finished; });
    for (int i = 0; i < 15; ++i) tree.step_lockstep();  // 0.25 s
    EXPECT_NEAR(a, 0.5, 1e-9);
    // Halfway through, cubic out gives 1 - 0.5^3 = 0.875, so b stands at 18.75 while a is at 0.5.
    EXPECT_NEAR(b, 10 + 10 * (1 - std::pow(0.5, 3)), 1e-9);
    for (int i = 0; i < 15; ++i) tree.step_lockstep();
    EXPECT_DOUBLE_EQ(a, 1.0);
    EXPECT_DOUBLE_EQ(b, 20.0);
    // Both values arrive at frame 30, but the interval holds the callback back for another 30
    // frames.
    EXPECT_FALSE(called);
    for (int i = 0; i < 30; ++i) tree.step_lockstep();
    EXPECT_TRUE(called);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t->is_running());
}

TEST(Tweens, ChainStartsANewStepUnderSetParallel) {
    SceneTree tree;
    auto* n = tree.root()->make_child<Node>("n");
    double a = 0, b = 0, c = 0;
    auto t = n->create_tween()->set_parallel(true);
    t->tween_ref(a, 1.0, 0.5);
    t->tween_ref(b, 1.0, 0.5);
    // With set_parallel(true) each new step joins the previous one; chain() makes an exception for
    // the step that follows it.
    t->chain()->tween_ref(c, 1.0, 0.5);
    for (int i = 0; i < 15; ++i) tree.step_lockstep();
    EXPECT_NEAR(a, 0.5, 1e-9);
    EXPECT_NEAR(b, 0.5, 1e-9);
    EXPECT_EQ(c, 0.0);  // waits for the two before it
    for (int i = 0; i < 30; ++i) tree.step_lockstep();
    // 45 frames are 0.75 s. c started at 0.5 s, so it is 0.25 s into its 0.5 s.
    EXPECT_NEAR(c, 0.5, 1e-9);
}

TEST(Tweens, ZeroLengthEndsAtOnceAndKillDropsWaiters) {
    SceneTree tree;
    struct N : Node {
        using Node::Node;
        bool after = false;
        // The task takes the shared pointer by value, so its own copy keeps the tween alive while
        // it waits.
        Task waiter(std::shared_ptr<Tween> t) {
            co_await finished(*this, t);
            after = true;
        }
    };
    auto* n = tree.root()->make_child<N>("n");
    double v = 0;
    auto t0 = n->create_tween();
    t0->tween_ref(v, 5.0, 0.0);
    // A length of zero needs no division by the duration to be visible here: one step has to land
    // on the target.
    tree.step_lockstep();
    EXPECT_EQ(v, 5.0);

    auto t = n->create_tween();
    t->tween_ref(v, 0.0, 1.0);
    n->waiter(t);
    EXPECT_EQ(n->pending_task_count(), 1u);
    t->kill();
    // No step is run after kill(), so the waiting task is destroyed by the call itself and its
    // last line never runs.
    EXPECT_EQ(n->pending_task_count(), 0u);
    // 90 frames are 1.5 s, longer than the tween would have taken.
    for (int i = 0; i < 90; ++i) tree.step_lockstep();
    EXPECT_FALSE(n->after);
    EXPECT_EQ(v, 5.0);  // a killed tween never moves the value again
}

TEST(Tweens, StopWithTheirNodeAndLoop) {
    SceneTree tree;
    auto* n = tree.root()->make_child<Node>("n");
    int calls = 0;
    auto t = n->create_tween()->set_loops(3);
    t->tween_interval(0.1);
    t->tween_callback([&] { ++calls; });
    // Three loops of 0.1 s take about 18 frames; the remaining ones would show a fourth.
    for (int i = 0; i < 60; ++i) tree.step_lockstep();
    EXPECT_EQ(calls, 3);

    auto* m = tree.root()->make_child<Node>("m");
    int m_calls = 0;
    // Without an argument the tween repeats until something stops it.
    auto forever = m->create_tween()->set_loops();
    forever->tween_interval(0.1);
    forever->tween_callback([&] { ++m_calls; });
    for (int i = 0; i < 12; ++i) tree.step_lockstep();
    EXPECT_EQ(m_calls, 2);
    // Freeing the node ends the tween even though the test still holds a handle to it.
    m->queue_free();
    for (int i = 0; i < 30; ++i) tree.step_lockstep();
    EXPECT_EQ(m_calls, 2);
}

TEST(Toward, ClampsOnALongFrame) {
    // The step is a share of the gap, rate times time: 6 / 60 = 0.1 of 10 gives 1. With a whole
    // second the share would be 6, so it is cut to 1 and lands on the target.
    EXPECT_DOUBLE_EQ(toward(0.0, 10.0, 1.0 / 60, 6.0), 1.0);
    EXPECT_DOUBLE_EQ(toward(0.0, 10.0, 1.0, 6.0), 10.0);  // never past the target
}
