/*
 * Drives scene changes frame by frame in a bare SceneTree, with plain named nodes standing in for
 * the real scenes. A test adds a MainScene, emits change_scene on the GlobalScript with a number,
 * then steps the tree and looks at what MainScene reports as current. On the way from one scene to
 * the next there is a black loading_screen, then an empty render target, then the new scene. The
 * Gate node records what the switch tells the editor gate.
 */
#include <gtest/gtest.h>

#include "engine/core/node2d.h"
#include "engine/core/resource_table.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/platform.h"
#include "game/shell/global_script.h"
#include "game/shell/loading_screen.h"
#include "game/shell/main_scene.h"
#include "tests/support/common/temp_dir.h"

using namespace qm;
using namespace qm::game;

namespace {

// Takes the node name MobileControls under the root and counts the calls as well as keeping the
// last value, so a test can tell "set to the same value again" from "not called".
struct Gate : Node, EditorGate {
    Gate() : Node("MobileControls") {}
    int calls = 0;
    bool value = true;
    void set_can_nastroyki(bool v) override { ++calls; value = v; }
};

class SceneSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before GlobalScript is made, so that records are looked for in the temporary folder
        // from the start.
        platform::set_data_dir_override(dir.path());
        auto& r = SceneRegistry::global();
        // Each factory copies the pointer f, which stays valid because it points to a string
        // literal. The "scene:" prefix marks a node as built by these factories.
        for (const char* f : {"main_menu", "battle", "scenes/select_language", "scenes/settings"})
            r.add(f, [f] { return std::make_unique<Node2D>(std::string("scene:") + f); });
        g = tree.root()->make_child<GlobalScript>();
        gate = tree.root()->make_child<Gate>();
    }
    void TearDown() override { platform::set_data_dir_override(std::nullopt); }
    // An empty string covers both a missing MainScene and an empty picture, so waiting loops need
    // no null checks.
    std::string current() {
        auto* m = tree.root()->get<MainScene>("MainScene");
        Node* c = m ? m->current_scene() : nullptr;
        return c ? c->name() : "";
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) tree.step_lockstep();
    }
    // Steps before it looks, so the result is at least 1 even if the scene is already there; -1
    // means the limit ran out.
    int frames_until(const std::string& name, int limit = 60) {
        for (int i = 1; i <= limit; ++i) {
            tree.step_lockstep();
            if (current() == name) return i;
        }
        return -1;
    }
    test::TempDir dir;
    SceneTree tree;
    GlobalScript* g = nullptr;
    Gate* gate = nullptr;
};

}  // namespace

TEST_F(SceneSwitch, LaunchOpensTheStartScreenOrTheMenuOnceDisclaimed) {
    tree.root()->make_child<MainScene>();
    // 0.01 s wait, one frame of loading, 0.1 s of empty picture.
    int n = frames_until("scene:scenes/select_language");
    // At 60 frames a second 0.1 s is 6 frames; the wait and the load come on top, hence 7 to 10.
    EXPECT_GE(n, 7);
    EXPECT_LE(n, 10);
    EXPECT_TRUE(gate->value);

    g->disclaimed = true;
    tree.root()->get_node("MainScene")->queue_free();
    // queue_free waits for a frame, so the old MainScene must be gone before another takes its
    // name.
    tree.step_lockstep();
    tree.root()->make_child<MainScene>();
    EXPECT_GT(frames_until("scene:main_menu"), 0);
}

TEST_F(SceneSwitch, ASwitchShowsTheBlackLoadingScreenThenAnEmptyPictureThenTheScene) {
    auto* m = tree.root()->make_child<MainScene>();
    ASSERT_GT(frames_until("scene:scenes/select_language"), 0);
    g->change_scene.emit(1);
    // No frame is stepped after the signal: the loading screen has to be in place as soon as emit
    // returns.
    auto* ls = dynamic_cast<loading_screen*>(m->current_scene());
    ASSERT_NE(ls, nullptr);
    EXPECT_EQ(ls->modulate, Color(0, 0, 0, 1));
    EXPECT_EQ(ls->target_scene_path, "battle");
    tree.step_lockstep();  // the old scene goes, the load is polled and handed over
    EXPECT_EQ(m->render_target()->child_count(), 0u);
    int n = frames_until("scene:battle");
    // The hand-over frame stepped above is the first of the six, which leaves 5.
    EXPECT_EQ(n, 5);  // 0.1 s counted from the hand-over frame
    EXPECT_FALSE(gate->value);
    g->change_scene.emit(6);
    EXPECT_GT(frames_until("scene:scenes/settings"), 0);
    EXPECT_TRUE(gate->value);
}

TEST_F(SceneSwitch, UnknownIdsLoadTheStartScreenAndMissingScenesStayBlack) {
    auto* m = tree.root()->make_child<MainScene>();
    ASSERT_GT(frames_until("scene:scenes/select_language"), 0);
    g->change_scene.emit(1);
    ASSERT_GT(frames_until("scene:battle"), 0);
    int calls = gate->calls;
    g->change_scene.emit(12);
    EXPECT_GT(frames_until("scene:scenes/select_language"), 0);
    EXPECT_EQ(gate->calls, calls);  // left as it was
    EXPECT_FALSE(gate->value);
    // A scene file that cannot be made: the black loading screen stays.
    for (auto& c : m->render_target()->children()) c->queue_free();
    auto ls = std::make_unique<loading_screen>();
    ls->target_scene_path = "scenes/not_a_scene";
    m->render_target()->add_child(std::move(ls));
    // Thirty frames are far more than a good switch takes, so a late scene would show up here.
    for (int i = 0; i < 30; ++i) tree.step_lockstep();
    EXPECT_NE(dynamic_cast<loading_screen*>(m->current_scene()), nullptr);
}

TEST_F(SceneSwitch, PausedTreeHoldsTheSwitchUntilItRunsAgain) {
    auto* m = tree.root()->make_child<MainScene>();
    ASSERT_GT(frames_until("scene:scenes/select_language"), 0);
    // The pause holds back only the load: the loading screen still appears, because emit puts it
    // there directly.
    tree.set_paused(true);
    g->change_scene.emit(0);
    for (int i = 0; i < 30; ++i) tree.step_lockstep();
    EXPECT_NE(dynamic_cast<loading_screen*>(m->current_scene()), nullptr);
    tree.set_paused(false);
    EXPECT_GT(frames_until("scene:main_menu"), 0);
}

TEST_F(SceneSwitch, ResetRunStateRestoresTheRunButKeepsChoices) {
    g->player.hp = 1;
    g->boxw = 300;
    g->isdead = true;
    g->difficulty = 3;
    g->items = true;
    g->c_time_death_str = "1:23 ";
    g->reset_run_state();
    EXPECT_EQ(g->player, PlayerStats{});
    EXPECT_EQ(g->boxw, 155);
    EXPECT_FALSE(g->isdead);
    // krhp was not changed above, so this pins the value a reset leaves.
    EXPECT_EQ(g->krhp, 92);
    EXPECT_EQ(g->difficulty, 3);
    EXPECT_TRUE(g->items);
    EXPECT_EQ(g->c_time_death_str, "1:23 ");
}

// Two requests in one frame: the later one wins and only one scene runs.
TEST_F(SceneSwitch, TwoRequestsInOneFrameEndWithTheLaterSceneAlone) {
    auto* m = tree.root()->make_child<MainScene>();
    // Twenty frames are twice the longest launch allowed above, so the start screen is in.
    steps(20);
    ASSERT_EQ(m->current_scene()->name(), "scene:scenes/select_language");
    g->change_scene.emit(1);
    g->change_scene.emit(6);
    steps(20);
    ASSERT_EQ(m->render_target()->child_count(), 1u);
    EXPECT_EQ(m->current_scene()->name(), "scene:scenes/settings");
}

// A scene file that cannot be made leaves the black screen with the game's own log line.
TEST_F(SceneSwitch, AFailedLoadLogsTheGamesLineOnce) {
    auto* m = tree.root()->make_child<MainScene>();
    steps(20);
    for (auto& c : m->render_target()->children()) c->queue_free();
    auto ls = std::make_unique<loading_screen>();
    ls->target_scene_path = "scenes/not_a_scene";
    m->render_target()->add_child(std::move(ls));
    ::testing::internal::CaptureStderr();
    // The capture begins after the launch, and the exact comparison below fails if the line is
    // logged again on a later frame.
    steps(10);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "Error. Could not load Resource\n");
}
