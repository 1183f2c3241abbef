// The Ostreva battle through the GLES renderer: the screen wave at each swap
// of enemies bends the whole picture, the box, the soul and the HUD included.
#include "engine/render/image.h"
#include "engine/render/render_server.h"
#include "tests/game/ostreva/ostreva_fixture.h"
#include "tests/support/driver/gl_context.h"

using namespace qm;
using namespace qm::game;

namespace {
// Lit pixels in the picture's band round the box and the HUD under it; the
// touch controls lie outside it.
int lit_round_the_box(const Image& img) {
    const int cx = img.width / 2, cy = img.height / 2;
    return test::lit_pixels(img, cx - 90, cy - 10, cx + 90, cy + 180);
}
}  // namespace

TEST(OstrevaOnTheRealRenderer, TheScreenWaveBendsTheBoxAndTheHudWithTheRest) {
    auto options = test::gl_game_options();
    if (!options) GTEST_SKIP() << test::gl_failure();
    test::OstrevaRun r(*options);
    r.open(5);
    r.run_to(0.5);
    r.tap("menu");  // the whole box and HUD at once
    r.step(5);
    auto* rs = r.d.tree().service<RenderServer>();
    ASSERT_NE(rs, nullptr);
    r.bgm()->seek(12.4);
    r.step(3);
    const int calm = lit_round_the_box(rs->screenshot());
    ASSERT_GT(calm, 100) << "the box and the HUD before the first swap";
    r.run_to(12.65);
    r.step();
    ASSERT_GT(r.wave()->wave_width(), 0);
    EXPECT_GT(lit_round_the_box(rs->screenshot()), calm / 2) << "still there, bent";
}
