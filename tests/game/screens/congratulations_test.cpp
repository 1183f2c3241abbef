// The congratulations screen after a no-hit win.
#include <gtest/gtest.h>

#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/menu/menu_widgets.h"
#include "game/screens/congratulations_screen/congratulations_screen.h"
#include "game/screens/congratulations_screen/congratulations_texts.h"
#include "tests/game/screens/screens_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

// One row gives a mode code, a language (0 English, 1 Russian) and the exact end expected of the
// text built without food.
struct TextCase {
    int code, lang;
    const char* mode;  // the mode entry that ends the text (before the food line)
};

class CongratsTexts : public ::testing::TestWithParam<TextCase> {};

// The text is built twice per row, without and with food. The food version must equal the plain
// one plus a single suffix, so the bag line can only be appended and may not alter anything before
// it.
TEST_P(CongratsTexts, NameTheModeAndAddTheBagLineOnlyWithFood) {
    const TextCase& c = GetParam();
    const std::string plain = congrats_text(c.code, c.lang, false);
    EXPECT_TRUE(plain.ends_with(c.mode)) << plain;
    const std::string food = congrats_text(c.code, c.lang, true);
    EXPECT_EQ(food, plain + (c.lang == 1 ? "\n[tornado radius=2.0 freq=2.5]с вещами [img]bag[/img]"
                                         : "\n[tornado radius=2.0 freq=2.5]with items [img]bag[/img]"));
    // The whole opening is pinned for Russian only. For English, the rows check the end of the
    // text.
    if (c.lang == 1) {
        EXPECT_TRUE(plain.starts_with("[center][wave]Поздравления![/wave]\nТы прошёл один из режимов\n"
                                      "[pulse][color=#ff0000]no-hit[/color][/pulse]!\nТекущий режим - "));
    }
}

// Codes 2, 6 and 10 run in both languages. In the last two rows the expected end is the "mode"
// label itself, so the match also proves that nothing follows the dash.
INSTANTIATE_TEST_SUITE_P(
    Modes, CongratsTexts,
    ::testing::Values(TextCase{2, 0, "- Quellmark\n[color=#ff0000]Extreme mode[/color]"},
                      TextCase{6, 0, "- Ostreva\n[color=#ff0000]Hard mode[/color]"},
                      TextCase{10, 0, "- Old QMK\n[color=#ff0000]Extreme mode[/color]"},
                      TextCase{2, 1, "- Quellmark\n[color=#ff0000]Экстремальный режим[/color]"},
                      TextCase{6, 1, "- Ostreva\n[color=#ff0000]Сложный режим[/color]"},
                      TextCase{10, 1, "- Старый QMK\n[color=#ff0000]Экстремальный режим[/color]"},
                      // Any other code names no mode.
                      TextCase{1, 0, "Current mode - "}, TextCase{1, 1, "Текущий режим - "}));

class Congrats : public test::ScreensFixture {
protected:
    // Difficulty, items and language are set before scene 10 is requested, so the screen finds
    // them when it is built. The recorder is connected last, which keeps that opening request out
    // of `requests`. The result is null if the screen doesn't come within 120 frames, so callers
    // check it first.
    congratulations_screen* open(int code, int lang, bool items) {
        d.boot();
        gs()->disclaimed = true;
        d.step(2);
        gs()->difficulty = code;
        gs()->items = items;
        gs()->s_save.language = lang;
        gs()->change_scene.emit(10);
        auto* s = wait_for<congratulations_screen>();
        gs()->change_scene.connect([this](int a) { requests.push_back({a, d.frame()}); });
        return s;
    }
};

TEST_F(Congrats, TheWallsOpenAndTheBagShowsInTheText) {
    auto* s = open(6, 1, true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->menu_button->caption()->text, "в главное меню");
    EXPECT_EQ(s->congrats_label->text, congrats_text(6, 1, true));
    EXPECT_NE(s->congrats_label->get_parsed_text().find("с вещами"), std::string::npos);
    // At 60 frames a second, 80 frames are about 1.3 s, by which time both walls must rest at
    // exactly 94 degrees.
    d.step(80);
    EXPECT_DOUBLE_EQ(s->wall_1->rotation_degrees, 94.0);
    EXPECT_DOUBLE_EQ(s->wall_2->rotation_degrees, 94.0);
}

TEST_F(Congrats, ThePressDuringTheOpeningTurnsTheWallsBackFromWhereTheyStandAndLeadsToTheMenu) {
    auto* s = open(2, 0, false);
    ASSERT_NE(s, nullptr);
    // Twenty frames end in the middle of the opening. The two strict bounds below confirm it,
    // since a press on resting walls would not test the turning back.
    d.step(20);
    const double stood = s->wall_1->rotation_degrees;
    EXPECT_GT(stood, 0);
    EXPECT_LT(stood, 94);
    EXPECT_EQ(s->focus->focused(), s->menu_button);
    tap("confirm");
    EXPECT_TRUE(s->menu_button->disabled);
    // The tap itself runs two frames, so one degree of play is allowed.
    EXPECT_LT(s->wall_1->rotation_degrees, stood + 1) << "turning back, not on to 94";
    tap("confirm");
    click(s->menu_button->position + s->menu_button->size * 0.5);  // a disabled button takes no second press
    double last = stood;
    // Stops at the first request, or after 120 frames if none comes. The angle is read before each
    // step because the wall may be gone after it, so `last` is the angle one frame before the
    // request.
    for (int i = 0; i < 120 && requests.empty(); ++i) {
        last = s->wall_1->rotation_degrees;  // the screen goes with the request
        d.step();
    }
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 0);
    EXPECT_NEAR(last, 0.0, 0.01) << "the walls had closed";
}

TEST_F(Congrats, ThePointerPressesTheButton) {
    auto* s = open(10, 0, false);
    ASSERT_NE(s, nullptr);
    d.step(80);
    // The button's position plus half its size is its middle, in the same centred coordinates that
    // `click` takes.
    click(s->menu_button->position + s->menu_button->size * 0.5);
    EXPECT_TRUE(s->menu_button->disabled);
}

}  // namespace
