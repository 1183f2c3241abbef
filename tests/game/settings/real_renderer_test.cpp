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
    d.step(62);  // the walls open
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
    // A page is entered through the row that sets its title, as the keys would.
    auto show_row = [&](int row) {
        for (int r : {row <= 6 ? 0 : row <= 16 ? 7 : 17, row}) {
            s->pos.y = r;
            s->move(false);
        }
    };
    show_row(12);
    const Image advanced = shot("advanced_en.png");
    EXPECT_GT(changed(basic, advanced), 0.01);
    show_row(18);
    d.step(30);  // the slider comes in
    shot("remixes_en.png");
    show_row(1);
    tap("confirm");
    shot("basic_ru.png");
    show_row(12);
    shot("advanced_ru.png");
    show_row(18);
    const Image calm = shot("remixes_ru.png");
    s->_on_button_1_pressed();
    d.step(3);
    const Image glitch = shot("glitch.png");
    EXPECT_GT(changed(calm, glitch), 0.05) << "the colours split";
}
