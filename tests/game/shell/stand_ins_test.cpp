#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "engine/audio/mixer.h"
#include "engine/platform/platform.h"
#include "engine/render/nodes/sub_viewport.h"
#include "engine/render/nodes/texture_rect.h"
#include "engine/scene/viewport.h"
#include "game/shell/save_file.h"
#include "game/shell/services.h"
#include "tests/game/shell/shell_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::game::testing::ShellGame;

namespace {

class Flow : public ShellGame {
protected:
    void SetUp() override { boot(1); }
};

// Keeps fullscreen, maximised and plain windowed apart. Leaving fullscreen also clears maximised,
// so set_fullscreen(false) ends in a plain window.
struct FakeWindow : WindowModes {
    bool full = false;
    bool maximised = false;
    bool is_fullscreen() const override { return full; }
    bool is_windowed() const override { return !full && !maximised; }
    void set_fullscreen(bool on) override {
        full = on;
        maximised = false;
    }
};

}  // namespace

TEST_F(Flow, EveryLaunchPassesTheStartScreenAndF2ReloadsOnlyTheRoot) {
    ASSERT_TRUE(run_until_scene("scenes/select_language"));
    // A handle that expires with the node, so the old root scene can be checked after F2 without
    // touching a dead pointer.
    auto first = main_scene()->life();
    auto* layer = &mc();
    // Moves the border from 0 to 1, a mark that would be lost if F2 rebuilt the border node too.
    border().b_change_forward();

    // Before the warning is accepted F2 brings the start screen back.
    tap("F2");
    ASSERT_TRUE(run_until_scene("scenes/select_language"));
    EXPECT_TRUE(first.expired());
    EXPECT_NE(main_scene(), nullptr);
    EXPECT_EQ(&mc(), layer);
    EXPECT_EQ(border().border, 1);
    // The border's copy shows the new root scene's picture.
    EXPECT_EQ(border().Border->texture, static_cast<SubViewport*>(main_scene()->render_target())->texture());

    tap("confirm");
    EXPECT_TRUE(gs().disclaimed);
    ASSERT_TRUE(run_until_scene("main_menu", 150));
    EXPECT_TRUE(mc().can_nastroyki);

    tap("confirm");  // the normal mode
    ASSERT_TRUE(run_until_scene("battle"));
    EXPECT_FALSE(mc().can_nastroyki);
    EXPECT_EQ(gs().difficulty, 1);
    gs().items = true;

    // After the warning F2 lands in the main menu; the run choices stay.
    tap("F2");
    ASSERT_TRUE(run_until_scene("main_menu"));
    EXPECT_EQ(gs().difficulty, 1);
    EXPECT_TRUE(gs().items);
}

TEST_F(Flow, ABattleEndsInTheGameOverMenuWhoseRetryStartsTheModeAgain) {
    gs().disclaimed = true;
    tap("F2");
    ASSERT_TRUE(run_until_scene("main_menu"));
    tap("confirm");
    ASSERT_TRUE(run_until_scene("battle"));
    int deaths = 0;
    // The comparison adds 1 only when the signal carries 0; other values leave the count alone.
    gs().go_anim.connect([&](int a) { deaths += a == 0; });
    tap("cancel");
    ASSERT_TRUE(run_until_scene("scenes/game_over_menu"));
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(mc().can_nastroyki);
    tap("confirm");
    ASSERT_TRUE(run_until_scene("battle"));
    int wins = 0;
    gs().battle_beaten.connect([&] { ++wins; });
    tap("confirm");
    ASSERT_TRUE(run_until_scene("main_menu"));
    EXPECT_EQ(wins, 1);
    tap("cancel");
    ASSERT_TRUE(run_until_scene("scenes/settings"));
    tap("cancel");
    ASSERT_TRUE(run_until_scene("main_menu"));
}

TEST_F(Flow, TheResolutionSwitchAnimatesAndASecondSwitchTurnsBackFromWhereItStood) {
    gs().change_res();
    d.step(20);  // 0.33 s
    EXPECT_EQ(Viewport::of(d.tree()).size, Vec2(960, 540));
    EXPECT_EQ(saved_settings().current_resolution, 1);

    gs().change_res();
    d.step(8);
    Vec2 mid = Viewport::of(d.tree()).size;
    // Eight frames into the way back the width is strictly between the two modes, so the next
    // switch really starts in mid-animation.
    EXPECT_GT(mid.x, 854);
    EXPECT_LT(mid.x, 960);
    gs().change_res();  // back to the wide mode, from the middle
    EXPECT_EQ(Viewport::of(d.tree()).size, mid);
    d.step(20);
    EXPECT_EQ(Viewport::of(d.tree()).size, Vec2(960, 540));
    // The touch layer scales by height: 540 / 480 = 1.125, while the widths would give about
    // 1.124.
    EXPECT_NEAR(mc().control->scale.x, 1.125, 1e-9);
    // Three switches go 0 to 1 to 0 to 1, so the record ends on the wide mode.
    EXPECT_EQ(saved_settings().current_resolution, 1);
}

TEST(FlowAtLaunch, AWideLaunchStartsAt960x540WithoutAnimation) {
    test::GameDriver d;
    setting_save s;
    s.current_resolution = 1;
    save_record(s, setting_save::kFile);
    d.boot();
    auto& gs = *d.get<GlobalScript>("GlobalScript");
    EXPECT_TRUE(gs.scr_mode);
    // Checked before any frame is stepped; an animated change would still be at or near 854 here.
    EXPECT_EQ(Viewport::of(d.tree()).size, Vec2(960, 540));
    d.step(1);
    EXPECT_NEAR(d.get<MobileControls>("MobileControls")->control->scale.x, 1.125, 1e-9);
    gs.change_res();
    d.step(20);
    EXPECT_EQ(Viewport::of(d.tree()).size, Vec2(854, 480));
}

TEST_F(Flow, FullscreenSwitchesOnDesktopsOnly) {
    FakeWindow w;
    // The tree is handed a pointer to a local, so the service is cleared at the end, before w goes
    // away.
    d.tree().set_service<WindowModes>(&w);
    platform::set_os_name_override("Linux");
    tap("fullscreen");
    EXPECT_TRUE(w.full);
    tap("fullscreen");
    EXPECT_FALSE(w.full);
    w.maximised = true;  // a maximised window becomes a plain one, not fullscreen
    tap("fullscreen");
    EXPECT_FALSE(w.full);
    EXPECT_FALSE(w.maximised);
    platform::set_os_name_override("Android");
    // On Android the same key must leave the window as it was, which is not fullscreen at this
    // point.
    tap("fullscreen");
    EXPECT_FALSE(w.full);
    platform::set_os_name_override(std::nullopt);
    d.tree().set_service<WindowModes>(nullptr);
}

TEST(FlowAtLaunch, AFreshFolderGetsTheThreeRecordsAndASecondLaunchWritesNothing) {
    namespace fs = std::filesystem;
    test::GameDriver first;
    first.boot();
    first.step(30);  // the start screen is in and has upgraded the progress file
    const fs::path dir = first.data_dir();
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const char* f : {"s_save", "mbsave", "save_1"}) {
        ASSERT_TRUE(fs::exists(dir / f)) << f;
        files[f] = {platform::read_file(dir / f).value_or(""), fs::last_write_time(dir / f)};
    }
    savefile p = load_data<savefile>(savefile::kFile);
    EXPECT_TRUE(p.has_meta("wyx_qmk_hm_deaths") && p.has_meta("mirrormode_timer"));
    EXPECT_EQ(p.metadata.size(), 13u);
    EXPECT_EQ(load_data<setting_save>(setting_save::kFile).current_bord_line, 3);

    {
        test::GameDriver second;
        // Comes after the second driver is made and before it boots, so that launch finds the
        // first one's folder.
        platform::set_data_dir_override(dir);
        second.boot();
        second.step(30);
    }
    for (auto& [f, was] : files) {
        EXPECT_EQ(platform::read_file(dir / f).value_or(""), was.first) << f;
        // The time is compared as well as the bytes, since rewriting identical content would pass
        // the check above.
        EXPECT_EQ(fs::last_write_time(dir / f), was.second) << f << " was written again";
    }
    // Catches extra files too, such as a record that was set aside or a temporary one left behind.
    for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(files.count(e.path().filename().string()), 1u) << e.path().filename();
}

TEST_F(Flow, AnUnwritableDataFolderLetsPlayGoOnAndLosesNothingOnceWritable) {
    ASSERT_TRUE(run_until_scene("scenes/select_language"));
    // A plain file stands where the folder would be: no record can be written.
    const auto dir = d.data_dir();
    std::ofstream(dir / "blocker") << "x";
    // No folder can be made below a plain file, so saving fails on whatever system runs the test.
    platform::set_data_dir_override(dir / "blocker" / "data");
    tap("border_change");
    tap("bord_line_change");
    EXPECT_EQ(border().border, 1);
    tap("confirm");
    ASSERT_TRUE(run_until_scene("main_menu", 150));  // play goes on
    platform::set_data_dir_override(dir);
    EXPECT_EQ(saved_settings().current_border, 0);  // the last good file is untouched
    tap("border_change");  // the next change writes the whole record
    setting_save s = saved_settings();
    // The border went 0 to 1 while saving failed and 1 to 2 now. The line theme's step from 3 to 4
    // also failed to save, yet it is written here, because a save takes the whole record from
    // memory.
    EXPECT_EQ(s.current_border, 2);
    EXPECT_EQ(s.current_bord_line, 4);
}

TEST(FlowAtLaunch, TheMasterVolumeIsAppliedAtLaunchAndAgainByEveryReset) {
    test::GameDriver d;
    setting_save s;
    s.master_volume = -12;
    save_record(s, setting_save::kFile);
    d.boot();
    auto& gs = *d.get<GlobalScript>("GlobalScript");
    auto& mixer = *d.tree().service<Mixer>();
    EXPECT_DOUBLE_EQ(mixer.bus_volume_db(0), -12);

    // Once the warning is accepted a reset keeps the settings in memory and applies them again.
    gs.disclaimed = true;
    // Disk, memory and mixer now hold three different volumes, -3, -6 and 0. Ending at -6 shows
    // that the reset neither reads the file nor leaves the mixer alone; resolution 1 on disk is
    // likewise ignored.
    s.master_volume = -3;
    s.current_resolution = 1;
    save_record(s, setting_save::kFile);
    gs.s_save.master_volume = -6;
    mixer.set_bus_volume_db(0, 0);
    gs.reset_run_state();
    EXPECT_DOUBLE_EQ(mixer.bus_volume_db(0), -6);
    EXPECT_EQ(gs.s_save.current_resolution, 0);
    EXPECT_FALSE(gs.scr_mode);
    EXPECT_EQ(Viewport::of(d.tree()).size, Vec2(854, 480));
}

TEST_F(Flow, TheShellKeysActInTheBootedGame) {
    // Values are read through a function so that each is fetched afresh before and after its key.
    struct Case { Key key; const char* what; std::function<int()> read; int before, after; };
    const Case cases[] = {
        {Key::F3, "resolution", [&] { return int(gs().scr_mode); }, 0, 1},
        {Key::F6, "next border", [&] { return border().border; }, 0, 1},
        {Key::F5, "previous border", [&] { return border().border; }, 1, 0},
        {Key::F7, "next line theme", [&] { return border().bord_line; }, 3, 4},
        {Key::F8, "frame counter", [&] { return int(mc().vis_of_fps); }, 0, 1},
        {Key::F9, "debug mode", [&] { return int(gs().debug); }, 0, 1},
    };
    d.step(2);  // the border has restored the saved settings
    // The order matters: F6 takes the border from 0 to 1, and F5 expects to start from that 1.
    for (const Case& c : cases) {
        EXPECT_EQ(c.read(), c.before) << c.what;
        // Press and release fall on the next two frames, and step(2) runs both, so no key is still
        // down when the next case begins.
        d.key(c.key, true, d.frame() + 1);
        d.key(c.key, false, d.frame() + 2);
        d.step(2);
        EXPECT_EQ(c.read(), c.after) << c.what;
    }
}
