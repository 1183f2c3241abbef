/*
 * Kills the soul in a headless old-version battle and checks what follows at set moments after the
 * death: the soul, the darkness, the camera, the song and the scene requests. die() has to come
 * first in each test, because it opens the battle, finds the sequence node and notes the death
 * frame that to() counts from. One parameterised test walks the whole timeline for the three
 * game-over styles; the others check the menu and confirm keys and what the darkness covers.
 */
#include <cmath>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/battle/camera.h"
#include "game/battle/gameisover.h"
#include "game/variants/old_version/game_over_script2.h"
#include "tests/game/old_version/old_fixture.h"
#include "tests/support/driver/drawn_rects.h"

using namespace qm;
using namespace qm::game;
using qm::test::OldBattle;

namespace {
class OldDeath : public OldBattle {
protected:
    // The soul is moved, turned to mode 2 and the camera set shaking before the kill, so that the
    // later checks have something to see undone: mode -1, rotation back to 0 and, in style 1, a
    // camera offset of zero.
    void die(int style, int code = 7) {
        open(code, [style](GlobalScript& gs) { gs.s_save.game_over_type = style; });
        step();
        soul()->position = {20, 90};
        soul()->changemode(2);  // upside down and blue
        g->c_shake.emit(8, 10);
        karma_kill();
        step();
        seq = battle_node()->get<game_over_script2>("game_over_script2");
        ASSERT_NE(seq, nullptr);
        died_at = d.frame();
    }
    // Steps to `seconds` after the death frame.
    void to(double seconds) { d.step_to(died_at + static_cast<std::uint64_t>(std::lround(seconds * 60))); }
    // The shards are siblings of the soul, not its children, so they are counted under its parent;
    // each successful cast adds 1.
    int shards() const {
        int n = 0;
        for (const auto& c : soul()->parent()->children()) n += dynamic_cast<SoulParticle*>(c.get()) != nullptr;
        return n;
    }
    Node2D* darkness() const { return at("battle/darkness"); }
    game_over_script2* seq = nullptr;
    std::uint64_t died_at = 0;
};

class OldDeathStyles : public OldDeath, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(OldDeathStyles, CracksAtOneBreaksAtTwoAndOpensTheGameOverMenuAtFourAndAHalf) {
    const int style = GetParam();
    die(style, 8);
    EXPECT_EQ(soul()->z_index, 998);
    EXPECT_EQ(soul()->mode, -1);
    EXPECT_TRUE(dynamic_cast<CollisionShapeNode*>(soul()->hitbox()->child(0))->disabled);
    EXPECT_TRUE(darkness()->visible);
    Camera* cam = root->camera();
    // Style 1 goes dark at once and stops song and camera in the death frame; the other two styles
    // leave both running here.
    if (style == 1) {
        EXPECT_DOUBLE_EQ(darkness()->modulate.a, 1);
        EXPECT_TRUE(bgm()->stream_paused());
        EXPECT_EQ(cam->offset, Vec2(0, 0));
        EXPECT_FALSE(cam->is_processing());
    } else {
        EXPECT_FALSE(bgm()->stream_paused());
        EXPECT_TRUE(cam->is_processing());
    }
    if (style == 2) {
        EXPECT_LT(darkness()->scale.x, 10);
    }

    to(0.5);
    EXPECT_NEAR(soul()->position.x, 20, 2.0 + 1e-9);
    EXPECT_EQ(soul()->position.y, 90);
    if (style == 0) {
        EXPECT_NEAR(darkness()->modulate.a, 0.9, 0.02);
    }
    if (style != 1) {
        // The pitch falls evenly by 1/1.6 a second: 1 - 0.5 / 1.6 is 0.6875 after half a second.
        EXPECT_NEAR(bgm()->pitch_scale(), 1 - 0.5 / 1.6, 0.03);
    }

    to(1.0);
    EXPECT_EQ(soul()->sprite()->frame(), 1);
    if (style == 2) {
        to(1.2);
        EXPECT_EQ(darkness()->scale, Vec2(700, 540));
        EXPECT_EQ(darkness()->position, Vec2(0, 0));
    }
    to(1.6);
    EXPECT_NEAR(soul()->modulate.r, 1, 0.01);
    EXPECT_NEAR(soul()->rotation_degrees, 0, 0.5);
    to(1.7);
    // The trembling is over: the soul stays where its last tremble put it.
    Vec2 rest = soul()->position;
    EXPECT_NEAR(rest.x, 20, 2.0 + 1e-9);
    to(1.9);
    EXPECT_EQ(soul()->position, rest);
    // The pitch never reaches zero: the song is paused at its floor.
    EXPECT_GT(bgm()->pitch_scale(), 0);
    EXPECT_TRUE(bgm()->stream_paused());

    to(2.0);
    EXPECT_FALSE(soul()->visible);
    EXPECT_EQ(shards(), 6);
    EXPECT_TRUE(scene_requests.empty());
    to(4.5);
    EXPECT_EQ(scene_requests, std::vector<int>{3});
    // LV 19 and 92 HP are what the sequence leaves for the menu, though mode 8 itself is played at
    // LV 18.
    EXPECT_EQ(g->player.lv, 19);
    EXPECT_EQ(g->player.max_hp, 92);
    EXPECT_EQ(g->player.hp, 92);
    EXPECT_DOUBLE_EQ(g->krhp, 92);
    EXPECT_FALSE(g->isdead);
    // Half a second more shows that the request is made once and not again in later frames.
    step(30);
    EXPECT_EQ(scene_requests.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Styles, OldDeathStyles, ::testing::Values(0, 1, 2));

// Two presses of one key are needed. The confirm between the two menu presses neither adds to
// their count nor clears it, so the second menu press asks for scene 0.
TEST_F(OldDeath, EachKeyCountsOnItsOwn) {
    die(0);
    tap("menu");
    tap("confirm");
    EXPECT_TRUE(scene_requests.empty());
    tap("menu");
    EXPECT_EQ(scene_requests, std::vector<int>{0});
}

TEST_F(OldDeath, ConfirmTwiceRetriesTheSameModeAtFullHp) {
    die(1, 9);
    tap("confirm");
    tap("confirm");
    EXPECT_EQ(scene_requests, std::vector<int>{4});
    EXPECT_EQ(g->difficulty, 9);
    EXPECT_EQ(g->player.hp, 20);
    EXPECT_EQ(g->player.max_hp, 20);
    EXPECT_DOUBLE_EQ(g->krhp, 20);
    // This passes the 4.5 s mark, where the sequence would ask for scene 3 if the retry had not
    // ended it.
    to(4.6);
    EXPECT_EQ(scene_requests.size(), 1u);
}

TEST_F(OldDeath, TheGrownDarknessHidesTheWholeHud) {
    die(2);
    to(1.3);
    auto cover = test::drawn_rects(*darkness(), *battle_node());
    ASSERT_EQ(cover.size(), 1u);
    for (const auto& r : test::drawn_rects(*battle_node()->get_node("UI"), *battle_node()))
        EXPECT_TRUE(test::inside(r.box, cover[0].box)) << r.path;
}
