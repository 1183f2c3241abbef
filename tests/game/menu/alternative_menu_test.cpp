/*
 * Tests a second menu, opened by its path while the game runs, through its rows, doors and reset
 * panel. Each test brings the menu to its list, taps keys and watches menu_can, which is 1 when
 * the list takes input, 2 with the reset panel open and -1 while a door closes. Scene changes are
 * read from the GlobalScript signal, as the menu asks for them by id.
 */
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/label.h"
#include "game/menu/scenes_main_menu.h"
#include "tests/game/menu/menu_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

// The menu no scene id reaches, opened by hand beside the running game.
class AlternativeMenu : public test::MenuFixture {
protected:
    scenes_main_menu* alt = nullptr;

    // Returns null when the scene is of another type or the list does not come up within 200
    // frames after the intro is skipped. The signal is connected last, so requests made on the way
    // to the list are not recorded.
    scenes_main_menu* open_alt() {
        d.boot();
        alt = dynamic_cast<scenes_main_menu*>(d.open_scene("scenes/main_menu"));
        if (!alt) return nullptr;
        d.step();
        tap("confirm");  // skips the intro
        for (int i = 0; i < 200 && alt->menu_can != 1; ++i) d.step();
        gs()->change_scene.connect([this](int id) { requests.push_back({id, d.frame()}); });
        return alt->menu_can == 1 ? alt : nullptr;
    }
};

// The number of downs from the first row, the scene id asked for, and the frames from the confirm
// to the request.
struct AltLeave {
    int row, scene, frames;
};
class AlternativeMenuLeaves : public AlternativeMenu, public ::testing::WithParamInterface<AltLeave> {};

}  // namespace

TEST_P(AlternativeMenuLeaves, RowsPanOrCloseADoorThenAskForTheirScene) {
    const AltLeave c = GetParam();
    ASSERT_NE(open_alt(), nullptr);
    for (int i = 0; i < c.row; ++i) tap("down");
    // The tap's press falls on the next frame, and the waits count from there.
    const std::uint64_t at = d.frame() + 1;
    tap("confirm");
    EXPECT_NE(alt->menu_can, 1);
    // Two frames of slack on either side: for 60, nothing may be asked by frame 58 after the
    // confirm, and one request must be there by 62. The 63 of the doors is 1.05 s at 60 frames a
    // second.
    d.step_to(at + c.frames - 2);
    EXPECT_TRUE(requests.empty());
    d.step_to(at + c.frames + 2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, c.scene);
}

// Extras pans 640 px in 1.0 s toward the congratulations; the doors take 1.0 s and a 0.05 s pause.
INSTANTIATE_TEST_SUITE_P(Rows, AlternativeMenuLeaves,
                         ::testing::Values(AltLeave{1, 10, 60}, AltLeave{3, 6, 63}, AltLeave{4, 8, 63}));

TEST_F(AlternativeMenu, MenuDuringADoorShowsTheListAndTheDoorStillLeaves) {
    ASSERT_NE(open_alt(), nullptr);
    // Three ups wrap round the end of the list to the row that four downs reach.
    taps({"up", "up", "up", "confirm"});  // row 4, the achievements door
    ASSERT_EQ(alt->menu_pos, 4);
    ASSERT_EQ(alt->menu_can, -1);
    tap("menu");
    d.step(25);
    EXPECT_EQ(alt->menu_can, 1);
    // With the 25 frames before, this makes 65, past the door's 63, so the request must have come
    // although the list is back.
    d.step(40);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 8);
}

TEST_F(AlternativeMenu, ResetAndFillUseTheMainMenusRoutinesOnEveryField) {
    d.boot();
    savefile s;
    developer_fill(s);
    s.death_count = 3;
    s.qmk_deaths = {0, 0, 0, 0, 0, 9};
    save_record(s, savefile::kFile);
    Node* n = d.open_scene("scenes/main_menu");
    auto* alt = dynamic_cast<scenes_main_menu*>(n);
    ASSERT_NE(alt, nullptr);
    d.step();
    tap("confirm");  // skips the intro
    EXPECT_FALSE(alt->on_intro);
    d.step(90);
    ASSERT_EQ(alt->menu_can, 1);
    taps({"down", "down", "confirm"});
    ASSERT_EQ(alt->menu_can, 2);
    d.step(50);
    taps({"left", "confirm"});  // "Yes"
    EXPECT_EQ(alt->menu_can, 1);
    // The record is read back from its file, which shows that the reset was saved and not just
    // made in memory.
    const savefile after = load_data<savefile>(savefile::kFile);
    for (const ModeRecord& r : mode_records()) {
        EXPECT_FALSE(after.*r.beaten || after.*r.beaten_with_food) << r.code;
        EXPECT_EQ(deaths_of(after, r), 0);
    }
    EXPECT_FALSE(after.ach_via_cheat);
    alt->dev_cheat1();
    const savefile filled = load_data<savefile>(savefile::kFile);
    for (const ModeRecord& r : mode_records()) EXPECT_TRUE(filled.*r.beaten && filled.*r.beaten_with_food) << r.code;
    // The cursor is still on row 2 and the list takes input again, so one up gives row 1.
    tap("up");
    EXPECT_EQ(alt->menu_pos, 1);
}

// The achievements door slides down to height 240, where its wing covers the whole screen.
TEST_F(AlternativeMenu, AchievementsDoorEndsAtHeight240CoveringTheScreen) {
    ASSERT_NE(open_alt(), nullptr);
    taps({"up", "up", "up"});
    ASSERT_EQ(alt->menu_pos, 4);
    tap("confirm");
    ASSERT_TRUE(alt->the_door_2->visible);
    d.step(61);
    EXPECT_DOUBLE_EQ(alt->the_door_2->position.y, 240.0);
    auto* wing = alt->the_door_2->get<ColorRect>("wing");
    ASSERT_NE(wing, nullptr);
    // The wing's position is relative to the door. With the door at 240 the wing has to start at
    // -480 or higher up to reach the screen's top edge at -240.
    const double top = alt->the_door_2->position.y + wing->position.y;
    EXPECT_LE(top, -240.0);
    EXPECT_GE(top + wing->size.y, 240.0);
}

// The reset panel asks its question above the two buttons.
TEST_F(AlternativeMenu, ResetPanelShowsItsQuestion) {
    ASSERT_NE(open_alt(), nullptr);
    auto* q = alt->panel->get<Label>("question");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->text, "Erase the progress?");
    taps({"down", "down", "confirm"});
    ASSERT_EQ(alt->menu_can, 2);
    EXPECT_TRUE(q->is_visible_in_tree());
}
