// The main timeline from 93 s to its end in the real battle: the turned spray,
// the volleys under the shrinking box, the knife ring, the flash cuts, the
// held interlude, the bone pairs, the funnel, the fake turn and the heart.
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/knife.h"
#include "game/attacks/knife2.h"
#include "game/attacks/straight_bullet.h"
#include "tests/game/waves/wave_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleRun;
using qm::test::WaveTest;

namespace {
template <class T>
std::vector<T*> children_of(Node* layer) {
    std::vector<T*> out;
    for (const auto& c : layer->children())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !t->is_queued_for_deletion()) out.push_back(t);
    return out;
}

// Steps until the wave's `state` reaches `s` (or a guard runs out).
void step_to_state(BattleRun& r, int s) {
    for (int guard = 0; guard < 20000 && r.wave() && r.wave()->state < s; ++guard) r.step();
}

bool is_red_tint(const Color& c) { return c.r == 1 && c.g == 0 && c.b == 0; }

Vec2 facing(double degrees) {
    const double a = (degrees + 90) * std::acos(-1.0) / 180;
    return {std::cos(a), std::sin(a)};
}
}  // namespace

// 93 s turns back only the straight knives in the free layer; practice
// leaves them plain.
TEST(TimelineLate, TheSprayTurnsBackFiveTimesAsFastAndRedOnlyInNormal) {
    for (int code : {1, 0}) {
        SCOPED_TRACE(code);
        BattleRun r;
        r.open(code);
        r.run_to(92.8);
        knife2* boxed = r.wave()->make_into<knife2>("knife2", r.AL(), [](knife2& k) {
            k.speed = {0, 1};
            k.lifetime = 10;
        });
        ASSERT_NE(boxed, nullptr);
        struct Seen {
            std::weak_ptr<void> life;
            Vec2 speed;
        };
        std::map<knife2*, Seen> seen;
        while (r.wave()->state < 30) {
            seen.clear();
            for (knife2* k : children_of<knife2>(r.nib())) seen[k] = {k->life(), k->speed};
            r.step();
        }
        int turned = 0;
        for (auto& [k, s] : seen) {
            if (s.life.expired() || k->is_queued_for_deletion()) continue;
            ++turned;
            EXPECT_FALSE(k->warning->visible);
            EXPECT_EQ(k->speed, s.speed * -5.0);
            EXPECT_EQ(k->is_in_group("Red"), code == 1);
            EXPECT_EQ(is_red_tint(k->sprite->modulate), code == 1);
        }
        EXPECT_GT(turned, 10);
        EXPECT_TRUE(boxed->warning->visible);
        EXPECT_EQ(boxed->speed, Vec2(0, 1));
        EXPECT_FALSE(boxed->is_in_group("Red"));
    }
}

TEST_F(WaveTest, TheBoxShrinksInStagesWhileVolleysShootThroughIt) {
    open(1);
    // The first volley: eight knives in the table's order, each flying along its facing.
    run_to(93.3);
    step_to_state(*this, 31);
    const auto all = children_of<knife2>(nib());
    ASSERT_GE(all.size(), 8u);
    const std::vector<knife2*> volley(all.end() - 8, all.end());
    const double y = g->boxy, x = g->boxx;
    const struct {
        double r;
        Vec2 at;
    } want[] = {{0, {-55, y - 335}},       {0, {35, y - 335}},       {180, {55, y + 335}},     {180, {-35, y + 335}},
                {-90, {x - 335, y - 35}},  {-90, {x - 335, y + 55}}, {90, {x + 335, y - 55}},  {90, {x + 335, y + 35}}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        knife2* k = volley[i];
        EXPECT_DOUBLE_EQ(k->rotation_degrees, want[i].r);
        // On its line exactly, and at most one frame of flight along it.
        const Vec2 d = k->position - want[i].at, f = facing(want[i].r);
        EXPECT_NEAR(d.x * f.y - d.y * f.x, 0, 1e-6);
        EXPECT_GE(d.x * f.x + d.y * f.y, -1e-6);
        EXPECT_LE(d.x * f.x + d.y * f.y, 125 * 10 / 60.0 + 1e-6);
        EXPECT_NEAR(k->speed.x, 125 * facing(want[i].r).x, 1e-9);
        EXPECT_NEAR(k->speed.y, 125 * facing(want[i].r).y, 1e-9);
        EXPECT_EQ(k->scale, Vec2(-2, 2));
        EXPECT_TRUE(k->warning->visible);
        EXPECT_FALSE(k->VOSN);
        EXPECT_FALSE(k->is_in_group("Red"));
    }

    // The stages, the centre staying at (0, 75).
    const struct {
        double at, size, tol;
    } stages[] = {{93.75, 130, 2}, {94.15, 115, 2}, {94.75, 70, 1.5}, {95.28, 50, 2}, {97.38, 20, 1}};
    for (const auto& s : stages) {
        run_to(s.at);
        SCOPED_TRACE(s.at);
        EXPECT_NEAR(g->boxw, s.size, s.tol);
        EXPECT_NEAR(g->boxh, s.size, s.tol);
        EXPECT_NEAR(g->boxx, 0, 1e-3);
        EXPECT_NEAR(g->boxy, 75, 1e-3);
    }
    for (const char* f : {"kelvo", "veyra", "tolv"}) EXPECT_NEAR(fig(f)->position.y, 5, 0.5) << f;
    EXPECT_LT(fig("veyra")->modulate.a, 0.01);
    EXPECT_EQ(wave()->state, 40);  // the three red ones and the grin are out
}

TEST_F(WaveTest, TheKnifeRingClosesAboutTheBoxCentreAndOpensAgain) {
    open(1);
    step_to_state(*this, 41);
    auto* ring = dynamic_cast<Node2D*>(nib()->children().back().get());
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring, wave()->knife_ring.get());
    EXPECT_EQ(nib()->child(nib()->child_count() - 2), wave()->grin.get());
    auto sprite = [&](int k) { return dynamic_cast<Sprite2D*>(ring->child(k)); };
    ASSERT_NE(sprite(0), nullptr);
    ASSERT_NE(sprite(3), nullptr);
    EXPECT_DOUBLE_EQ(sprite(3)->rotation_degrees, 60);
    // Jittered by whole pixels, never more than 2 from the centre.
    while (wave()->mus < 99.17) {  // the ring closing in, 97.71 to 99.2 s, alone
        step();
        const Vec2 off = ring->position - Vec2{g->boxx, g->boxy};
        ASSERT_LE(std::abs(off.x), 2) << wave()->mus;
        ASSERT_LE(std::abs(off.y), 2) << wave()->mus;
        ASSERT_EQ(off.x, std::round(off.x));
        ASSERT_EQ(off.y, std::round(off.y));
    }
    // Each sprite closes at its own rate: fast at 0 degrees, slow at 60.
    EXPECT_NEAR(sprite(0)->offset.y, -45, 0.5);
    EXPECT_LT(sprite(3)->offset.y, sprite(0)->offset.y - 0.5);
    EXPECT_NEAR(ring->modulate.a, 1, 1e-3);
    EXPECT_NEAR(ring->rotation_degrees, 90 * (wave()->mus - 97.71), 3);
    run_to(99.88);
    EXPECT_NEAR(sprite(0)->offset.y, -120, 1);
    const double rot = ring->rotation_degrees;
    run_to(99.98);
    EXPECT_GT(sprite(0)->offset.y, -120 + 30);  // pulled in toward -20
    EXPECT_NEAR(ring->rotation_degrees - rot, 240 * (wave()->mus - 99.88), 6);
}

TEST_F(WaveTest, TheFlashCutsShowThreeShortScenesInTheBlack) {
    open(1);
    Node2D* darkness = battle_child("darkness");
    Node2D* grin = nullptr;
    step_to_state(*this, 41);
    grin = wave()->grin.get();
    std::weak_ptr<void> ring = wave()->knife_ring->life();
    step_to_state(*this, 42);
    step();
    EXPECT_TRUE(ring.expired());
    EXPECT_TRUE(darkness->visible);
    EXPECT_DOUBLE_EQ(darkness->modulate.a, 1);
    EXPECT_EQ(Vec2(g->boxw, g->boxh), Vec2(240, 155));

    // 101.7 s: the wide box, the blue soul, the grin moved aside, three red knives.
    const int knives = made("knife1"), plats = made("plat");
    step_to_state(*this, 43);
    ASSERT_NE(grin, nullptr);
    EXPECT_DOUBLE_EQ(grin->position.x, 150);
    EXPECT_EQ(fig("kelvo")->position, Vec2(-40, -20));
    EXPECT_EQ(soul()->mode, 1);
    EXPECT_TRUE(soul()->onslam);
    EXPECT_DOUBLE_EQ(soul()->fl_speed1, 1.45);
    EXPECT_DOUBLE_EQ(soul()->fl_speed2, 1.32);
    EXPECT_DOUBLE_EQ(darkness->modulate.a, 0);
    EXPECT_EQ(made("knife1") - knives, 3);
    EXPECT_EQ(made("plat") - plats, 2);
    const auto thrown = children_of<knife>(nib());
    ASSERT_GE(thrown.size(), 3u);
    for (std::size_t i = thrown.size() - 3; i < thrown.size(); ++i) {
        knife* k = thrown[i];
        EXPECT_TRUE(k->is_in_group("Red"));
        EXPECT_DOUBLE_EQ(k->boost, 600);
        EXPECT_DOUBLE_EQ(k->tboost, 3);
        EXPECT_DOUBLE_EQ(k->aspeed, 3);
        // The side knives fly without a warning, the middle one shows it.
        EXPECT_EQ(k->warn, i == thrown.size() - 1);
    }

    // 102.6 s: everything goes, a second grin stays at its tenth frame.
    std::weak_ptr<void> first_grin = grin->life();
    step_to_state(*this, 44);
    step();
    EXPECT_TRUE(first_grin.expired());
    auto grins = children_of<AnimatedSprite2D>(nib());
    ASSERT_EQ(grins.size(), 1u);
    EXPECT_EQ(grins[0]->position, Vec2(-40, -100));
    EXPECT_EQ(grins[0]->frame(), 10);
    EXPECT_FALSE(grins[0]->is_playing());
    EXPECT_EQ(Vec2(g->boxw, g->boxh), Vec2(155, 155));
    EXPECT_EQ(fig("tolv")->position, Vec2(60, -20));

    // 103.5 s: the orange soul in the centre between skulls and knives along the walls.
    run_to(103.55);
    EXPECT_EQ(soul()->mode, 5);
    EXPECT_FALSE(darkness->visible);
    const auto walls = children_of<knife>(AL());
    ASSERT_EQ(walls.size(), 4u);
    const Vec2 places[] = {{67.5, -60}, {135, 142.5}, {-67.5, 210}, {-135, 7.5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(walls[i]->pos.x, places[i].x, 1e-6) << i;
        EXPECT_NEAR(walls[i]->pos.y, places[i].y, 1e-6) << i;
        EXPECT_TRUE(walls[i]->is_in_group("Red")) << i;
    }
    EXPECT_EQ(grins[0]->position, Vec2(-40, -100));  // it outlived the clearing of 102.6 s

    // 105.2 s: eighteen knives about the centre; the box eases toward 100 only until 106.1 s.
    step_to_state(*this, 47);
    EXPECT_EQ(children_of<knife>(nib()).size(), 18u);
    EXPECT_EQ(soul()->position, Vec2(0, 75));
    run_to(106.05);
    EXPECT_LT(g->boxw, 110);
    step_to_state(*this, 48);
    EXPECT_EQ(Vec2(g->boxw, g->boxh), Vec2(155, 155));
    EXPECT_FALSE(g->canMove);
    step(5);
    EXPECT_EQ(Vec2(g->boxw, g->boxh), Vec2(155, 155));
}

TEST_F(WaveTest, TheSlamsAndBonePairsFollowTheHeldInterlude) {
    open(1);
    // Held from 106.1 s: a direction key moves nothing until 133.4 s.
    run_to(120.0);
    const Vec2 held = soul()->position;
    d.press_next("right");
    run_to(121.0);
    d.release_next("right");
    step();
    EXPECT_EQ(soul()->position, held);
    // The tremble swings veyra wider each firing about x 0.
    run_to(120.05);
    EXPECT_DOUBLE_EQ(fig("veyra")->position.x, 0);
    step_to_state(*this, 51);
    EXPECT_TRUE(g->canMove);
    EXPECT_EQ(soul()->mode, 1);
    EXPECT_TRUE(soul()->onslam);

    // The slams: each turns the soul's gravity toward the next wall.
    const struct {
        int state, mode;
    } slams[] = {{52, 2}, {53, 4}, {54, 3}, {55, 2}, {57, 3}, {58, 1}, {59, 4}, {60, 1}, {61, 5}};
    for (const auto& s : slams) {
        step_to_state(*this, s.state);
        EXPECT_EQ(soul()->mode, s.mode) << s.state;
    }
    EXPECT_EQ(soul()->osoul, Vec2(0, -1));

    // The bone pairs: plain until 140.5 s, then one cyan and one orange each.
    auto newest_pair = [&] {
        std::vector<BoneScaling*> pair;
        for (BoneScaling* b : children_of<BoneScaling>(nib()))
            if (b->siz == 150) pair.push_back(b);
        EXPECT_GE(pair.size(), 2u);
        if (pair.size() > 2) pair.erase(pair.begin(), pair.end() - 2);
        return pair;
    };
    auto pairs = [&](bool coloured) {
        const auto pair = newest_pair();
        if (pair.size() != 2) return;
        // The upper one falls on the left, the lower one rises on the right.
        EXPECT_EQ(pair[0]->yspeed, 225);
        EXPECT_EQ(pair[1]->yspeed, -225);
        const int cyan = pair[0]->is_in_group("Cyan") + pair[1]->is_in_group("Cyan");
        const int orange = pair[0]->is_in_group("Orange") + pair[1]->is_in_group("Orange");
        EXPECT_EQ(cyan, coloured ? 1 : 0);
        EXPECT_EQ(orange, coloured ? 1 : 0);
    };
    run_to(140.4);
    pairs(false);
    const int knives = made("knife1");
    run_to(143.99);
    pairs(true);
    EXPECT_EQ(made("knife1") - knives, 4);

    // 146.6 s: the slam comes 0.02 s after the turn to the left, once.
    run_to(146.5);
    soul()->onslam = false;
    while (soul()->mode != 3) step();
    EXPECT_EQ(wave()->state, 62);
    EXPECT_FALSE(soul()->onslam);
    const double turned = wave()->mus;
    while (!soul()->onslam) step();
    EXPECT_NEAR(wave()->mus - turned, 0.02, 1.5 / 60);
    EXPECT_EQ(wave()->state, 62);

    // The stretch: the box flat and wide, its left edge near x -330.
    run_to(148.65);
    EXPECT_EQ(soul()->mode, 6);
    EXPECT_NEAR(g->boxw, 680, 2);
    EXPECT_NEAR(g->boxh, 100, 1);
    EXPECT_NEAR(g->boxx - g->boxw / 2, -330, 3);
}

TEST_F(WaveTest, TheChaseEndsInAFunnelAndTheCutsThrowTheSoulAtEachWall) {
    open(1);
    // The funnel: sixteen pairs in one frame, whole sizes 7 to 37, its bullet behind.
    step_to_state(*this, 76);
    const int before = made("bone_scaling");
    step_to_state(*this, 77);
    ASSERT_EQ(made("bone_scaling") - before, 32);
    const auto all = children_of<BoneScaling>(AL());
    ASSERT_GE(all.size(), 32u);
    const std::vector<BoneScaling*> bones(all.end() - 32, all.end());
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        BoneScaling* hanging = bones[2 * i];
        BoneScaling* standing = bones[2 * i + 1];
        EXPECT_DOUBLE_EQ(hanging->siz, 7 + 2 * i);
        EXPECT_DOUBLE_EQ(standing->siz, 7 + 2 * i);
        EXPECT_EQ(hanging->mode, 0);
        EXPECT_EQ(standing->mode, 2);
        EXPECT_NEAR(hanging->position.x - 20 * i, bones[0]->position.x, 1e-9);
    }
    const auto bullets = children_of<bullet1>(AL());
    ASSERT_FALSE(bullets.empty());
    EXPECT_NEAR(bullets.back()->position.y, g->boxy, 1e-9);

    // The cuts: where the soul lands, in which mode, while the screen is black between.
    const struct {
        int state;
        Vec2 at;
        int mode;
    } cuts[] = {{80, {0, 135}, 1}, {82, {-66.2, 35}, 3}, {84, {66.2, 115}, 4}, {86, {0, 25}, 2}};
    Node2D* darkness = battle_child("darkness");
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.state);
        step_to_state(*this, c.state - 1);
        EXPECT_TRUE(darkness->visible);
        EXPECT_DOUBLE_EQ(darkness->modulate.a, 1);
        step_to_state(*this, c.state);
        step(3);  // past the step's short wait
        EXPECT_EQ(soul()->mode, c.mode);
        EXPECT_FALSE(darkness->visible);
        EXPECT_EQ(Vec2(g->boxw, g->boxh), Vec2(155, 155));
    }
    run_to(166.95);
    EXPECT_EQ(soul()->mode, 0);  // 0.3 s after the last cut it is red again
}

TEST_F(WaveTest, TheFakeTurnHoldsTheSoulOutOfReachUntilTheLastJerk) {
    open(1);
    step_to_state(*this, 88);
    Node2D* fight = battle_child("UI/Fight");
    auto* button = fight->get<AnimatedSprite2D>("AnimatedSprite2D");
    auto shapes_on = [&] {
        return !soul()->get<CollisionShapeNode>("Hitbox/Collision")->disabled &&
               !soul()->get<CollisionShapeNode>("Collision")->disabled;
    };
    EXPECT_FALSE(shapes_on());
    EXPECT_FALSE(g->canMove);
    EXPECT_EQ(soul()->position, Vec2(-268, 213));
    EXPECT_EQ(fight->modulate, Color::rgb8(255, 255, 0));
    EXPECT_EQ(button->frame(), 1);
    step_to_state(*this, 89);
    EXPECT_FALSE(soul()->visible);
    run_to(174.38);
    Node2D* board = nullptr;
    Node2D* cursor = nullptr;
    for (const auto& c : nib()->children()) {
        if (c->is_in_group("sp1")) board = dynamic_cast<Node2D*>(c.get());
        if (c->is_in_group("sp2")) cursor = dynamic_cast<Node2D*>(c.get());
    }
    ASSERT_NE(board, nullptr);
    ASSERT_NE(cursor, nullptr);
    EXPECT_NEAR(board->scale.x, 1, 0.05);
    EXPECT_GT(board->modulate.a, 0.9);
    EXPECT_EQ(board->modulate.a * 255, std::round(board->modulate.a * 255));
    EXPECT_NEAR(cursor->position.x, 0, 15);
    std::weak_ptr<void> board_life = board->life();

    // Until the last jerk ends the turn, the soul stays out of reach.
    step_to_state(*this, 92);
    double turn_over = 0;
    while (wave()->state < 94) {
        ASSERT_FALSE(shapes_on()) << wave()->mus;
        ASSERT_FALSE(g->canMove);
        step();
        turn_over = wave()->mus;
        ASSERT_LT(turn_over, 177);
    }
    EXPECT_TRUE(shapes_on());
    EXPECT_TRUE(g->canMove);
    EXPECT_TRUE(soul()->visible);
    EXPECT_EQ(soul()->position, Vec2(0, 100));
    EXPECT_EQ(Vec2(g->boxw, g->boxh), Vec2(100, 100));
    EXPECT_NEAR(g->boxy, 100, 1e-9);
    EXPECT_EQ(fight->modulate, Color::rgb8(255, 127, 0));
    EXPECT_EQ(button->frame(), 0);
    EXPECT_TRUE(battle_child("darkness")->visible);
    step();
    EXPECT_TRUE(board_life.expired());
}

TEST_F(WaveTest, TheHeartBreaksMendsAndFliesUpOutOfSight) {
    open(1);
    auto in_group = [&](const char* group) {
        std::vector<Node2D*> out;
        for (Node2D* n : children_of<Node2D>(nib()))
            if (n->is_in_group(group)) out.push_back(n);
        return out;
    };
    step_to_state(*this, 100);
    ASSERT_EQ(in_group("ht").size(), 1u);
    const Vec2 v = fig("veyra")->position;
    EXPECT_EQ(in_group("ht")[0]->position, v + Vec2(3, -75));
    step_to_state(*this, 101);
    step();
    EXPECT_TRUE(in_group("ht").empty());
    ASSERT_EQ(in_group("h_1").size(), 1u);
    ASSERT_EQ(in_group("h_2").size(), 1u);
    EXPECT_EQ(in_group("h_1")[0]->position, v + Vec2(2, -75));
    EXPECT_EQ(in_group("h_2")[0]->position, v + Vec2(4, -75));
    step_to_state(*this, 102);
    step();
    EXPECT_TRUE(in_group("h_1").empty());
    ASSERT_EQ(in_group("ht").size(), 1u);
    Node2D* heart = in_group("ht")[0];
    step_to_state(*this, 103);
    step(30);
    EXPECT_NEAR(heart->position.y, v.y - 50, 1);
    EXPECT_NEAR(heart->position.x, v.x + 3, 1e-9);
    step(31);
    EXPECT_NEAR(heart->position.y, -300, 1e-6);
}
