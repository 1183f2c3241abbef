#include <algorithm>

#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/menu/menu_modes.h"
#include "tests/game/menu/menu_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {
class MenuReview : public test::MenuFixture {};
}  // namespace

// In Russian the longer first word pushes the start icon out on its own side, and
// the doubled splash font at half scale keeps the room a short line needs.
TEST_F(MenuReview, RussianStartIconAndSplashLineKeepTheirPlaces) {
    main_menu* m = open([](setting_save& s) {
        s.language = 1;
        s.main_menu_trio = 1;
    });
    ASSERT_NE(m, nullptr);
    const double english_x = m->icons[0]->position.x;
    d.step(2);
    const double icon_x = m->icons[0]->position.x;
    EXPECT_LE(icon_x, english_x) << "the icon stays left of the word, beside the other icons";
    const double word = m->choice_1->font->string_width("Начать", m->choice_1->font_size);
    EXPECT_LT(icon_x, (m->choice_1->size.x - word) * 0.5) << "clear of the word";
    EXPECT_DOUBLE_EQ(m->demo->scale.x, 0.5);
    EXPECT_EQ(m->demo->font_size, 32);
    m->demo->text = "[center][color=#ffff00]ПОЛНАЯ ИГРА";
    EXPECT_EQ(m->demo->get_line_count(), 1);
}

namespace {
class BadgeCentres : public test::MenuFixture, public ::testing::WithParamInterface<int> {};
}  // namespace

// The stars flank and the line underlines each word, and the best time stands under
// the words, also where the panel is sized otherwise: 259 px wide on the Russian
// Fanmade page, its own text width on page 2.
TEST_P(BadgeCentres, BadgesStayOnTheirWordsWhereThePanelChangesWidth) {
    savefile s;
    developer_fill(s);
    d.boot();
    write_file("save_1", record_to_json(s).dump());
    gs()->disclaimed = true;
    gs()->s_save.language = GetParam();
    main_menu* m = nullptr;
    for (int i = 0; i < 400 && !(m && m->can_interact); ++i) {
        d.step();
        m = menu();
    }
    ASSERT_TRUE(m && m->can_interact);
    tap("confirm");
    for (int page = 1; page <= 2; ++page) {
        tap("right");
        ASSERT_EQ(m->dif.page, page);
        const double width = m->dif_choice->size.x > 0 ? m->dif_choice->size.x : m->dif_choice->get_content_size().x;
        EXPECT_DOUBLE_EQ(m->time_counter->size.x, width) << "the best time centred under the words";
        EXPECT_DOUBLE_EQ(m->page_counter->size.x, width);
        const double reach = std::max(width * 0.5 - 8, 80.0);
        EXPECT_DOUBLE_EQ(m->dif_arrow_left->position.x, width * 0.5 - reach) << "the arrows flank the words";
        EXPECT_DOUBLE_EQ(m->dif_arrow_right->position.x, width * 0.5 + reach);
        for (const MenuMode& mode : menu_modes()) {
            if (mode.page != page) continue;
            const std::size_t i = static_cast<std::size_t>(&mode - menu_modes().data());
            ASSERT_TRUE(m->star_badges[i]->visible);
            EXPECT_DOUBLE_EQ(m->star_badges[i]->position.x, width * 0.5) << mode.code;
            EXPECT_DOUBLE_EQ(m->line_badges[i]->position.x, width * 0.5) << mode.code;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EnglishAndRussian, BadgeCentres, ::testing::Values(0, 1));
