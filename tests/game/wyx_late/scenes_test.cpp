// The WYX battle's scenes from 73 s to 139.8 s in one run: the box and the
// soul's mode at each checkpoint, the soul kept inside the moving long box,
// and every blackout leaving both attack layers empty, whoever spawned what
// was there.
#include <cmath>
#include <optional>
#include <set>

#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/bullet1_wyx.h"
#include "game/attacks/wyx_atk_pack_2.h"
#include "game/attacks/wyx_warning.h"
#include "game/battle/box.h"
#include "tests/game/wyx_late/late_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::WyxLate;

namespace {

struct Checkpoint {
    double at;
    std::optional<int> mode;
    std::optional<Vec2> centre, size;
    bool blue = false;  // any of the blue modes 1 to 4
};
// clang-format off
const Checkpoint kCheckpoints[] = {
    {74.0, 0, {}, {}},
    {76.0, 5, {}, {}},
    {79.6, 5, Vec2{0, 91}, Vec2{282, 129}},
    {80.0, 7, {}, {}},
    {82.8, 7, Vec2{0, 91}, Vec2{282, 129}},
    {83.2, 8, Vec2{0, 91}, Vec2{182, 129}},
    {84.0, 8, Vec2{0, 79}, Vec2{182, 105}},
    {86.0, 0, Vec2{0, 71.5}, Vec2{162, 90}},
    {87.6, 0, Vec2{0, 77.5}, Vec2{70, 152}},
    {88.1, 5, {}, {}},
    {89.3, 5, Vec2{-120, 82.5}, Vec2{155, 140}},
    {89.7, 1, {}, {}},
    {90.9, 0, Vec2{0, 78}, Vec2{155, 155}},
    {92.4, 0, Vec2{0, 79}, Vec2{405, 138}},
    {92.7, 1, {}, {}},
    {116.9, 1, Vec2{0, 79}, Vec2{405, 138}},
    {117.7, {}, Vec2{0, 79}, Vec2{138, 138}},
    {123.7, {}, {}, {}, true},  // flung toward the warned walls
    {123.9, 0, {}, {}},
    {129.75, 3, {}, {}},
    {130.43, {}, Vec2{240, 79}, {}},
    {130.9, 6, Vec2{0, 79}, Vec2{700, 108}},
    {138.4, 4, Vec2{-100, 79}, Vec2{700, 108}},
    {138.95, 1, Vec2{0, 78}, Vec2{155, 155}},
    {139.8, 0, {}, {}},
};
// clang-format on

// The steps that black the screen out, and the one that lifts it again.
constexpr std::pair<int, int> kBlackouts[] = {{34, 35}, {44, 45}, {46, 47}, {48, 49}, {50, 51}, {53, 54}, {79, 80}};

}  // namespace

TEST_F(WyxLate, TheBoxAndTheSoulsModeFromSeventyThreeSecondsAndEveryBlackoutClearsBothLayers) {
    start();
    Node2D* dark = at("battle/darkness");
    std::set<int> blacked;
    int before_state = 0, attacks_before = 0;
    bool pack_before_last = false;
    auto frame = [&] {
        before_state = wave()->state;
        attacks_before = static_cast<int>(all<Node>(AL()).size() + all<Node>(nib()).size());
        pack_before_last = false;
        for (const auto& c : AL()->children()) pack_before_last |= dynamic_cast<wyx_atk_pack_2*>(c.get()) != nullptr;
        const Vec2 was_at = box()->position, was_size = box()->size;
        step();
        // From the slam to the left wall to the blackout the box moves and
        // resizes fast: its walls push the soul along, never over it. (The
        // walls follow the box a frame late.)
        if (song() >= 129.7 && song() < 138.92) {
            const Vec2 p = soul()->position;
            auto inside = [p](Vec2 c, Vec2 size) {
                return std::abs(p.x - c.x) < size.x / 2 && std::abs(p.y - c.y) < size.y / 2;
            };
            EXPECT_TRUE(inside(box()->position, box()->size) || inside(was_at, was_size))
                << "the soul at " << p.x << "," << p.y << " is outside the box at " << song() << " s";
        }
        for (auto [black, lift] : kBlackouts) {
            if (before_state == black && wave()->state == black + 1) {
                SCOPED_TRACE(black);
                blacked.insert(black);
                EXPECT_GT(attacks_before, 0);
                EXPECT_EQ(AL()->child_count(), 0u);
                EXPECT_EQ(nib()->child_count(), 0u);
                EXPECT_TRUE(dark->visible);
                if (black == 79) {
                    EXPECT_TRUE(pack_before_last) << "the knife snap of 138.12 s is freed too";
                }
            }
            if (before_state == lift && wave()->state == lift + 1) {
                EXPECT_FALSE(dark->visible) << lift;
            }
        }
    };
    run_to(72.5);
    for (const Checkpoint& c : kCheckpoints) {
        while (song() < c.at) frame();
        SCOPED_TRACE(c.at);
        if (c.mode) {
            EXPECT_EQ(soul()->mode, *c.mode);
        }
        if (c.blue) {
            EXPECT_TRUE(soul()->mode >= 1 && soul()->mode <= 4) << soul()->mode;
        }
        if (c.centre) {
            EXPECT_NEAR(box()->position.x, c.centre->x, 1e-6);
            EXPECT_NEAR(box()->position.y, c.centre->y, 1e-6);
        }
        if (c.size) {
            EXPECT_NEAR(box()->size.x, c.size->x, 1e-6);
            EXPECT_NEAR(box()->size.y, c.size->y, 1e-6);
        }
        if (c.at == 89.7) {
            // The box slides right at a steady pace until 90.8 s.
            while (song() < 90.2) frame();
            EXPECT_NEAR(box()->position.x, -120 + 250 * (song() - 89.6) / 1.2, 5);
        }
    }
    EXPECT_EQ(blacked.size(), std::size(kBlackouts));
}

// 118.0 to 123.6 s: a warning every 0.8 s on a wall drawn at random, and the
// soul flung against that same wall 0.1666 s later.
TEST_F(WyxLate, EachWallWarningIsFollowedByASlamTowardItsWall) {
    struct Wall {
        Vec2 at;  // from the box centre
        double rotation;
        int slam_mode;
    };
    const Wall walls[] = {{{-69, 0}, 90, 3}, {{69, 0}, 270, 4}, {{0, -69}, 180, 2}, {{0, 69}, 0, 1}};
    start();
    run_to(117.9);
    std::size_t logged = wave()->spawned.size();
    std::set<int> drawn;
    int warnings = 0;
    while (song() < 123.6) {
        step();
        const auto& log = wave()->spawned;
        bool warned = false;
        for (; logged < log.size(); ++logged) warned |= log[logged].scene == "wyx_warning";
        if (!warned) continue;
        ++warnings;
        SCOPED_TRACE(song());
        auto alive = all<wyx_warning>(AL());
        ASSERT_FALSE(alive.empty());
        const wyx_warning* n = alive.back();
        const Vec2 off = n->position - box()->position;
        const Wall* wall = nullptr;
        for (const Wall& c : walls)
            if (off.distance_to(c.at) < 1e-6) wall = &c;
        ASSERT_NE(wall, nullptr) << off.x << "," << off.y;
        EXPECT_DOUBLE_EQ(n->rotation_degrees, wall->rotation);
        drawn.insert(wall->slam_mode);
        step(11);
        EXPECT_EQ(soul()->mode, wall->slam_mode);
    }
    EXPECT_EQ(warnings, 7);
    EXPECT_GE(drawn.size(), 2u);
}

// 88.1 to 89.1 s in the tall narrow box: every 0.1 s two ceiling bones that
// shrink and two floor bones that grow as the song goes on, each put in front
// of the rest, and two red knives aimed along the soul's row.
TEST_F(WyxLate, TheRisingGapAndTheRedKnivesAtTheSoulsRow) {
    start();
    run_to(88.0);
    const std::size_t logged = wave()->spawned.size();
    while (wave()->spawned.size() == logged) step();
    const double m = wave()->spawned.back().mus;
    EXPECT_GT(m, 88.1);
    EXPECT_LT(m, 88.1 + 1.5 / 60) << "in the first update past 88.1 s";
    const Vec2 c = box()->position, half = box()->size / 2, soul_at = soul()->position;
    ASSERT_EQ(c, Vec2(0, 77.5));
    const double grown = 64 * (m - 88.1);
    struct Bone {
        Vec2 at;
        int mode;
        double siz, vx;
    };
    // Front first: the last put in front is drawn first.
    const Bone front[] = {
        {{half.x + 6, half.y + 5}, 2, 48 + grown, -300},
        {{-half.x - 6, half.y + 5}, 2, 48 + grown, 300},
        {{half.x + 6, -half.y - 5}, 0, 139 - grown, -300},
        {{-half.x - 6, -half.y - 5}, 0, 139 - grown, 300},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* b = dynamic_cast<bone_scaling_wyx*>(AL()->child(i));
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(b->position.distance_to(c + front[i].at), 0, 1e-9);
        EXPECT_EQ(b->mode, front[i].mode);
        EXPECT_NEAR(b->siz, front[i].siz, 1e-9);
        EXPECT_EQ(b->speed, Vec2(front[i].vx, 0));
        EXPECT_NEAR(b->lt->time_left(), 0.4, 1.5 / 60);
    }
    auto knives = all<bullet1_wyx>(AL());
    ASSERT_EQ(knives.size(), 2u);
    for (auto* k : knives) {
        const double side = k->speed.x > 0 ? -1 : 1;
        EXPECT_EQ(k->position, soul_at + Vec2(205 * side, 0));
        EXPECT_EQ(k->speed, Vec2(-444 * side, 0));
        EXPECT_TRUE(k->is_in_group("Red"));
        EXPECT_NEAR(k->lt->time_left(), 0.6, 1.5 / 60);
    }
}
