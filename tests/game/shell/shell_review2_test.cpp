#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/node2d.h"
#include "engine/core/resource_table.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/platform.h"
#include "game/shell/global_script.h"
#include "game/shell/loading_screen.h"
#include "game/shell/main_scene.h"
#include "game/shell/save_file.h"
#include "tests/support/common/temp_dir.h"

using namespace qm;
using namespace qm::game;

namespace {

class SwitchEdges : public ::testing::Test {
protected:
    void SetUp() override {
        platform::set_data_dir_override(dir.path());
        auto& r = SceneRegistry::global();
        for (const char* f : {"main_menu", "battle", "scenes/select_language", "scenes/settings"})
            r.add(f, [f] { return std::make_unique<Node2D>(std::string("scene:") + f); });
        g = tree.root()->make_child<GlobalScript>();
        m = tree.root()->make_child<MainScene>();
    }
    void TearDown() override { platform::set_data_dir_override(std::nullopt); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) tree.step_lockstep();
    }
    test::TempDir dir;
    SceneTree tree;
    GlobalScript* g = nullptr;
    MainScene* m = nullptr;
};

}  // namespace

// Two requests in one frame: the later one wins and only one scene runs.
TEST_F(SwitchEdges, TwoRequestsInOneFrameEndWithTheLaterSceneAlone) {
    steps(20);
    ASSERT_EQ(m->current_scene()->name(), "scene:scenes/select_language");
    g->change_scene.emit(1);
    g->change_scene.emit(6);
    steps(20);
    ASSERT_EQ(m->render_target()->child_count(), 1u);
    EXPECT_EQ(m->current_scene()->name(), "scene:scenes/settings");
}

// A scene file that cannot be made leaves the black screen with the game's own log line.
TEST_F(SwitchEdges, AFailedLoadLogsTheGamesLineOnce) {
    steps(20);
    for (auto& c : m->render_target()->children()) c->queue_free();
    auto ls = std::make_unique<loading_screen>();
    ls->target_scene_path = "scenes/not_a_scene";
    m->render_target()->add_child(std::move(ls));
    ::testing::internal::CaptureStderr();
    steps(10);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "Error. Could not load Resource\n");
}

// Something that is no plain file where a record belongs is moved aside whole,
// so the defaults are written in its place and later changes are kept.
TEST(RecordSetAside, ARecordPathHoldingAFolderIsMovedAsideAndTheDefaultsWritten) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    platform::set_data_dir_override(dir.path());
    fs::create_directories(dir.path() / "save_1" / "inner");
    savefile s = load_data<savefile>(savefile::kFile);
    EXPECT_EQ(s.death_count, 0);
    EXPECT_TRUE(fs::is_directory(dir.path() / "save_1.corrupt"));
    ASSERT_TRUE(fs::is_regular_file(dir.path() / "save_1"));
    s.death_count = 4;
    EXPECT_TRUE(save_record(s, savefile::kFile));
    EXPECT_EQ(load_data<savefile>(savefile::kFile).death_count, 4);
    platform::set_data_dir_override(std::nullopt);
}
