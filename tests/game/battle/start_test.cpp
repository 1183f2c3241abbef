/*
 * Checks the state a battle has right after its start, for the known modes, an unknown one, the
 * Russian language and a song choice out of range. A table test opens each mode with and without
 * food and compares LV, HP, food, camera and HUD layout. Settings are passed in the callback of
 * open because the start reads them. Two further tests cover eating around the intro and after a
 * death, and the way into the battle from the fully booted game.
 */
#include "tests/game/battle/battle_fixture.h"

#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/battle/camera.h"
#include "game/battle/ui.h"
#include "game/battle/wave_node.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

namespace {
// Food applies when items are on, and without them the battle starts with none. HP serves as start
// value, maximum and karma alike.
struct StartRow {
    int code;
    int lv, hp, food;
    bool mirror, extreme;
};
constexpr StartRow kStarts[] = {
    {0, 21, 150, 2, false, false}, {1, 18, 92, 3, false, false}, {2, -4, 1, 99, false, true},
    {3, 19, 100, 4, false, false}, {11, 1, 20, 4, false, false}, {14, 19, 120, 4, true, false},
};
}  // namespace

// Each of the 6 rows runs with items on and off, which makes 12 runs.
class StartTable : public BattleTest, public ::testing::WithParamInterface<std::tuple<StartRow, bool>> {};

TEST_P(StartTable, SetsLvHpFoodAndLayoutForTheMode) {
    auto [row, items] = GetParam();
    open(row.code, [&](GlobalScript& gs) {
        gs.items = items;
        // Values that no row contains, so the test fails if the start leaves either of them as it
        // was.
        gs.player.lv = 99;
        gs.krhp = 3;
    });
    step(2);  // past the food label's short wait
    EXPECT_EQ(g->player.lv, row.lv);
    EXPECT_EQ(g->player.hp, row.hp);
    EXPECT_EQ(g->player.max_hp, row.hp);
    EXPECT_DOUBLE_EQ(g->krhp, row.hp);
    EXPECT_TRUE(g->kr);
    EXPECT_EQ(battle_node()->food, items ? row.food : 0);
    auto* food = root->get<RichTextLabel>("battle/items/food");
    EXPECT_EQ(food->text, items ? "Food: " + std::to_string(row.food) : "");
    auto* cam = root->camera();
    EXPECT_DOUBLE_EQ(cam->zoom.x, row.mirror ? -1 : 1);
    EXPECT_EQ(cam->ignore_rotation, row.mirror);
    EXPECT_EQ(root->get<Node2D>("battle/UI/hp")->visible, !row.extreme);
    EXPECT_EQ(root->get<Node2D>("battle/UI/kr")->visible, !row.extreme);
    if (row.extreme) {
        // Mode 2 doesn't use the LV formula below: LV -4 would put the number at 4 - 21.08 =
        // -17.08.
        EXPECT_EQ(root->get<Node2D>("battle/UI/statshp")->position, (Vec2{-36, 161}));
    } else {
        // At LV 18 this is 4 + 94.86 = 98.86.
        EXPECT_NEAR(root->get<Node2D>("battle/UI/statshp")->position.x, 4 + 5.27 * row.lv, 1e-9);
    }
    // The one wave was made and holds the soul still.
    int waves = 0;
    for (const auto& c : battle_node()->children()) waves += dynamic_cast<WaveNode*>(c.get()) != nullptr;
    EXPECT_EQ(waves, 1);
    EXPECT_FALSE(g->canMove);
    EXPECT_TRUE(bgm()->is_playing());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, StartTable,
                         ::testing::Combine(::testing::ValuesIn(kStarts), ::testing::Bool()));

TEST_F(BattleTest, AnUnknownModeMakesNoWaveAndLeavesHpAlone) {
    // No row has code 7, so the HP and LV given here must still be there after the start.
    open(7, [](GlobalScript& gs) { gs.player.hp = 55; gs.player.lv = 3; });
    step();
    EXPECT_EQ(g->player.hp, 55);
    EXPECT_EQ(g->player.lv, 3);
    for (const auto& c : battle_node()->children()) EXPECT_EQ(dynamic_cast<WaveNode*>(c.get()), nullptr);
}

TEST_F(BattleTest, RussianSwitchesCaptionsButtonsAndFood) {
    open(1, [](GlobalScript& gs) {
        gs.s_save.language = 1;
        gs.items = true;
    });
    step(2);
    EXPECT_EQ(root->get<AnimatedSprite2D>("battle/UI/hp")->frame(), 1);
    EXPECT_EQ(root->get<AnimatedSprite2D>("battle/UI/Fight/AnimatedSprite2D")->animation(), "rus");
    EXPECT_EQ(battle_node()->lang_mode, 1);
    EXPECT_EQ(root->get<RichTextLabel>("battle/items/food")->text, "Еда: 3");
}

TEST_F(BattleTest, ASongChoiceOutsideTheTablePlaysTheFirstSong) {
    open(1, [](GlobalScript& gs) { gs.s_save.qmk_remix = 9; });
    step();
    EXPECT_TRUE(bgm()->is_playing());
    EXPECT_EQ(bgm()->stream(), root->get<ResourceTable>("res_preloader")->get<AudioStream>("qmk_original"));
    // The saved choice stays at 9: the fallback changes the song that is played and not the
    // setting.
    EXPECT_EQ(g->s_save.qmk_remix, 9);
}

TEST_F(BattleTest, FoodHealsOnlyAfterTheIntroAndAlsoDuringTheGameOver) {
    open(1, [](GlobalScript& gs) { gs.items = true; });
    step(2);
    g->player.hp = 40;
    // 18.4 and 18.6 s lie on both sides of the intro's end. The same key does nothing at the first
    // and heals at the second.
    seek(18.4);
    d.press_next("menu");
    step();
    EXPECT_EQ(g->player.hp, 40);
    // The key has to be up for a frame, so that the next press counts as a new one.
    d.release_next("menu");
    step();
    seek(18.6);
    d.press_next("menu");
    step();
    // One meal fills 40 HP up to the maximum of 92 and takes the food from 3 to 2.
    EXPECT_EQ(g->player.hp, 92);
    EXPECT_EQ(battle_node()->food, 2);
    auto* food = root->get<RichTextLabel>("battle/items/food");
    EXPECT_EQ(food->text, "Food: 2");
    EXPECT_DOUBLE_EQ(food->modulate.a, 1.0);
    // The label waits 2 s and fades for 2 s, and one more frame lets the fade finish.
    step(4 * 60 + 1);
    EXPECT_NEAR(food->modulate.a, 0.0, 1e-6);

    // The game-over animation does not stop "menu" from eating.
    d.release_next("menu");
    step();
    g->krkill = true;
    g->player.hp = 1;
    step();
    ASSERT_TRUE(g->isdead);
    ASSERT_NE(battle_node()->get_node("gameisover"), nullptr);
    auto* heal = root->get<AudioPlayer>("battle/UI/heal");
    // Stopped first, so that a playing sound below must come from the meal eaten after the death.
    heal->stop();
    d.press_next("menu");
    step();
    EXPECT_EQ(battle_node()->food, 1);
    EXPECT_EQ(g->player.hp, 92);
    EXPECT_TRUE(heal->is_playing());
    EXPECT_EQ(food->text, "Food: 1");
}

TEST(BattleScene, StartsFromItsSceneIdInTheBootedGame) {
    qm::test::GameDriver d;
    d.boot();
    d.step(20);
    auto* g = GlobalScript::of(*d.tree().root()->get_node("GlobalScript"));
    ASSERT_NE(g, nullptr);
    // The mode is chosen before the scene change because the battle reads it when it starts. LV 18
    // at the end shows that mode 1 was used.
    g->difficulty = 1;
    g->change_scene.emit(1);
    Node* battle = nullptr;
    // The new scene may take some frames to appear, so it is looked for after each step, for at
    // most 30 frames. The main scene can also be null for a while.
    for (int i = 0; i < 30 && !battle; ++i) {
        d.step();
        for (Node* n : {d.node("MainScene")})
            if (n) battle = n->find_child("battle", true);
    }
    ASSERT_NE(battle, nullptr);
    d.step(5);
    EXPECT_NE(battle->get_node("BackBufferCopy/Player"), nullptr);
    EXPECT_EQ(g->player.lv, 18);
}
