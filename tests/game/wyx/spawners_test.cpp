// The WYX wave's spawner routines, called by hand on a wave whose timeline
// does not run.
#include <set>

#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/bones_rot_wyx.h"
#include "game/attacks/bullet1_wyx.h"
#include "game/attacks/vuld_blaster.h"
#include "tests/support/driver/wyx_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {
// Where a knife picture's tip points on screen: the shared picture has it at
// the bottom, a vertical flip puts it at the top; the node's scale and turn follow.
Vec2 tip(const Sprite2D& picture, const Node2D& knife) {
    // For an unflipped knife at scale 1 turned by 180 degrees, (0, 1) becomes (0, -1), pointing
    // up.
    const Vec2 local{0, picture.flip_v ? -1.0 : 1.0};
    // The scale is applied before the turn, so a negative y scale reverses the tip along the
    // knife's own axis. The result keeps the scaled length: 2 for a knife at scale 2.
    return Vec2{local.x * knife.scale.x, local.y * knife.scale.y}.rotated(deg_to_rad(knife.rotation_degrees));
}

// Gives each test a fresh battle and a wave in w whose routines it calls directly. Nothing is
// spawned by the timeline, so the counts below cover just what the test called.
class WyxSpawners : public qm::test::WyxBattle {
protected:
    void SetUp() override {
        open(13, {}, {.timeline = false});
        w = hand_wave();
        step();
    }
    wyx_normal* w = nullptr;
};
}  // namespace

TEST_F(WyxSpawners, VBSetsTheSkullFromItsFourteenArgumentsAndColoursByMode) {
    struct Row {
        int mode;
        const char* group;
    };
    for (Row r : {Row{0, nullptr}, Row{1, "Cyan"}, Row{2, "Orange"}}) {
        // The numbers all differ from one another, so an argument stored in the wrong one of the
        // checked fields shows up.
        vuld_blaster_wyx* v = w->VB({400, 75}, 10, {140, 75}, 180, {2, 1}, 1.3, 0.1, 0.3, 600, 1500, 0.2, r.mode, 3.0, 0.25);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->parent(), nib());
        EXPECT_EQ(v->c_pos, Vec2(140, 75));
        EXPECT_DOUBLE_EQ(v->c_rot, 180);
        EXPECT_EQ(v->scale, Vec2(2, 1));
        EXPECT_DOUBLE_EQ(v->diff, 1.3);
        EXPECT_DOUBLE_EQ(v->holdfire, 0.1);
        EXPECT_DOUBLE_EQ(v->speed, 600);
        EXPECT_DOUBLE_EQ(v->gw_timer, 0.2);
        EXPECT_DOUBLE_EQ(v->life_time, 3.0);
        EXPECT_DOUBLE_EQ(v->wait, 0.25);
        // Fixed in every call.
        EXPECT_FALSE(v->sounds);
        EXPECT_DOUBLE_EQ(v->a_speed1, 1.8);
        EXPECT_DOUBLE_EQ(v->bl_speed, 0.04);
        EXPECT_DOUBLE_EQ(v->c_diff, 0);
        EXPECT_EQ(v->tp_type2, Trans::Cubic);
        EXPECT_EQ(v->bl_type2, Trans::Linear);
        // The null test comes first because mode 0 has no group name, and a std::string must not
        // be built from a null pointer. Mode 0 thus expects neither colour.
        EXPECT_EQ(v->is_in_group("Cyan"), r.group && std::string(r.group) == "Cyan");
        EXPECT_EQ(v->is_in_group("Orange"), r.group && std::string(r.group) == "Orange");
    }
}

TEST_F(WyxSpawners, ThreeRedPairs032SApartWhoseLifetimesStartTogether) {
    const Vec2 c = box()->position;
    w->summon_knifes_6();
    EXPECT_EQ(all<bullet1_wyx>(AL()).size(), 2u);
    // 0.32 s is 19.2 frames, so after 19 frames the second pair must still be missing.
    step(19);
    EXPECT_EQ(all<bullet1_wyx>(AL()).size(), 2u);
    step(1);  // 0.32 s is passed on the 20th frame
    EXPECT_EQ(all<bullet1_wyx>(AL()).size(), 4u);
    // Knives that arrive early wait with stopped lifetimes, so that the first pair does not run
    // out ahead of the last.
    for (auto* k : all<bullet1_wyx>(AL())) EXPECT_TRUE(k->lt->is_stopped());
    step(20);
    auto knives = all<bullet1_wyx>(AL());
    ASSERT_EQ(knives.size(), 6u);
    // Indexes 4 and 5 are the third pair. This knife starts 100 px below the box centre and flies
    // up, y growing downward.
    EXPECT_EQ(knives[4]->position, c + Vec2(50, 100));
    EXPECT_DOUBLE_EQ(knives[4]->rotation_degrees, -90);
    EXPECT_EQ(knives[4]->speed, Vec2(0, -500));
    for (auto* k : knives) {
        EXPECT_TRUE(k->is_in_group("Red"));
        EXPECT_EQ(k->modulate, Color(1, 0, 0));
        // A full 2.0 s left on all six shows that the lifetimes started together in this very
        // frame, not at each knife's spawn.
        EXPECT_NEAR(k->lt->time_left(), 2.0, 1e-9);
    }
}

TEST_F(WyxSpawners, TheDartingKnivesSweepToTheRightEdgeTheBoxHadAtTheCall) {
    // A wide box at the call makes its right edge c.x + 150; the sweep ends 50 px beyond that, at
    // c.x + 200.
    box()->size = {300, 160};
    const Vec2 c = box()->position;
    w->special_p_node();
    Node2D* holder = dynamic_cast<Node2D*>(AL()->child(0));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->position, c + Vec2(-200, 0));
    auto knives = all<bullet1_wyx>(holder);
    ASSERT_EQ(knives.size(), 5u);
    for (auto* k : knives) EXPECT_EQ(k->scale, Vec2(1, -1));
    // Knife 2 darts at once, knife 1 0.11 s later.
    EXPECT_EQ(knives[1]->speed, Vec2(0, -300));
    EXPECT_EQ(knives[1]->acc, Vec2(0, 650));
    EXPECT_EQ(knives[0]->speed, Vec2());
    // Shrinking the box in mid-sweep must not move the target, which was fixed at the call.
    box()->size = {130, 130};
    // Seven frames are 0.117 s, just past the 0.11 s delay of knife 1, which darts opposite to
    // knife 2.
    step(7);
    EXPECT_EQ(knives[0]->acc, Vec2(0, -650));
    step(80);
    EXPECT_EQ(AL()->child(0), holder);
    // 7 + 80 = 87 of the sweep's 90 frames have run: 400 * 87 / 90 is about 386.7 px from the
    // start.
    EXPECT_NEAR(holder->position.x, c.x - 200 + 400 * 87.0 / 90, 1e-6);  // linear, toward c.x + 200
    step(4);  // 1.5 s: the sweep ends at the old right edge and the holder goes with its knives
    EXPECT_EQ(AL()->child_count(), 0u);
}

TEST_F(WyxSpawners, CrossingKnivesTakeTheirColoursEachByItsOwnDraw) {
    std::set<std::pair<bool, bool>> seen;  // (first cyan, second cyan)
    // Forty rounds make a missing combination very unlikely: with even, independent draws the
    // chance is below 1 in 20000.
    for (int i = 0; i < 40; ++i) {
        w->noshi_1();
        auto knives = all<bullet1_wyx>(AL());
        ASSERT_EQ(knives.size(), 2u);
        for (auto* k : knives) {
            // Unequal answers mean that exactly one of the two colours is set.
            EXPECT_NE(k->is_in_group("Cyan"), k->is_in_group("Orange"));
            EXPECT_EQ(k->modulate, k->is_in_group("Cyan") ? Color::rgb8(0, 179, 255) : Color::rgb8(255, 139, 0));
            EXPECT_EQ(k->scale, Vec2(0.85, 1));
            EXPECT_NEAR(k->lt->time_left(), 2.4, 1e-9);
        }
        seen.insert({knives[0]->is_in_group("Cyan"), knives[1]->is_in_group("Cyan")});
        // The pair is removed before the next round, or the count of two would fail.
        for (auto* k : knives) k->queue_free();
        step();
    }
    // All four combinations must turn up. If both knives shared one draw, only two could.
    EXPECT_EQ(seen.size(), 4u);
    w->noshi_2();
    auto plain = all<bullet1_wyx>(AL());
    ASSERT_EQ(plain.size(), 4u);
    const Vec2 c = box()->position;
    EXPECT_EQ(plain[2]->position, c + Vec2(40, 150));
    EXPECT_EQ(plain[2]->speed, Vec2(0, -200));
    EXPECT_EQ(plain[3]->scale, Vec2(-0.85, 1));
    for (auto* k : plain) EXPECT_FALSE(k->is_in_group("Cyan") || k->is_in_group("Orange"));
}

TEST_F(WyxSpawners, TheThrownKnifeLandsBouncesFadesAndGoesAfter46Seconds) {
    w->deco();
    auto sprites = all<Sprite2D>(nib());
    ASSERT_EQ(sprites.size(), 1u);
    Sprite2D* s = sprites[0];
    EXPECT_EQ(s->scale, Vec2(2, 2));
    EXPECT_EQ(s->position, Vec2(345, -200));
    // 24 frames are 0.4 s, the end of the first flight from x 345 to 130.
    step(24);
    EXPECT_NEAR(s->position.x, 130, 1e-6);
    EXPECT_NEAR(s->rotation_degrees, 940, 1e-6);
    step(96);  // 2.0 s
    EXPECT_NEAR(s->position.x, 90, 1e-6);
    // 1260 degrees are three full turns and a half, so the knife comes to rest turned by 180.
    EXPECT_NEAR(s->rotation_degrees, 1260, 1e-6);
    EXPECT_DOUBLE_EQ(s->modulate.a, 1);
    step(150);  // 4.5 s: fading since 2.1 s
    ASSERT_EQ(all<Sprite2D>(nib()).size(), 1u);
    EXPECT_LT(s->modulate.a, 0.1);
    // 278 frames in all, or 4.63 s, just past the end of the fade.
    step(8);
    EXPECT_TRUE(all<Sprite2D>(nib()).empty());
}

TEST_F(WyxSpawners, BoneCrossesComeInFourTurnsTwoEachWay) {
    w->summon_bones_rot({10, 60}, 45, 350, -99);
    auto crosses = all<bones_rot_wyx>(nib());
    ASSERT_EQ(crosses.size(), 4u);
    // The crosses come in pairs of equal rotation, and within a pair the spins are opposite: the
    // given -99 first, then 99.
    const double rotations[] = {45, 45, 90, 90}, spins[] = {-99, 99, -99, 99};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(crosses[i]->position, Vec2(10, 60));
        EXPECT_DOUBLE_EQ(crosses[i]->rotation_degrees, rotations[i]);
        EXPECT_DOUBLE_EQ(crosses[i]->rot_speed, spins[i]);
        EXPECT_DOUBLE_EQ(crosses[i]->speed, 350);
    }
}

TEST_F(WyxSpawners, CrossingKnivesFlyTipFirstAndTheThrownKnifeLandsTipDown) {
    w->noshi_1();
    w->noshi_2();
    auto knives = all<bullet1_wyx>(AL());
    ASSERT_EQ(knives.size(), 6u);
    // A dot product above 0.99 allows about 8 degrees between tip and flight. The x scale of 0.85
    // or -0.85 has no effect, since the tip's local x is 0.
    for (auto* k : knives) EXPECT_GT(tip(*k->sprite, *k).dot(k->speed.normalized()), 0.99) << k->position.x;
    w->deco();
    step(120);  // landed, still turning on its last bounce
    auto* thrown = all<Sprite2D>(nib()).at(0);
    step(60);
    // The thrown knife is a bare sprite, so it serves as both picture and node. A positive y
    // points down.
    EXPECT_GT(tip(*thrown, *thrown).y, 0.99);
}
