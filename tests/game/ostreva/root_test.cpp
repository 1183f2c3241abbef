// The Ostreva battle's root: the mode table, the laser's level-up as the
// battle shows it, the death and its booking, the win and its scene.
#include <string>
#include <vector>

#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/battle/battle_clock.h"
#include "game/shell/record_io.h"
#include "game/shell/save_file.h"
#include "tests/game/ostreva/ostreva_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::Ostreva;
using qm::test::OstrevaRun;

namespace {
double width(Node2D* bar) { return dynamic_cast<ColorRect*>(bar)->size.x; }
}  // namespace

TEST(OstrevaRoot, EachModeSetsItsLvAndHpAndLaysTheHudOut) {
    struct Case {
        int code, lv, hp;
        bool bars;
        double number_x;  // the HP number's x
    } cases[] = {{4, 1, 20, true, -29 + 5.27}, {5, -2, 8, true, -29 - 2 * 5.27}, {6, -4, 1, false, -36}};
    for (const Case& c : cases) {
        OstrevaRun r;
        r.open(c.code, [](GlobalScript& gs) {
            gs.player = {"Veyra", 19, 50, 60};
            gs.krhp = 33;
        });
        r.step(2);
        EXPECT_EQ(r.g->player.lv, c.lv) << c.code;
        EXPECT_EQ(r.g->player.hp, c.hp) << c.code;
        EXPECT_EQ(r.g->player.max_hp, c.hp) << c.code;
        EXPECT_EQ(r.g->krhp, 33) << "the mode table leaves krhp as the menu set it";
        EXPECT_FALSE(r.g->kr);
        EXPECT_FALSE(r.hud("kr")->visible) << "no karma caption in any mode";
        EXPECT_FALSE(r.hud("hpbarkr")->visible);
        for (const char* bar : {"hp", "hpbar", "hpbarmax"}) EXPECT_EQ(r.hud(bar)->visible, c.bars) << c.code << bar;
        EXPECT_NEAR(r.hud("statshp")->position.x, c.number_x, 1e-9) << c.code;
        EXPECT_EQ(dynamic_cast<RichTextLabel*>(r.hud("statshp"))->text, " " + std::to_string(c.hp) + " / " + std::to_string(c.hp));
        if (c.bars) {
            EXPECT_NEAR(width(r.hud("hpbarmax")), 20 + 5.27 * c.lv, 1e-9) << c.code;
        } else {
            EXPECT_EQ(r.hud("stats")->position.x, -140);
            EXPECT_EQ(r.hud("statshp")->position.y, 161);
            EXPECT_EQ(r.hud("totaltimer")->position.x, 62);
        }
    }
}

// The laser at 30.2 s raises LV and HP when the screen is fully red (31.5 s);
// the HUD follows on the next frame.
TEST(OstrevaRoot, TheLaserRaisesLvAndHpByModeAndTheHudFollows) {
    struct Case {
        int code, hp;
        int lv, hp_after, max_after;
        double number_x;
    } cases[] = {
        {4, 20, 8, 48, 48, 13.16}, {4, 12, 8, 36, 48, 13.16}, {5, 8, -1, 16, 16, -34.27},
        {5, 5, -1, 10, 16, -34.27}, {6, 1, -3, 1, 1, -36},
    };
    for (const Case& c : cases) {
        OstrevaRun r;
        r.open(c.code);
        r.run_to(29.0);
        r.g->player.hp = c.hp;
        r.run_to(31.45);
        EXPECT_NE(r.g->player.lv, c.lv) << "not before the red is full";
        r.run_to(31.55);
        r.step();
        EXPECT_EQ(r.g->player.lv, c.lv) << c.code << " at " << c.hp;
        EXPECT_EQ(r.g->player.hp, c.hp_after) << c.code << " at " << c.hp;
        EXPECT_EQ(r.g->player.max_hp, c.max_after) << c.code << " at " << c.hp;
        EXPECT_NEAR(r.hud("statshp")->position.x, c.number_x, 1e-9) << c.code;
        if (c.code != 6) {
            EXPECT_NEAR(width(r.hud("hpbarmax")), 20 + 5.27 * c.lv, 1e-9);
            EXPECT_NEAR(width(r.hud("hpbar")), (20 + 5.27 * c.lv) * c.hp_after / c.max_after, 1e-9);
        }
    }
}

// A death: one game-over signal, booked by the root inside that signal
// (before its later handlers run), the deaths slot and the record, then the
// retry into this battle. A death at the float record leaves it be.
TEST(OstrevaRoot, ADeathIsBookedInsideTheGameOverSignalAndRetriesThisBattle) {
    enum class Record { below, equal, above };
    for (const Record rec : {Record::below, Record::equal, Record::above}) {
        OstrevaRun r;
        savefile before;
        before.ovd_n_timer = rec == Record::above ? 55.5 : 0.0;
        before.ovd_normal_mode_timer = "0:56";
        before.ovd_deaths = {3, 4, 5};
        save_record(before, savefile::kFile);
        double at = -1;  // the song position at the death
        r.g->go_anim.connect([&](int) {  // connected before the scene: runs first
            at = r.song();
            if (rec == Record::equal) r.root->save.ovd_n_timer = at;
        });
        r.open(5);
        savefile seen;
        // Connected after the scene: runs after the root's booking and the battle node's handler.
        r.g->go_anim.connect([&](int) { seen = load_data<savefile>(savefile::kFile); });
        r.run_to(10.0);
        r.let_hits_in();
        r.g->player.hp = 4;
        r.attack_on_soul({});
        r.step();
        ASSERT_EQ(r.go_anims, (std::vector<int>{0}));
        EXPECT_TRUE(r.g->isdead);
        EXPECT_EQ(r.g->player.hp, 0);
        EXPECT_EQ(r.wave(), nullptr) << "the wave went with the death";
        EXPECT_EQ(seen.ovd_deaths, (std::vector<int>{3, 5, 5}));
        EXPECT_EQ(seen.death_count, 1);
        EXPECT_EQ(seen.ovd_n_timer, rec == Record::above ? 55.5 : at);
        EXPECT_EQ(seen.ovd_normal_mode_timer, rec == Record::below ? clock_text(at) : "0:56");
        EXPECT_EQ(r.g->c_time_death_str, clock_text(at));
        EXPECT_EQ(r.g->c_time_death_fl, at);
        r.step(30);
        r.tap("confirm");
        r.step();
        r.tap("confirm");
        r.step();
        EXPECT_EQ(r.go_anims.size(), 1u) << "one game-over signal";
        EXPECT_EQ(r.scene_requests, (std::vector<int>{2})) << "the retry asks for this battle";
        EXPECT_EQ(r.g->player.hp, 8);
        EXPECT_EQ(r.g->player.max_hp, 8);
    }
}

TEST_F(Ostreva, WithoutKeysTheGameOverMenuFollowsADeath) {
    open(4);
    run_to(20.0);
    let_hits_in();
    g->player.hp = 1;
    attack_on_soul({});
    step();
    ASSERT_TRUE(g->isdead);
    step(60 * 4);
    EXPECT_TRUE(scene_requests.empty());
    step(35);
    EXPECT_EQ(scene_requests, (std::vector<int>{3}));
}

// In debug mode the first hit that would kill fills HP up and ends all damage.
TEST_F(Ostreva, ADebugDeathRefillsHpAndTheSoulTakesNoMoreDamage) {
    open(5, [](GlobalScript& gs) { gs.debug = true; });
    run_to(10.0);
    let_hits_in();
    g->player.hp = 3;
    attack_on_soul({});
    step();
    EXPECT_TRUE(go_anims.empty());
    EXPECT_TRUE(g->isdead);
    EXPECT_EQ(g->player.hp, 8);
    step(60);
    EXPECT_EQ(g->player.hp, 8) << "the attack still overlaps, but the soul no longer takes damage";
    EXPECT_NE(wave(), nullptr);
}

// The song's end wins: "1:30" and 90.0, one of the two flags, then after 1 s
// the congratulations for an honest hard win, else the main menu.
TEST(OstrevaRoot, TheSongsEndBooksTheWinAndLeavesForItsScene) {
    struct Case {
        int code;
        bool food, debug_toggled;
        int scene;
    } cases[] = {{6, false, false, 10}, {6, true, true, 0}, {6, true, false, 10}, {4, true, false, 0}, {5, false, false, 0}};
    for (const Case& c : cases) {
        OstrevaRun r;
        savefile before;
        before.ovd_easy_mode_timer = before.ovd_normal_mode_timer = before.ovd_hard_mode_timer = "0:45 ";
        save_record(before, savefile::kFile);
        r.open(c.code, [&](GlobalScript& gs) { gs.items = c.food; });
        r.step(10);
        if (c.debug_toggled) {
            r.g->debug_active.emit();
            r.g->debug_active.emit();
        }
        r.bgm()->seek(85.0);
        r.run_to(89.95);
        EXPECT_EQ(r.beaten, 0);
        r.run_to(91.0);
        ASSERT_EQ(r.beaten, 1) << c.code;
        EXPECT_TRUE(r.scene_requests.empty()) << "the scene waits 1.0 s";
        r.step(57);
        EXPECT_TRUE(r.scene_requests.empty());
        r.step(3);
        EXPECT_EQ(r.scene_requests, (std::vector<int>{c.scene})) << c.code;
        const savefile s = load_data<savefile>(savefile::kFile);
        const ModeRecord& m = *mode_record(c.code);
        const bool booked = !c.debug_toggled;
        EXPECT_EQ(s.*(m.timer_text), booked ? "1:30" : "0:45 ") << c.code;
        EXPECT_EQ(s.*(m.timer), booked ? 90.0 : 0.0);
        EXPECT_EQ(s.*(m.beaten), booked && !c.food);
        EXPECT_EQ(s.*(m.beaten_with_food), booked && c.food);
        EXPECT_EQ(r.at<CanvasLayer>("debug_layer")->visible, c.debug_toggled);
    }
}
