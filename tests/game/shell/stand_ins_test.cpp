#include "engine/platform/platform.h"
#include "engine/render/nodes/sub_viewport.h"
#include "engine/render/nodes/texture_rect.h"
#include "engine/scene/viewport.h"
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

struct FakeWindow : WindowModes {
    bool full = false;
    bool is_fullscreen() const override { return full; }
    void set_fullscreen(bool on) override { full = on; }
};

}  // namespace

TEST_F(Flow, EveryLaunchPassesTheStartScreenAndF2ReloadsOnlyTheRoot) {
    ASSERT_TRUE(run_until_scene("scenes/select_language"));
    auto first = main_scene()->life();
    auto* layer = &mc();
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
    EXPECT_GT(mid.x, 854);
    EXPECT_LT(mid.x, 960);
    gs().change_res();  // back to the wide mode, from the middle
    EXPECT_EQ(Viewport::of(d.tree()).size, mid);
    d.step(20);
    EXPECT_EQ(Viewport::of(d.tree()).size, Vec2(960, 540));
    EXPECT_NEAR(mc().control->scale.x, 1.125, 1e-9);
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
    EXPECT_EQ(Viewport::of(d.tree()).size, Vec2(960, 540));
    d.step(1);
    EXPECT_NEAR(d.get<MobileControls>("MobileControls")->control->scale.x, 1.125, 1e-9);
    gs.change_res();
    d.step(20);
    EXPECT_EQ(Viewport::of(d.tree()).size, Vec2(854, 480));
}

TEST_F(Flow, FullscreenSwitchesOnDesktopsOnly) {
    FakeWindow w;
    d.tree().set_service<WindowModes>(&w);
    platform::set_os_name_override("Linux");
    tap("fullscreen");
    EXPECT_TRUE(w.full);
    platform::set_os_name_override("Android");
    tap("fullscreen");
    EXPECT_TRUE(w.full);
    platform::set_os_name_override(std::nullopt);
    d.tree().set_service<WindowModes>(nullptr);
}
