#include "game/battle/camera.h"
#include "game/battle/gameisover.h"
#include "tests/game/battle/battle_fixture.h"
#include "tests/support/driver/drawn_rects.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

// Once the game-over rectangle has grown to its full size, nothing drawn
// under it shows beside it: the HUD's buttons end inside it.
TEST_F(BattleTest, ACompleteDeathCoverLeavesNoPieceOfTheHudBesideIt) {
    for (int style : {0, 1, 2}) {
        SCOPED_TRACE(style);
        open(1, [style](GlobalScript& gs) {
            gs.s_save.game_over_type = style;
            gs.isdead = false;
        });
        step();
        g->player.hp = 1;
        g->krhp = 1;
        g->krkill = true;
        step(2);
        auto* cover = battle_node()->get<gameisover>("gameisover");
        ASSERT_NE(cover, nullptr);
        step(90);  // every style has its full size by 1.2 s
        Rect2 covered(cover->position, cover->size);
        ASSERT_EQ(covered.size, gameisover::kFullSize);
        int checked = 0;
        for (const auto& r : test::drawn_rects(*battle_node()->get_node("UI"), *battle_node())) {
            if (r.z >= cover->z_index) continue;
            ++checked;
            EXPECT_TRUE(test::inside(r.box, covered))
                << r.path << " at " << r.box.position.x << ".." << r.box.end().x;
        }
        EXPECT_GT(checked, 4);
        root->queue_free();
        step();
    }
}

// The hard mode turns the view (a quarter turn through the blackouts at 164.8
// and 166 s, and a death there keeps it turned) and shakes it: the black
// covers still hide all of it, in either screen size, at any angle.
TEST_F(BattleTest, TheBlackCoversHideTheWholeViewTurnedToAnyAngle) {
    open(3);
    step();
    Camera* cam = root->camera();
    ASSERT_NE(cam, nullptr);
    ASSERT_FALSE(cam->ignore_rotation);
    cam->zoom = {1, 1};
    for (const char* name : {"darkness", "darkness2"}) {
        auto* cover = battle_node()->get<Node2D>(name);
        ASSERT_NE(cover, nullptr) << name;
        cover->show();
        cover->modulate.a = 1;
        const auto drawn = test::drawn_rects(*cover, *battle_node());
        ASSERT_EQ(drawn.size(), 1u) << name;
        for (Vec2 screen : {GlobalScript::kNormalSize, GlobalScript::kWideSize})
            for (double angle : {0.0, 30.0, 45.0, 90.0, 135.0, 180.0, 270.0})
                for (Vec2 shake : {Vec2{0, 0}, Vec2{30, 30}, Vec2{-30, 30}}) {
                    cam->rotation_degrees = angle;
                    cam->offset = shake;
                    const Rect2 view = cam->visible_rect(screen);
                    const Rect2 seen(battle_node()->to_local(view.position), view.size);
                    EXPECT_TRUE(test::inside(seen, drawn[0].box))
                        << name << " at " << angle << " degrees, " << screen.x << " wide, shaken " << shake.x;
                }
    }
}
