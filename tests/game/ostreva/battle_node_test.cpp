// The battle node and the HUD of the Ostreva battle: meals after 6.4 s, the
// game-over animation's start by style, the clock.
#include <string>

#include "engine/render/nodes/rich_text_label.h"
#include "game/battle/camera.h"
#include "game/battle/gameisover.h"
#include "tests/game/ostreva/ostreva_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::OstrevaRun;

namespace {
// The label must be a RichTextLabel, as the result of the cast is used unchecked.
std::string text(Node2D* label) { return dynamic_cast<RichTextLabel*>(label)->text; }
}  // namespace

TEST(OstrevaMeals, FoodByModeAndOnlyPastTheIntro) {
    // The two rows with code 4 gain different amounts: 5 to 20 at 8.0 s, but 20 to 48 at 40.0 s.
    // In the row without food, hp must stay at 3 and the portions at 0 instead of dropping to -1.
    struct Case {
        int code;
        bool food;
        int portions;
        double hp_before;  // the moment of the first meal: before or after the laser
        double at;
        int hp_after;
    } cases[] = {
        {4, true, 1, 5, 8.0, 20}, {5, true, 1, 3, 40.0, 16}, {4, true, 1, 20, 40.0, 48},
        {6, true, 99, 0, 8.0, 1}, {5, false, 0, 3, 8.0, 3},
    };
    for (const Case& c : cases) {
        OstrevaRun r;
        r.open(c.code, [&](GlobalScript& gs) { gs.items = c.food; });
        r.step(3);
        EXPECT_EQ(r.battle_node()->food, c.portions) << c.code;
        EXPECT_EQ(r.battle_node()->get<Node2D>("items/food")->modulate.a, c.food ? 1 : 0);
        r.run_to(c.at);
        r.g->player.hp = static_cast<int>(c.hp_before);
        r.tap("menu");
        EXPECT_EQ(r.g->player.hp, c.hp_after) << c.code << " at " << c.at;
        EXPECT_EQ(r.battle_node()->food, c.food ? c.portions - 1 : 0);
        if (c.food) {
            // The label has to follow the meal: with 99 portions it must contain "98" afterwards.
            EXPECT_NE(text(r.battle_node()->get<Node2D>("items/food")).find(std::to_string(c.portions - 1)),
                      std::string::npos);
        }
    }
}

// At exactly 6.4 s "menu" neither eats nor skips.
TEST(OstrevaMeals, MenuAtExactly6_4SecondsDoesNothing) {
    OstrevaRun r;
    r.open(4, [](GlobalScript& gs) { gs.items = true; });
    r.run_to(2.0);
    // Seeking and then pausing holds the song on the boundary itself; running frames would carry
    // it past 6.4 s before the tap was handled.
    r.bgm()->seek(6.4);
    r.bgm()->set_stream_paused(true);  // the clock stands at 6.4 s
    r.g->player.hp = 3;
    r.tap("menu");
    r.step();
    EXPECT_EQ(r.song(), 6.4);
    EXPECT_EQ(r.g->player.hp, 3);
    EXPECT_EQ(r.battle_node()->food, 1);
    EXPECT_LT(r.wave()->state, 13) << "no skip either";
}

TEST(OstrevaGameOver, TheAnimationStartsInTheChosenStyle) {
    struct Case {
        int style;
        bool from_soul;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        OstrevaRun r;
        r.open(5, [&](GlobalScript& gs) { gs.s_save.game_over_type = c.style; });
        r.run_to(20.0);
        // The shake starts a frame before the death, so the camera has something to clear when
        // style 1 freezes it.
        r.g->c_shake.emit(30, 1);
        r.step();
        r.let_hits_in();
        // Low enough for the single attack below to end the battle.
        r.g->player.hp = 2;
        r.attack_on_soul({});
        r.step();
        auto* over = r.battle_node()->get<gameisover>("gameisover");
        ASSERT_NE(over, nullptr) << c.style;
        EXPECT_EQ(over->z_index, 500);
        if (c.from_soul) {
            EXPECT_LT(over->size.x, 700);
        } else {
            EXPECT_EQ(over->size, gameisover::kFullSize);
            EXPECT_EQ(over->position, gameisover::kFullCorner);
        }
        auto* cam = r.at<Camera>("Camera2D");
        // The instant screen freezes an unshaken picture.
        EXPECT_EQ(cam->is_processing(), c.style != 1) << c.style;
        if (c.style == 1) {
            // The camera no longer processes in this style, so a leftover offset would not settle
            // by itself. Both values must already be zero.
            EXPECT_EQ(cam->shake_strength, 0);
            EXPECT_EQ(cam->offset, Vec2(0, 0));
        }
    }
}

TEST(OstrevaHud, TheClockRoundsToTheNearestSecond) {
    OstrevaRun r;
    r.open(5);
    r.step(10);
    // 59.6 s shows that rounding carries into the minutes, and 89.5 s that an exact half goes up.
    // The trailing space belongs to the expected text.
    for (const auto& [at, shown] : {std::pair{59.4, "0:59 "}, std::pair{59.6, "1:00 "}, std::pair{89.5, "1:30 "}}) {
        r.bgm()->seek(at);
        // Paused, the song cannot move during the step, so 89.5 stays exactly on the half. It is
        // resumed before the next seek.
        r.bgm()->set_stream_paused(true);
        r.step();
        EXPECT_EQ(text(r.hud("totaltimer")), shown) << at;
        r.bgm()->set_stream_paused(false);
    }
}
