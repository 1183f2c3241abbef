// The WYX battle's end: the slam chain from 163.4 s with the food stopped,
// and the winning slam at 167.0 s with its record and its win sequence.
#include <optional>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/shell/save_file.h"
#include "tests/game/wyx_late/late_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::WyxLate;

namespace {
savefile stored() { return load_data<savefile>(savefile::kFile); }
}  // namespace

TEST_F(WyxLate, TheSlamChainGoesToANewSideEachTimeAndOnlyAfterTheLastLanding) {
    start();
    run_to(163.3);
    std::vector<std::uint64_t> landings;
    soul()->slammed.connect([&] { landings.push_back(d.frame()); });
    struct Slam {
        std::uint64_t frame;
        double mus;
        int mode;
    };
    std::vector<Slam> slams;
    int mode = soul()->mode;
    EXPECT_EQ(mode, 0);
    while (song() < 166.9) {
        step();
        if (soul()->mode != mode) {
            mode = soul()->mode;
            slams.push_back({d.frame(), song(), mode});
        }
    }
    ASSERT_GE(slams.size(), 4u);
    // The chain's first slam comes in the update of the step at 163.4 s.
    EXPECT_EQ(slams.front().mus, fired(86)->mus);
    for (std::size_t i = 0; i < slams.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(slams[i].mode, 1);
        EXPECT_LE(slams[i].mode, 4);
        if (i == 0) continue;
        EXPECT_NE(slams[i].mode, slams[i - 1].mode);
        // One landing since the last slam, in this very update at the latest: the chain waits for it.
        int between = 0;
        for (auto f : landings) between += f > slams[i - 1].frame && f <= slams[i].frame;
        EXPECT_EQ(between, 1);
    }
    // No meal any more, however much food was left.
    EXPECT_EQ(battle_node()->food, 0);
    g->player.hp = g->krhp = 50;
    tap("menu");
    EXPECT_EQ(g->player.hp, 50);
}

// Damage is off by a test hook, not by debug mode, so the win is recorded.
TEST_F(WyxLate, TheWinningSlamRecordsTheWinOnceAndTheWinSequenceEndsInTheMenu) {
    struct Case {
        int code;
        bool items;
        bool savefile::*flag, savefile::*other;
    };
    const Case cases[] = {
        {13, false, &savefile::wyx_qmk_hm_normal_mode_beaten, &savefile::wyx_qmk_hm_normal_mode_beaten_with_food},
        {12, true, &savefile::wyx_qmk_hm_noob_mode_beaten_with_food, &savefile::wyx_qmk_hm_noob_mode_beaten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        scene_requests.clear();
        go_anims.clear();
        beaten = 0;
        save_record(savefile{}, savefile::kFile);
        open(c.code, [&](GlobalScript& gs) { gs.items = c.items; });
        harmless();
        run_to(166.95);
        ASSERT_EQ(wave()->state, 87);
        EXPECT_EQ(beaten, 0);
        while (wave()->state == 87) step();
        // The step fires in the first update at or past 167.0 s.
        EXPECT_GE(fired(87)->mus, 167.0);
        EXPECT_LT(fired(87)->before, 167.0);
        EXPECT_EQ(beaten, 1);
        EXPECT_TRUE(g->isdead);
        const savefile won = stored();
        EXPECT_TRUE(won.*c.flag);
        EXPECT_FALSE(won.*c.other);
        const bool noob = c.code == 12;
        EXPECT_EQ(noob ? won.wyx_qmk_hm_noob_mode_timer : won.wyx_qmk_hm_normal_mode_timer, "2:47");
        EXPECT_DOUBLE_EQ(noob ? won.wyx_qmk_hm_noob_timer : won.wyx_qmk_hm_normal_timer, 167.37);
        // Nothing writes the record again: a blank one stays blank to the end.
        save_record(savefile{}, savefile::kFile);

        std::optional<std::uint64_t> landed;
        soul()->slammed.connect([&] { landed = d.frame(); });
        while (go_anims.empty()) step();
        ASSERT_TRUE(landed);
        EXPECT_EQ(*landed, d.frame());  // the win sequence starts with the landing
        EXPECT_EQ(go_anims, std::vector<int>{1});
        EXPECT_EQ(at("battle/darkness")->modulate.a, 1.0);
        const double song_at_landing = song();
        auto since = [&] { return (d.frame() - *landed) / 60.0; };
        while (since() < 1.0 - 1e-9) step();
        EXPECT_EQ(soul()->sprite()->frame(), 1) << "cracked at +1.0 s";
        EXPECT_TRUE(soul()->visible);
        while (since() < 2.0 - 1e-9) step();
        EXPECT_FALSE(soul()->visible) << "broken at +2.0 s";
        EXPECT_EQ(soul()->modulate, Color(1, 0, 0));
        while (scene_requests.empty() && since() < 6) step();
        EXPECT_NEAR(since(), 4.5, 1.5 / 60);
        EXPECT_EQ(scene_requests, std::vector<int>{0});
        EXPECT_GT(song(), song_at_landing + 4.4) << "the song plays on";
        EXPECT_EQ(go_anims, std::vector<int>{1});
        const savefile after = stored();
        EXPECT_FALSE(after.*c.flag);
        EXPECT_EQ(after.death_count, 0);
        EXPECT_EQ(after.wyx_qmk_hm_deaths, (std::vector<int>{0, 0}));
        root->queue_free();
        step();
    }
}
