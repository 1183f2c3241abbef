// The WYX meals: eight food, full while more than half is left (or with the
// food switch on, or karma at half of max HP), else 49 more HP and karma.
#include "engine/render/nodes/rich_text_label.h"
#include "tests/support/driver/wyx_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::WyxBattle;

namespace {
struct Meal {
    const char* name;
    bool items;
    int food_left;  // before the meal
    int hp;
    double krhp;
    int hp_after;
    double krhp_after;
};
// Full meals give 99 HP less the karma owed. Row 1 has 5 of 8 food left, so 99 - 11 = 88. Row 3
// has only half left, but karma 49 counts as half of 99, so it is full: 30 - 49 = -19 gives 80.
// Row 2 stays below that and adds 49 to both: 79 and 89.
constexpr Meal kMeals[] = {
    {"more_than_half_left", false, 5, 60, 70.5, 88, 99},  // the karma owed: 60 - 70.5 taken to -11
    {"half_left_karma_low", false, 4, 30, 40, 79, 89},
    {"half_left_karma_at_half", false, 4, 30, 49, 80, 99},
    {"last_one_food_on", true, 1, 30, 40, 89, 99},
    {"full_hp_stays_full", false, 8, 99, 99, 99, 99},
};
// WyxBattle already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class Meals : public WyxBattle, public ::testing::WithParamInterface<Meal> {};
}  // namespace

TEST_P(Meals, FullOrSmallByFoodLeftFoodSwitchAndKarma) {
    const Meal m = GetParam();
    open(13, [&](GlobalScript& gs) { gs.items = m.items; }, {.timeline = false});
    step(2);
    seek(20);
    step();
    // Set after the seek, right before the key press. Karma is at or above HP in each row, since a
    // frame lifts lower karma up to HP and would spoil the input.
    battle_node()->food = m.food_left;
    g->player.hp = m.hp;
    g->krhp = m.krhp;
    tap("menu");
    EXPECT_EQ(g->player.hp, m.hp_after);
    EXPECT_NEAR(g->krhp, m.krhp_after, 1e-6);
    EXPECT_EQ(battle_node()->food, m.food_left - 1);
    EXPECT_EQ(at<RichTextLabel>("battle/items/food")->text, std::to_string(m.food_left - 1) + " left");
}

// The row's name becomes part of the test name, so it has to be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Wyx, Meals, ::testing::ValuesIn(kMeals), [](const auto& info) { return info.param.name; });

TEST_F(WyxBattle, EightFoodWhateverTheSwitchAndNoMealUntilPast17Seconds) {
    open(12, {}, {.timeline = false});
    step(2);
    EXPECT_EQ(battle_node()->food, 8);
    auto* label = at<RichTextLabel>("battle/items/food");
    EXPECT_EQ(label->text, "Press 'c' to heal");
    EXPECT_DOUBLE_EQ(label->modulate.a, 1);
    step(250);  // the hint has faded
    EXPECT_NEAR(label->modulate.a, 0, 1e-9);
    g->player.hp = 40;
    g->krhp = 40;
    // The bound is strict: a press at exactly 17.0 s is refused, one at 17.1 s is taken.
    for (double at_time : {10.0, 17.0 - 1 / 60.0}) {  // the second press lands on 17.0 s
        seek(at_time);
        tap("menu");
        EXPECT_EQ(battle_node()->food, 8) << at_time;
    }
    seek(17.1);
    tap("menu");
    EXPECT_EQ(battle_node()->food, 7);
    EXPECT_EQ(g->player.hp, 99);
    // The label fades from 2.0 s after the meal over 2.0 s.
    step(118);
    // 118 frames stay inside the 2.0 s (120 frames) before the fade. With the 121 below and those
    // of the key press the 4.0 s are over.
    EXPECT_DOUBLE_EQ(label->modulate.a, 1);
    step(121);
    EXPECT_NEAR(label->modulate.a, 0, 1e-9);
    battle_node()->food = 0;
    g->player.hp = 40;
    tap("menu");
    EXPECT_EQ(g->player.hp, 40);
}

TEST_F(WyxBattle, AllEightMealsAreFullWithTheFoodSwitchOn) {
    open(13, [](GlobalScript& gs) { gs.items = true; }, {.timeline = false});
    step(2);
    seek(20);
    step();
    // HP equals karma here, so nothing is owed and each meal gives exactly 99. Without the switch
    // the meals from 4 food down would give only 10 + 49 = 59.
    for (int i = 0; i < 8; ++i) {
        g->player.hp = 10;
        g->krhp = 10;
        tap("menu");
        EXPECT_EQ(g->player.hp, 99) << i;
        step();
    }
    EXPECT_EQ(battle_node()->food, 0);
}

TEST_F(WyxBattle, RussianFoodTextsAndNoMealOnceASequenceHasStarted) {
    open(13, [](GlobalScript& gs) { gs.s_save.language = 1; }, {.timeline = false});
    step(2);
    auto* label = at<RichTextLabel>("battle/items/food");
    EXPECT_EQ(label->text, "Нажми 'c' чтоб лечиться");
    EXPECT_EQ(at<RichTextLabel>("battle/items/demo")->text, "Демо");
    EXPECT_DOUBLE_EQ(label->position.x, -24);
    seek(20);
    step();
    g->player.hp = 50;
    tap("menu");
    EXPECT_EQ(label->text, "Осталось 7");
    // With no respawn left this death is the final one. It also takes the food to 0, and the key
    // press after it leaves HP at 0.
    root->respawns = 0;
    karma_death();
    EXPECT_EQ(battle_node()->food, 0);
    tap("menu");
    EXPECT_EQ(g->player.hp, 0);
}
