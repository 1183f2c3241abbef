/*
 * Follows a death from the blow to the scene change: the cover in its three styles, the crack, the
 * shatter, the shards, and the request for the next scene. die_in opens a battle and kills the
 * soul in one frame, and the tests count on from there at 60 frames a second. Requests gather in
 * scene_requests, so its size also shows whether the sequence asked more than once.
 */
#include "tests/game/battle/battle_fixture.h"

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/battle/camera.h"
#include "game/battle/gameisover.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

namespace {
class GameOver : public BattleTest {
protected:
    // The style goes into the save before the battle opens. The cover is looked up after the step,
    // since it is the death in that frame that brings it.
    void die_in(int style, int code = 1) {
        open(code, [style](GlobalScript& gs) { gs.s_save.game_over_type = style; });
        step();
        // Upside down in the blue mode and shaking when the soul dies.
        soul()->changemode(2);
        g->c_shake.emit(8, 10);
        g->krkill = true;
        g->player.hp = 1;
        step();
        anim = battle_node()->get<gameisover>("gameisover");
        ASSERT_NE(anim, nullptr);
    }
    // The shards are counted among the soul's siblings, as they are added to its parent and not to
    // the soul itself.
    int shards() {
        int n = 0;
        for (const auto& c : soul()->parent()->children()) n += dynamic_cast<SoulParticle*>(c.get()) != nullptr;
        return n;
    }
    gameisover* anim = nullptr;
};
}  // namespace

TEST(GameOverRetry, EachModeCodeRetriesItsOwnBattle) {
    // Several codes share a battle, so codes 0, 3, 11 and 14 all lead to scene 1. A code with
    // nothing to retry, such as 15 or 99, gives -1.
    const std::pair<int, int> rows[] = {{0, 1}, {3, 1}, {11, 1}, {14, 1}, {4, 2}, {6, 2}, {7, 4}, {10, 4},
                                        {12, 5}, {13, 5}, {15, -1}, {99, -1}};
    for (auto [code, scene] : rows) EXPECT_EQ(retry_scene_for(code), scene) << code;
}

class GameOverStyles : public GameOver, public ::testing::WithParamInterface<int> {};

TEST_P(GameOverStyles, CracksAtOneShattersAtTwoAndAsksForTheMenuAtFourAndAHalf) {
    int style = GetParam();
    die_in(style);
    EXPECT_FALSE(g->canMove);
    EXPECT_EQ(soul()->z_index, 501);
    // With its shape off, the dead soul can't be hit again during the animation.
    EXPECT_TRUE(dynamic_cast<CollisionShapeNode*>(soul()->hitbox()->child(0))->disabled);
    EXPECT_EQ(root->get_node("battle/darkness2"), nullptr);
    // Style 1 cuts at once: the cover is opaque, the song paused, and the shake begun in die_in is
    // stopped with the camera back at rest. The other two build up, and the song plays on while
    // its pitch sinks.
    if (style == 1) {
        EXPECT_DOUBLE_EQ(anim->color.a, 1.0);
        EXPECT_TRUE(bgm()->stream_paused());
        EXPECT_EQ(root->camera()->offset, (Vec2{0, 0}));
        EXPECT_FALSE(root->camera()->is_processing());
    } else {
        EXPECT_LT(anim->color.a, 0.5);
        EXPECT_FALSE(bgm()->stream_paused());
    }
    if (style == 2) {
        EXPECT_LT(anim->size.x, 100);
    }

    // Every later moment is an absolute frame counted from here: 60 is the crack, 120 the shatter
    // and 270 the request at 4.5 s. The frame before each is checked too, so an event that comes
    // early fails as well.
    const auto death = d.frame();
    d.step_to(death + 59);  // just before 1.0 s
    EXPECT_EQ(soul()->sprite()->frame(), 0);
    d.step_to(death + 60);
    EXPECT_EQ(soul()->sprite()->frame(), 1);
    // By the crack the blue mode's colour and its upside-down turn are both undone.
    EXPECT_EQ(soul()->modulate, Color(1, 0, 0, 1));
    EXPECT_NEAR(soul()->rotation_degrees, 0, 1e-9);
    if (style == 0) {
        EXPECT_NEAR(anim->color.a, 1.0, 1e-6);
    }
    d.step_to(death + 75);
    if (style == 2) {
        EXPECT_EQ(anim->size, gameisover::kFullSize);
        EXPECT_EQ(anim->position, gameisover::kFullCorner);
    }
    if (style != 1) {
        EXPECT_LT(bgm()->pitch_scale(), 0.5);
    }

    d.step_to(death + 119);
    EXPECT_TRUE(soul()->visible);
    d.step_to(death + 120);
    EXPECT_FALSE(soul()->visible);
    EXPECT_EQ(shards(), 6);
    EXPECT_TRUE(bgm()->stream_paused());
    EXPECT_TRUE(scene_requests.empty());

    d.step_to(death + 269);
    EXPECT_TRUE(scene_requests.empty());
    d.step_to(death + 270);
    EXPECT_EQ(scene_requests, (std::vector<int>{3}));
    EXPECT_EQ(g->player.max_hp, 92);
    EXPECT_EQ(g->player.hp, 92);
    EXPECT_DOUBLE_EQ(g->krhp, 92);
    // Half a second more must not bring a second request.
    step(30);
    EXPECT_EQ(scene_requests.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Styles, GameOverStyles, ::testing::Values(0, 1, 2));

// Each press is released for a frame, so that the next one counts as new. The first confirm does
// nothing visible; the second asks for scene 1, the retry of code 14, with HP back at 120.
TEST_F(GameOver, TwoConfirmsRetryAtOnceRestoringTheMaxHp) {
    die_in(0, 14);
    d.press_next("confirm");
    step();
    d.release_next("confirm");
    step();
    EXPECT_TRUE(scene_requests.empty());
    d.press_next("confirm");
    step();
    EXPECT_EQ(scene_requests, (std::vector<int>{1}));
    EXPECT_EQ(g->player.max_hp, 120);
    EXPECT_EQ(g->player.hp, 120);
    EXPECT_FALSE(anim->breaked);  // before the crack
    // This runs past frame 270, where the timed request would have come on top of the retry.
    step(300);
    EXPECT_EQ(scene_requests.size(), 1u);
}

TEST_F(GameOver, MenuWinsOverConfirmInTheSameFrameAndTheCountsAreSeparate) {
    die_in(0);
    // Presses both keys in one frame and lets go in the next, so that a later call counts as fresh
    // presses.
    auto both = [&] {
        d.press_next("menu");
        d.press_next("confirm");
        step();
        d.release_next("menu");
        d.release_next("confirm");
        step();
    };
    // The first call counts for the menu alone. The single confirm then makes one of each, which
    // is not two of either, and the second call brings the menu to two and asks for scene 0.
    both();
    EXPECT_EQ(anim->act_1, 1);
    EXPECT_EQ(anim->act_2, 0);
    d.press_next("confirm");
    step();
    d.release_next("confirm");
    step();
    EXPECT_TRUE(scene_requests.empty());
    both();
    EXPECT_EQ(scene_requests, (std::vector<int>{0}));
}

TEST_F(GameOver, ASoulCrackedByARedHitDoesNotCrackAgain) {
    open(1);
    step();
    soul()->position = {0, 75};
    g->player.hp = 1;
    g->krhp = 1;
    add_attack({"Bullet", "Red"}, soul()->position);
    step(2);
    auto* a = battle_node()->get<gameisover>("gameisover");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(soul()->sprite()->frame(), 1);
    // 70 frames go past the crack at frame 60: `breaked` turns true as usual, but the sprite stays
    // on the frame the red hit gave it.
    step(70);
    EXPECT_TRUE(a->breaked);
    EXPECT_EQ(soul()->sprite()->frame(), 1);
}

TEST_F(GameOver, ShardsFallFadeAndGo) {
    SoulParticle shard;
    EXPECT_GE(shard.speedx, -22.5);
    EXPECT_LE(shard.speedx, 22.5);
    EXPECT_GE(shard.speedy, -15);
    EXPECT_LE(shard.speedy, 30);
    open(1);
    step();
    auto p = std::make_unique<SoulParticle>();
    // A new shard's speeds are only known within bounds, so they are set by hand here. At speedx
    // 10 it travels 100 in one second. It keeps its full alpha for that second and fades out over
    // the next.
    p->speedx = 10;
    p->speedy = 20;
    auto* s = attacks_layer()->add(std::move(p));
    step(60);
    EXPECT_NEAR(s->position.x, 100, 1e-6);
    EXPECT_NEAR(s->modulate.a, 1.0, 0.02);
    step(60);
    EXPECT_NEAR(s->modulate.a, 0.0, 0.02);
}
