/*
 * Opens the menu on settings written before it starts, then steps frames and compares the nodes
 * with what those settings should give. The first test is driven by a table: each row pairs three
 * setting numbers with the names expected before and after the reveal. The remaining tests cover
 * the start of the menu, its texts by language and the touch arrows. Order matters throughout,
 * since texts and music arrive a few frames after opening and the list takes keys only once
 * can_interact is set.
 */
#include "engine/audio/low_pass_filter.h"
#include "tests/game/menu/menu_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

// The three numbers go into the settings, the names are what must come out. Numbers outside the
// known choices fall back to the first look: trio 7 gives menu_trio_1, particles -3 give menu_dust
// and remix 9 gives menu_og.
struct Look {
    int trio, particles, remix;
    const char* art;
    const char* weather;
    const char* song_at_start;
    const char* song_after_reveal;
};
// GoogleTest finds this by name and prints it for a failing row instead of the raw bytes.
void PrintTo(const Look& l, std::ostream* os) { *os << l.art << ", " << l.weather << ", " << l.song_at_start; }
class Presentation : public test::MenuFixture, public ::testing::WithParamInterface<Look> {};

}  // namespace

TEST_P(Presentation, ArtWeatherAndMusicFollowTheSettings) {
    const Look c = GetParam();
    main_menu* m = open([&](setting_save& s) {
        s.main_menu_trio = c.trio;
        s.main_menu_particles = c.particles;
        s.menu_remix = c.remix;
    });
    ASSERT_NE(m, nullptr);
    d.step(2);  // the texts, weather and music come 0.01 s in
    ASSERT_EQ(m->child(2), m->trio) << "the art is the third child";
    EXPECT_EQ(m->trio->name(), c.art);
    // Fatal, because the next line reads child 0.
    ASSERT_EQ(m->particles_node->child_count(), 1u);
    EXPECT_EQ(m->particles_node->child(0)->name(), c.weather);
    EXPECT_EQ(m->bgm1->stream(), m->res_preloader->get<AudioStream>(c.song_at_start));
    EXPECT_EQ(m->bgm1->bus(), "Music");
    EXPECT_EQ(m->icons[3]->visible, c.trio == 1);
    tap("confirm");  // the skip starts the reveal at once
    EXPECT_EQ(m->bgm1->stream(), m->res_preloader->get<AudioStream>(c.song_after_reveal));
    // Remix 2 is the one row whose stream changes at the reveal, from intro_noise to
    // menu_lunvesse.
    if (c.remix == 2) {
        EXPECT_DOUBLE_EQ(m->bgm1->volume_db(), -5);
    }
    d.step(70);
    // Trio 1 is judged by its opacity, the other values by the height at which the art comes to
    // rest.
    if (c.trio == 1) {
        EXPECT_NEAR(m->trio->modulate.a, 1.0, 1e-9);
    } else {
        EXPECT_NEAR(m->trio->position.y, 244, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Presentation,
    ::testing::Values(Look{0, 0, 0, "menu_trio_1", "menu_dust", "menu_og", "menu_og"},
                      Look{1, 1, 1, "menu_trio_2", "menu_rain", "menu_in_kelvo_style", "menu_in_kelvo_style"},
                      Look{7, 2, 2, "menu_trio_1", "menu_snow", "intro_noise", "menu_lunvesse"},
                      Look{0, -3, 9, "menu_trio_1", "menu_dust", "menu_og", "menu_og"}));

namespace {
class MenuStart : public test::MenuFixture {};
}  // namespace

TEST_F(MenuStart, OnlyTheFirstLeftoverEffectOfTheMusicBusIsRemoved) {
    auto first = std::make_shared<LowPassFilter>(600);
    auto second = std::make_shared<LowPassFilter>(900);
    // The callback serves as a hook that runs before the menu's start, so both filters are already
    // on the bus by then.
    ASSERT_NE(open([&](setting_save&) {
        mixer()->add_bus_effect(main_menu::kMusicBus, first);
        mixer()->add_bus_effect(main_menu::kMusicBus, second);
    }), nullptr);
    ASSERT_EQ(mixer()->bus_effect_count(main_menu::kMusicBus), 1);
    EXPECT_EQ(mixer()->bus_effect(main_menu::kMusicBus, 0), second);
}

TEST_F(MenuStart, RussianTextsAndTheItemsLookFromTheStart) {
    main_menu* m = open([](setting_save& s) { s.language = 1; });
    ASSERT_NE(m, nullptr);
    gs()->items = true;
    d.step(2);
    EXPECT_EQ(m->items->text, "[center][tornado freq=2.0 radius=4.0]Вещи");
    EXPECT_EQ(m->icons[3]->modulate, Color(1, 1, 0));
    EXPECT_EQ(m->choice_1->text, "[center]Начать\nЭкстра\nСброс") << "no highlight before the list takes keys";
    EXPECT_EQ(m->reset_q_txt->text, "Стереть прогресс?");
    EXPECT_EQ(m->dev_cheat_label->text, "ЧИТ_РАЗРАБА_АКТИВИРОВАН");
    // The limit of 200 frames turns a list that never opens into a failed check rather than an
    // endless loop.
    for (int i = 0; i < 200 && !m->can_interact; ++i) d.step();
    EXPECT_EQ(m->choice_1->text, "[center][color=#ffff00]Начать[/color]\nЭкстра\nСброс");
}

TEST_F(MenuStart, UnknownLanguageKeepsTheScenesTexts) {
    main_menu* m = open([](setting_save& s) { s.language = 5; });
    ASSERT_NE(m, nullptr);
    const std::string demo = m->demo->text;
    for (int i = 0; i < 200 && !m->can_interact; ++i) d.step();
    EXPECT_EQ(m->demo->text, demo) << "no splash line";
    EXPECT_EQ(m->choice_1->text, "[center]Start\nExtras\nReset");
    // Moving the cursor would normally recolour a row, but for language 5 the list text stays as
    // the scene has it.
    tap("down");
    EXPECT_EQ(m->choice_1->text, "[center]Start\nExtras\nReset");
}

TEST_F(MenuStart, TouchArrowsPageTheChooserLikeOneKeyPress) {
    main_menu* m = open_to_list();
    ASSERT_NE(m, nullptr);
    tap("confirm");
    // True is the press and false the release; one press turns one page however long it lasts, so
    // the page goes 0, 1, 0.
    m->r_arrow_bt(true);
    d.step(30);  // held: no repeat
    EXPECT_EQ(m->dif.page, 1);
    m->r_arrow_bt(false);
    d.step();
    m->l_arrow_bt(true);
    d.step();
    m->l_arrow_bt(false);
    d.step();
    EXPECT_EQ(m->dif.page, 0);
}
