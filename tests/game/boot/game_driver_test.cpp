/*
 * Tests the driver that runs the game frame by frame, feeds it input and answers for its nodes,
 * data folder, opened links and pictures. Input is scheduled for a frame ahead and takes effect
 * once a step reaches that frame. ConfirmWatcher is opened as a scene and logs the frame numbers
 * at which it meets "confirm", so a test can compare the log with its script.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/platform.h"
#include "tests/support/driver/game_driver.h"
#include "tests/support/driver/gl_context.h"

using namespace qm;
using namespace qm::test;

namespace {

// Writes down, per frame, what it sees of "confirm".
class ConfirmWatcher : public Node {
public:
    ConfirmWatcher() : Node("watcher") { set_process_input(true); }
    std::vector<std::uint64_t> press_events, release_events, just_pressed, just_released;

protected:
    // Events are logged one by one, so two in the same frame leave two entries, unlike the polled
    // state in process().
    void input(const InputEvent& ev) override {
        auto* in = tree()->service<Input>();
        if (in->is_action_press(ev, "confirm")) press_events.push_back(tree()->frame_index());
        if (in->is_action_release(ev, "confirm")) release_events.push_back(tree()->frame_index());
    }
    void process(double) override {
        auto* in = tree()->service<Input>();
        if (in->is_action_just_pressed("confirm")) just_pressed.push_back(tree()->frame_index());
        if (in->is_action_just_released("confirm")) just_released.push_back(tree()->frame_index());
    }
};

using Frames = std::vector<std::uint64_t>;

}  // namespace

TEST(GameDriver, BootsTheGameAndSteps) {
    GameDriver d;
    d.boot();
    EXPECT_NE(d.node("GlobalScript"), nullptr);
    EXPECT_EQ(d.node("/root/MainScene"), d.node("MainScene"));
    d.step(10);
    EXPECT_EQ(d.frame(), 10u);
    d.step_to(25);
    // A target behind the current frame does nothing: the count stays at 25.
    d.step_to(3);
    EXPECT_EQ(d.frame(), 25u);
}

TEST(GameDriver, ScriptedActionsReachNodesOnTheirFrames) {
    GameDriver d;
    // The cast holds because the factory builds a ConfirmWatcher. A null result stays null and
    // stops at the check below.
    auto* w = static_cast<ConfirmWatcher*>(d.open_scene([] { return std::make_unique<ConfirmWatcher>(); }));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->is_scene_root());
    d.script({{3, "confirm", true}, {5, "confirm", false}, {8, "confirm", true}, {8, "confirm", false}});
    d.step_to(10);
    EXPECT_EQ(w->press_events, (Frames{3, 8}));
    EXPECT_EQ(w->release_events, (Frames{5, 8}));
    EXPECT_EQ(w->just_pressed, (Frames{3, 8}));
    EXPECT_EQ(w->just_released, (Frames{5, 9}));  // a tap inside one frame is released in the next

    // Keys go through the game's input map.
    d.key(Key::Enter, true, 12);
    d.key(Key::Enter, true, 13);  // a second press while held is no new press
    // Frame 10 has run, so this press falls on 11 and is not released. The Enter presses on 12 and
    // 13 then still arrive as events, but the action is already down and just_pressed gains 11
    // alone.
    d.press_next("confirm");
    d.step_to(13);
    EXPECT_EQ(w->press_events, (Frames{3, 8, 11, 12, 13}));
    EXPECT_EQ(w->just_pressed, (Frames{3, 8, 11}));
}

TEST(GameDriver, OpensRegisteredScenesByPath) {
    GameDriver d;
    EXPECT_NE(d.open_scene("boot"), nullptr);
    EXPECT_EQ(d.open_scene("no/such/scene"), nullptr);
}

TEST(GameDriver, DataFolderAndLinksStayInsideTheTest) {
    std::filesystem::path dir;
    {
        GameDriver d;
        dir = d.data_dir();
        EXPECT_EQ(platform::data_dir(), dir);
        EXPECT_TRUE(platform::atomic_write(platform::data_dir() / "save_1", "{}"));
        EXPECT_TRUE(platform::open_link("https://example.org/page"));
        EXPECT_EQ(d.opened_links(), std::vector<std::string>{"https://example.org/page"});
        {
            GameDriver inner;  // every driver has a folder of its own
            EXPECT_NE(inner.data_dir(), dir);
            EXPECT_EQ(platform::data_dir(), inner.data_dir());
        }
        // The inner driver's end hands the platform back to the outer one, folder and link list
        // alike.
        EXPECT_EQ(platform::data_dir(), dir);
        EXPECT_TRUE(platform::open_link("https://example.org/again"));
        EXPECT_EQ(d.opened_links().size(), 2u);
    }
    EXPECT_FALSE(std::filesystem::exists(dir));
}

// The GL renderer's presented picture is written as a PNG.
TEST(GameDriver, CapturesTheFrameAsPng) {
    auto options = gl_game_options();
    if (!options) GTEST_SKIP() << gl_failure();
    GameDriver d(*options);
    d.boot();
    d.step(30);
    const auto file = d.data_dir() / "frame.png";
    ASSERT_TRUE(d.capture_frame_png(file));
    char sig[8] = {};
    std::ifstream(file, std::ios::binary).read(sig, 8);
    // A PNG starts with one non-text byte and then the letters, so the check skips the first byte.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}
