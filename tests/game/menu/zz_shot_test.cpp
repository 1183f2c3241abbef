/*
 * Draws the menu through the GLES renderer in a hidden window and saves pictures of the list, the
 * chooser and the battle start. It compares nothing, and skips when no renderer can be created.
 */
#include <gtest/gtest.h>
#include "engine/render/gles3/gles3_renderer.h"
#include "engine/render/render_server.h"
#include "tests/game/menu/menu_fixture.h"
using namespace qm;
using namespace qm::game;
TEST(Shot, Menu) {
    WindowOptions o; o.hidden = true; o.vsync = false;
    std::string why;
    std::shared_ptr<Renderer> r(Gles3Renderer::create(o, &why));
    if (!r) GTEST_SKIP() << why;
    GameOptions go; go.headless = false; go.renderer = r;
    test::GameDriver d(go);
    d.boot();
    auto* g = d.get<GlobalScript>("GlobalScript");
    g->disclaimed = true;
    g->s_save.main_menu_trio = 1;
    g->s_save.language = 1;
    g->s_save.main_menu_particles = 2;
    // Saved before the frames run, so the menu finds a full record when it opens.
    savefile s; developer_fill(s); save_record(s, savefile::kFile);
    d.step(150);
    auto* rs = d.tree().service<RenderServer>();
    rs->save_screenshot("/tmp/menu_ru.png");
    auto tap = [&](const char* a) { d.press(a, d.frame() + 1); d.release(a, d.frame() + 2); d.step(2); };
    tap("confirm"); tap("right"); d.step(100);
    rs->save_screenshot("/tmp/menu_ru_chooser.png");
    tap("confirm"); d.step(70);
    rs->save_screenshot("/tmp/menu_ru_start.png");
}
