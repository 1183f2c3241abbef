#include "tests/game/battle/battle_fixture.h"

#include "engine/render/nodes/rich_text_label.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

// Each press waits its own 2 s before fading, so a second press 1 s later
// lets the first fade start and then replaces it.
TEST_F(BattleTest, TwoMealsASecondApartFadeTwoSecondsAfterEachPress) {
    open(1, [](GlobalScript& gs) { gs.items = true; });
    step(2);
    seek(20.0);
    auto* food = root->get<RichTextLabel>("battle/items/food");
    d.press_next("menu");
    step();
    d.release_next("menu");
    step(59);
    d.press_next("menu");
    step();
    d.release_next("menu");
    EXPECT_EQ(battle_node()->food, 1);
    EXPECT_EQ(food->text, "Food: 1");
    step(50);  // about 1.85 s after the first press
    EXPECT_DOUBLE_EQ(food->modulate.a, 1.0);
    step(40);  // about 2.5 s: the first press's fade runs
    EXPECT_LT(food->modulate.a, 0.5);
    step(100);  // about 4.2 s: the second fade has replaced it and runs until 5 s
    EXPECT_GT(food->modulate.a, 0.0);
    step(60);
    EXPECT_NEAR(food->modulate.a, 0.0, 1e-6);
}

TEST_F(BattleTest, MovingFollowsTheHeldDirectionsAlsoAfterADeath) {
    open(1);
    step();
    g->krkill = true;
    g->player.hp = 1;
    step();
    ASSERT_TRUE(g->isdead);
    EXPECT_FALSE(g->moving);
    for (const char* dir : {"left", "right", "up", "down"}) {
        d.press_next(dir);
        step();
        EXPECT_TRUE(g->moving) << dir;
        d.release_next(dir);
        step();
        EXPECT_FALSE(g->moving) << dir;
    }
}
