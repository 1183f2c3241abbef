#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/render_server.h"
#include "tests/game/menu/menu_fixture.h"
#include "tests/support/driver/gl_context.h"

using namespace qm;
using namespace qm::game;

// The menu through the GLES renderer: the Fenwold art, Russian texts, snow and a
// full record draw without a failure, and the battle start darkens the picture.
TEST(MenuOnTheRealRenderer, DrawsTheListTheChooserAndTheDarkening) {
    auto options = test::gl_game_options();
    if (!options) GTEST_SKIP() << test::gl_failure();
    test::GameDriver d(*options);
    d.boot();
    auto* g = d.get<GlobalScript>("GlobalScript");
    g->disclaimed = true;
    g->s_save.main_menu_trio = 1;
    g->s_save.language = 1;
    g->s_save.main_menu_particles = 2;
    savefile s;
    developer_fill(s);
    save_record(s, savefile::kFile);
    auto tap = [&](const char* a) {
        d.press(a, d.frame() + 1);
        d.release(a, d.frame() + 2);
        d.step(2);
    };
    d.step(150);
    auto* rs = d.tree().service<RenderServer>();
    ASSERT_NE(rs, nullptr);
    const int list = test::lit_pixels(rs->screenshot());
    EXPECT_GT(list, 100);
    tap("confirm");
    tap("right");
    d.step(100);
    EXPECT_GT(test::lit_pixels(rs->screenshot()), 100);
    tap("confirm");
    d.step(70);
    EXPECT_LT(test::lit_pixels(rs->screenshot()), list) << "the darkness covers the menu";
    EXPECT_TRUE(rs->save_screenshot(d.data_dir() / "menu.png"));
}


// The reset's glitch reads a copy of the picture beneath it: the menu still
// shows through it, rather than a flat fill.
TEST(MenuOnTheRealRenderer, TheResetGlitchShowsTheMenuBeneathIt) {
    auto options = test::gl_game_options();
    if (!options) GTEST_SKIP() << test::gl_failure();
    test::GameDriver d(*options);
    d.boot();
    d.get<GlobalScript>("GlobalScript")->disclaimed = true;
    d.step(150);
    auto* m = dynamic_cast<main_menu*>(d.tree().root()->find_child("main_menu", true));
    ASSERT_NE(m, nullptr);
    auto* rs = d.tree().service<RenderServer>();
    const Image calm = rs->screenshot();
    m->reset_yes();
    d.step(3);
    ASSERT_TRUE(m->glitch->visible);
    const Image glitched = rs->screenshot();
    const int before = test::lit_pixels(calm), after = test::lit_pixels(glitched);
    EXPECT_GT(before, 100);
    EXPECT_GT(after, before / 2) << "the picture is not lost";
    EXPECT_LT(after, before * 2) << "the picture is not covered";
}
