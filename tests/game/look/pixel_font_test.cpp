// Every text of the game is drawn in its one pixel font, in both languages,
// and the battle HUD's texts keep to their places in it.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/text/font.h"
#include "game/art/battle/pixel_font.h"
#include "game/shell/global_script.h"
#include "game/shell/main_scene.h"
#include "tests/support/driver/game_driver.h"

using namespace qm;
using namespace qm::game;
using namespace qm::game::art;

TEST(PixelFont, CoversBothAlphabetsTheDigitsAndTheSignsOfTheTexts) {
    const std::u32string signs =
        U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
        U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"
        U"!\"#%&'()*+,-./:;<=>?[\\]_|—–«»…’“”";
    const PixelFontDesign& d = pixel_font_design();
    for (char32_t c : signs) EXPECT_TRUE(d.glyphs.count(c)) << u32_to_utf8(std::u32string(1, c));
    // Every glyph fits the cell and has ink.
    for (const auto& [cp, g] : d.glyphs) {
        EXPECT_GE(g.top, 0) << u32_to_utf8(std::u32string(1, cp));
        EXPECT_LE(g.top + static_cast<int>(g.rows.size()), d.ascent + d.descent) << u32_to_utf8(std::u32string(1, cp));
        bool inked = false;
        for (const std::string& r : g.rows) inked |= r.find('#') != std::string::npos;
        EXPECT_TRUE(inked) << u32_to_utf8(std::u32string(1, cp));
    }
}

// The captions painted into pictures and the labels measure alike.
TEST(PixelFont, PicturesAndLabelsShareTheFont) {
    auto face = pixel_font_face();
    for (const std::u32string& w : {std::u32string(U"FIGHT"), std::u32string(U"ПОЩАДА"), std::u32string(U"Reset 1")}) {
        double label = 0;
        for (char32_t c : w) label += face->advance(c, 10);
        EXPECT_EQ(pixel_text_width(w), label - 1) << u32_to_utf8(w);
        EXPECT_EQ(pixel_text_width(w, 2), 2 * (label - 1)) << u32_to_utf8(w);
    }
}

namespace {

class Hud : public ::testing::TestWithParam<int> {};

}  // namespace

// The practice mode's " 150 / 150" after the longest bar stays clear of the
// clock, in either language; the name stays left of the bars.
TEST_P(Hud, TheNumberStaysClearOfTheClock) {
    test::GameDriver d;
    std::ofstream(d.data_dir() / "s_save") << R"({"record":"setting_save","is_lang_chosen":true,"language":)"
                                          << GetParam() << "}";
    d.boot();
    d.step(3);
    EXPECT_EQ(Font::default_font()->face, pixel_font_face());
    auto& gs = *d.get<GlobalScript>("GlobalScript");
    gs.difficulty = 0;
    gs.change_scene.emit(1);
    auto* ms = d.get<MainScene>("MainScene");
    for (int i = 0; i < 300 && !(ms->current_scene() && ms->current_scene()->name() == "in_battle"); ++i) d.step();
    ASSERT_TRUE(ms->current_scene() && ms->current_scene()->name() == "in_battle");
    d.step(2);
    Node* ui = ms->current_scene()->get<Node>("battle/UI");
    ASSERT_NE(ui, nullptr);
    auto* number = ui->get<RichTextLabel>("statshp");
    auto* clock = ui->get<RichTextLabel>("totaltimer");
    auto* name = ui->get<RichTextLabel>("stats");
    auto* bar = ui->get<Node2D>("hpbarmax");
    ASSERT_TRUE(number && clock && name && bar);
    EXPECT_EQ(number->get_parsed_text(), " 150 / 150");
    EXPECT_EQ(number->font->face, pixel_font_face());
    const double number_end = number->position.x + number->font->string_width(number->get_parsed_text(), number->font_size);
    EXPECT_LT(number_end + 4, clock->position.x) << "the number runs into the clock";
    const double name_end = name->position.x + name->font->string_width(" Glimora ", name->font_size);
    EXPECT_LT(name_end, bar->position.x - 20) << "the longest name runs into the HP caption";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Hud, ::testing::Values(0, 1));
