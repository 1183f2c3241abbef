/*
 * Opens the room over many progress records and checks what it shows: the count, icons, badges,
 * trophy and texts in two languages. Further tests cover scrolling, hovering, the opening and the
 * movement in each frame. They read the room's nodes directly, and time passes only through
 * d.step(), one frame being 1/60 s. Where a test needs an exact instant or scroll value, it sets
 * the timer or calls the room's handler itself.
 */
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/render/nodes/clip_rect_2d.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/menu/menu_widgets.h"
#include "game/sound/audio_setup.h"
#include "tests/game/achievements/room_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

class Room : public test::RoomFixture {};

void win_all(savefile& s, bool food) {
    // The mode table holds pointers to the savefile's flags, so this sets one of the two flags for
    // each mode listed there.
    for (const ModeRecord& m : mode_records()) s.*(food ? m.beaten_with_food : m.beaten) = true;
}

// The digit at place i of earned and badges stands for section i: "00001" means only section 4.
struct RecordCase {
    const char* name;
    std::function<void(savefile&)> fill;  // null: no file at all
    const char* count;
    bool trophy;
    const char* earned;  // one digit per section
    const char* badges;
};

class RoomRecords : public Room, public ::testing::WithParamInterface<RecordCase> {};

}  // namespace

TEST_P(RoomRecords, CounterTotalsIconsAndBadges) {
    const RecordCase& c = GetParam();
    savefile s;
    if (c.fill) c.fill(s);
    // An empty text makes the fixture leave no file. That differs from the fresh record, which is
    // a file with nothing won, yet both must look the same.
    komnata_achivok* room = c.fill ? open_with(s) : open_over("");
    ASSERT_NE(room, nullptr);
    d.step(90);  // past the fade and the slide

    EXPECT_EQ(room->count->text, c.count);
    EXPECT_EQ(room->trophy_itself->visible, c.trophy);
    EXPECT_EQ(room->place_for_trophy->self_modulate.a, c.trophy ? 0.0 : 1.0) << "the empty place hides behind the cup";
    EXPECT_TRUE(room->place_for_trophy->visible) << "its children stay";
    EXPECT_EQ(room->count->position.y, c.trophy ? 139.0 : 28.0);
    EXPECT_EQ(room->krug->visible, room->trophy_flags > 0);

    int earned = 0, badges = 0;
    for (int i = 0; i < kSections; ++i) {
        const bool e = c.earned[i] == '1', b = c.badges[i] == '1';
        earned += e;
        badges += b;
        // An icon not yet earned is dimmed in brightness, not hidden.
        EXPECT_EQ(room->icons[i]->self_modulate.value(), e ? 1.0 : komnata_achivok::kDimmed) << "icon " << i;
        EXPECT_EQ(room->items_badges[i]->visible, b) << "badge " << i;
        for (int l = 0; l < 2; ++l)
            EXPECT_EQ(room->texts[l][i], e ? achievement_sections()[i].name[l] : achievement_sections()[i].hint[l]);
    }
    // Sections 1 and 4 have an outline that must dim together with the icon.
    EXPECT_EQ(room->bonus_outline->self_modulate.value(), c.earned[1] == '1' ? 1.0 : komnata_achivok::kDimmed);
    EXPECT_EQ(room->wyx_outline->self_modulate.value(), c.earned[4] == '1' ? 1.0 : komnata_achivok::kDimmed);
    // The totals are counted from the digits of the case, so the label must agree with the icons
    // and badges checked above.
    EXPECT_EQ(room->total_ach->text, "[center][b]Total:[/b]\n" + std::to_string(earned) + " / 5\n[b][img]bag[/img]:[/b]\n" +
                                         std::to_string(badges) + " / 5");
}

INSTANTIATE_TEST_SUITE_P(
    Progress, RoomRecords,
    ::testing::Values(
        RecordCase{"no_file", nullptr, "[center]0 / 18", false, "00000", "00000"},
        RecordCase{"fresh_record", [](savefile&) {}, "[center]0 / 18", false, "00000", "00000"},
        RecordCase{"one_win", [](savefile& s) { s.hp_20_beaten = true; }, "[center]1 / 18", false, "00000", "00000"},
        RecordCase{"three_of_four_old_modes",
                   [](savefile& s) {
                       // Five wins give the count, but a section is earned only when all its modes
                       // are beaten. The two wins on the next line complete section 4; the three
                       // here complete none.
                       s.old_qmk_easy_mode_beaten = s.old_qmk_normal_mode_beaten = s.old_qmk_hard_mode_beaten = true;
                       s.wyx_qmk_hm_noob_mode_beaten = s.wyx_qmk_hm_normal_mode_beaten = true;
                   },
                   "[center]5 / 18", false, "00001", "00000"},
        RecordCase{"every_mode_without_food", [](savefile& s) { win_all(s, false); }, "[center]15 / 18", false, "11111",
                   "00000"},
        RecordCase{"food_flags_alone", [](savefile& s) { win_all(s, true); }, "[center]15 / 18", false, "00000",
                   "11111"},
        RecordCase{"eighteen",
                   [](savefile& s) {
                       // 15 wins plus 3 with food reach 18, the first count shown out of 30 and
                       // with the trophy. The three food wins complete one section, hence the
                       // single badge.
                       win_all(s, false);
                       s.practice_mode_beaten_with_food = s.normal_mode_beaten_with_food = true;
                       s.extreme_mode_beaten_with_food = true;
                   },
                   "[center][color=#ffff00]18 / 30", true, "11111", "10000"},
        RecordCase{"twenty_nine",
                   [](savefile& s) {
                       // One flag short of 30. The missing win is one without food, so section 4
                       // loses its icon but keeps its badge.
                       win_all(s, false);
                       win_all(s, true);
                       s.wyx_qmk_hm_normal_mode_beaten = false;
                   },
                   "[center][color=#ffff00]29 / 30", true, "11110", "11111"},
        RecordCase{"all_thirty",
                   [](savefile& s) {
                       win_all(s, false);
                       win_all(s, true);
                   },
                   "[center][rainbow freq=0.2][wave] 30 / 30", true, "11111", "11111"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Room, TheScrollValueChoosesTheSectionTextOnBothSidesOfEachBand) {
    savefile s;
    s.ovd_easy_mode_beaten = s.ovd_normal_mode_beaten = s.ovd_hard_mode_beaten = true;  // section 2 earned
    komnata_achivok* room = open_with(s, 1);
    ASSERT_NE(room, nullptr);
    // The bands are 20 wide and a boundary belongs to the upper one, except that 100 still belongs
    // to the last. Outside 0 to 100 the section is -1 and no text shows.
    const struct { double value; int section; } bands[] = {
        {0, 0},   {19.9, 0}, {20, 1},  {39.9, 1}, {40, 2},     {59.9, 2},    {60, 3},
        {79.9, 3}, {80, 4},  {100, 4}, {-0.1, -1}, {100.1, -1}, {-50, -1},
    };
    for (int lang : {0, 1}) {
        // Changed while the room is open: the handler must look the language up on each call.
        gs()->s_save.language = lang;
        for (const auto& b : bands) {
            // Called directly and not through the bar, so values such as -50 and 100.1 reach the
            // handler too.
            room->_on_scrollbar_value_changed(b.value);
            const auto& sec = achievement_sections();
            // Section 2 is the one earned here, so it shows its name where the others show hints.
            const std::string want = b.section < 0 ? "" : b.section == 2 ? sec[2].name[lang] : sec[b.section].hint[lang];
            EXPECT_EQ(room->ach_txt->text, "[center]" + want) << "value " << b.value << ", language " << lang;
            // The background lines move 12 px per unit even outside the range: -50 gives -600.
            EXPECT_DOUBLE_EQ(room->bg_lines->region_rect.position.x, b.value * 12.0);
        }
    }
    // Icon i stands in the middle of the window at 25 i, its neighbours 300 px to either side.
    for (int i = 0; i < kSections; ++i) {
        // 25 units from icon to icon are 300 px, the same 12 px per unit as the lines behind them.
        room->_on_scrollbar_value_changed(25.0 * i);
        EXPECT_DOUBLE_EQ(room->icons[i]->position.x, 307);
        if (i > 0) {
            EXPECT_DOUBLE_EQ(room->icons[i - 1]->position.x, 7);
        }
    }
}

// Hints and names alike stand on the lines they are written in, inside the
// window, in both languages: none breaks a line of its own.
TEST_F(Room, EverySectionTextFitsTheWindowOnItsOwnLines) {
    komnata_achivok* room = open_with(savefile{});
    ASSERT_NE(room, nullptr);
    // The window clips what it shows, so a wider text would be cut off at its edge.
    const double width = room->the_window->rect.size.x;
    for (bool won : {false, true}) {
        if (won) {
            // Changes the room's own copy of the record; the texts follow only when ramka_update()
            // runs.
            developer_fill(room->save);
            room->ramka_update();  // the names take the hints' places
        }
        for (int lang : {0, 1}) {
            gs()->s_save.language = lang;
            for (int i = 0; i < kSections; ++i) {
                // Also what puts the new language into the label, which would otherwise keep the
                // text set last.
                room->_on_scrollbar_value_changed(25.0 * i);
                const std::string& t = room->texts[lang][i];
                // One line more than there are line breaks. A higher count from the label means it
                // wrapped a line itself.
                const int lines = 1 + static_cast<int>(std::count(t.begin(), t.end(), '\n'));
                EXPECT_EQ(room->ach_txt->get_line_count(), lines) << t;
                EXPECT_LE(room->ach_txt->get_content_size().x, width) << t;
            }
        }
    }
}

TEST_F(Room, LeftAndRightStepFromIconToIconAndThePointerDragsTheBar) {
    komnata_achivok* room = open_with(savefile{});
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->scrollbar->value(), 0);
    tap("left");
    EXPECT_EQ(room->scrollbar->value(), 0) << "no further than the first icon";
    // 100 stands twice: the fifth press must stay at the last icon.
    for (double want : {25.0, 50.0, 75.0, 100.0, 100.0}) {
        tap("right");
        EXPECT_EQ(room->scrollbar->value(), want);
    }
    EXPECT_EQ(room->ach_txt->text, std::string("[center]") + achievement_sections()[4].hint[0]);
    EXPECT_DOUBLE_EQ(room->icons[4]->position.x, 307);

    // A press 172.5 px along the bar, which sits at 197..657 x, 352..364 y in the picture: 37.5, kept whole.
    d.input().schedule(d.frame() + 1, InputEvent::mouse_button(MouseButton::Left, {197 + 172.5, 358}, true));
    d.input().schedule(d.frame() + 2, InputEvent::mouse_button(MouseButton::Left, {197 + 172.5, 358}, false));
    d.step(2);
    // The bar is 460 px long for 100 units, so 172.5 px is 37.5, stored as 38. That is still in
    // the band of section 1, from 20 to 40.
    EXPECT_EQ(room->scrollbar->value(), 38);
    EXPECT_EQ(room->ach_txt->text, std::string("[center]") + achievement_sections()[1].hint[0]);
    tap("right");
    EXPECT_EQ(room->scrollbar->value(), 50) << "between two icons, right goes to the next";
    // Between the icons at 50 and 75: left goes to the nearer one below, not back a full 25.
    room->scrollbar->set_value(62);
    tap("left");
    EXPECT_EQ(room->scrollbar->value(), 50);
}

TEST_F(Room, TheTrophyGrowsUnderThePointerAndAHoverCutsTheStartSlideShort) {
    savefile s;
    win_all(s, false);
    win_all(s, true);
    komnata_achivok* room = open_with(s);
    ASSERT_NE(room, nullptr);
    // A tenth of a second after opening, well before the slide sets off.
    d.step(6);  // the slide has not begun: the group still waits off screen
    EXPECT_EQ(room->place_for_trophy->position, Vec2(200, -130));
    // From a node's own coordinates to the picture's, whose middle is the canvas origin.
    const auto content = [](const Node2D& n, Vec2 local) { return n.to_global(local) + Vec2{427, 240}; };
    // Under the pointer where it waits: the slide is dropped for the hover.
    pointer_to(content(*room->for_mouse, room->for_mouse->size * 0.5));
    // 0.6 s, enough for the growth to finish.
    d.step(36);
    EXPECT_EQ(room->place_for_trophy->scale, Vec2(1, 1));
    EXPECT_EQ(room->place_for_trophy->position, Vec2(0, -60));
    EXPECT_EQ(room->trophy_itself->offset.x, 0.5);
    // By now more than 100 frames have passed, beyond the 1.33 s at which the slide would have
    // ended at y -130.
    d.step(60);
    EXPECT_EQ(room->place_for_trophy->position, Vec2(0, -60)) << "the start slide does not come back";

    pointer_to({10, 10});
    d.step(36);
    EXPECT_EQ(room->place_for_trophy->scale, Vec2(0.5, 0.5));
    // Leaving brings the group to the place where the slide would have put it, not back to x 200
    // where it waited.
    EXPECT_EQ(room->place_for_trophy->position, Vec2(0, -130));
    EXPECT_EQ(room->trophy_itself->offset.x, 0.0);
}

TEST_F(Room, TheStartFadesInAndSlidesTheTrophyGroupIn) {
    komnata_achivok* room = open_with(savefile{});
    ASSERT_NE(room, nullptr);
    EXPECT_GT(room->darkness->modulate.a, 0.9);
    // The waits add up: 17, 43 and 20 frames are 80, or 1.33 s. At this first stop the group has
    // not moved yet.
    d.step(17);  // 0.3 s
    EXPECT_EQ(room->place_for_trophy->position.x, 200);
    d.step(43);  // 1.0 s
    EXPECT_NEAR(room->darkness->modulate.a, 0.0, 1e-9);
    d.step(20);  // 1.33 s: the slide is over
    EXPECT_EQ(room->place_for_trophy->position, Vec2(0, -130));
    EXPECT_TRUE(room->bgm->is_playing());
}

TEST_F(Room, EveryFrameMovesTheLightTheBackdropTheCircleTheBonesTheLinesAndTheBadges) {
    savefile s;
    s.normal_mode_beaten = true;
    komnata_achivok* room = open_with(s);
    ASSERT_NE(room, nullptr);
    const double dt = 1.0 / 60;
    // One step short of 1, so the next frame computes everything at timer 1 and the values below
    // can be written as plain formulas.
    room->timer = 1.0 - dt;
    d.step();
    EXPECT_NEAR(room->timer, 1.0, 1e-12);
    // Place and turn both follow 100 tan(timer / 2), about 54.6 here.
    EXPECT_NEAR(room->krug->position.x, 100 * std::tan(0.5), 1e-9);
    EXPECT_NEAR(room->krug->rotation_degrees, 100 * std::tan(0.5), 1e-9);
    // At this instant the scale is about 1.37, and both bones share it.
    EXPECT_NEAR(room->bone_1->scale.y, 1.2 + 0.2 * std::sin(2.1), 1e-12);
    EXPECT_EQ(room->bone_2->scale.y, room->bone_1->scale.y);
    EXPECT_NEAR(room->bg_2->self_modulate.r, 0.75 + 0.25 * std::sin(1.0), 1e-12);
    EXPECT_EQ(room->items_badges[3]->self_modulate.g, 244 / 255.0) << "189 + 66 sin 1 = 244.54, the fraction dropped";

    // How far these have run depends on the frames since the room opened, so the test keeps the
    // present values and checks the change over one second.
    const double hue = room->light_1->self_modulate.hue(), turn = room->light_1->rotation_degrees;
    const double lines = room->bg_lines->region_rect.position.y, outline = room->bonus_outline->modulate.hue();
    d.step(60);
    EXPECT_NEAR(room->light_1->self_modulate.hue(), std::fmod(hue + 0.5, 1.0), 1e-6) << "a full turn every 2 s";
    // 45 degrees a second, wrapped at 360.
    EXPECT_NEAR(room->light_1->rotation_degrees, std::fmod(turn + 45, 360), 1e-9);
    // 60 px a second within a pattern 32 px high, so after a second the lines stand 28 px further
    // on, modulo 32.
    EXPECT_NEAR(room->bg_lines->region_rect.position.y, std::fmod(lines + 60, 32), 1e-6);
    // A full turn of the hue every 3 s, slower than the light's.
    EXPECT_NEAR(room->bonus_outline->modulate.hue(), std::fmod(outline + 1.0 / 3, 1.0), 1e-6);
}

TEST_F(Room, TheCircleNeverDrawsAHugePlaceOrTurn) {
    savefile s;
    s.normal_mode_beaten = true;
    komnata_achivok* room = open_with(s);
    ASSERT_NE(room, nullptr);
    // Where tan(timer / 2) runs off to infinity and comes back from the far side.
    for (double t : {std::numbers::pi - 1e-9, std::numbers::pi + 1e-9, 3 * std::numbers::pi, 1e6 * std::numbers::pi}) {
        // The step adds one frame's time, so the timer arrives at t as closely as rounding allows.
        room->timer = t - 1.0 / 60;
        d.step();
        EXPECT_LE(std::abs(room->krug->position.x), komnata_achivok::kKrugReach) << t;
        EXPECT_LT(std::abs(room->krug->rotation_degrees), 360) << t;
        EXPECT_TRUE(std::isfinite(room->krug->rotation_degrees)) << t;
    }
    room->timer = std::numbers::pi - 1e-9 - 1.0 / 60;
    d.step();
    // The limit keeps the sign: before the jump the tangent is about two thousand million, and the
    // circle stays at the right end.
    EXPECT_EQ(room->krug->position.x, komnata_achivok::kKrugReach) << "just before the jump it is far right";
}

TEST_F(Room, InRussianTheExitTotalsAndTextsAreRussian) {
    savefile s;
    // Wins without food only, which explains 5 / 5 sections beside 0 / 5 for the bag.
    win_all(s, false);
    komnata_achivok* room = open_with(s, 1);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->bt_exit->caption()->text, "Выйти");
    EXPECT_EQ(room->total_ach->text, "[center][b]Всего:[/b]\n5 / 5\n[b][img]bag[/img]:[/b]\n0 / 5");
    // The bar starts at 0, so this is the name of section 0, shown because that section is earned.
    EXPECT_EQ(room->ach_txt->text, "[center]1-й ад пройден");
}

TEST_F(Room, InEnglishTheExitKeepsItsOwnCaption) {
    komnata_achivok* room = open_with(savefile{});
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->bt_exit->caption()->text, "Exit");
    d.step();
    // Checked after a step, and it is why a plain confirm leaves the room.
    EXPECT_TRUE(room->bt_exit->focused) << "the first button shown has the focus";
    EXPECT_EQ(room->ach_txt->text, std::string("[center]") + achievement_sections()[0].hint[0]);
}

TEST_F(Room, TheMenusDoorLeadsInAndTheExitLeadsBack) {
    // Boots by hand instead of through open_over(), because here the menu itself must ask for the
    // room.
    d.boot();
    gs()->disclaimed = true;
    main_menu* menu = nullptr;
    // Looks the menu up again in each frame, as the scene may change, and waits until it takes
    // input; presses sent before that could be lost.
    for (int i = 0; i < 400 && !(menu && menu->can_interact); ++i) {
        d.step();
        menu = dynamic_cast<main_menu*>(scene());
    }
    ASSERT_TRUE(menu && menu->can_interact);
    for (int i = 0; i < 3; ++i) tap("up");  // the list wraps: start, links, then the door
    ASSERT_EQ(menu->choice, 5);
    tap("confirm");
    komnata_achivok* room = nullptr;
    // At most 300 frames, so a door that leads nowhere fails the check below instead of hanging.
    for (int i = 0; i < 300 && !room; ++i) {
        d.step();
        room = dynamic_cast<komnata_achivok*>(scene());
    }
    ASSERT_NE(room, nullptr);
    // Half a second, so the opening fade is still running when the exit is pressed.
    d.step(30);
    tap("confirm");
    main_menu* back = nullptr;
    // The exit itself takes 90 of these 200 frames; the rest is for the menu to come up.
    for (int i = 0; i < 200 && !back; ++i) {
        d.step();
        back = dynamic_cast<main_menu*>(scene());
    }
    ASSERT_NE(back, nullptr);
    // After the round trip the menu's music must play without the room's filter.
    EXPECT_EQ(mixer()->bus_effect_count(kMusicBus), 0);
}
