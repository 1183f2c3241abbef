// The Ostreva battle through the GLES renderer: the screen wave at each swap
// of enemies bends the whole picture, the box, the soul and the HUD included;
// a figure parked off stage shows nothing at the screen's edges.
#include <memory>

#include "engine/render/image.h"
#include "engine/render/nodes/animated_sprite_2d.h"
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

// Lit pixels in the strips along the left and right edges, above the box.
int lit_at_the_edges(const Image& img) {
    constexpr int kStrip = 30, kAboveTheBox = 250;
    return test::lit_pixels(img, 0, 0, kStrip, kAboveTheBox, 1) +
           test::lit_pixels(img, img.width - kStrip, 0, img.width, kAboveTheBox, 1);
}
}  // namespace

// Mode 5 on the real renderer, past the intro: its skip brings the whole box
// and HUD at once.
class OstrevaOnTheRealRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        auto options = test::gl_game_options();
        if (!options) GTEST_SKIP() << test::gl_failure();
        r = std::make_unique<test::OstrevaRun>(*options);
        r->open(5);
        r->run_to(0.5);
        r->tap("menu");
        r->step(5);
        rs = r->d.tree().service<RenderServer>();
        ASSERT_NE(rs, nullptr);
    }

    std::unique_ptr<test::OstrevaRun> r;
    RenderServer* rs = nullptr;
};

TEST_F(OstrevaOnTheRealRenderer, TheScreenWaveBendsTheBoxAndTheHudWithTheRest) {
    r->bgm()->seek(12.4);
    r->step(3);
    const int calm = lit_round_the_box(rs->screenshot());
    ASSERT_GT(calm, 100) << "the box and the HUD before the first swap";
    r->run_to(12.65);
    r->step();
    ASSERT_GT(r->wave()->wave_width(), 0);
    EXPECT_GT(lit_round_the_box(rs->screenshot()), calm / 2) << "still there, bent";
}

TEST_F(OstrevaOnTheRealRenderer, FiguresParkedOffStageLeaveTheEdgesDark) {
    // 38.9 s parks obrelle_kelvo left and starvel_orvane right; 45.2 s brings
    // obrelle_kelvo back and parks tollvek left (the song runs on the clock
    // here, the slides by frames).
    const struct {
        double at;
        const char* left;
    } parked[] = {{38.9, "obrelle_kelvo"}, {45.2, "tollvek"}};
    for (const auto& p : parked) {
        r->bgm()->seek(p.at - 0.05);
        r->run_to(p.at);
        r->step(95);
        ASSERT_EQ(r->fig(p.left)->position.x, -450);
        ASSERT_EQ(r->fig("starvel_orvane")->position.x, 450);
        // With their glitch overlays at full strength, as after the glitched
        // poses, in both looks, over a whole sway of obrelle_kelvo's torso.
        for (const char* name : {p.left, "starvel_orvane"})
            if (Node2D* glitch = r->fig(name)->part("glitch")) {
                glitch->show();
                glitch->self_modulate.a = 1;
            }
        for (int i = 0; i < 6; ++i) {
            for (const char* part : {"sprite", "head", "body"})
                for (const char* name : {p.left, "starvel_orvane"})
                    if (auto* s = r->fig(name)->get<AnimatedSprite2D>(part)) s->set_frame(i % 2);
            r->step(21);
            ASSERT_EQ(lit_at_the_edges(rs->screenshot()), 0) << p.left << " and starvel_orvane at " << r->song() << " s";
        }
    }
    r->fig("tollvek")->position.x = -420;
    r->step();
    EXPECT_GT(lit_at_the_edges(rs->screenshot()), 0) << "a figure nearer in shows";
}
