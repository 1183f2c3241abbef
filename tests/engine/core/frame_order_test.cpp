/*
 * Pins down the order in which the scene tree calls nodes and servers. Traced nodes and a test
 * server append a line per call to one shared string list, which a test then compares with a
 * literal list. The fixture owns that list and a global pointer reaches it, so SetUp has to run
 * before the first traced node is built. The later tests need no such trace: they check deferred
 * freeing, pause modes, path lookup and changes made to the tree while a pass is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/core/wait.h"

using namespace qm;

namespace {

// Aimed by SetUp at the running fixture's own list, so Traced and Server belong only in
// TEST_F(Trace, ...) tests. Each tree is a local of the test body and dies before the fixture, so
// a late write still finds the list.
std::vector<std::string>* g_trace;

class Traced : public Node {
public:
    // The line is built from name() and not from n, because n has already been moved into the base
    // by the time the body runs.
    explicit Traced(std::string n) : Node(std::move(n)) { g_trace->push_back("construct " + name()); }
    std::function<void(Traced&)> on_ready;

protected:
    void enter_tree() override { g_trace->push_back("enter " + name()); }
    void ready() override {
        g_trace->push_back("ready " + name());
        // The hook runs after the node's own ready line is written, so whatever it builds shows up
        // behind that line.
        if (on_ready) on_ready(*this);
    }
    void exit_tree() override { g_trace->push_back("exit " + name()); }
    void process(double) override { g_trace->push_back("process " + name()); }
    void physics_process(double) override { g_trace->push_back("physics " + name()); }
};

// Each hook logs a fixed label, which places the server calls of a frame among the node calls.
struct Server : FrameServer {
    void begin_frame(SceneTree&, double) override { g_trace->push_back("audio"); }
    void deliver_input(SceneTree&) override { g_trace->push_back("input"); }
    void after_physics_step(SceneTree&, double) override { g_trace->push_back("physics server"); }
};

class Trace : public ::testing::Test {
protected:
    void SetUp() override { g_trace = &trace; }
    std::vector<std::string> trace;
};

}  // namespace

TEST_F(Trace, StartOrderConstructsAllThenReadiesChildrenFirst) {
    SceneTree tree;
    auto root = std::make_unique<Traced>("root_scene");
    // The raw pointers stay good after root is moved into the tree below: the move hands over
    // ownership and leaves the nodes where they are.
    auto* a = root->make_child<Traced>("a");
    a->make_child<Traced>("a1");
    root->make_child<Traced>("b");
    // A node added during ready() is readied at once.
    a->on_ready = [](Traced& self) { self.make_child<Traced>("late"); };
    // Drops the four construct lines written so far, so the only construct left in the expected
    // list is that of "late".
    trace.clear();
    tree.root()->add_child(std::move(root));
    // Entering goes parent first through the whole subtree before a single node is readied;
    // readying goes children first. "late" enters and is readied inside a's hook, hence before b.
    std::vector<std::string> expected = {
        "enter root_scene", "enter a", "enter a1", "enter b",
        "ready a1", "ready a", "construct late", "enter late", "ready late", "ready b", "ready root_scene"};
    EXPECT_EQ(trace, expected);
}

TEST_F(Trace, FrameOrderIsAudioInputPhysicsProcessTimersFree) {
    SceneTree tree;
    Server server;
    tree.add_server(&server);
    auto* p = tree.root()->make_child<Traced>("parent");
    p->make_child<Traced>("child");
    // A one-shot of exactly one frame, so its timeout falls inside the single step below. Timer
    // writes no trace itself; the listener does it.
    auto* t = p->make_child<Timer>("t", 1.0 / 60.0, true);
    t->timeout.connect([] { g_trace->push_back("timeout"); });
    t->start();
    trace.clear();
    // Queued before the step, yet both nodes still get their physics and process calls and the
    // timer still fires. The exit lines come last, child before parent.
    p->queue_free();
    tree.step_lockstep();
    std::vector<std::string> expected = {"audio", "input", "physics parent", "physics child", "physics server",
                                         "process parent", "process child", "timeout", "exit child", "exit parent"};
    EXPECT_EQ(trace, expected);
}

TEST_F(Trace, LongFrameRunsSeveralFixedStepsLockstepRunsOne) {
    SceneTree tree;
    tree.root()->make_child<Traced>("n");
    trace.clear();
    // One long frame of 3/60 s has to be cut into three physics steps of 1/60 s.
    tree.frame(3.0 / 60.0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "physics n"), 3);
    trace.clear();
    for (int i = 0; i < 10; ++i) tree.step_lockstep();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "physics n"), 10);
}

TEST(SceneTreeFree, QueueFreeIsIdempotentAndFreesTheSubtree) {
    SceneTree tree;
    auto* a = tree.root()->make_child<Node>("a");
    auto* b = a->make_child<Node>("b");
    // The life handles can be asked after the nodes are gone; a and b themselves must not be
    // touched after the step.
    auto life_a = a->life(), life_b = b->life();
    a->queue_free();
    a->queue_free();
    // b is queued although its parent already is, so the flush meets both a node queued twice and
    // one that goes with its parent.
    b->queue_free();
    EXPECT_FALSE(life_a.expired());  // deferred to the end of the frame
    tree.step_lockstep();
    EXPECT_TRUE(life_a.expired());
    EXPECT_TRUE(life_b.expired());
    EXPECT_EQ(tree.root()->child_count(), 0u);
}

TEST(SceneTreePause, ModesFollowThePauseAndDisabledFreezesASubtree) {
    struct Counter : Node {
        using Node::Node;
        int n = 0;
        void process(double) override { ++n; }
    };
    SceneTree tree;
    auto* plain = tree.root()->make_child<Counter>("plain");
    auto* always = tree.root()->make_child<Counter>("always");
    always->process_mode = ProcessMode::Always;
    auto* frozen = tree.root()->make_child<Counter>("frozen");
    frozen->process_mode = ProcessMode::Disabled;
    auto* live_child = frozen->make_child<Counter>("live");
    live_child->process_mode = ProcessMode::Always;
    auto* dead_child = frozen->make_child<Counter>("dead");
    // One paused frame and then one running frame: plain counts only the second (1), always counts
    // both (2).
    tree.set_paused(true);
    tree.step_lockstep();
    tree.set_paused(false);
    tree.step_lockstep();
    EXPECT_EQ(plain->n, 1);
    EXPECT_EQ(always->n, 2);
    EXPECT_EQ(frozen->n, 0);
    // A mode set on the node itself beats a Disabled parent, so this child runs in both frames,
    // while "dead" keeps the default mode and is frozen along with its parent.
    EXPECT_EQ(live_child->n, 2);
    EXPECT_EQ(dead_child->n, 0);
}

TEST(NodePaths, AbsoluteRelativeAndParentSteps) {
    SceneTree tree;
    auto* a = tree.root()->make_child<Node>("battle");
    auto* b = a->make_child<Node>("BackBufferCopy");
    auto* p = b->make_child<Node>("Player");
    EXPECT_EQ(tree.root()->get_node("battle/BackBufferCopy/Player"), p);
    // Two steps up from Player: first BackBufferCopy, then battle.
    EXPECT_EQ(p->get_node("../.."), a);
    EXPECT_EQ(p->get_node("/root/battle"), a);
    // A missing segment in the middle of a path yields null for the whole lookup.
    EXPECT_EQ(a->get_node("missing/Player"), nullptr);
}

// The frame loop keeps a list of whom a pass calls while nothing changes;
// each change below, made by a node in the middle of a pass, must count
// from the very next node on, frame after frame, as a walk of the whole
// tree would have it.
TEST(SceneTreePasses, ChangesMadeDuringAPassCountAtOnce) {
    struct Hook : Node {
        using Node::Node;
        std::vector<std::string>* log = nullptr;
        std::function<void()> once;
        void process(double) override {
            // The name is logged before the hook runs, so a node that changes the tree still
            // counts in the pass it changes.
            log->push_back(name());
            // The hook is moved into a local first, so the callable stays alive while it alters
            // the tree.
            if (auto f = std::move(once)) f();
        }
    };
    SceneTree tree;
    std::vector<std::string> log;
    auto hook = [&](Node* parent, const char* name) {
        auto* h = parent->make_child<Hook>(name);
        h->log = &log;
        return h;
    };
    Hook* a = hook(tree.root(), "a");
    tree.root()->make_child<Node>("idle")->make_child<Node>("idle child");  // plain hooks: never called
    Hook* b = hook(tree.root(), "b");
    Hook* c = hook(tree.root(), "c");
    Hook* d = hook(tree.root(), "d");
    Hook* e = hook(tree.root(), "e");
    e->process_mode = ProcessMode::Always;
    c->set_process(false);
    // Starts from an empty log and returns a copy, so each comparison sees the calls of exactly
    // one frame.
    auto frame = [&] {
        log.clear();
        tree.step_lockstep();
        return log;
    };
    using L = std::vector<std::string>;
    // Several equal frames in a row, so the changes below meet a list that is already in use. c is
    // missing because its process is switched off.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(), (L{"a", "b", "d", "e"}));

    a->once = [&] { c->set_process(true); };  // switched on ahead of its turn: runs in this pass
    EXPECT_EQ(frame(), (L{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(frame(), (L{"a", "b", "c", "d", "e"}));

    b->once = [&] { tree.set_paused(true); };  // paused half-way: only what runs while paused goes on
    EXPECT_EQ(frame(), (L{"a", "b", "e"}));
    EXPECT_EQ(frame(), (L{"e"}));
    // e is the last in order and the only one running, so a to d have already been passed over
    // when it lifts the pause; they return one frame later.
    e->once = [&] { tree.set_paused(false); };
    EXPECT_EQ(frame(), (L{"e"}));
    EXPECT_EQ(frame(), (L{"a", "b", "c", "d", "e"}));

    a->once = [&] { tree.root()->remove_child(b); };
    EXPECT_EQ(frame(), (L{"a", "c", "d", "e"}));  // freed ahead of its turn: never called
    d->once = [&] { hook(tree.root(), "late"); };  // added during the pass: from the next one
    EXPECT_EQ(frame(), (L{"a", "c", "d", "e"}));
    EXPECT_EQ(frame(), (L{"a", "c", "d", "e", "late"}));
    // c stands before d, so d drops out within this same pass, while "late" behind it is still
    // reached.
    c->once = [&] { d->process_mode = ProcessMode::Disabled; };
    EXPECT_EQ(frame(), (L{"a", "c", "e", "late"}));
    EXPECT_EQ(frame(), (L{"a", "c", "e", "late"}));
}
