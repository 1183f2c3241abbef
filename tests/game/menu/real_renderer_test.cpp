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

