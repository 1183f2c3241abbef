// The main timeline from the intro to 93 s in the real battle: the intro's
// fades and the release, the alternating pairs, the bone ring, the platform
// turns and the countdown spawner, the knives about the soul and the spray.
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/knife.h"
#include "game/attacks/knife2.h"
#include "game/attacks/platform.h"
#include "tests/game/waves/wave_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::WaveTest;

namespace {

// The children a layer has gained since the last call, in the order added
// (known by their lives, as a new node may take a freed one's address).
class NewChildren {
public:
    // Taking once here marks the children already in the layer as seen, so the first take() by a
    // test returns only what came after construction.
    explicit NewChildren(Node* layer) : layer_(layer) { take(); }
    std::vector<Node*> take() {
        std::vector<Node*> fresh;
        for (const auto& c : layer_->children()) {
            // try_emplace leaves an existing entry alone. A known address whose stored life is
            // still held is an old child and is skipped; a known address whose life has expired
            // now belongs to a new node and is reported.
            auto [it, added] = seen_.try_emplace(c.get(), c->life());
            if (!added && !it->second.expired()) continue;
            // Without this refresh, a node at a reused address would keep the expired life of its
            // predecessor and be reported again by every later call.
            it->second = c->life();
            fresh.push_back(c.get());
        }
        return fresh;
    }

private:
    Node* layer_;
    // Weak pointers let the map notice a node's end without prolonging it. Entries are never
    // erased, so the keys may dangle and serve only for lookup.
    std::map<Node*, std::weak_ptr<void>> seen_;
};

// Keeps the nodes that cast to T, in their given order. The results are plain pointers, usable
// only while the nodes live.
template <class T>
std::vector<T*> only(const std::vector<Node*>& nodes) {
    std::vector<T*> out;
    for (Node* n : nodes)
        if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
    return out;
}

double dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

TEST_F(WaveTest, TheIntroClearsTheScreenOnTimeAndHoldsTheSoulUntilTheRelease) {
    open(1);
    d.press_next("right");  // held through the whole intro
    const Vec2 soul_at = soul()->position;
    run_to(6.0);
    EXPECT_DOUBLE_EQ(battle_child("darkness")->modulate.a, 0);
    run_to(6.5);
    EXPECT_DOUBLE_EQ(battle_child("UI")->modulate.a, 1);
    EXPECT_GT(battle_child("darkness2")->modulate.a, 0.9);
    run_to(13.0);
    EXPECT_DOUBLE_EQ(battle_child("darkness2")->modulate.a, 0);
    run_to(19.45);
    EXPECT_FALSE(g->canMove);
    EXPECT_EQ(soul()->position, soul_at);

    // The release: the hint sprite blinks every third frame until 20.0 s and
    // goes in the first frame after it.
    run_to(19.5);
    EXPECT_TRUE(g->canMove);
    Node2D* hint = wave()->mov_texture.get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->z_index, 4);
    std::weak_ptr<void> hint_life = hint->life();
    // At 60 frames a second, 19.5 to 20.0 s is 30 frames, and a change every third frame gives 10
    // flips. The bounds below allow one either way.
    int flips = 0;
    double last = hint->modulate.a;
    while (wave()->mus <= 20.0) {
        step();
        // The life is tested first because hint is a plain pointer: once the node is freed, even
        // asking whether it is queued for deletion would read dead memory.
        if (hint_life.expired() || hint->is_queued_for_deletion()) break;
        flips += hint->modulate.a != last;
        last = hint->modulate.a;
    }
    EXPECT_GE(flips, 9);
    EXPECT_LE(flips, 11);
    step();
    EXPECT_TRUE(hint_life.expired());
    EXPECT_EQ(wave()->state, 2);
    run_to(20.5);
    EXPECT_GT(soul()->position.x, soul_at.x);
}

TEST_F(WaveTest, TheKnifePairsAlternateFromAboveAndBelowWithTheirColouredBones) {
    open(1);
    run_to(19.9);
    // Both trackers start just before the first pair, so index 0 in the lists below is turn 0.
    NewChildren knives(nib()), bones(AL());
    std::vector<double> knife_targets;  // the y of each pair's throwing place
    std::vector<double> orange_x, cyan_x;
    while (wave()->mus < 25.0) {
        step();
        // Taking every frame keeps each firing in a batch of its own, which is why a non-empty
        // batch must hold exactly two knives.
        const auto k = only<knife>(knives.take());
        if (!k.empty()) {
            ASSERT_EQ(k.size(), 2u);
            EXPECT_EQ(k[0]->pos.y, k[1]->pos.y);
            EXPECT_LT(k[0]->pos.x, k[1]->pos.x);
            knife_targets.push_back(k[0]->pos.y);
        }
        const auto b = only<BoneScaling>(bones.take());
        if (!b.empty()) {
            ASSERT_EQ(b.size(), 2u);
            ASSERT_TRUE(b[0]->is_in_group("Orange"));
            ASSERT_TRUE(b[1]->is_in_group("Cyan"));
            orange_x.push_back(b[0]->position.x);
            cyan_x.push_back(b[1]->position.x);
        }
    }
    ASSERT_GE(knife_targets.size(), 8u);
    // The loop indexes the bone lists by knife pair, so the counts must agree before it starts.
    ASSERT_EQ(orange_x.size(), knife_targets.size());
    for (std::size_t i = 0; i < knife_targets.size(); ++i) {
        SCOPED_TRACE(i);
        // Even turns throw from y -30 with orange at x -52 and cyan at 52; odd turns throw from y
        // 185 with the two colours swapped.
        const bool above = i % 2 == 0;  // turn 0 first
        EXPECT_EQ(knife_targets[i], above ? -30 : 185);
        EXPECT_EQ(orange_x[i], above ? -52 : 52);
        EXPECT_EQ(cyan_x[i], -orange_x[i]);
    }
}

TEST_F(WaveTest, TheBoneRingCirclesTheBoxGrowsTurnsAndGoesAt46_6) {
    open(1);
    run_to(33.5);
    Node2D* ring = wave()->ring.get();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(wave()->state, 5);
    EXPECT_EQ(ring->position, Vec2(0, 75));
    EXPECT_DOUBLE_EQ(ring->modulate.a, 1);
    // The lambda copies the ring's children into plain pointers, the form only() takes. They are
    // valid until the ring goes at 46.6 s.
    const auto bones = only<BoneScaling>([&] {
        std::vector<Node*> v;
        for (const auto& c : ring->children()) v.push_back(c.get());
        return v;
    }());
    // Thirty bones at the 12 degree spacing checked below close the full circle of 360.
    ASSERT_EQ(bones.size(), 30u);
    for (BoneScaling* b : bones) {
        EXPECT_NEAR(std::hypot(b->position.x, b->position.y), 150, 1e-9);
        EXPECT_EQ(b->mode, 2);
        // Its local up points at the centre.
        const double r = b->rotation_degrees * std::acos(-1.0) / 180;
        // Up is (0, -1) turned by r. Its dot product with the bone's offset is -150, the full
        // radius, only when it points straight at the centre: a bone at (0, 150) with r = 0 gives
        // -1 * 150.
        const Vec2 up{std::sin(r), -std::cos(r)};
        EXPECT_NEAR(up.x * b->position.x + up.y * b->position.y, -150, 1e-6);
    }
    EXPECT_NEAR(std::atan2(bones[1]->position.y, bones[1]->position.x) -
                    std::atan2(bones[0]->position.y, bones[0]->position.x),
                12 * std::acos(-1.0) / 180, 1e-9);

    run_to(34.6);
    // The size grows by 50 a second from 30 at 33.6 s, so it is about 80 here.
    EXPECT_NEAR(bones[0]->siz, 30 + (wave()->mus - 33.6) * 50, 1e-9);
    const double turned = ring->rotation_degrees;
    step(60);
    EXPECT_NEAR(ring->rotation_degrees - turned, 90, 0.5);
    run_to(36.0);
    // Growth has stopped by now: 130 is reached at 35.6 s, and unchecked growth would give 150 at
    // 36.0 s.
    EXPECT_NEAR(bones[0]->siz, 130, 1);

    // The life is taken while the ring exists; after the step below, ring and bones must not be
    // dereferenced.
    std::weak_ptr<void> life = ring->life();
    run_to(46.6);
    step();
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(wave()->state, 6);
    EXPECT_EQ(soul()->mode, 1);
    EXPECT_DOUBLE_EQ(soul()->maxspeed, 180);
    EXPECT_DOUBLE_EQ(soul()->fl_speed1, 1.25);
    EXPECT_DOUBLE_EQ(soul()->fl_speed2, 1.1);
    EXPECT_DOUBLE_EQ(fig("veyra")->modulate.a, 0);
    EXPECT_DOUBLE_EQ(fig("veyra")->position.x, 50);
}

TEST_F(WaveTest, ThePlatformTurnsAlternateAndTheKnifeFromBelowFollowsTheSoul) {
    open(1);
    run_to(47.95);
    NewChildren al(AL()), ni(nib());
    // What the 48 to 59 s spawner adds, without the blue soul's floor bones that come meanwhile.
    auto turn_parts = [&al] {
        std::vector<Node*> v;
        // take() marks the dropped floor bones as seen too, so they do not return in a later call.
        // Anything that is not a BoneScaling passes the filter, which is how the platform gets
        // through.
        for (Node* n : al.take())
            if (auto* b = dynamic_cast<BoneScaling*>(n); !b || b->siz != 21) v.push_back(n);
        return v;
    };
    // Turn 0 in the first frame from 48.0 s: a platform level with the box
    // centre over three 55-long bones, nothing fast and no knife.
    while (wave()->mus <= 48.0) step();
    auto made = turn_parts();
    ASSERT_EQ(made.size(), 4u);
    auto* p0 = dynamic_cast<platform*>(made[0]);
    ASSERT_NE(p0, nullptr);
    EXPECT_NEAR(p0->position.y, g->boxy, 1e-9);
    for (auto* b : only<BoneScaling>(made)) EXPECT_EQ(b->siz, 55);
    // This take also empties the tracker, so the single knife found later must have come with turn
    // 1.
    EXPECT_TRUE(only<knife>(ni.take()).empty());

    // Turn 1, 1.5 s later: the fast pair, the knife from below, a platform
    // 40 higher over three 95-long bones.
    for (int f = 0; f < 120 && made.size() < 10; ++f) {
        step();
        // New parts are appended to the four of turn 0, so the loop ends at 4 + 6 = 10. Its limit
        // of 120 frames, 2 s, leaves room for a turn due after 1.5 s.
        for (Node* n : turn_parts()) made.push_back(n);
    }
    // Dropping turn 0 lets the indices below count from the first part of turn 1, in the order
    // they were added.
    made.erase(made.begin(), made.begin() + 4);
    ASSERT_EQ(made.size(), 6u);
    auto fast = only<BoneScaling>({made[0], made[1]});
    ASSERT_EQ(fast.size(), 2u);
    EXPECT_EQ(fast[0]->siz, 85);
    EXPECT_EQ(fast[0]->mode, 2);
    EXPECT_EQ(fast[1]->siz, 45);
    EXPECT_EQ(fast[1]->mode, 0);
    EXPECT_TRUE(fast[1]->is_in_group("Cyan"));
    auto* p1 = dynamic_cast<platform*>(made[2]);
    ASSERT_NE(p1, nullptr);
    // Screen y grows downwards, so 40 higher means 40 less.
    EXPECT_NEAR(p1->position.y, g->boxy - 40, 1e-9);
    for (auto* b : only<BoneScaling>({made[3], made[4], made[5]})) EXPECT_EQ(b->siz, 95);
    const auto k = only<knife>(ni.take());
    ASSERT_EQ(k.size(), 1u);
    knife* rising = k[0];
    EXPECT_FALSE(rising->warn);
    EXPECT_EQ(rising->pos.y, 200);

    // The soul steps aside: the knife follows it and never snaps back.
    const double aimed_x = rising->pos.x;
    soul()->position.x = aimed_x - 60;
    std::weak_ptr<void> life = rising->life();
    for (int f = 0; f < 75 && !rising->end && !life.expired(); ++f) step();
    // The loop above also stops if the knife is freed, so its life is checked before its members
    // are read.
    ASSERT_FALSE(life.expired());
    EXPECT_GE(rising->timer, 1);
    EXPECT_NEAR(rising->position.x, aimed_x - 60, 5);
    const double x_at_launch = rising->position.x;
    step(5);
    // After the launch the knife flies straight up, so its x no longer changes.
    EXPECT_NEAR(rising->position.x, x_at_launch, 1);
}

TEST_F(WaveTest, TheCountdownSpawnerAddsItsExtraBonesEveryFourthFiring) {
    open(1);
    run_to(59.95);
    NewChildren al(AL());
    std::vector<std::size_t> per_firing;
    while (wave()->mus <= 66.0) {
        step();
        const auto made = al.take();
        if (!made.empty()) per_firing.push_back(made.size());
    }
    // Six firings reach index 4, so the larger batch of six is seen twice: at 0 and at 4.
    ASSERT_GE(per_firing.size(), 6u);
    for (std::size_t i = 0; i < per_firing.size(); ++i) EXPECT_EQ(per_firing[i], i % 4 == 0 ? 6u : 4u) << i;
}

TEST_F(WaveTest, TheLastBurstsAreAimedAtTheSoulsPlaceOfTheirSpawn) {
    open(1);
    run_to(78.65);
    NewChildren ni(nib());
    std::vector<std::uint64_t> frames;
    while (wave()->mus <= 79.0) {
        step();
        const auto k = only<knife>(ni.take());
        if (k.empty()) continue;
        frames.push_back(d.frame());
        ASSERT_EQ(k.size(), 4u);
        // Read in the frame of the spawn, before the soul can move away from the place the knives
        // aim at.
        const Vec2 s = g->death.position;
        for (knife* x : k) {
            EXPECT_NEAR(dist(x->pos, s), 150, 1e-6);
            // It faces along its rotation + 90: back through the soul's place.
            const double r = (x->rot + 90) * std::acos(-1.0) / 180;
            // The dot product of facing and the way to the soul equals the whole distance of 150
            // only if the knife points exactly at it. With rot 0 it faces (0, 1), so it must stand
            // 150 above.
            EXPECT_NEAR(std::cos(r) * (s.x - x->pos.x) + std::sin(r) * (s.y - x->pos.y), 150, 1e-6);
            EXPECT_DOUBLE_EQ(x->aspeed, 4);
        }
    }
    ASSERT_GE(frames.size(), 4u);
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 4u);
}

TEST_F(WaveTest, TheKnivesAboutTheSoulHoldTheirAimThenRecoilAndALongFrameFiresEveryStepItPasses) {
    open(1);
    run_to(79.35);
    NewChildren ni(nib());
    while (wave()->mus < 79.4) step();
    const Vec2 s = g->death.position;
    const auto red = only<knife>(ni.take());
    ASSERT_EQ(red.size(), 4u);
    for (knife* k : red) {
        EXPECT_TRUE(k->is_in_group("Red"));
        // This is the length of a diagonal offset such as (100, 100).
        EXPECT_NEAR(dist(k->pos, s), 100 * std::sqrt(2.0), 1e-6);
        EXPECT_EQ(k->pos, k->position);
    }
    // The soul moves away: the knives keep their place and aim, launch 0.05 s
    // after they are made and first move away from where the soul was.
    soul()->position += Vec2{40, 0};
    knife* k = red[0];
    const double before = dist(k->position, s);
    // Two frames are 0.033 s, short of the 0.05 s delay, so the knives still stand. Two more make
    // 0.067 s and catch the recoil; after another eight the knife has turned and come closer than
    // it began.
    step(2);
    EXPECT_EQ(k->position, k->pos);
    step(2);
    EXPECT_TRUE(k->end);
    EXPECT_GT(dist(k->position, s), before);
    step(8);
    EXPECT_LT(dist(k->position, s), before);

    // The knife steps of 80.4, 80.8 and 81.2 s in one frame that passes all three.
    run_to(79.95);
    ASSERT_EQ(wave()->state, 16);
    NewChildren al(AL());
    song_player->seek(81.3);
    step();
    // Each step passed raises the state by one, so 16 becomes 19 only if none of the three is
    // skipped.
    EXPECT_EQ(wave()->state, 19);
    const auto rows = only<knife>(al.take());
    ASSERT_EQ(rows.size(), 8u);
    const Vec2 at = g->death.position;
    // The order matters, as rows lists the knives as they were added: right, left, above, below,
    // then the same again.
    const Vec2 offsets[] = {{300, 0}, {-300, 0}, {0, -300}, {0, 300}, {300, 0}, {-300, 0}, {0, -300}, {0, 300}};
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(dist(rows[i]->pos, at + offsets[i]), 0, 1e-6) << i;
}

TEST_F(WaveTest, TheSprayMakesTwoKnivesAFiringBesideTheGrowingBox) {
    open(1);
    run_to(89.9);
    EXPECT_NEAR(g->boxw, 155, 0.5);
    EXPECT_NEAR(g->boxh, 155, 0.5);
    NewChildren ni(nib());
    std::vector<std::uint64_t> frames;
    const double kPi = std::acos(-1.0);
    // Stops two frames short of 93.0 s, so no frame past the end of the spray is sampled.
    while (wave()->mus < 93.0 - 1.0 / 30) {
        step();
        const auto k = only<knife2>(ni.take());
        if (k.empty()) continue;
        frames.push_back(d.frame());
        ASSERT_EQ(k.size(), 2u);
        // The facing is the rotation + 90. On the left, 135 to 405 gives 225 to 495, centred on
        // 360, which is right; on the right, -45 to 225 gives 45 to 315, centred on 180, which is
        // left. Both fans therefore centre on the box.
        const double lo[] = {135, -45}, hi[] = {405, 225}, px[] = {-230, 230};
        for (int i = 0; i < 2; ++i) {
            const double r = k[i]->rotation_degrees;
            EXPECT_GE(r, lo[i]);
            EXPECT_LE(r, hi[i]);
            const Vec2 dir{std::cos((r + 90) * kPi / 180), std::sin((r + 90) * kPi / 180)};
            EXPECT_NEAR(dist(k[i]->speed, dir * 25.0), 0, 1e-9);
            // Each knife starts 50 behind a fixed point, measured along its own facing. On the
            // left with r = 270 it faces (1, 0) and starts at (-280, 75).
            EXPECT_NEAR(dist(k[i]->position + dir * 50.0, Vec2(px[i], 75)), 0, 1e-9);
            EXPECT_TRUE(k[i]->VOSN);
            EXPECT_TRUE(k[i]->warning->visible);
        }
        if (wave()->mus > 91.0) {
            EXPECT_NEAR(g->boxw, 180, 0.5);
            EXPECT_NEAR(g->boxh, 160, 0.5);
            EXPECT_EQ(g->boxx, 0);
        }
    }
    // One firing every 4 frames is 15 a second, so 40 firings cover about 2.7 s.
    ASSERT_GE(frames.size(), 40u);
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 4u);
}

TEST_F(WaveTest, TheTwoFiguresWalkInFromTheSidesUnseenAndStopAtTheirPlaces) {
    open(1);
    run_to(13.0);
    figure* veyra = fig("veyra");
    figure* tolv = fig("tolv");
    EXPECT_NEAR(veyra->position.x, 375, 1);
    EXPECT_NEAR(tolv->position.x, -385, 1);
    EXPECT_NEAR(veyra->modulate.a, 0, 0.01);
    EXPECT_NEAR(tolv->modulate.a, 0, 0.01);
    while (song() < 18.45) {
        step();
        // Checked in every frame, since a crossing in the middle of the walk would not show in the
        // end positions.
        ASSERT_GT(veyra->position.x, tolv->position.x) << "they never cross, at " << song();
        ASSERT_LE(veyra->modulate.a, 1.0);
    }
    EXPECT_NEAR(veyra->position.x, 100, 5);
    EXPECT_NEAR(tolv->position.x, -110, 5);
    EXPECT_GT(veyra->modulate.a, 0.95);
    // By now the walk is over and the places must be exact; the checks at 18.45 s allow 5 because
    // the figures may still be moving.
    run_to(19.0);
    EXPECT_DOUBLE_EQ(veyra->position.x, 100);
    EXPECT_DOUBLE_EQ(tolv->position.x, -110);
    EXPECT_DOUBLE_EQ(tolv->modulate.a, 1);
}
