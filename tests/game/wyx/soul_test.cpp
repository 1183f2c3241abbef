// The WYX soul: its damage table, the red hit, the crystal, and its modes.
#include <vector>

#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/attacks/wyx_crystal.h"
#include "game/battle/pglow.h"
#include "tests/support/driver/wyx_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::WyxBattle;

namespace {
// One row of the damage table. The name ends up in a test name, so it has to be unique and made of
// letters, digits and underscores only.
struct Hit {
    const char* name;
    std::vector<const char*> groups;
    int still, moving;  // damage
};
// Orange attacks cost HP only when no direction is held, Cyan ones only when one is. A plain beam
// costs 4, but a coloured beam costs 3 like the other coloured attacks. The not_a_bullet row shows
// that a colour without the Bullet group costs nothing.
const Hit kHits[] = {
    {"plain", {"Bullet"}, 3, 3},
    {"not_a_bullet", {"Orange"}, 0, 0},
    {"orange", {"Bullet", "Orange"}, 3, 0},
    {"cyan", {"Bullet", "Cyan"}, 0, 3},
    {"knife", {"Bullet", "Knife"}, 3, 3},
    {"orange_knife", {"Bullet", "Knife", "Orange"}, 3, 0},
    {"cyan_knife2", {"Bullet", "Knife2", "Cyan"}, 0, 3},
    {"beam", {"Bullet", "VB"}, 4, 4},
    {"orange_beam", {"Bullet", "VB", "Orange"}, 3, 0},
    {"cyan_beam", {"Bullet", "VB", "Cyan"}, 0, 3},
};

struct HitCase {
    Hit hit;
    bool moving;
};
// Pairs each row with both states, still first: ten rows give twenty cases.
std::vector<HitCase> hit_cases() {
    std::vector<HitCase> v;
    for (const Hit& h : kHits)
        for (bool m : {false, true}) v.push_back({h, m});
    return v;
}

class Hits : public WyxBattle, public ::testing::WithParamInterface<HitCase> {
protected:
    // HP and karma 60; the soul held in place, a direction held or not.
    void ready(bool moving) {
        // With the timeline off, its steps add no attacks of their own to the measurement.
        open(13, {}, {.timeline = false});
        step(2);
        // The soul must stay on the spot where the attack is placed, yet a held key still has to
        // count as moving; the assertion below checks that both hold together.
        g->canMove = false;
        // The press is scheduled for the next frame, so the two steps after it are enough for
        // g->moving to follow.
        if (moving) d.press("right", d.frame() + 1);
        step(2);
        ASSERT_EQ(g->moving, moving);
        g->player.hp = 60;
        g->krhp = 60;
    }
};
}  // namespace

TEST_P(Hits, TheDamageByGroupsAndTheDirectionHeldAndNothingWhileDead) {
    const HitCase c = GetParam();
    ready(c.moving);
    Node2D* a = add_attack(c.hit.groups, soul()->position, 60);
    step();
    // For orange_beam this expects 60 - 3 = 57 with no key held and 60 - 0 = 60 with right held.
    EXPECT_EQ(g->player.hp, 60 - (c.moving ? c.hit.moving : c.hit.still));
    // The first attack has to be gone before the second half, or it would overlap the one added
    // after death.
    a->queue_free();
    step(3);
    g->isdead = true;
    g->player.hp = 60;
    add_attack(c.hit.groups, soul()->position, 60);
    step(3);
    EXPECT_EQ(g->player.hp, 60);
}

// Builds names such as orange_knife_still and orange_knife_moving, so a failure tells its row and
// state.
INSTANTIATE_TEST_SUITE_P(Wyx, Hits, ::testing::ValuesIn(hit_cases()), [](const auto& info) {
    return std::string(info.param.hit.name) + (info.param.moving ? "_moving" : "_still");
});

TEST_F(WyxBattle, ARedAttackCostsOneLifeOnceAndFliesOnHarmless) {
    open(13, {}, {.timeline = false});
    step(2);
    g->player.hp = 60;
    g->krhp = 70;
    Node2D* red = add_attack({"Bullet", "Red"}, soul()->position, 40);
    std::vector<std::pair<double, double>> shakes;
    // Connected before the first step after the attack is added, so the shake of the hit itself is
    // caught.
    g->c_shake.connect([&](double a, double b) { shakes.push_back({a, b}); });
    step(2);
    // One of the two lives is spent and HP goes from 60 to 99, not down by a damage amount.
    EXPECT_EQ(root->respawns, 1);
    EXPECT_EQ(g->player.hp, 99);
    // Out of both groups the attack no longer counts as a bullet, which fits the unchanged life
    // and HP thirty frames later.
    EXPECT_FALSE(red->is_in_group("Bullet"));
    EXPECT_FALSE(red->is_in_group("Red"));
    EXPECT_EQ(shakes, (std::vector<std::pair<double, double>>{{8, 10}}));
    EXPECT_GT(soul()->timer, 0.2);
    // No flash sprite under the heart in this battle.
    for (const auto& ch : soul()->children()) EXPECT_EQ(dynamic_cast<pglow*>(ch.get()), nullptr);
    step(30);
    EXPECT_EQ(root->respawns, 1);
    EXPECT_EQ(g->player.hp, 99);
}

TEST_F(WyxBattle, ARedAttackInsideTheInvulnerableTimeLeavesOneHpAndKeepsTheLife) {
    open(13, {}, {.timeline = false});
    step(2);
    g->player.hp = 60;
    soul()->cooldown = 0;  // just hit
    add_attack({"Bullet", "Red"}, soul()->position, 40);
    step(2);
    // Inside the invulnerable time the red hit takes no life: HP drops from 60 to 1 and both lives
    // remain.
    EXPECT_EQ(root->respawns, 2);
    EXPECT_EQ(g->player.hp, 1);
    EXPECT_DOUBLE_EQ(g->krhp, 1);
    // The next accepted hit of any kind uses a life.
    add_attack({"Bullet"}, soul()->position, 40);
    // A plain bullet costs 3, more than the 1 HP left, so this hit spends a life and HP returns to
    // 99.
    step();
    EXPECT_EQ(root->respawns, 1);
    EXPECT_EQ(g->player.hp, 99);
}

// The first pass takes 90 - 49 = 41. The second touches during the invulnerable time: HP stays 90,
// but the crystal is used up all the same.
TEST_F(WyxBattle, ACrystalHurts49AtItsFirstTouchOnlyEvenInsideTheInvulnerableTime) {
    for (bool invulnerable : {false, true}) {
        open(13, {}, {.timeline = false});
        step(2);
        g->player.hp = 90;
        auto made = at<ResourceTable>("res_preloader")->instantiate_as<wyx_crystal>("wyx_crystal");
        ASSERT_NE(made, nullptr);
        made->position = soul()->position;
        // Ownership moves into the scene here, so from now on the crystal is reached through the
        // returned pointer and not through made.
        wyx_crystal* c = nib()->add(std::move(made));
        c->hbox->disabled = false;  // burst
        if (invulnerable) soul()->cooldown = 0;
        step();
        EXPECT_EQ(g->player.hp, invulnerable ? 90 : 41);
        // The touch switches the hitbox off in both passes, so ten more frames on the same spot
        // change nothing.
        EXPECT_TRUE(c->hbox->disabled);
        step(10);
        EXPECT_EQ(g->player.hp, invulnerable ? 90 : 41);
        // The next pass opens a new battle, so the old one is queued for deletion and a frame is
        // run first.
        root->queue_free();
        step();
    }
}

TEST_F(WyxBattle, TheBouncingSoulHopsForEverAndTheKeyTowardTheFloorCutsOneBounce) {
    open(13, {}, {.timeline = false});
    step(2);
    soul()->changemode(7);
    // Counts take-offs: a frame adds one when the soul was on the floor before the step and off it
    // after. Time spent in the air or resting adds nothing.
    auto count_hops = [&](int frames) {
        int hops = 0;
        for (int i = 0; i < frames; ++i) {
            const bool before = soul()->is_on_floor();
            step();
            hops += before && !soul()->is_on_floor();
        }
        return hops;
    };
    // Four seconds with no key pressed must hold at least three take-offs.
    EXPECT_GE(count_hops(240), 3);
    // Rising: the cut stops the rise at once.
    while (!soul()->is_on_floor()) step();
    while (soul()->is_on_floor()) step();
    // A few frames into the rise, fall_speed must still be negative, or the cut would have nothing
    // to stop.
    step(3);
    ASSERT_LT(soul()->fall_speed, 0);
    d.press("down", d.frame() + 1);
    step();
    EXPECT_TRUE(soul()->fall);
    EXPECT_GE(soul()->fall_speed, 0);
    // Held on, it does nothing more: the soul lands and bounces again.
    EXPECT_GE(count_hops(180), 2);
}

TEST_F(WyxBattle, ASlamOfTheBouncingSoulLandsWithAShakeASignalAndNoSound) {
    open(13, {}, {.timeline = false});
    step(2);
    soul()->changemode(7);
    while (soul()->is_on_floor()) step();
    // The counter and the shake list are connected before the slam, so neither can miss the
    // landing.
    int slams = 0;
    std::vector<std::pair<double, double>> shakes;
    soul()->slammed.connect([&] { ++slams; });
    g->c_shake.connect([&](double a, double b) { shakes.push_back({a, b}); });
    soul()->slam(400);
    // Stops at the first landing, or after one second. Running on would let later bounces mix into
    // the counts.
    for (int i = 0; i < 60 && !slams; ++i) step();
    EXPECT_EQ(slams, 1);
    EXPECT_EQ(shakes, (std::vector<std::pair<double, double>>{{8, 10}}));
    auto* sl = soul()->get<AudioPlayer>("sl");
    ASSERT_NE(sl, nullptr);  // the wave's to play
    EXPECT_FALSE(sl->is_playing());
}

TEST_F(WyxBattle, TheOrangeSoulFliesAtItsSpeedAndBothKeysOfAnAxisGoToItsNegativeEnd) {
    open(13, {}, {.timeline = false});
    step(2);
    soul()->changemode(5);
    soul()->position = {0, 75};
    // Both keys go down in the same frame, so neither is the earlier one; the negative end, left,
    // must win.
    d.press("left", d.frame() + 1);
    d.press("right", d.frame() + 1);
    step(2);
    Vec2 from = soul()->position;
    step();
    // At 150 px/s one frame covers 150 / 60 = 2.5 px, to the left and so negative.
    EXPECT_NEAR(soul()->position.x - from.x, -150 / 60.0, 1e-6);
    // Right is still held, so adding down gives a diagonal. Its total length per frame must stay
    // 2.5 px, about 1.77 px on each axis if evenly split.
    d.release("left", d.frame() + 1);
    d.press("down", d.frame() + 1);
    step(2);
    from = soul()->position;
    step();
    EXPECT_NEAR(soul()->position.distance_to(from), 150 / 60.0, 1e-6);  // a diagonal is no faster
    // With no key left down the soul must still cover 2.5 px a frame; only the distance is checked
    // here, not the direction.
    d.release("right", d.frame() + 1);
    d.release("down", d.frame() + 1);
    step(2);
    from = soul()->position;
    step();
    EXPECT_NEAR(soul()->position.distance_to(from), 150 / 60.0, 1e-6);  // flies on
}

TEST_F(WyxBattle, ModeLooksAndTheirGlows) {
    open(13, {}, {.timeline = false});
    step(2);
    struct Look {
        int mode;
        int frame;
        Color tint;
        double rotation;
        const char* glow;
    };
    // Modes 8 and 10 use picture frame 2 with a white tint, while the others tint frame 0 with
    // their own colour.
    const Look looks[] = {
        {6, 0, {0, 0, 1}, 270, "heart"},  {8, 2, {1, 1, 1}, 180, "heart_b_o"}, {10, 2, {1, 1, 1}, 270, "heart_b_o"},
        {5, 0, {1, 0.58, 0}, 0, "heart"}, {0, 0, {1, 0, 0}, 0, "heart"},
    };
    auto* table = at<ResourceTable>("res_preloader");
    for (const Look& l : looks) {
        soul()->changemode(l.mode, false, true);
        EXPECT_EQ(soul()->sprite()->frame(), l.frame) << l.mode;
        EXPECT_EQ(soul()->modulate, l.tint) << l.mode;
        EXPECT_DOUBLE_EQ(soul()->rotation_degrees, l.rotation) << l.mode;
        // The glow is looked up as the soul's last child, so it has to be read straight after
        // changemode, before anything else is added.
        auto* glow = dynamic_cast<pglow*>(soul()->children().back().get());
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->texture, table->get<Texture>(l.glow)) << l.mode;
    }
    // Mode 6 steers freely in four directions.
    soul()->changemode(6);
    soul()->position = {0, 75};
    d.press("left", d.frame() + 1);
    step(3);
    EXPECT_LT(soul()->position.x, -2);
}

TEST_F(WyxBattle, AfterimagesInTheOrangeAndTheBouncingModes) {
    open(13, {}, {.timeline = false});
    step(2);
    // Afterimages are counted among the soul's siblings, since they hang on its parent and not on
    // the soul.
    auto shadows = [&](const char* name) {
        int n = 0;
        for (const auto& c : soul()->parent()->children()) n += c->name() == name;
        return n;
    };
    soul()->changemode(7);
    step(10);
    EXPECT_GT(shadows("soulshadow_b_o"), 2);
    // The two modes leave differently named afterimages, and the bouncing mode must not make the
    // orange mode's kind.
    EXPECT_EQ(shadows("soulshadow"), 0);
    soul()->changemode(5);
    step(10);
    EXPECT_GT(shadows("soulshadow"), 2);
    for (const auto& c : soul()->parent()->children())
        if (auto* s = dynamic_cast<soulshadow*>(c.get()); s && c->name() == "soulshadow") {
            // The name test matters here: afterimages of the bouncing mode may still be fading
            // beside these.
            EXPECT_DOUBLE_EQ(s->sp, 0.2);
        }
}
