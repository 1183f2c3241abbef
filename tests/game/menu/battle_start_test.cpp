#include "engine/audio/audio_player.h"
#include "engine/audio/low_pass_filter.h"
#include "game/menu/menu_modes.h"
#include "tests/game/menu/menu_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {


class BattleStart : public test::MenuFixture {
protected:
    std::uint64_t start(const MenuMode& m) {
        tap("confirm");
        EXPECT_EQ(menu()->battle_act, 1) << "the opening confirm starts nothing";
        for (int i = 0; i < m.page; ++i) tap("right");
        for (int i = 0; i < m.row; ++i) tap("down");
        const std::uint64_t at = d.frame() + 1;
        tap("confirm");
        return at;
    }
};

class EveryMode : public BattleStart, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(EveryMode, WritesItsRunChoicesAndRequestsItsBattleAfterBothTimers) {
    const MenuMode& m = menu_modes()[GetParam()];
    main_menu* mm = open_to_list();
    ASSERT_NE(mm, nullptr);
    const std::uint64_t at = start(m);
    EXPECT_EQ(gs()->difficulty, m.code);
    EXPECT_EQ(gs()->player.max_hp, m.hp);
    EXPECT_EQ(gs()->player.hp, m.hp);
    EXPECT_DOUBLE_EQ(gs()->krhp, m.hp);
    EXPECT_EQ(gs()->player.lv, 19);
    EXPECT_EQ(mm->evil_laugh->is_playing(), m.evil_laugh);
    if (!m.evil_laugh) {
        EXPECT_TRUE(mm->menuconfirm->is_playing());
    }
    EXPECT_DOUBLE_EQ(mm->perehod->wait_time, m.first_timer);

    const auto due = at + static_cast<std::uint64_t>(std::llround((m.first_timer + main_menu::kSecondStartWait) * 60));
    d.step_to(due - 2);
    EXPECT_TRUE(requests.empty()) << "no scene before both timers";
    // Input after the confirm reaches nothing.
    EXPECT_EQ(mm->battle_act, 4);
    // The menu goes with the request; what it left is seen at that moment.
    int filters = -1;
    bool music = true;
    gs()->change_scene.connect([&] {
        filters = mixer()->bus_effect_count(main_menu::kMusicBus);
        music = mm->bgm1->is_playing();
    });
    d.step_to(due + 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, m.scene);
    EXPECT_EQ(filters, 0) << "the filter goes with the music";
    EXPECT_FALSE(music);
}

INSTANTIATE_TEST_SUITE_P(Chooser, EveryMode, ::testing::Range(0, 15));

TEST_F(BattleStart, FilterSweepsTo600HzInOneSecondAndLaterInputChangesNothing) {
    main_menu* mm = open_to_list();
    ASSERT_NE(mm, nullptr);
    const MenuMode& extreme = *mode_by_code(2);
    start(extreme);
    ASSERT_EQ(mixer()->bus_effect_count(main_menu::kMusicBus), 1);
    auto filter = std::dynamic_pointer_cast<LowPassFilter>(mixer()->bus_effect(main_menu::kMusicBus, 0));
    ASSERT_TRUE(filter);
    EXPECT_GT(filter->cutoff_hz(), 10000);
    EXPECT_FALSE(mm->choice_1->visible);
    taps({"cancel", "left", "up", "confirm"});
    d.step(60);
    EXPECT_NEAR(filter->cutoff_hz(), 600, 1e-6);
    EXPECT_EQ(gs()->difficulty, 2);
    EXPECT_TRUE(mm->to_battle);
    EXPECT_FALSE(mm->on_dif);
    EXPECT_EQ(mm->dif, (ChooserPos{0, 2}));
    EXPECT_TRUE(mm->game_page_link->disabled && mm->channel_link->disabled);
    EXPECT_NEAR(mm->darkness->modulate.a, 1.0, 1e-9);
}

TEST_F(BattleStart, ConfirmAndCancelInOneFrameStartTheBattle) {
    main_menu* mm = open_to_list();
    ASSERT_NE(mm, nullptr);
    tap("confirm");
    d.press("confirm", d.frame() + 1);
    d.press("cancel", d.frame() + 1);
    d.step();
    EXPECT_EQ(mm->battle_act, 4);
    EXPECT_EQ(gs()->difficulty, 0);
}

TEST_F(BattleStart, RestartDuringTheTransitionLeavesNoFilterBehind) {
    ASSERT_NE(open_to_list(), nullptr);
    start(*mode_by_code(1));
    d.step(30);
    ASSERT_EQ(mixer()->bus_effect_count(main_menu::kMusicBus), 1);
    main_menu* old = menu();
    tap("F2");
    for (int i = 0; i < 60 && (!menu() || menu() == old); ++i) d.step();
    ASSERT_NE(menu(), nullptr) << "F2 lands in the main menu";
    EXPECT_EQ(menu()->battle_act, 0);
    EXPECT_EQ(mixer()->bus_effect_count(main_menu::kMusicBus), 0);
}
