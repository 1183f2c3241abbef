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
