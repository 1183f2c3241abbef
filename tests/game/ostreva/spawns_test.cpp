// What each spawner makes, read as the objects join their layer, against the
// timeline's arguments: places, lengths, speeds, colours and the order they
// are added in.
#include <set>
#include <vector>

#include "game/attacks/bomb_1.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/bouncy_bullet.h"
#include "game/attacks/straight_bullet.h"
#include "tests/game/ostreva/ostreva_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::Ostreva;

namespace {

constexpr Color kCyan = Color::rgb8(0, 147, 255);

// Steps from `from` s until `count` objects of kind T have joined `layer`,
// calling `check` on each in the frame it joins, in the order they were
// added; the objects made. A freed object's place may be taken by a new
// one, so each is told apart by its life.
template <class T, class F>
std::vector<T*> each_made(test::OstrevaRun& r, Node2D* layer, double from, std::size_t count, F check) {
    r.run_to(from);
    std::vector<std::weak_ptr<void>> seen;
    auto is_seen = [&seen](const Node& n) {
        const std::weak_ptr<void> life = n.life();
        for (const auto& w : seen)
            if (!w.owner_before(life) && !life.owner_before(w)) return true;
        return false;
    };
    for (const auto& c : layer->children()) seen.push_back(c->life());
    std::vector<T*> made;
    for (int guard = 0; guard < 600 && made.size() < count; ++guard) {
        r.step();
        for (const auto& c : layer->children())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !is_seen(*t) && made.size() < count) {
                seen.push_back(t->life());
                made.push_back(t);
                check(*t);
            }
    }
    return made;
}
template <class T>
std::vector<T*> first_made(test::OstrevaRun& r, Node2D* layer, double from, std::size_t count) {
    return each_made<T>(r, layer, from, count, [](T&) {});
}

struct BoneRow {
    Vec2 at;
    int mode;
    double siz, xspeed;
    bool cyan;
};

void expect_bones(const std::vector<BoneScaling*>& bones, const std::vector<BoneRow>& rows, double when) {
    ASSERT_EQ(bones.size(), rows.size()) << when;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BoneScaling& b = *bones[i];
        const BoneRow& row = rows[i];
        // Placed as made; it has moved by at most a frame since.
        EXPECT_NEAR(b.position.x, row.at.x, std::abs(row.xspeed) / 60 + 1e-9) << when << " bone " << i;
        EXPECT_EQ(b.position.y, row.at.y) << when << " bone " << i;
        EXPECT_EQ(b.mode, row.mode) << when << " bone " << i;
        if (row.siz > 0) {
            EXPECT_NEAR(b.siz, row.siz, 1.0) << when << " bone " << i;  // the quartet's cyan ones begin to shrink
        }
        EXPECT_EQ(b.is_in_group("Cyan"), row.cyan) << when << " bone " << i;
        if (row.cyan) {
            EXPECT_EQ(b.modulate, kCyan) << when << " bone " << i;
        }
    }
}

}  // namespace

// The bones of the four bone spawners; F = 147.5 + 5 and C = 27.5 in the low box from 32 s.
TEST_F(Ostreva, EveryBoneSpawnerMakesItsBonesWithTheTablesArguments) {
    open(5);
    {
        auto bones = first_made<BoneScaling>(*this, AL(), 6.6, 1);
        expect_bones(bones, {{{84, 147.5}, 2, 0, -120, true}}, 6.7);
        ASSERT_EQ(bones.size(), 1u);
        EXPECT_GE(bones[0]->siz, 30);
        EXPECT_LE(bones[0]->siz, 130);
        EXPECT_EQ(bones[0]->siz, static_cast<int>(bones[0]->siz)) << "a whole length";
        EXPECT_EQ(bones[0]->xspeed, -120);
    }
    expect_bones(first_made<BoneScaling>(*this, AL(), 32.1, 2),
                 {{{-150, 147.5}, 2, 40, 110, false}, {{140, 147.5}, 2, 32, -165, false}}, 32.2);
    auto quartet = first_made<BoneScaling>(*this, AL(), 39.1, 4);
    expect_bones(quartet,
                 {{{-150, 147.5}, 2, 25, 400, false},
                  {{150, 147.5}, 2, 25, -400, false},
                  {{-250, 147.5}, 2, 107, 400, true},
                  {{250, 147.5}, 2, 107, -400, true}},
                 39.2);
    run_to(song() + 1.0);
    for (std::size_t i = 2; i < quartet.size(); ++i) EXPECT_NEAR(quartet[i]->siz, 60, 1e-9) << "cyan shrunk to 60 in 1.0 s";
    expect_bones(first_made<BoneScaling>(*this, AL(), 45.2, 4),
                 {{{-150, 147.5}, 2, 35, 250, false},
                  {{150, 147.5}, 2, 35, -250, false},
                  {{-150, 32.5}, 0, 55, 250, false},
                  {{150, 32.5}, 0, 55, -250, false}},
                 45.2);
}

// The boomerang pairs turn round on their own: in from the sides, back out
// faster and faster.
TEST_F(Ostreva, BoomerangPairsComeInFromBothSidesAndTurnBack) {
    open(4);
    struct Pair {
        double at, left_dy;
    } pairs[] = {{13.2, -35}, {14.0, 35}, {15.2, -10}, {16.3, -50}};
    for (const Pair& p : pairs) {
        auto bones = first_made<BoneScaling>(*this, AL(), p.at - 0.05, 2);
        ASSERT_EQ(bones.size(), 2u) << p.at;
        const double dy[] = {p.left_dy, -p.left_dy};
        const double x[] = {-90, 90}, v[] = {700, -700};
        const int usk[] = {2, 1};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(bones[i]->position.y, 75 + dy[i]) << p.at;
            EXPECT_NEAR(bones[i]->position.x, x[i], 700.0 / 60) << p.at;
            EXPECT_NEAR(bones[i]->xspeed, v[i], 1900.0 / 60 + 1e-9) << p.at;
            EXPECT_EQ(bones[i]->uskorenie, usk[i]);
            EXPECT_EQ(bones[i]->speedup, 1900);
            EXPECT_EQ(bones[i]->mode, 1);
            EXPECT_EQ(bones[i]->siz, 35);
        }
    }
    // Pair 6: off the middle by 5 to 45 px, one bone above it and one below.
    auto six = first_made<BoneScaling>(*this, AL(), 18.05, 2);
    ASSERT_EQ(six.size(), 2u);
    const double d = 75 - six[0]->position.y;
    EXPECT_GE(d, 5);
    EXPECT_LE(d, 45);
    EXPECT_EQ(six[1]->position.y, 75 + d);
}

TEST_F(Ostreva, BulletsFireballsAndBombsTakeTheTablesArguments) {
    open(6);
    // 19.0 s: from the right, then from the left, each riding the floor or falling.
    each_made<bouncy_bullet>(*this, AL(), 18.95, 4, [](bouncy_bullet& b) {
        const bool right = b.speed.x < 0;
        EXPECT_GE(std::abs(b.speed.x), 50);
        EXPECT_LE(std::abs(b.speed.x), 200);
        EXPECT_NEAR(b.position.x, right ? 85 : -85, 200.0 / 60) << "from its side";
        EXPECT_EQ(b.predel, 152.5 - 10);
        if (b.fall) {
            EXPECT_EQ(b.tim, 0);
            EXPECT_GE(b.position.y, 75 - 77.5 - 1);
            EXPECT_LE(b.position.y, 75 + 77.5 - 10 + 1);
        } else {
            EXPECT_EQ(b.position.y, 152.5 - 10) << "on the floor";
            EXPECT_GE(b.tim, 0.1);
            EXPECT_LE(b.tim, 0.8);
        }
    });
    // 32.2 s: one falling bullet from the left into the low box.
    auto falling = first_made<bouncy_bullet>(*this, AL(), 32.1, 1);
    ASSERT_EQ(falling.size(), 1u);
    EXPECT_EQ(falling[0]->speed.x, 110);
    EXPECT_TRUE(falling[0]->fall);
    EXPECT_EQ(falling[0]->tim, 0);
    EXPECT_GE(falling[0]->acc, 350);
    EXPECT_LE(falling[0]->acc, 400);
    EXPECT_EQ(falling[0]->predel, 152.5 - 2);
    // 51.8 s: fireballs from above the tall box, growing in 0.2 s.
    auto fire = first_made<fireball1>(*this, AL(), 51.75, 1);
    ASSERT_EQ(fire.size(), 1u);
    EXPECT_EQ(fire[0]->speed.y, 325);
    EXPECT_LE(std::abs(fire[0]->speed.x), 35);
    EXPECT_LE(std::abs(fire[0]->position.x), 128 + 35.0 / 60);
    EXPECT_NEAR(fire[0]->position.y, -113, 325.0 / 60 + 1e-9);
    EXPECT_LT(fire[0]->scale.y, 0.5);
    step(13);
    EXPECT_EQ(fire[0]->scale, Vec2(1, 1));
    // 76.8 s: pairs of bombs, from the sides or from above and below.
    struct BombRow {
        Vec2 from, to;
        double move_timer, rot_speed;
        int clones;
        double b_offset;
    };
    const BombRow sides[] = {{{400, -240}, {220, 75}, 0.5, -240, 10, 40}, {{-400, -240}, {-220, 75}, 0.5, 240, 10, 40}};
    const BombRow ends[] = {{{-400, -240}, {0, -125}, 1.0, -240, 5, 20}, {{400, 240}, {0, 275}, 1.0, 240, 5, 20}};
    std::set<bool> kinds;
    for (double at = 76.75; at < 82.0; at = song()) {
        auto pair = first_made<bomb_1>(*this, nib(), at, 2);
        ASSERT_EQ(pair.size(), 2u) << at;
        const bool side = pair[0]->c_pos.y == 75;
        kinds.insert(side);
        const BombRow* rows = side ? sides : ends;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(pair[i]->c_pos, rows[i].to) << at;
            EXPECT_EQ(pair[i]->move_timer, rows[i].move_timer);
            EXPECT_EQ(pair[i]->rot_speed, rows[i].rot_speed);
            EXPECT_EQ(pair[i]->clones, rows[i].clones);
            EXPECT_EQ(pair[i]->b_offset, rows[i].b_offset);
            EXPECT_EQ(pair[i]->move_trans, Trans::Quad);
            EXPECT_EQ(pair[i]->nib, nib());
            EXPECT_EQ(pair[i]->target, soul());
            EXPECT_LT((pair[i]->position - rows[i].from).length(), 60) << "on its way from its corner";
        }
    }
    EXPECT_EQ(kinds, (std::set<bool>{false, true})) << "both kinds of pair in six seconds";
}
