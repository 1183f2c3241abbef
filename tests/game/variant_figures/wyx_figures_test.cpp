// The WYX battle's figures: bobs that run only in their poses, tolv's bone,
// kelvo's stances and its gestures' timing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

#include "engine/render/nodes/polygon_2d.h"
#include "game/art/variants/wyx_figures_art.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "tests/support/driver/game_driver.h"

using namespace qm;
using namespace qm::game;

namespace {

// The fixture puts the picture table and the three figures in one tree and hands the table to
// kelvo alone. Every figure starts at rest, so the frame run here leaves the clocks at 0.
class WyxFigures : public ::testing::Test {
protected:
    WyxFigures() {
        table = d.tree().root()->make_child<ResourceTable>("res_preloader");
        add_wyx_figure_pictures(*table);
        d.tree().root()->add_child(make_wyx_enemies());
        kelvo = d.get<wyx_kelvo>("enemies/kelvo");
        tolv = d.get<wyx_tolv>("enemies/tolv");
        veyra = d.get<wyx_veyra>("enemies/veyra");
        kelvo->res_preloader = table;
        d.step();
    }
    // The cast is unchecked: f has to be one of the figures, or the call is undefined.
    Vec2 at(Node* f, const char* part) const { return static_cast<figure*>(f)->part(part)->position; }
    AnimatedSprite2D* torso(Node* f) const { return f->get<AnimatedSprite2D>("torso"); }
    Polygon2D* legs(Node* f) const { return f->get<Polygon2D>("legs"); }

    test::GameDriver d;
    ResourceTable* table = nullptr;
    wyx_kelvo* kelvo = nullptr;
    wyx_tolv* tolv = nullptr;
    wyx_veyra* veyra = nullptr;
};

void expect_near(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

}  // namespace

TEST_F(WyxFigures, EachBobFollowsItsClockWhichStandsStillOutOfPose) {
    // At rest nothing moves and no clock runs.
    const Vec2 rest = at(kelvo, "torso");
    d.step(30);
    EXPECT_EQ(kelvo->timer, 0);
    EXPECT_EQ(at(kelvo, "torso"), rest);

    // The poses start between the same two frames, so the three clocks run together and kelvo's
    // can stand for all.
    for (figure* f : {static_cast<figure*>(kelvo), static_cast<figure*>(tolv), static_cast<figure*>(veyra)}) f->anim = 1;
    d.step(20);
    // Each frame places the parts for the clock, then advances it: after 20 frames T is 19/60.
    const double T = kelvo->timer - 1.0 / 60, c = std::cos(4.5 * T), s = std::sin(9 * T);
    // With T at 19/60, c is about 0.145 and s about 0.287, which puts veyra's torso at 6.15,
    // -55.57. The vertical part runs at twice the sideways rate, so the torso dips twice in each
    // sway.
    EXPECT_NEAR(kelvo->timer, 20.0 / 60, 1e-12);
    expect_near(at(veyra, "torso"), {6 + c, -55 - 2 * s}, "veyra torso");
    expect_near(at(veyra, "head"), {4 + c, -120 - 2 * s}, "veyra head");
    EXPECT_NEAR(veyra->part("torso/hand")->rotation_degrees, -2.5 * c, 1e-9);
    expect_near(legs(veyra)->polygon[1], {30 + 0.5 * c, -s}, "veyra hips");
    expect_near(at(tolv, "head"), {-3 + 2 * c, -138 - 3 * s}, "tolv head");
    expect_near(legs(tolv)->polygon[0], {c, -1.5 * s}, "tolv hips");
    expect_near(at(kelvo, "torso"), {1 + 3 * c, -44 - 2.5 * s}, "kelvo torso");
    expect_near(at(kelvo, "head"), {1 + 3 * c, -85 - 2 * s}, "kelvo head");
    expect_near(legs(kelvo)->polygon[1], {45 + 1.5 * c, -s}, "kelvo hips");
    // The bones have clock rates of their own, 5 and 4, and so drift against the torso they hang
    // from.
    expect_near(at(kelvo, "torso/bone3"), {-39 + std::sin(5 * T), 12 + 2 * std::cos(4 * T)}, "kelvo bone");
    // Only the first two points of the legs move.
    EXPECT_EQ(legs(kelvo)->polygon[2], (Vec2{45, 24}));

    // Out of pose again: frozen; back in pose: the bob goes on from the stored time.
    kelvo->anim = 0;
    // The stored time is what the next posed frame must use: that frame places the parts first and
    // advances the clock afterwards, so the formula below takes it without the 1/60 correction.
    const double stopped = kelvo->timer;
    d.step(10);
    EXPECT_EQ(kelvo->timer, stopped);
    kelvo->anim = 2;
    const Vec2 bone = at(kelvo, "torso/bone1");
    d.step();
    expect_near(at(kelvo, "torso"), {1 + 3 * std::cos(4.5 * stopped), -44 - 2.5 * std::sin(9 * stopped)}, "resumed");
    EXPECT_EQ(at(kelvo, "torso/bone1"), bone) << "pose 2 leaves the bones";
}

// The bone is followed through pick-up, a repeated pick-up in mid-fade, and putting down, where
// the pose falls back to 1 and not to 0.
TEST_F(WyxFigures, TolvTakesUpTheSpinningBoneAndPutsItDown) {
    Node2D* bone = tolv->part("torso/bone");
    EXPECT_FALSE(bone->visible);
    EXPECT_EQ(bone->modulate.a, 0);
    tolv->change();
    EXPECT_EQ(tolv->anim, 2);
    EXPECT_EQ(torso(tolv)->frame(), 1);
    EXPECT_EQ(tolv->head()->frame(), 2);
    EXPECT_TRUE(bone->visible);
    d.step(60);  // a quadratic ease in and out is half way at half time
    EXPECT_NEAR(bone->modulate.a, 0.5, 1e-6);
    const double T = tolv->timer - 1.0 / 60;
    // The swing reaches 444 degrees either way over a 2 s period. After 60 frames T is 59/60, so
    // the bone is nearly back: 444 * sin(177 degrees) is about 23.
    EXPECT_NEAR(bone->rotation_degrees, 444 * std::sin(std::numbers::pi * T), 1e-9);
    // A second call restarts the 2.0 s fade from where the alpha stands.
    tolv->change();
    // Half way from 0.5 to 1 would be 0.75, but the test asks only that the alpha has neither
    // started over from 0 nor arrived.
    d.step(60);
    EXPECT_GT(bone->modulate.a, 0.5);
    EXPECT_LT(bone->modulate.a, 1.0);
    d.step(60);
    EXPECT_DOUBLE_EQ(bone->modulate.a, 1.0);

    // Frame 4 differs from the 2 that taking up the bone sets, so it shows whether the head is
    // written again.
    tolv->head()->set_frame(4);
    tolv->change(false);
    EXPECT_EQ(tolv->anim, 1);
    EXPECT_EQ(torso(tolv)->frame(), 0);
    EXPECT_EQ(tolv->head()->frame(), 4) << "the head keeps its frame";
    EXPECT_FALSE(bone->visible);
    EXPECT_EQ(bone->modulate.a, 0);
    d.step(30);
    EXPECT_EQ(bone->modulate.a, 0) << "no fade runs on after putting it down";
}

TEST_F(WyxFigures, KelvoSwitchesBetweenBattleStanceAndRest) {
    Polygon2D* l = legs(kelvo);
    // A clock value set by hand makes the one-time placement readable. It uses rates 3.5 and 7 in
    // place of the bob's 4.5 and 9, and adds the vertical part: 0.3 s gives 1.05 and 2.1, so about
    // 2.49, -41.84.
    kelvo->timer = 0.3;
    kelvo->change_legs();
    EXPECT_EQ(l->texture, table->get<Texture>("kelvo_legs2"));
    // Half of the battle picture's 44 px, which keeps the legs centred; the rest picture is 45 px
    // wide and takes -22.5. The right-hand points and their texture points have to follow the
    // width.
    EXPECT_EQ(l->offset.x, -22);
    for (int i : {1, 2}) {
        EXPECT_EQ(l->polygon[i].x, 44);
        EXPECT_EQ(l->uv[i].x, 44);
    }
    EXPECT_EQ(torso(kelvo)->frame(), 1);
    EXPECT_EQ(kelvo->head()->frame(), 2);
    expect_near(at(kelvo, "torso"), {1 + 3 * std::cos(1.05), -44 + 2.5 * std::sin(2.1)}, "placed once");
    EXPECT_EQ(kelvo->anim, 1);
    for (const char* b : {"torso/bone1", "torso/bone2", "torso/bone3"}) EXPECT_TRUE(kelvo->part(b)->visible) << b;
    d.step(120);
    EXPECT_DOUBLE_EQ(kelvo->part("torso/bone2")->modulate.a, 1.0);

    kelvo->idle();
    EXPECT_EQ(l->texture, table->get<Texture>("kelvo_legs1"));
    EXPECT_EQ(l->offset.x, -22.5);
    EXPECT_EQ(l->uv[1].x, 44) << "the texture points stay";
    EXPECT_EQ(torso(kelvo)->frame(), 0);
    EXPECT_EQ(kelvo->head()->frame(), 0);
    EXPECT_EQ(kelvo->anim, 1) << "idle leaves the pose code";
    // The pose code is still 1 after idle, so the bob goes on and moves bones that are no longer
    // shown.
    const Vec2 bone = at(kelvo, "torso/bone1");
    d.step();
    EXPECT_FALSE(kelvo->part("torso/bone1")->visible);
    EXPECT_NE(at(kelvo, "torso/bone1"), bone) << "the hidden bones still move";

    // Without the battle's table the stance still changes the legs' picture.
    kelvo->res_preloader = nullptr;
    kelvo->change_legs();
    // The handles are compared, not the pixels, so this also needs the art function to give the
    // same texture on each call.
    EXPECT_EQ(l->texture, art::wyx_figure_picture("kelvo_legs2"));
}

TEST_F(WyxFigures, GesturesRunOnByThemselvesAndEndAtRest) {
    // Each gesture is started through a plain function pointer, which a lambda without captures
    // converts to. The lengths follow from the arguments: i_right takes 5 * 0.066 + 0.44 = 0.77 s,
    // i_down 3 * 0.066 + 0.2 = 0.398 s.
    struct Case {
        const char* name;
        void (*start)(wyx_kelvo&);
        double length;  // s
    } cases[] = {
        {"i_right", [](wyx_kelvo& k) { k.i_right(0.066, 0.44); }, 0.77},
        {"i_down", [](wyx_kelvo& k) { k.i_down(0.066, 0.2); }, 0.398},
        {"i_up", [](wyx_kelvo& k) { k.i_up(0.033, 0.1); }, 0.199},
        {"i_left", [](wyx_kelvo& k) { k.i_left(0.066); }, 0.33},
        {"t_right", [](wyx_kelvo& k) { k.t_right(0.06); }, 0.12},
        {"to_def1", [](wyx_kelvo& k) { k.to_def1(0.06); }, 0.06},
    };
    AnimatedSprite2D* t = torso(kelvo);
    AnimatedSprite2D* h = kelvo->head();
    for (const Case& c : cases) {
        // These values are marks that differ from the rest looks. The state is recorded after the
        // start call, so only what the gesture writes later counts as a change.
        t->set_frame(3);
        t->offset = {9, 9};
        h->offset = {9, 9};
        c.start(*kelvo);
        // Waits end on frame boundaries: the last step lands just after the gesture's length.
        auto last = std::make_tuple(t->frame(), t->offset, h->offset);
        int last_change = 0;
        // The 90 frames last 1.5 s, about twice the longest gesture, so each one is over before
        // the next case starts.
        for (int frame = 1; frame <= 90; ++frame) {
            d.step();
            auto now = std::make_tuple(t->frame(), t->offset, h->offset);
            if (now != last) last_change = frame, last = now;
        }
        EXPECT_GE(last_change / 60.0, c.length - 1e-9) << c.name;
        // Every wait is rounded up to whole frames, and the slack of seven frames covers the sum:
        // 0.066 s is 3.96 frames and takes 4, 0.44 s is 26.4 and takes 27.
        EXPECT_LT(last_change / 60.0, c.length + 7 / 60.0) << c.name;
        // Only the four i_ gestures return to frame 0; to_def1, for one, ends on frame 1.
        if (c.name[0] == 'i') {
            EXPECT_EQ(t->frame(), 0) << c.name << " ends on the rest frame";
        }
    }
    // The tables' rest: after i_up and i_down the offsets are the scene's rest ones.
    kelvo->i_up(0.033, 0.1);
    d.step(30);
    EXPECT_EQ(t->offset.y, -13.5);
    EXPECT_EQ(h->offset.y, -15);
}

TEST_F(WyxFigures, AGestureOverARunningOneLetsTheLatestWriteWin) {
    AnimatedSprite2D* t = torso(kelvo);
    kelvo->i_right(0.066, 0.44);  // 0.77 s
    d.step(10);
    // Starting a gesture does not cancel the one before. Its 0.06 s is 3.6 frames, so frame 1 is
    // in place after four, and i_right's remaining writes then replace it.
    kelvo->to_def1(0.06);  // frame 2 now, frame 1 after 0.06 s
    EXPECT_EQ(t->frame(), 2);
    d.step(4);
    EXPECT_EQ(t->frame(), 1);
    d.step(60);
    EXPECT_EQ(t->frame(), 0) << "i_right still ran to its end";
    EXPECT_EQ(t->offset.x, 0);
}

TEST(WyxFigureArt, EveryPartHasTheFramesTheTimelineUses) {
    struct Part {
        const char* name;
        int frames;
    } parts[] = {{"kelvo/head", 5}, {"kelvo/torso", 9}, {"tolv/head", 5}, {"tolv/torso", 2}, {"veyra/head", 7}};
    for (const Part& p : parts) {
        const auto* a = art::wyx_figure_frames(p.name)->animation("default");
        ASSERT_TRUE(a) << p.name;
        EXPECT_EQ(static_cast<int>(a->frames.size()), p.frames) << p.name;
    }
    EXPECT_TRUE(art::wyx_figure_frames("kelvo/head")->has("power"));
    for (const char* pic : {"veyra/torso", "veyra/hand", "tolv/bone", "kelvo/bone", "eye1", "eye2", "eye3"})
        EXPECT_TRUE(art::wyx_figure_picture(pic)) << pic;
    // The stances depend on these widths: their leg offsets are half of them, -22.5 and -22.
    EXPECT_EQ(art::wyx_figure_picture("kelvo_legs1")->width(), 45);
    EXPECT_EQ(art::wyx_figure_picture("kelvo_legs2")->width(), 44);
}
