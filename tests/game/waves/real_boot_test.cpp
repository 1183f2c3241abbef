// The main battle as the real game starts it: booted, chosen in the main
// menu's mode chooser, with its real resources and song, from the intro to the
// win and the request of the next scene.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "game/battle/battle.h"
#include "game/battle/hit_table.h"
#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/music/songs.h"
#include "game/shell/global_script.h"
#include "game/waves/main_wave.h"
#include "tests/support/driver/journey.h"

using namespace qm;
using namespace qm::game;

namespace {

const HitTable kNoHits{.required = "no attack has this group", .rows = {}};

struct ModeCase {
    int code;
    int hp;  // what the mode chooser writes before it asks for the battle
    const char* wave;
    bool mirrored;
    int after;  // the scene the win asks for
};

void PrintTo(const ModeCase& m, std::ostream* os) { *os << "mode " << m.code; }

class RealBattle : public ::testing::TestWithParam<ModeCase>, public test::Journey {};

main_wave* wave_of(in_battle& b) {
    for (const auto& c : b.battle_node()->children())
        if (auto* w = dynamic_cast<main_wave*>(c.get())) return w;
    return nullptr;
}

}  // namespace

TEST_P(RealBattle, RunsFromItsIntroToItsWinAndAsksForItsNextScene) {
    const ModeCase& m = GetParam();
    int beaten = 0;
    in_battle* battle = battle_from_chooser(m.code);
    ASSERT_NE(battle, nullptr);
    gs->battle_beaten.connect([&] { ++beaten; });
    EXPECT_EQ(gs->difficulty, m.code);
    EXPECT_EQ(gs->player.hp, m.hp);
    EXPECT_EQ(gs->player.max_hp, m.hp);
    battle->get<player>("battle/BackBufferCopy/Player")->hits = &kNoHits;
    main_wave* wave = wave_of(*battle);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->name(), m.wave);
    ASSERT_NE(wave->camera, nullptr);
    EXPECT_EQ(wave->camera->zoom.x < 0, m.mirrored);
    // Only the hard battle opens zoomed in: its first frame shows about double size.
    EXPECT_NEAR(std::abs(wave->camera->zoom.x), m.code == 3 ? 2 : 1, 0.05);
    AudioPlayer* song = battle->bgm();
    ASSERT_NE(song, nullptr);
    // The win records the song's end as "3:25", so the song must last 205.3 s
    // and reach past the finale's last step at 203.0 s.
    EXPECT_NEAR(song->get_length(), 205.3, 1e-6);

    requests.clear();
    for (int i = 0; i < 60 * 210 && beaten == 0; ++i) d.step();
    ASSERT_EQ(beaten, 1);
    EXPECT_EQ(wave_of(*battle), wave) << "the wave lived to the end";
    EXPECT_EQ(wave->state, 103);
    EXPECT_FALSE(gs->isdead);
    EXPECT_FALSE(battle->cheat);
    for (int i = 0; i < 60 * 4 && requests.empty(); ++i) d.step();
    EXPECT_EQ(requests, (std::vector<int>{m.after}));
}

INSTANTIATE_TEST_SUITE_P(MainBattleModes, RealBattle,
                         ::testing::Values(ModeCase{0, 150, "practice_mode", false, 0},
                                           ModeCase{1, 92, "normal_mode", false, 0},
                                           ModeCase{2, 1, "extreme_mode", false, 10},
                                           ModeCase{3, 100, "hardmode", false, 0},
                                           ModeCase{11, 20, "normal_mode", false, 0},
                                           ModeCase{14, 120, "normal_mode", true, 0}),
                         [](const auto& info) { return "code_" + std::to_string(info.param.code); });

// Every song the settings can choose outlasts the finale's last step at 203.0 s.
TEST(MainBattleSongs, EachLastsPastTheFinalesLastStep) {
    for (const std::string& name : battle_song_names()) {
        auto s = song(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GT(s->length_seconds(), 203.0) << name;
    }
}
