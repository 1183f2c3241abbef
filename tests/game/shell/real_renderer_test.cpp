#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/render_server.h"
#include "game/shell/bg_effects.h"
#include "tests/game/shell/shell_fixture.h"
#include "tests/support/driver/gl_context.h"

using namespace qm;
using namespace qm::game;

namespace {

// Pixels brighter than `floor` in a part of the picture.
int lit(const Image& img, int x0, int y0, int x1, int y1, int floor = 24) {
    int n = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            const std::uint8_t* p = img.at(x, y);
            if (p[0] > floor || p[1] > floor || p[2] > floor) ++n;
        }
    return n;
}

// The left-hand strip beside the game picture at 960x540.
std::vector<std::uint8_t> left_strip(const Image& img) {
    std::vector<std::uint8_t> out;
    for (int y = 40; y < 500; ++y) out.insert(out.end(), img.at(0, y), img.at(48, y));
    return out;
}

}  // namespace

// The border layer on the GLES renderer at 960x540: nothing in mode 0, the
// copy of the picture through each of the ten effects, the line, and the
// picture frames around the game picture.
TEST(ShellOnTheRealRenderer, TheBorderShowsAroundTheGamePicture) {
    auto options = test::gl_game_options();
    if (!options) GTEST_SKIP() << test::gl_failure();
    test::GameDriver d(*options);
    d.boot();
    register_shell_scenes(true);
    auto& b = *d.get<cl_for_border>("g_border");
    auto& rs = *d.tree().service<RenderServer>();
    d.get<GlobalScript>("GlobalScript")->change_res();
    d.step(40);
    Image none = rs.screenshot();
    ASSERT_EQ(none.width, 960);
    EXPECT_EQ(lit(none, 0, 0, 960, 28), 0) << "mode 0 leaves the strips black";

    // Thin bright bars in the game picture, so the copy around it has edges to change.
    Node* scene = d.get<MainScene>("MainScene")->current_scene();
    ASSERT_NE(scene, nullptr);
    for (int i = 0; i < 86; ++i)
        scene->make_child<ColorRect>("bar", Vec2{6, 480}, Color::from_hsv(i / 86.0, 0.8, 1.0))->position = {i * 10.0, 0};
    for (int i = 0; i < 48; ++i)
        scene->make_child<ColorRect>("bar", Vec2{854, 3}, Color(1, 1, 1, 0.6))->position = {0, i * 10.0};
    b.b_change_forward();
    d.step(30);
    const auto plain = left_strip(rs.screenshot());
    for (int e = 1; e < kBgEffectCount; ++e) {
        b.b_effect_forward();
        d.step(3);
        Image img = rs.screenshot();
        EXPECT_GT(lit(img, 0, 0, 960, 28, 8) + lit(img, 0, 28, 50, 510, 8), 200) << "the copy shows through effect " << e;
        EXPECT_NE(left_strip(img), plain) << "effect " << e << " changes the copy";
    }
    b.b_effect_forward();
    b.b_change_forward();  // the copy with the line
    d.step(30);
    EXPECT_GT(lit(rs.screenshot(), 60, 24, 900, 30, 200), 100) << "the line runs above the picture";
    b.b_change_forward();
    b.b_change_forward();  // the first picture frame
    d.step(40);
    EXPECT_GT(lit(rs.screenshot(), 0, 0, 960, 28), 1000) << "the frame fills the strip";
}
