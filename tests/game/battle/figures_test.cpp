/*
 * Checks the figures' bobbing, the frame counts of their art and the dust scene that ends by
 * freeing itself. A figure's pose code picks the formula and its timer drives it, so the expected
 * positions are worked out from that same timer instead of a frame count. The dust is followed
 * frame by frame through its material's progress value.
 */
#include "tests/game/battle/battle_fixture.h"

#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/art/battle/figures_art.h"
#include "game/battle/disintegration.h"
#include "game/battle/figure.h"

#include <cmath>
#include <tuple>

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

TEST_F(BattleTest, FiguresBobByPoseAndFreezeOnCodesWithoutARow) {
    open(1);
    step();
    auto* kelvo = root->get<kelvoanim>("battle/kelvo");
    auto* vey = root->get<veyra>("battle/veyra");
    auto* tol = root->get<tolv>("battle/tolv");
    kelvo->anim = 0;
    vey->anim = 1;
    // A marker position: code 1 has no row for this figure, so the torso must still be here after
    // 17 frames.
    vey->part("torso")->position = {7, 7};
    step(17);
    Vec2 bob = kelvo->part("torso")->position;
    double t = kelvo->timer;
    EXPECT_NEAR(bob.x, -2 + 2 * std::cos(5 * t), 1e-9);
    EXPECT_NEAR(bob.y, -42 + std::sin(10 * t), 1e-9);
    EXPECT_EQ(vey->part("torso")->position, (Vec2{7, 7}));

    // A code without a row keeps the last bob, whereas -1 puts the parts at rest. The torso's rest
    // place, (-2, -42), is the point its bob swings around.
    kelvo->anim = -2;
    step(5);
    EXPECT_EQ(kelvo->part("torso")->position, bob);
    kelvo->anim = -1;
    step();
    EXPECT_EQ(kelvo->part("torso")->position, (Vec2{-2, -42}));
    EXPECT_EQ(kelvo->part("head")->position, (Vec2{-2, -82}));

    vey->anim = 3;
    vey->speed = 0.5;
    tol->anim = 0;
    tol->speed = 0.5;
    step();
    EXPECT_NEAR(vey->part("torso")->position.y, -34 + std::sin(1.75 * vey->timer), 1e-9);
    EXPECT_NEAR(tol->part("head")->position.y, -145 - 1.5 * std::sin(8 * tol->timer), 1e-9);
    EXPECT_NEAR(tol->part("head/ciga")->rotation_degrees, 5 * std::cos(6 * tol->timer), 1e-9);
}

TEST(FigureArt, EveryPartHasTheFramesTheTimelinesUse) {
    // The counts are exact, so a part that gains a frame fails as well as one that loses a frame.
    const std::tuple<const char*, const char*, int> parts[] = {
        {"kelvo", "head", 11}, {"kelvo", "torso", 4}, {"kelvo", "legs", 2}, {"tolv", "head", 7},
        {"tolv", "torso", 3},  {"veyra", "head", 8},  {"veyra", "torso", 5}, {"veyra", "legs", 2},
    };
    for (auto [fig, part, n] : parts) EXPECT_EQ(art::figure_frame_count(fig, part), n) << fig << "/" << part;
    EXPECT_TRUE(art::figure_frames("kelvo", "torso")->has("down"));
}

TEST_F(BattleTest, DustRunsItsProgressThenFreesItsScene) {
    open(1);
    step();
    struct Case {
        double fraction, lifetime;
        int progress_frames, total_frames;
    } cases[] = {{0.25, 2.0, 90, 120}, {0.0, 1.0, 60, 60}};
    // Progress fills the lifetime less the given fraction: 2.0 s * (1 - 0.25) = 1.5 s, or 90
    // frames, with the scene living on to frame 120. With a fraction of 0 both ends fall on frame
    // 60.
    for (const Case& c : cases) {
        auto scene = make_dust_scene("kelvo");
        auto* e = dynamic_cast<disintegration*>(scene->child(0));
        e->lifetime = c.lifetime;
        e->material->set_shader_parameter("particle_lifetime_fraction", c.fraction);
        // Taken before the scene is moved into the tree; it tells later whether `e` may still be
        // read.
        auto life = scene->life();
        root->get_node("battle/BackBufferCopy/not_in_box")->add_child(std::move(scene));
        EXPECT_DOUBLE_EQ(e->material->get_number("progress"), 0);
        step(c.progress_frames - 1);
        EXPECT_LT(e->material->get_number("progress"), 1);
        step();
        // When progress and lifetime end together, the scene may already be gone with its
        // material.
        if (!life.expired()) {
            EXPECT_DOUBLE_EQ(e->material->get_number("progress"), 1);
        }
        step(c.total_frames - c.progress_frames - 1);
        if (c.total_frames > c.progress_frames) {
            EXPECT_FALSE(life.expired());
        }
        step();
        EXPECT_TRUE(life.expired()) << c.fraction;
    }
}
