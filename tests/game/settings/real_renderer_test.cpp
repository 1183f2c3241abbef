#include <cstdlib>

#include "engine/render/image.h"
#include "engine/render/render_server.h"
#include "tests/game/settings/settings_fixture.h"
#include "tests/support/driver/gl_context.h"

using namespace qm;
using namespace qm::game;

namespace {

// The share of sampled pixels that differ between two pictures.
double changed(const Image& a, const Image& b) {
    int n = 0, diff = 0;
    for (int y = 0; y < a.height; y += 4)
        for (int x = 0; x < a.width; x += 4, ++n)
            if (a.rgba8(x, y) != b.rgba8(x, y)) ++diff;
    return n ? double(diff) / n : 0.0;
}

}  // namespace

// Every page in both languages, the slider and the glitch, through the GLES renderer.
TEST(SettingsOnTheRealRenderer, DrawsThePagesAndTheGlitchSplitsThePicture) {
    auto options = test::gl_game_options();
    if (!options) GTEST_SKIP() << test::gl_failure();
    test::GameDriver d(*options);
    d.boot();
    auto* g = d.get<GlobalScript>("GlobalScript");
    g->disclaimed = true;
    d.step(2);
    g->change_scene.emit(6);
    d.step(70);
    auto* s = dynamic_cast<settings*>(d.tree().root()->find_child("settings", true));
    ASSERT_NE(s, nullptr);
    auto* rs = d.tree().service<RenderServer>();
    auto tap = [&](const char* a) {
        d.press(a, d.frame() + 1);
        d.release(a, d.frame() + 2);
        d.step(2);
    };
    const char* dir = std::getenv("QM_SETTINGS_SHOTS");  // where to keep the pictures, to look at them
    auto shot = [&](const char* name) {
        d.step(2);
        if (dir) rs->save_screenshot(std::filesystem::path(dir) / name);
        return rs->screenshot();
    };
    const Image basic = shot("basic_en.png");
    for (int i = 0; i < 9; ++i) tap("down");
    const Image advanced = shot("advanced_en.png");
    EXPECT_GT(changed(basic, advanced), 0.01);
    for (int i = 0; i < 9; ++i) tap("down");
    d.step(30);
    shot("remixes_en.png");
    s->pos.y = 1;
    s->move(false);
    tap("confirm");
    d.step(2);
    shot("basic_ru.png");
    for (int i = 0; i < 11; ++i) tap("down");
    shot("advanced_ru.png");
    for (int i = 0; i < 6; ++i) tap("down");
    d.step(30);
    const Image calm = shot("remixes_ru.png");
    s->_on_button_1_pressed();
    d.step(3);
    const Image glitch = shot("glitch.png");
    EXPECT_GT(changed(calm, glitch), 0.05) << "the colours split";
}
