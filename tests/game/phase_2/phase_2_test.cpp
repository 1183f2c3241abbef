/*
 * Checks the second-phase battle scene by opening it in a headless driver, stepping frames and
 * reading nodes by path. A shared fixture builds the driver, its servers and the global script,
 * and records scene requests and death signals; opening the scene comes after that, since the
 * difficulty code has to be set first. Many tests plant a value the scene is expected to overwrite
 * or to leave alone, then step and compare. Motion is checked by setting a node's timer one frame
 * early, so the next step lands on a known time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/audio/null/null_audio_device.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/battle/battle.h"
#include "game/battle/in_battle.h"
#include "game/battle/ui.h"
#include "game/battle/wave_node.h"
#include "game/shell/global_script.h"
#include "game/shell/save_file.h"
#include "game/variants/phase_2/p2_boxes.h"
#include "game/variants/phase_2/p2_figures.h"
#include "game/variants/phase_2/player_phase_2.h"
#include "tests/support/driver/game_driver.h"

using namespace qm;
using namespace qm::game;

namespace {
// Scene 9 as the test driver opens it: nothing in the game does.
class PhaseTwo : public ::testing::Test {
protected:
    PhaseTwo() {
        // The null device lets sounds count as playing without any audio hardware.
        d.game().own_server(std::make_unique<Mixer>(std::make_unique<NullAudioDevice>()));
        d.game().own_server(std::make_unique<PhysicsWorld>());
        g = d.tree().root()->make_child<GlobalScript>();
        g->change_scene.connect([this](int id) { requests.push_back(id); });
        // Counts every emission whatever its argument, including one a test emits itself.
        g->go_anim.connect([this](int) { ++deaths; });
    }
    // The hook runs after the code is set and before the scene opens, so what it plants is already
    // there when the scene starts up.
    void open(int code, const std::function<void(GlobalScript&)>& before = {}) {
        g->difficulty = code;
        if (before) before(*g);
        root = dynamic_cast<in_battle*>(d.open_scene("scenes/qmk_phase_2/battle_phase_2"));
        ASSERT_NE(root, nullptr);
    }
    // Looked up afresh on each call, so it follows root when a test opens a second scene.
    player_phase_2* soul() const { return root->get<player_phase_2>("battle/bbc/player"); }
    template <class T = Node2D>
    T* at(const std::string& path) const { return root->get<T>(path); }

    // The driver owns the tree; g and root only point into it. After root is freed it must not be
    // used until open() sets it again.
    test::GameDriver d;
    GlobalScript* g = nullptr;
    in_battle* root = nullptr;
    std::vector<int> requests;
    int deaths = 0;
};

// One difficulty code with the level and HP it must give; hp serves for the current, the maximum
// and the karma HP alike.
struct Row {
    int code, lv, hp;
};
}  // namespace

TEST_F(PhaseTwo, RunsAWhileWithNoWaveNoSongNoDeathAndNoRecord) {
    // The three codes share one global script and one set of counters, so a death or request in an
    // early pass would still show in a later one.
    for (Row r : {Row{15, 21, 150}, Row{16, 18, 92}, Row{17, -4, 1}}) {
        SCOPED_TRACE(r.code);
        savefile kept;
        // Distinct non-zero values make any write visible: one recorded death would turn 7 into 8.
        kept.death_count = 7;
        kept.old_qmk_deaths = {1, 2, 3, 4};
        save_record(kept, savefile::kFile);
        open(r.code, [](GlobalScript& gs) {
            // Planted to be overruled: for code 15, krhp must go from 5 to 150, and the food must
            // be 0 although items is on.
            gs.krhp = 5;
            gs.items = true;
        });
        d.step(2);
        EXPECT_TRUE(g->kr);
        EXPECT_EQ(g->player.lv, r.lv);
        EXPECT_EQ(g->player.hp, r.hp);
        EXPECT_EQ(g->player.max_hp, r.hp);
        EXPECT_DOUBLE_EQ(g->krhp, r.hp);
        EXPECT_EQ(root->battle_node()->food, 0);
        EXPECT_EQ(at<RichTextLabel>("battle/items/food")->text, "Food: 0");
        // Nothing judges a karma kill here, and the moving flag is nobody's.
        g->player.hp = 1;
        g->krhp = 1;
        g->krkill = true;
        g->moving = true;
        // Five seconds at 60 frames each, with karma HP at 1 and the kill flag up throughout.
        d.step(60 * 5);
        EXPECT_EQ(deaths, 0);
        EXPECT_FALSE(g->isdead);
        EXPECT_TRUE(g->moving);
        EXPECT_FALSE(root->bgm()->is_playing());
        EXPECT_EQ(at<RichTextLabel>("battle/UI/totaltimer")->text, "0:00 ");
        for (const auto& c : root->battle_node()->children()) EXPECT_EQ(dynamic_cast<WaveNode*>(c.get()), nullptr);
        // Both endings are triggered by hand, then the record is read back from the file to show
        // that neither changed it.
        root->cheated();
        g->battle_beaten.emit();
        savefile after = load_data<savefile>(savefile::kFile);
        EXPECT_EQ(after.death_count, 7);
        EXPECT_EQ(after.old_qmk_deaths, kept.old_qmk_deaths);
        EXPECT_TRUE(requests.empty());
        root->queue_free();
        // Freeing is deferred, so a frame must pass before the next pass opens its scene.
        d.step();
        // The flag lives on the global script, which outlasts the scene, and would otherwise carry
        // into the next code.
        g->krkill = false;
    }
}

// Nothing starts the wave of the table; started by hand, it holds the soul for
// 0.01 s and then lets it move in mode 0 with the fall factors, and a death
// frees it.
TEST_F(PhaseTwo, TheTablesWaveHoldsTheSoulThenFreesItAndGoesAtADeath) {
    open(16);
    d.step();
    // Any mode but 0 will do, so that the later check proves the wave changed it.
    soul()->mode = 3;
    auto wave = root->get<ResourceTable>("res_preloader")->instantiate("p2_normal");
    ASSERT_NE(wave, nullptr);
    // Taken before the move below, which leaves the pointer empty.
    std::weak_ptr<void> alive = wave->life();
    root->battle_node()->add_child(std::move(wave));
    // The hold begins on joining the tree, before any frame. One frame lasts about 0.0167 s,
    // longer than the 0.01 s hold, so a single step ends it.
    EXPECT_FALSE(g->canMove);
    d.step();
    EXPECT_TRUE(g->canMove);
    EXPECT_EQ(soul()->mode, 0);
    EXPECT_DOUBLE_EQ(soul()->fl_speed1, 1.3);
    EXPECT_DOUBLE_EQ(soul()->fl_speed2, 1.6);
    g->go_anim.emit(0);
    d.step();
    // Expiry shows the wave was destroyed, not merely detached from the battle.
    EXPECT_TRUE(alive.expired());
}

TEST_F(PhaseTwo, TheHudKeepsItsNumberInsideTheBarWithoutLeadingBlanks) {
    // The language is chosen before opening; the debug line below is expected in Russian.
    open(16, [](GlobalScript& gs) { gs.s_save.language = 1; });
    d.step();
    EXPECT_DOUBLE_EQ(root->hud()->modulate.a, 1);  // no intro is there to fade it in
    EXPECT_EQ(at<RichTextLabel>("battle/UI/hpbarmax/statshp")->text, "92 / 92");
    EXPECT_EQ(at<RichTextLabel>("battle/UI/stats")->text, "Veyra ");
    EXPECT_EQ(g->player.name, "Veyra");
    EXPECT_EQ(at<AnimatedSprite2D>("battle/UI/hpbarmax/control/kr")->frame(), 1);
    EXPECT_EQ(at<RichTextLabel>("debug_layer/debugged")->text, "Режим отладки был включен");
    // The one-HP code keeps every HUD piece and its places.
    root->queue_free();
    d.step();
    open(17);
    d.step();
    for (const char* c : {"hp", "hpbar", "hpbarmax", "hpbarmax/control/kr"})
        EXPECT_TRUE(at(std::string("battle/UI/") + c)->visible) << c;
}

TEST_F(PhaseTwo, TheModeColourIsTheHeartsAndTheFourthFlagStopsTheFall) {
    open(16);
    d.step();
    player_phase_2* s = soul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sprite()->name(), "sprite");
    EXPECT_EQ(s->hitbox()->name(), "hitbox");
    s->fall_speed = 120;
    s->changemode(5, false, true);
    EXPECT_EQ(s->modulate, Color::white());
    EXPECT_EQ(s->sprite()->modulate, Color(1, 0.58, 0));
    // Read before a frame runs, so only changemode could have altered the 120; without the fourth
    // flag it keeps it.
    EXPECT_DOUBLE_EQ(s->fall_speed, 120);
    d.step();
    EXPECT_EQ(g->death.colour, Color::white());
    auto* glow = s->get<Sprite2D>("glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->modulate.r, 1);
    // With the frame above this makes 30, half a second: the glow is large and over half faded.
    // The 35 below bring it to 65 frames, by when it has removed itself.
    d.step(29);
    EXPECT_GT(glow->scale.x, 4);
    EXPECT_LT(glow->modulate.a, 0.5);
    d.step(35);
    EXPECT_EQ(s->get_node("glow"), nullptr);
    s->changemode(2, false, false, true);
    EXPECT_DOUBLE_EQ(s->fall_speed, 0);
    EXPECT_DOUBLE_EQ(s->rotation_degrees, 180);
    EXPECT_EQ(s->sprite()->modulate, Color(0, 0, 1));
}

TEST_F(PhaseTwo, ASlamLandsWithTheSlamSound) {
    open(16);
    d.step();
    soul()->changemode(1);
    soul()->slam(300);
    // Capped at 90 frames, 1.5 s, so a slam that never lands fails the next check instead of
    // looping forever.
    for (int i = 0; i < 90 && soul()->onslam; ++i) d.step();
    EXPECT_FALSE(soul()->onslam);
    EXPECT_TRUE(soul()->get<AudioPlayer>("sl")->is_playing());
}

TEST_F(PhaseTwo, VeyraStartsInPoseOneAndSwaysWithHerSpeed) {
    open(15);
    auto* v = at<p2_veyra>("battle/veyra");
    ASSERT_NE(v, nullptr);
    d.step();
    EXPECT_EQ(v->anim, 1);
    auto torso_y = [&] { return v->get<Node2D>("torso")->position.y; };
    // Pose 1: torso (-3, -43 + sin 5kT).
    v->timer = 0.1 - 1 / 60.0;
    // The step adds the missing 1/60 s, so the pose is drawn at 0.1 s: sin(5 * 1 * 0.1) = sin 0.5,
    // about 0.479, puts the torso at -42.521.
    d.step();
    EXPECT_NEAR(torso_y(), -43 + std::sin(0.5), 1e-9);
    v->speed = 2;
    v->timer = 0.05 - 1 / 60.0;
    d.step();
    EXPECT_NEAR(torso_y(), -43 + std::sin(0.5), 1e-9);  // twice as fast, as far
    EXPECT_NEAR(v->get<Node2D>("head/hood")->scale.y, 1 - 0.02 * std::sin(0.5), 1e-9);
    // No step follows: the pose's visibility and head frame must apply within the call.
    v->set_anim(2);
    EXPECT_FALSE(v->get<Node2D>("torso/hand")->visible);
    EXPECT_EQ(v->get<AnimatedSprite2D>("head")->frame(), 6);
    v->set_anim(0);
    EXPECT_EQ(v->get<Node2D>("torso")->position, Vec2(-3, -42));
    EXPECT_EQ(v->get<Node2D>("torso/hand")->position, Vec2(18, -46));
    // Ten frames on, nothing has moved: pose 0 has no sway.
    d.step(10);
    EXPECT_EQ(v->get<Node2D>("torso")->position, Vec2(-3, -42));
    EXPECT_EQ(v->get<Node2D>("head")->position, Vec2(-3, -95));
}

// The hand turns about its pivot: poses 1, 3 and the rest pose draw its
// picture at the offset (21, 29); only the rest pose moves the pivot.
TEST_F(PhaseTwo, VeyrasHandHangsAtItsOffsetAndOnlyTheRestPoseMovesIt) {
    open(15);
    auto* v = at<p2_veyra>("battle/veyra");
    ASSERT_NE(v, nullptr);
    d.step();
    auto* hand = v->get<Sprite2D>("torso/hand");
    // Read from the scene while still in pose 1, since the rest pose will overwrite it.
    const Vec2 pivot = hand->position;
    struct Pose {
        int pose;
        bool shown;
        Vec2 at;
    };
    // The order matters: pose 1 comes both before and after the rest pose, and the second time the
    // hand must stay at (18, -46) instead of returning to its first pivot.
    for (Pose p : {Pose{1, true, pivot}, Pose{3, false, pivot}, Pose{0, true, {18, -46}}, Pose{1, true, {18, -46}}}) {
        SCOPED_TRACE(p.pose);
        v->set_anim(p.pose);
        d.step();
        EXPECT_EQ(hand->offset, Vec2(21, 29));
        EXPECT_EQ(hand->position, p.at);
        EXPECT_EQ(hand->visible, p.shown);
    }
}

TEST_F(PhaseTwo, KelvoStandsOrSways) {
    open(15);
    auto* k = at<figure>("battle/kelvo");
    ASSERT_NE(k, nullptr);
    d.step();
    EXPECT_EQ(k->get<Node2D>("head")->position, Vec2(-2, -83));
    k->anim = 1;
    // The frame brings the timer to 0, where the sway is nil and the parts sit at their base
    // places.
    k->timer = -1 / 60.0;
    d.step();
    EXPECT_NEAR(k->get<Node2D>("torso")->position.x, 0, 1e-9);
    EXPECT_NEAR(k->get<Node2D>("head")->position.y, -83, 1e-9);
}

TEST_F(PhaseTwo, TheInvertedBoxsWallsFollowItsSizeAndBothTurnAboutTheirMiddle) {
    open(15);
    auto* inv = at<inverted_box>("battle/bbc/inverted_box");
    auto* box = at<p2_box>("battle/bbc/box");
    ASSERT_NE(inv, nullptr);
    ASSERT_NE(box, nullptr);
    // Unequal sides tell the axes apart: the left wall must take the 50, the upper one the 80, and
    // the pivot half of each, (40, 25).
    inv->size = {80, 50};
    d.step();
    EXPECT_EQ(inv->get<RectItem>("c_left")->size.y, 50);
    EXPECT_EQ(inv->get<RectItem>("c_up")->size.x, 80);
    EXPECT_EQ(inv->get<RectItem>("c_center")->size, Vec2(80, 50));
    EXPECT_EQ(inv->get<Node2D>("c_center/wall")->scale, Vec2(80, 50));
    EXPECT_EQ(inv->pivot_offset, Vec2(40, 25));
    EXPECT_EQ(box->pivot_offset, box->size * 0.5);
    // With the automatic pivot off, the new size must not move it: half of 20 by 20 would be (10,
    // 10), yet (40, 25) stays.
    inv->auto_po = false;
    inv->size = {20, 20};
    d.step();
    EXPECT_EQ(inv->pivot_offset, Vec2(40, 25));
}
