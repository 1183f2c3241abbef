/*
 * Plays the battle frame by frame and compares its state with what is expected at given moments of
 * the song: the soul's mode, the box, the wave's step counter, spawn totals and the scene asked
 * for at the end. The fixture tests go through start(), then move on with run_to() to song times
 * or step() by frames, so the checks in a test build on the ones before them. The last test makes
 * its own fixture for each frame length and compares whole runs.
 */
#include <cmath>
#include <map>
#include <sstream>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/bullet_1_old.h"
#include "game/attacks/knife.h"
#include "game/attacks/platform.h"
#include "game/attacks/vuld_blaster.h"
#include "game/shell/save_file.h"
#include "tests/game/old_version/old_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::OldBattle;

namespace {
class OldTimelineTest : public OldBattle {
protected:
    // The callback goes to open(), which gives a test the chance to set fields such as items or
    // isdead. The closing step runs one frame, so nodes are looked at only after the battle has
    // processed once.
    void start(int code = 8, const std::function<void(GlobalScript&)>& before = {}) {
        open(code, before, true);
        untouchable();
        step();
    }
    template <class T>
    int count(Node2D* layer) const {
        int n = 0;
        // Each match adds 1, as the condition is a bool. A node queued for deletion stays among
        // the children until it is really freed, so it has to be left out here.
        for (const auto& c : layer->children()) n += dynamic_cast<T*>(c.get()) && !c->is_queued_for_deletion();
        return n;
    }
};
}  // namespace

TEST_F(OldTimelineTest, TheSoulsModesAndTheBoxAlongTheSong) {
    start();
    step(2);
    EXPECT_TRUE(g->canMove);
    EXPECT_EQ(soul()->mode, 0);
    EXPECT_DOUBLE_EQ(soul()->fl_speed2, 1.6);
    struct Milestone {
        double at;
        int mode;
        Vec2 box_size, box_at;
    };
    // The first two rows stand on either side of the change from mode 0 to 5, between 32.3 s and
    // 32.5 s. Rows must stay in rising order of time, because one run serves them all.
    const Milestone rows[] = {
        {32.3, 0, {155, 155}, {0, 75}},    {32.5, 5, {155, 155}, {0, 75}},   {46.1, 5, {155, 155}, {0, 75}},
        {47.3, 1, {190, 170}, {0, 67.5}},  {60.8, 1, {250, 170}, {0, 67.5}}, {73.1, 0, {250, 170}, {0, 67.5}},
        {95.3, 0, {80, 80}, {0, 67.5}},
    };
    for (const Milestone& m : rows) {
        run_to(m.at);
        SCOPED_TRACE(m.at);
        EXPECT_EQ(soul()->mode, m.mode);
        EXPECT_NEAR(box()->size.x, m.box_size.x, 1e-6);
        EXPECT_NEAR(box()->size.y, m.box_size.y, 1e-6);
        // Only the y of box_at is compared; its x takes no part.
        EXPECT_NEAR(box()->position.y, m.box_at.y, 1e-6);
    }
    EXPECT_EQ(soul()->modulate, Color(1, 0, 0));
}

TEST_F(OldTimelineTest, TheWinAtOneSevenPointOneFadesAndLeavesByMode) {
    struct Case {
        int code;
        bool cheat;
        int scene;
    };
    for (const Case c : {Case{7, false, 0}, Case{10, false, 10}, Case{10, true, 0}}) {
        SCOPED_TRACE(c.code);
        // One fixture plays all three battles in turn. The requests and the win count would
        // otherwise carry over and break the exact comparisons below.
        scene_requests.clear();
        beaten = 0;
        start(c.code, [](GlobalScript& gs) { gs.isdead = false; });
        if (c.cheat) g->debug_active.emit();
        run_to(107.05);
        EXPECT_EQ(beaten, 0);
        EXPECT_EQ(wave()->state, 19);
        run_to(107.1);
        step();
        EXPECT_EQ(beaten, 1);
        EXPECT_EQ(wave()->state, 20);
        Node2D* dark = at("battle/darkness");
        EXPECT_TRUE(dark->visible);
        step(90);
        EXPECT_NEAR(dark->modulate.a, 0.5, 0.05);
        // 90 frames are 1.5 s, half of the 3.0 s fade, so the volume on its way from -3 to -30 dB
        // should be near -3 - 27 * 0.5 = -16.5.
        EXPECT_NEAR(bgm()->volume_db(), -3 + (-30 + 3) * 0.5, 1.0);
        // 3.0 s of fade and 0.5 s of black.
        step(90 + 25);
        // 90 + 115 = 205 frames have passed, about 3.42 s, which is still short of 3.5 s (210
        // frames). The next ten frames cross that mark.
        EXPECT_TRUE(scene_requests.empty());
        step(10);
        EXPECT_EQ(scene_requests, std::vector<int>{c.scene});
        savefile s = load_data<savefile>(savefile::kFile);
        if (!c.cheat) {
            // timer_text is a pointer to a member, so the mode's record picks its own field out of
            // the savefile just loaded.
            EXPECT_EQ(s.*(mode_record(c.code)->timer_text), "1:50");
        }
        // The deletion is only queued, and the step lets it happen before the next case opens a
        // new battle.
        root->queue_free();
        step();
    }
}

TEST_F(OldTimelineTest, MenuBefore19SkipsTheIntroAndEatsToo) {
    start(8, [](GlobalScript& gs) { gs.items = true; });
    step();
    run_to(10.0);
    // Lowered so that the meal shows: the same tap that jumps to 19 s must also raise hp from 50
    // to 92.
    g->player.hp = 50;
    tap("menu");
    EXPECT_NEAR(song(), 19.0, 0.05);
    EXPECT_EQ(wave()->state, 3);
    for (const char* f : {"kelvo", "tolv", "veyra"}) EXPECT_DOUBLE_EQ(fig(f)->modulate.a, 1) << f;
    EXPECT_DOUBLE_EQ(fig("tolv")->position.x, -120);
    EXPECT_DOUBLE_EQ(fig("veyra")->position.x, 118);
    EXPECT_EQ(hud()->modulate, Color::white());
    EXPECT_EQ(at("battle/BackBufferCopy")->modulate, Color::white());
    EXPECT_EQ(g->player.hp, 92);
    EXPECT_EQ(battle_node()->food, 1);
    step(30);
    EXPECT_EQ(fig("kelvo")->modulate.a, 1);  // the fade was stopped
    run_to(19.85);
    EXPECT_EQ(fig("kelvo")->get<AnimatedSprite2D>("head")->frame(), 3);
    EXPECT_NE(fig("kelvo")->get<Sprite2D>("head/kelvo_effect"), nullptr);
    step(20);
    EXPECT_EQ(fig("kelvo")->get_node("head/kelvo_effect"), nullptr);
    // At 19 s or later "menu" skips nothing.
    double before = song();
    tap("menu");
    EXPECT_NEAR(song(), before + 2 / 60.0, 0.02);
}

TEST_F(OldTimelineTest, SpawnersOnSharedCounters) {
    start();
    // One and a half frames are 0.025 s, so even a stop up to one frame late stays before 20.1 s.
    run_to(20.1 - 1.5 / 60);  // the last frame before 20.1 s
    EXPECT_EQ(wave()->made("vuld_blaster"), 0);
    run_to(20.1);
    EXPECT_EQ(wave()->made("vuld_blaster"), 1);  // the counter has run since the start
    // The two pinwheels share one counter: a frame makes one of them or none.
    run_to(39.0);
    for (int bullets = wave()->made("bullet1"); song() < 40.0;) {
        step();
        int now = wave()->made("bullet1");
        // made() is a running total, so the difference is what this one frame added. One pinwheel
        // adds 4 bullets; both in the same frame would add 8 and fail.
        EXPECT_TRUE(now - bullets == 0 || now - bullets == 4) << song();
        bullets = now;
    }
    // The platforms after 59 s wait for the counter the corner bullets reset before 58.3 s.
    run_to(58.9);
    int plats = wave()->made("plat2");
    run_to(59.3);
    EXPECT_EQ(wave()->made("plat2"), plats);
    run_to(59.6);
    EXPECT_EQ(wave()->made("plat2"), plats + 4);
}

TEST_F(OldTimelineTest, TheBulletsStopAtNinetyThreeAndAreGoneAtNinetyFourPointSeven) {
    start();
    run_to(93.19);
    // Without this the loops below could pass with no bullet to look at.
    ASSERT_GT(count<bullet_1_old>(nib()), 10);
    run_to(93.25);
    for (const auto& c : nib()->children()) {
        if (auto* b = dynamic_cast<bullet_1_old*>(c.get())) {
            EXPECT_EQ(b->speed, Vec2(0, 0));
        }
    }
    run_to(94.0);
    for (const auto& c : nib()->children()) {
        if (auto* b = dynamic_cast<bullet_1_old*>(c.get())) {
            EXPECT_LT(b->modulate.a, 0.9);
        }
    }
    run_to(94.75);
    EXPECT_EQ(count<bullet_1_old>(nib()), 0);
}

TEST_F(OldTimelineTest, TheRedKnivesAreAimedAtTheSoulsHeight) {
    start();
    run_to(95.5);
    // With movement off the soul keeps the height set here until the knives have been aimed.
    g->canMove = false;
    soul()->position = {0, 60};
    run_to(95.65);
    std::vector<knife*> knives;
    for (const auto& c : nib()->children())
        if (auto* k = dynamic_cast<knife*>(c.get())) knives.push_back(k);
    ASSERT_EQ(knives.size(), 2u);
    for (knife* k : knives) {
        EXPECT_TRUE(k->is_in_group("Red"));
        EXPECT_FALSE(k->warn);
        // The soul is at y = 60, so the knife on the left is expected 8 above it (52) and the one
        // on the right 8 below (68).
        double expect_y = k->pos.x < 0 ? 52 : 68;
        EXPECT_DOUBLE_EQ(k->pos.y, expect_y);
    }
    run_to(96.6);
    EXPECT_EQ(wave()->made("knife"), 12);
}

TEST_F(OldTimelineTest, ADeathStopsTheWaveButNotWhatItMade) {
    start();
    run_to(50);
    Vec2 size = box()->size;
    int plats = count<platform_old>(AL());
    ASSERT_GT(plats + count<bullet_1_old>(AL()), 0);
    karma_kill();
    step();
    EXPECT_EQ(wave(), nullptr);
    step();
    // An exact match is right here: with the wave gone, nothing may go on resizing the box.
    EXPECT_EQ(box()->size, size);
    EXPECT_GT(count<platform_old>(AL()) + count<bullet_1_old>(AL()), 0);
}

namespace {
// What a run has reached: its step counter and the song time each step fired.
struct RateRun {
    // Holds the first time only; later frames in the same state leave the entry alone.
    std::map<int, double> state_at;
    int final_state = 0;
    int final_mode = -9;
    Vec2 final_box;
    std::vector<int> scenes;
};

RateRun run_whole(double dt) {
    struct Fixture : OldBattle {
        // GoogleTest leaves TestBody pure virtual, so a fixture created by hand needs a body, even
        // an empty one.
        void TestBody() override {}
    } f;
    f.open(8, {}, true);
    f.untouchable();
    RateRun r;
    // The guard ends a run that never asks for a scene. At 1/144 s a frame it still allows about
    // 1389 s, far more than the song needs.
    for (int guard = 0; guard < 200000 && f.scene_requests.empty(); ++guard) {
        f.d.game().frame(dt);
        if (old_normal* w = f.wave())
            if (!r.state_at.count(w->state)) r.state_at[w->state] = f.song();
        if (old_normal* w = f.wave()) r.final_state = w->state;
    }
    r.final_mode = f.soul()->mode;
    r.final_box = f.box()->size;
    r.scenes = f.scene_requests;
    return r;
}
}  // namespace

TEST(OldTimelineRates, ThirtyAndOneFortyFourFramesASecondReachTheSameStepsWithinAFrame) {
    RateRun base = run_whole(1 / 60.0);
    EXPECT_EQ(base.final_state, 20);
    EXPECT_EQ(base.scenes, std::vector<int>{0});
    for (double dt : {1 / 30.0, 1 / 144.0}) {
        SCOPED_TRACE(dt);
        RateRun r = run_whole(dt);
        EXPECT_EQ(r.final_state, base.final_state);
        EXPECT_EQ(r.final_mode, base.final_mode);
        EXPECT_EQ(r.final_box, base.final_box);
        EXPECT_EQ(r.scenes, base.scenes);
        // Must come before the loop, where operator[] would quietly insert 0 for a state that was
        // not reached.
        ASSERT_EQ(r.state_at.size(), base.state_at.size());
        // A step fires on a frame, so its time can slip by up to one frame of the slowest rate,
        // 1/30 s.
        for (auto [state, t] : base.state_at) EXPECT_NEAR(r.state_at[state], t, 1 / 30.0 + 1e-6) << state;
    }
}
