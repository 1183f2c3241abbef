// Whole-game paths through the screens, with keys only.
#include <gtest/gtest.h>

#include "game/battle/in_battle.h"
#include "game/menu/main_menu.h"
#include "game/screens/game_over_menu/game_over_menu.h"
#include "game/screens/select_language/select_language.h"
#include "game/shell/settings_save.h"
#include "tests/game/screens/screens_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

class Launch : public test::ScreensFixture {};

// No game state is set by hand here: every step forward is a "confirm" on whatever has the focus.
// The files are then read back from disk to show what the path has saved.
TEST_F(Launch, AFreshFolderReachesTheMenuThroughTheStartScreenWithKeysAlone) {
    boot();
    ASSERT_NE(wait_for<select_language>(), nullptr);
    d.step(5);
    tap("confirm");  // English
    d.step(5);
    tap("confirm");  // past the credits
    d.step(5);
    tap("confirm");  // accept the warning
    // Accepting closes the walls for 1.5 s, about 90 frames, before the menu is even requested, so
    // the wait is longer than the default.
    main_menu* menu = wait_for<main_menu>(200);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(gs()->disclaimed);
    const setting_save st = load_data<setting_save>(setting_save::kFile);
    EXPECT_TRUE(st.is_lang_chosen);
    EXPECT_EQ(st.language, 0);
    EXPECT_EQ(load_data<savefile>(savefile::kFile).metadata.size(), 13u);
    // The first request is the launch opening the start screen, recorded because `boot` connects
    // before any frame runs. The second is the menu.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].first, 0);
}

TEST_F(Launch, ADeathInTheMainBattleEndsOnTheGameOverMenuWhoseRetryStartsItAgainAndEveryWriterKeepsTheMarkers) {
    boot();
    gs()->disclaimed = true;
    d.step(10);  // the start screen never came: the markers are written by a launch that passed it
    savefile s;
    add_version_entries(s);
    // A value the game would not write itself. A writer that rebuilt the markers from defaults, or
    // dropped them, would lose it.
    s.set_meta("mirror_mode_timer", "kept");
    write_file("save_1", record_to_json(s).dump());

    gs()->difficulty = 14;
    gs()->player.hp = gs()->player.max_hp = 120;
    gs()->change_scene.emit(1);
    auto* battle = wait_for<in_battle>();
    ASSERT_NE(battle, nullptr);
    d.step(30);
    // From here the battle runs its own death. The wait of 400 frames covers that sequence up to
    // the game-over menu.
    gs()->player.hp = 1;
    gs()->krkill = true;  // the karma rule's death
    game_over_menu* over = wait_for<game_over_menu>(400);
    ASSERT_NE(over, nullptr);
    savefile after = load_data<savefile>(savefile::kFile);
    EXPECT_EQ(after.death_count, 1);
    EXPECT_EQ(after.metadata["mirror_mode_timer"], "kept") << "the battle's write keeps the markers";
    EXPECT_EQ(after.metadata.size(), 13u);

    d.step(40);
    tap("confirm");
    ASSERT_NE(wait_for<in_battle>(120), nullptr);
    EXPECT_EQ(requests.back().first, 1);
    EXPECT_EQ(gs()->player.max_hp, 120);

    // The menu's reset and fill rewrite the record too.
    gs()->change_scene.emit(0);
    main_menu* menu = wait_for<main_menu>(120);
    ASSERT_NE(menu, nullptr);
    // The handlers are called directly, without walking the menu. The record is loaded from disk
    // after each call, so each writer is checked separately.
    menu->reset_yes();
    EXPECT_EQ(load_data<savefile>(savefile::kFile).metadata["mirror_mode_timer"], "kept");
    menu->dev_cheat1();
    after = load_data<savefile>(savefile::kFile);
    EXPECT_TRUE(after.ach_via_cheat);
    EXPECT_EQ(after.metadata["mirror_mode_timer"], "kept");
}

}  // namespace
