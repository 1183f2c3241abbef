// The intro: twelve beats draw the box's outline stroke by stroke while the
// HUD fades in; "menu" before 6.4 s skips it.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/nodes/sprite_2d.h"
#include "tests/game/ostreva/ostreva_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::Ostreva;

namespace {
// "statshp" is missing on purpose of the checks below: it fades through self_modulate, while these
// parts fade through modulate.
constexpr const char* kFaded[] = {"stats", "totaltimer", "hp", "hpbarmax", "hpbar", "Fight", "Act", "Item", "Mercy"};

std::vector<Sprite2D*> strokes(Node2D* nib) {
    std::vector<Sprite2D*> v;
    // The strokes come back in child order, which the test of the outline relies on when it pairs
    // them with their expected ends by index.
    for (const auto& c : nib->children())
        if (auto* s = dynamic_cast<Sprite2D*>(c.get()); s && !s->is_queued_for_deletion()) v.push_back(s);
    return v;
}

// Where a stroke ends: it grows from its anchor along its angle (0 up, 90 right).
Vec2 far_end(const Sprite2D& s) {
    // The y axis points down, hence the minus before the cosine. From (0, 0) with scale.y = 10,
    // angle 0 ends at (0, -10) and angle 90 at (10, 0).
    const double a = s.rotation_degrees * M_PI / 180;
    return s.position + Vec2{std::sin(a), -std::cos(a)} * s.scale.y;
}
}  // namespace

TEST_F(Ostreva, TwelveBeatsDrawTheOutlineOntoTheBoxsEdges) {
    open(5);
    // Every stroke takes three beats, so the count goes up at beats 1, 4, 7 and 10. The thirteenth
    // row is the handover, when the strokes are gone and the box shows.
    struct Beat {
        double at;
        int state;
        std::size_t strokes;
    } beats[] = {{0.2, 1, 1},  {0.5, 2, 1},   {0.9, 3, 1},   {1.75, 4, 2},  {1.95, 5, 2}, {2.35, 6, 2}, {3.1, 7, 3},
                 {3.5, 8, 3},  {3.9, 9, 3},   {4.75, 10, 4}, {5.05, 11, 4}, {5.45, 12, 4}, {5.95, 13, 0}};
    for (const Beat& b : beats) {
        // 0.02 s is a little more than one frame at 60 a second, so the state must still be the
        // previous one here.
        run_to(b.at - 0.02);
        EXPECT_EQ(wave()->state, b.state - 1) << b.at;
        EXPECT_FALSE(box()->visible);
        EXPECT_FALSE(g->canMove);
        run_to(b.at);
        EXPECT_EQ(wave()->state, b.state) << b.at;
        EXPECT_EQ(strokes(nib()).size(), b.strokes) << b.at;
        if (b.at == 5.45) {
            // Each stroke turns to its last angle and lies along one edge of
            // the box; the last is still turning when the box takes over.
            run_to(5.9);
            std::vector<Sprite2D*> all = strokes(nib());
            ASSERT_EQ(all.size(), 4u);
            // The ends work out as (-77, 154), (77, 154), (78, -2) and (79, 152), in the order the
            // strokes were added.
            const Vec2 want[] = {{-77, -2 + 156}, {77, -2 + 156}, {-77 + 155, -2}, {-79 + 158, 152}};
            for (int i = 0; i < 4; ++i) {
                EXPECT_DOUBLE_EQ(all[i]->modulate.a, 1.0);
                EXPECT_EQ(all[i]->scale.x, 4);
                const Vec2 e = far_end(*all[i]);
                const double slack = i == 3 ? 2 : 1e-6;
                EXPECT_NEAR(e.x, want[i].x, slack) << "stroke " << i + 1;
                EXPECT_NEAR(e.y, want[i].y, slack) << "stroke " << i + 1;
            }
        }
    }
    EXPECT_TRUE(box()->visible);
    EXPECT_TRUE(g->canMove);
    // Control returns before the soul has fully appeared; its fade is over by 7.0 s.
    EXPECT_LT(soul()->modulate.a, 1);
    run_to(7.0);
    EXPECT_DOUBLE_EQ(soul()->modulate.a, 1.0);
    for (const char* p : kFaded) EXPECT_GT(hud(p)->modulate.a, 0.99) << p;
    EXPECT_GT(hud("statshp")->self_modulate.a, 0.99);
    run_to(8.1);
    EXPECT_EQ(wave()->state, 14);
    EXPECT_NEAR(fig("tollvek")->position.x, 0, 1e-3) << "slid to the middle from 6.5 s";
}

// The HUD fades in part by part on the beats.
TEST_F(Ostreva, TheHudFadesInOnItsBeats) {
    open(4);
    // The windows surround the third beat of each stroke. For "stats" that beat is at 0.9 s, so
    // its alpha is still 0 at 0.85 s and above 0 at 1.0 s.
    struct Fade {
        double before, after;
        const char* part;
    } fades[] = {{0.85, 1.0, "stats"}, {2.3, 2.45, "totaltimer"}, {3.85, 4.0, "hpbar"}, {5.4, 5.55, "Mercy"}};
    for (const Fade& f : fades) {
        run_to(f.before);
        EXPECT_EQ(hud(f.part)->modulate.a, 0) << f.part;
        run_to(f.after);
        EXPECT_GT(hud(f.part)->modulate.a, 0) << f.part;
    }
    EXPECT_GT(hud("statshp")->self_modulate.a, 0);
    EXPECT_EQ(hud("statshp")->modulate.a, 1) << "the number fades by its own alpha";
}

TEST(OstrevaIntro, MenuSkipsToTheFightOnlyBefore6_4Seconds) {
    // The first row shows that a tap at 0.05 s, ahead of the first beat, does not skip either.
    // strokes_left is read only in rows that skip.
    struct Case {
        double at;
        bool skips;
        std::size_t strokes_left;
    } cases[] = {{0.05, false, 1}, {3.0, true, 0}, {6.0, true, 0}, {6.45, false, 0}};
    for (const Case& c : cases) {
        test::OstrevaRun r;
        r.open(5);
        r.run_to(c.at);
        const double before = r.song();
        r.tap("menu");
        r.step();
        if (!c.skips) {
            // A jump back to 6.4 s from 6.45 s would fail this check, and a jump forward from 0.05
            // s would fail the next one.
            EXPECT_GT(r.song(), before) << c.at;
            EXPECT_LT(r.song(), before + 0.1) << "no jump at " << c.at;
            if (c.at < 1) {
                EXPECT_EQ(r.wave()->state, 0);
            }
            continue;
        }
        // The tap and the step let the song run on after the jump, so anything from 6.4 s to two
        // frames later is accepted.
        EXPECT_NEAR(r.song(), 6.4 + 1.0 / 60, 1.0 / 60 + 1e-9) << c.at;
        EXPECT_EQ(r.wave()->state, 13);
        EXPECT_EQ(strokes(r.nib()).size(), c.strokes_left);
        EXPECT_TRUE(r.box()->visible);
        EXPECT_TRUE(r.g->canMove);
        EXPECT_EQ(r.soul()->modulate.a, 1);
        // Half a second gives a fade still running from the intro time to pull an alpha back below
        // 1.
        r.step(30);
        for (const char* p : kFaded) EXPECT_EQ(r.hud(p)->modulate.a, 1) << p << " stays whole after the skip";
        EXPECT_EQ(r.hud("statshp")->self_modulate.a, 1);
        EXPECT_EQ(r.soul()->modulate.a, 1);
        EXPECT_EQ(r.g->player.hp, 8) << "the skip is not a meal";
        r.run_to(6.52);
        EXPECT_EQ(r.wave()->state, 14) << "tollvek slides in at 6.5 s as without the skip";
        r.run_to(9.0);
        // By 9.0 s the times of all the beats have passed, so a beat still pending would have left
        // a stroke behind.
        EXPECT_EQ(strokes(r.nib()).size(), 0u) << "no beat comes after the skip";
    }
}
