// The variant battles' figures drawn through the real renderer, in the poses
// their timelines show. Set QM_FIGURE_SHOWCASE to a file name to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_server.h"
#include "engine/scene/viewport.h"
#include "game/art/battle/battle_art.h"
#include "game/shell/global_script.h"
#include "game/variants/ostreva/figures.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "tests/support/driver/gl_context.h"

using namespace qm;
using namespace qm::game;

// The scene is built by hand without the game driver: the figures are placed in two rows of two
// groups, run for 40 frames, and the rendered picture is checked for enough bright pixels.
TEST(FigureShowcase, DrawsEveryFigureInItsPoses) {
    // GTEST_SKIP returns from the test, so nothing below runs without a renderer.
    if (!test::shared_gl_renderer()) GTEST_SKIP() << test::gl_failure();
    SceneTree tree;
    RenderServer server(test::shared_gl_renderer());
    Viewport::of(tree).size = {854, 480};
    tree.add_server(&server);
    tree.set_service<RenderServer>(&server);
    tree.root()->make_child<GlobalScript>()->difficulty = 4;
    auto* stage = tree.root()->make_child<Node2D>("stage");
    auto* table = stage->make_child<ResourceTable>("res_preloader");
    add_wyx_figure_pictures(*table);

    // Top: the WYX figures at rest (left) and in battle (right).
    for (int row = 0; row < 2; ++row) {
        auto enemies = make_wyx_enemies();
        enemies->position = {0, 180};
        auto* e = stage->add(std::move(enemies));
        auto* kelvo = e->get<wyx_kelvo>("kelvo");
        auto* tolv = e->get<wyx_tolv>("tolv");
        auto* veyra = e->get<wyx_veyra>("veyra");
        kelvo->res_preloader = table;
        // The offset sets the two groups 400 px apart: tolv stands at x 100 on the left and 500 on
        // the right.
        const double x0 = row ? 460 : 60;
        tolv->position = {x0 + 40, 0};
        kelvo->position = {x0 + 150, 0};
        veyra->position = {x0 + 250, 0};
        kelvo->modulate = veyra->modulate = Color::white();
        if (row == 1) {
            // The stance comes first because it sets the torso and head frames itself; the gesture
            // then writes over them. Its long waits keep it from ending within the 40 frames.
            kelvo->change_legs();
            kelvo->i_up(0.5, 5);
            tolv->change();
            veyra->anim = 1;
            veyra->head()->set_frame(2);
        }
    }
    // Bottom: the Ostreva figures, the glitched poses and the shot on the right.
    auto* dark = stage->make_child<Sprite2D>("darkness", art::pixel_texture());
    // Uncentred, a one-pixel picture scaled by 394 by 230 from this corner reaches 854, 480, the
    // far corner of the view.
    dark->position = {460, 250};
    dark->scale = {394, 230};
    dark->centered = false;
    dark->hide();
    for (int row = 0; row < 2; ++row) {
        // Only the right group fires, so the left one is built without a screen to tint.
        auto* e = stage->add(make_ostreva_enemies(row ? dark : nullptr));
        e->position = {row ? 470.0 : 60.0, 440};
        auto* t = e->get<tollvek>("tollvek");
        auto* k = e->get<obrelle_kelvo>("obrelle_kelvo");
        auto* o = e->get<starvel_orvane>("starvel_orvane");
        auto* v = e->get<starvel_veyra>("starvel_veyra");
        t->position = {40, 0};
        k->position = {130, 0};
        o->position = {210, 0};
        v->position = {300, -120};
        k->show();
        o->show();
        v->show();
        v->modulate.a = 1;
        if (row == 1) {
            t->sprite()->set_frame(1);
            k->head()->set_frame(1);
            o->body()->set_frame(1);
            v->body()->set_frame(1);
            for (Node2D* f : {static_cast<Node2D*>(t), static_cast<Node2D*>(k), static_cast<Node2D*>(o)}) {
                f->get<Node2D>("glitch")->show();
                // Showing the glitch is not enough, since its own alpha starts at 0.
                f->get<Node2D>("glitch")->self_modulate.a = 0.6;
            }
            v->shoot();
        }
    }
    // At 40 frames, 0.67 s, the shot is caught half way: the red is at about 0.51 and the lasers
    // are still shown, as they go at 1.3 s.
    for (int i = 0; i < 40; ++i) tree.step_lockstep();
    Image img = server.screenshot();
    ASSERT_EQ(img.width, 854);
    // A pixel counts once if any colour channel is above 100. The bound of 15000 is under 4% of
    // the view's 409920 pixels.
    int lit = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) lit += img.at(x, y)[0] > 100 || img.at(x, y)[1] > 100 || img.at(x, y)[2] > 100;
    EXPECT_GT(lit, 15000);
    if (const char* out = std::getenv("QM_FIGURE_SHOWCASE")) {
        EXPECT_TRUE(write_png(out, img));
    }
    // The stage goes while the server still lives. The server is declared after the tree and so is
    // destroyed first; left registered, it would leave the tree with a dangling pointer.
    tree.root()->remove_child(stage);
    tree.remove_server(&server);
}
