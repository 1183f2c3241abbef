/*
 * Checks the spawn helpers of the wave: which layer each one adds to, how its arguments land in
 * the spawned object, and what it returns when it cannot spawn. The fixture rebuilds the small
 * part of the battle's node tree that the wave searches by name. The helpers are then called
 * directly, and the objects are read at once without stepping a frame.
 */
#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/knife.h"
#include "game/attacks/vblaster.h"
#include "game/waves/wave_frame.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

// A battle node with the two layers where the wave finds them.
class WaveFrameTest : public AttackTest {
protected:
    WaveFrameTest() {
        auto* b = stage->make_child<Node2D>("battle");
        auto* bbc = b->make_child<Node2D>("BackBufferCopy");
        al = bbc->make_child<Node2D>("AttacksLayer");
        layer = bbc->make_child<Node2D>("not_in_box");
        // The wave goes in last, with its table already set: it looks the layers up while being
        // added, so they must exist under these names by then.
        auto w = std::make_unique<game::wave_frame>();
        w->res_preloader = table;
        wave = b->add(std::move(w));
    }
    // These nodes belong to the tree; the fixture only points at them.
    Node2D* al = nullptr;
    Node2D* layer = nullptr;
    game::wave_frame* wave = nullptr;
};

TEST_F(WaveFrameTest, FindsTheLayersByName) {
    EXPECT_EQ(wave->AL, al);
    EXPECT_EQ(wave->nib, layer);
    EXPECT_EQ(wave->player, nullptr);  // not in this scene: left unset
}

TEST_F(WaveFrameTest, BeamSkullKeepsItsOwnValuesWhereTheArgumentIsZero) {
    // The timing values are left out and so arrive as zero, which keeps what the skull has by
    // itself, such as a lifetime of 4 and a speed of 0.8.
    game::VBlaster* v = wave->VB({.start = {10, 20}, .target = {30, 40}, .a0 = 90, .a1 = 180, .scale = {2, 2}});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->parent(), layer);
    EXPECT_EQ(v->position, Vec2(10, 20));
    EXPECT_EQ(v->custompos, Vec2(30, 40));
    EXPECT_EQ(v->rotation_degrees, 90);
    EXPECT_EQ(v->rot, 180);
    EXPECT_EQ(v->scale, Vec2(2, 2));
    EXPECT_EQ(v->lifetime, 4.0);
    EXPECT_EQ(v->speed, 0.8);
    EXPECT_EQ(v->speed2, 2.0);
    EXPECT_EQ(v->holdfire, 0.8);
    EXPECT_EQ(v->firespeed, 0.8);
    EXPECT_EQ(v->shak, Vec2{});
    // The same arguments by position, from start to shake; every timing value is now non-zero and
    // replaces the skull's own.
    game::VBlaster* w = wave->VB2({{0, 0}, {0, 0}, 0, 0, {1, 1}, 2.5, 0.3, 3, 0.5, 0.4, {10, 5}});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lifetime, 2.5);
    EXPECT_EQ(w->speed, 0.3);
    EXPECT_EQ(w->speed2, 3);
    EXPECT_EQ(w->holdfire, 0.5);
    EXPECT_EQ(w->firespeed, 0.4);
    EXPECT_EQ(w->shak, Vec2(10, 5));
}

TEST_F(WaveFrameTest, KnifeArgumentsAndTheirInvertedWarning) {
    game::knife* plain = wave->knife({.start = {1, 2}, .target = {3, 4}, .a0 = 10, .a1 = 20});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->parent(), layer);
    EXPECT_TRUE(plain->warn);  // warning shown
    EXPECT_FALSE(plain->is_in_group("Red"));
    EXPECT_EQ(plain->lifetime, 5.0);
    EXPECT_EQ(plain->boost, 150);
    EXPECT_EQ(plain->tboost, 1);
    EXPECT_EQ(plain->speed, -25);
    EXPECT_EQ(plain->modulate.a, 1);

    // The warn argument hides the warning, so true here must give false in the knife, while
    // leaving it out above gave true.
    game::knife* red = wave->knifeAL({.start = {1, 2}, .target = {3, 4}, .scale = {-1, 1}, .lifetime = 3,
                                      .boost = 90, .tboost = 0.5, .speed = 10, .red = true, .warn = true,
                                      .alpha = {0, 2}});
    ASSERT_TRUE(red);
    EXPECT_EQ(red->parent(), al);
    EXPECT_FALSE(red->warn);  // warning hidden
    EXPECT_TRUE(red->is_in_group("Red"));
    // Red tints the sprite alone. The alpha pair goes elsewhere: its first number to the alpha of
    // the whole knife, its second to aspeed.
    EXPECT_EQ(red->sprite->modulate, Color(1, 0, 0, 1));
    EXPECT_EQ(red->scale, Vec2(-1, 1));
    EXPECT_EQ(red->lifetime, 3);
    EXPECT_EQ(red->boost, 90);
    EXPECT_EQ(red->tboost, 0.5);
    EXPECT_EQ(red->speed, 10);
    EXPECT_EQ(red->modulate.a, 0);
    EXPECT_EQ(red->aspeed, 2);
}

TEST_F(WaveFrameTest, MissingLayerOrSceneSpawnsNothing) {
    wave->nib = nullptr;
    EXPECT_EQ(wave->VB({}), nullptr);
    EXPECT_EQ(wave->knife({}), nullptr);
    // The other layer is still set, so this null result comes from the table that has no knife
    // scene.
    ResourceTable empty;
    wave->res_preloader = &empty;
    EXPECT_EQ(wave->knifeAL({}), nullptr);
}

}  // namespace
}  // namespace qm::test
