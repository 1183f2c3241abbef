// The WYX death and win sequences.
#include <cmath>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/battle/battle_scene.h"
#include "game/battle/gameisover.h"
#include "game/shell/save_file.h"
#include "game/variants/wyx_hardmode/game_over_script_wyx_hardmode.h"
#include "tests/support/driver/wyx_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::WyxBattle;

namespace {
class Ends : public WyxBattle {
protected:
    // Leaves the soul moved, white and upside down, so that the changes made by a sequence (mode
    // -1, red, rotation 0) cannot pass by already being there.
    void begin(int style, int code = 13) {
        open(code, [style](GlobalScript& gs) { gs.s_save.game_over_type = style; }, {.timeline = false});
        step(2);
        soul()->position = {20, 90};
        soul()->changemode(8);  // white, upside down
    }
    // The root's third death.
    void die() {
        // With no respawn left, a single karma death is the final one.
        root->respawns = 0;
        karma_death();
        began = d.frame();
    }
    // The wave's last slam: the win is recorded, then the win sequence.
    void win() {
        g->isdead = true;
        // The record comes before the signal that starts the sequence, the order in which the wave
        // ends.
        g->battle_beaten.emit();
        g->go_anim.emit(1);
        step();
        // The signal was given before this step, whereas in a death it falls inside the step.
        // Taking one off makes both sequences count from the signal.
        began = d.frame() - 1;
    }
    // Goes to an absolute frame, so steps or key presses made in between do not shift the time.
    // Rounded to the nearest frame, 4.45 s is frame 267 and 4.55 s frame 273, on either side of
    // the scene change at 4.5 s (270).
    void to(double seconds) { d.step_to(began + static_cast<std::uint64_t>(std::lround(seconds * 60))); }
    // The shards are siblings of the soul, so they are counted among its parent's children; the
    // cast gives null for other nodes.
    int shards() const {
        int n = 0;
        for (const auto& c : soul()->parent()->children()) n += dynamic_cast<SoulParticle*>(c.get()) != nullptr;
        return n;
    }
    Node2D* darkness() const { return at("battle/darkness"); }
    std::uint64_t began = 0;
};
}  // namespace

TEST_F(Ends, TheDeathBreaksTheSoulAndOpensTheGameOverMenuAtFourAndAHalf) {
    begin(0);
    die();
    ASSERT_NE(battle_node()->get<game_over_script_wyx_hardmode>("game_over_script_wyx_hardmode"), nullptr);
    EXPECT_EQ(soul()->z_index, 998);
    EXPECT_EQ(soul()->mode, -1);
    EXPECT_TRUE(dynamic_cast<CollisionShapeNode*>(soul()->hitbox()->child(0))->disabled);
    to(1.1);
    EXPECT_EQ(soul()->sprite()->frame(), 1);
    EXPECT_LT(bgm()->pitch_scale(), 0.5);  // style 0: the song slows down
    to(2.1);
    EXPECT_FALSE(soul()->visible);
    EXPECT_EQ(shards(), 6);
    to(4.45);
    EXPECT_TRUE(scene_requests.empty());
    to(4.55);
    EXPECT_EQ(scene_requests, std::vector<int>{3});
    EXPECT_EQ(g->player.max_hp, 99);
    // HP was 0 since the death; it is full again by the time the menu is requested.
    EXPECT_EQ(g->player.hp, 99);
    EXPECT_DOUBLE_EQ(g->krhp, 99);
}

TEST_F(Ends, TwoConfirmsRetryTheWyxBattleAndTwoMenusLeaveForTheMenu) {
    for (auto [key, scene] : {std::pair{"confirm", 5}, std::pair{"menu", 0}}) {
        // The requests gathered by the previous round would otherwise be compared with this one's.
        scene_requests.clear();
        begin(1);
        die();
        tap(key);
        step();
        // A single press does nothing yet; only the second one asks for a scene, 5 for confirm and
        // 0 for menu.
        EXPECT_TRUE(scene_requests.empty());
        tap(key);
        step();
        EXPECT_EQ(scene_requests, std::vector<int>{scene}) << key;
        EXPECT_EQ(g->player.hp, 99);
        EXPECT_FALSE(g->isdead);  // a fresh run state
        root->queue_free();
        step();
    }
}

TEST_F(Ends, TheWinGoesBlackAtOnceWithTheSongPlayingAndReadsNoKeys) {
    begin(2);  // "smooth 2" would grow a square from the soul
    // This name hides the fixture's at() for the rest of the test, so the dark screen is reached
    // through darkness().
    const Vec2 at = soul()->position;
    win();
    ASSERT_NE(battle_node()->get<fake_game_over_script_wyx_hardmode>("fake_game_over_script_wyx_hardmode"), nullptr);
    EXPECT_DOUBLE_EQ(darkness()->modulate.a, 1);
    EXPECT_EQ(darkness()->scale, kDarknessSize);
    EXPECT_EQ(battle_node()->food, 0);
    const savefile rec = load_data<savefile>(savefile::kFile);
    EXPECT_EQ(rec.wyx_qmk_hm_normal_mode_timer, "2:47");
    EXPECT_EQ(rec.death_count, 0);
    // It trembles sideways during the first second only.
    bool shook = false;
    // With the frame run in win() this makes 51, still inside the first second. One frame may find
    // the soul at its resting place, so a shift in any of them is enough.
    for (int i = 0; i < 50; ++i) {
        step();
        shook = shook || soul()->position.x != at.x;
        EXPECT_EQ(soul()->position.y, at.y);
    }
    EXPECT_TRUE(shook);
    // In the death sequence either pair would request a scene early. Here the only request is the
    // one after 4.5 s.
    for (const char* key : {"confirm", "confirm", "menu", "menu"}) tap(key);
    to(1.05);
    EXPECT_EQ(soul()->position, at);
    EXPECT_EQ(soul()->sprite()->frame(), 1);
    to(2.05);
    EXPECT_EQ(soul()->modulate, Color(1, 0, 0, 1));
    EXPECT_DOUBLE_EQ(soul()->rotation_degrees, 0);
    EXPECT_EQ(shards(), 6);
    EXPECT_TRUE(bgm()->is_playing());
    EXPECT_FALSE(bgm()->stream_paused());
    // The win leaves the song alone, unlike the style 0 death, which has it below half speed by
    // 1.1 s.
    EXPECT_DOUBLE_EQ(bgm()->pitch_scale(), 1);
    to(4.45);
    EXPECT_TRUE(scene_requests.empty());
    to(4.55);
    EXPECT_EQ(scene_requests, std::vector<int>{0});
    EXPECT_EQ(g->player.hp, 99);
}
