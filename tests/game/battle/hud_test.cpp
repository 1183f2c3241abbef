/*
 * Reads the battle's UI nodes and compares them with the song's position and the run state: the
 * clock, the name, the HP text and the bars. The HUD is refreshed as frames run, so a change needs
 * a step before it can be read. The later tests follow karma, which trails HP after a hit and
 * drains down to it. A full bar is 114.86 wide and shrinks in proportion to the maximum of 92.
 */
#include "tests/game/battle/battle_fixture.h"

#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/battle/battle_clock.h"

#include <cmath>
#include <set>

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

namespace {
class Hud : public BattleTest {
protected:
    std::string text(const char* label) { return root->get<RichTextLabel>(std::string("battle/UI/") + label)->text; }
    double width(const char* bar) { return root->get<ColorRect>(std::string("battle/UI/") + bar)->size.x; }
    Color tint(const char* n) { return root->get<Node2D>(std::string("battle/UI/") + n)->modulate; }
};
}  // namespace

TEST(BattleClock, RoundsToTheNearestSecondWithATrailingBlank) {
    EXPECT_EQ(clock_text(0), "0:00 ");
    // A half rounds up, and rounding comes before the split into minutes, so 59.6 carries over to
    // 1:00 instead of showing 0:60.
    EXPECT_EQ(clock_text(9.5), "0:10 ");
    EXPECT_EQ(clock_text(59.6), "1:00 ");
    EXPECT_EQ(clock_text(63.4), "1:03 ");
    EXPECT_EQ(clock_text(205.3), "3:25 ");
}

TEST_F(Hud, ShowsTheSongClockTheNameAndFullBarsAtTheStart) {
    open(1);
    step();
    EXPECT_EQ(text("totaltimer"), "0:00 ");
    EXPECT_EQ(text("stats"), " Veyra ");
    EXPECT_EQ(text("statshp"), " 92 / 92");
    EXPECT_EQ(tint("statshp"), Color::white());
    for (const char* b : {"hpbarmax", "hpbarkr", "hpbar"}) EXPECT_NEAR(width(b), 114.86, 1e-9);
    // One frame short of the target, because the step moves the clock on by 1/60 s before the text
    // is read.
    seek(59.6 - 1 / 60.0);
    step();
    EXPECT_EQ(text("totaltimer"), "1:00 ");
    seek(9.5 - 1 / 60.0);
    step();
    EXPECT_EQ(text("totaltimer"), "0:10 ");
}

TEST_F(Hud, TheNameFlickersOnlyAfterThirteenSeconds) {
    open(1);
    seek(12.0);
    // 50 frames from 12.0 s end near 12.8 s, still short of the 13 s limit.
    for (int i = 0; i < 50; ++i) {
        step();
        ASSERT_EQ(g->player.name, "Veyra");
    }
    seek(13.5);
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i) {
        step();
        names.insert(g->player.name);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Veyra", "Domrel", "Glimora"}));
}

TEST_F(Hud, AKnifeHitShowsKarmaInMagentaUntilItHasDrained) {
    open(1);
    step();
    soul()->position = {0, 75};
    Node2D* knife = add_attack({"Bullet", "Knife"}, soul()->position);
    step();
    knife->queue_free();
    EXPECT_EQ(g->player.hp, 88);
    // The knife takes 4 HP but only half of that from karma, so karma leads by 2. The text shows
    // the karma value, 90, while the front bar shows 88.
    EXPECT_DOUBLE_EQ(g->krhp, 90);
    step();
    EXPECT_EQ(text("statshp"), " 90 / 92");
    EXPECT_EQ(tint("statshp"), Color(1, 0, 1));
    EXPECT_EQ(tint("kr"), Color(1, 0, 1));
    EXPECT_NEAR(width("hpbar"), 114.86 * 88 / 92, 1e-9);
    EXPECT_NEAR(width("hpbarkr"), 114.86 * 90 / 92, 1e-9);

    // A lead of 2 is gone 4 ln 3 = 4.39 s after the drain starts.
    int frames = 0;
    // The cap of 600 frames ends the loop even if the drain never catches up.
    while (g->krhp > g->player.hp && frames < 600) { step(); ++frames; }
    EXPECT_NEAR(frames / 60.0, 4 * std::log(3.0), 0.1);
    step();  // the root's rule catches the drain up with HP
    EXPECT_DOUBLE_EQ(g->krhp, 88);
    EXPECT_EQ(text("statshp"), " 88 / 92");
    EXPECT_EQ(tint("statshp"), Color::white());
}

TEST_F(Hud, AtOneHpAKarmaLeadOfFourSurvivesAHit) {
    open(1);
    step();
    g->player.hp = 1;
    g->krhp = 5;
    soul()->position = {0, 75};
    // The hit of 2 takes 1 from karma, 5 to 4. Karma is still above HP, so the soul lives on at 1
    // HP.
    add_attack({"Bullet"}, soul()->position);
    step();
    EXPECT_EQ(g->player.hp, 1);  // -1, raised to 1 by the root
    EXPECT_DOUBLE_EQ(g->krhp, 4);
    EXPECT_FALSE(g->isdead);
}

TEST_F(Hud, ExtremeModeDrawsNoBarsAndShowsOneOverOne) {
    open(2);
    step();
    EXPECT_EQ(text("statshp"), " 1 / 1");
    // All three bars have no width at all, although 1 of 1 is full health.
    for (const char* b : {"hpbarmax", "hpbarkr", "hpbar"}) EXPECT_DOUBLE_EQ(width(b), 0);
}
