/*
 * Plays one game through a GL context and checks that something is drawn at each stage. The start
 * screen is walked with keys, then the game-over and congratulations screens are opened by their
 * scene ids with the state they show set beforehand. Each check counts lit pixels in a screenshot,
 * so it catches an empty picture but not a wrong one.
 */
#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/render_server.h"
#include "game/screens/congratulations_screen/congratulations_screen.h"
#include "game/screens/game_over_menu/game_over_menu.h"
#include "game/screens/select_language/select_language.h"
#include "tests/game/screens/screens_fixture.h"
#include "tests/support/driver/gl_context.h"

using namespace qm;
using namespace qm::game;

// The three screens through the GLES renderer, in Russian, with their effects moving.
TEST(ScreensOnTheRealRenderer, TheStartScreenGameOverAndCongratulationsDraw) {
    auto options = test::gl_game_options();
    // A machine without a usable GL context skips the test with the reason instead of failing it.
    if (!options) GTEST_SKIP() << test::gl_failure();
    test::GameDriver d(*options);
    d.boot();
    auto* g = d.get<GlobalScript>("GlobalScript");
    auto* rs = d.tree().service<RenderServer>();
    ASSERT_NE(rs, nullptr);
    // Press and release fall on successive frames, and both have been played when the call
    // returns.
    auto tap = [&](const char* a) {
        d.press(a, d.frame() + 1);
        d.release(a, d.frame() + 2);
        d.step(2);
    };
    d.step(100);
    EXPECT_GT(test::lit_pixels(rs->screenshot()), 100) << "the language choice";
    tap("right");
    tap("confirm");
    d.step(60);
    EXPECT_GT(test::lit_pixels(rs->screenshot()), 100) << "the credits";
    tap("confirm");
    d.step(100);
    EXPECT_GT(test::lit_pixels(rs->screenshot()), 100) << "the warning";
    // Two steps right lead from the accept button past the close button to the gear, so this
    // confirm opens the panel. The warning is never accepted, which is why `disclaimed` is set by
    // hand below.
    tap("right");
    tap("right");
    tap("confirm");
    d.step(40);

    g->disclaimed = true;
    g->difficulty = 12;
    g->c_time_death_str = "1:07 ";
    g->c_time_death_fl = 67;
    g->change_scene.emit(3);
    d.step(120);
    EXPECT_GT(test::lit_pixels(rs->screenshot()), 100) << "the game-over menu";

    g->difficulty = 10;
    // With items the text includes the bag image, so that is drawn as well.
    g->items = true;
    g->change_scene.emit(10);
    d.step(150);
    EXPECT_GT(test::lit_pixels(rs->screenshot()), 100) << "the congratulations";
    EXPECT_TRUE(rs->save_screenshot(d.data_dir() / "congratulations.png"));
}
