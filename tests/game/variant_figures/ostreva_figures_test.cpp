// The Ostreva battle's figures: their breathing, their start looks, and the
// shot that turns the screen red and raises LV and HP by the mode.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/area_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/variants/ostreva_figures_art.h"
#include "game/art/battle/battle_art.h"
#include "game/shell/global_script.h"
#include "game/variants/ostreva/figures.h"
#include "tests/support/driver/game_driver.h"

using namespace qm;
using namespace qm::game;

namespace {

// Each test gets a fresh battle tree: a hidden black sprite, the four figures built around it, and
// one frame already run. The raw pointers only observe nodes that the tree owns, so they are good
// for as long as the driver d lives.
class OstrevaFigures : public ::testing::Test {
protected:
    OstrevaFigures() {
        g = d.tree().root()->make_child<GlobalScript>();
        auto dark = std::make_unique<Sprite2D>("darkness", art::pixel_texture());
        dark->modulate = Color::black();
        dark->hide();
        darkness = d.tree().root()->add(std::move(dark));
        d.tree().root()->add_child(make_ostreva_enemies(darkness));
        t = d.get<tollvek>("enemies/tollvek");
        k = d.get<obrelle_kelvo>("enemies/obrelle_kelvo");
        o = d.get<starvel_orvane>("enemies/starvel_orvane");
        v = d.get<starvel_veyra>("enemies/starvel_veyra");
        // This frame counts in the tests' clocks: a test that steps 44 more finds the timers at 45
        // frames.
        d.step();
    }
    // Mode and HP are written before the shot starts, so it finds them in place whenever it reads
    // them. LV is left as it stands.
    void shoot_at(int code, int hp, int max_hp) {
        g->difficulty = code;
        g->player.hp = hp;
        g->player.max_hp = max_hp;
        v->shoot();
    }
    Node2D* laser(int i) const { return v->part(i == 1 ? "body/laser1" : "body/laser2"); }

    test::GameDriver d;
    GlobalScript* g = nullptr;
    Node2D* darkness = nullptr;
    tollvek* t = nullptr;
    obrelle_kelvo* k = nullptr;
    starvel_orvane* o = nullptr;
    starvel_veyra* v = nullptr;
};

}  // namespace

TEST_F(OstrevaFigures, StartLooksAndBreathingOnTheirClocksAlsoWhileHidden) {
    EXPECT_TRUE(t->visible);
    EXPECT_NE(t->position.x, 0) << "off-centre, to slide in";
    EXPECT_FALSE(k->visible);
    EXPECT_FALSE(o->visible);
    EXPECT_FALSE(v->visible);
    EXPECT_EQ(v->modulate.a, 0);
    // The casts give the list one element type. The veyra figure is left out, as this check is for
    // the glitch overlays, which must be both hidden and transparent at the start.
    for (figure* f : {static_cast<figure*>(t), static_cast<figure*>(k), static_cast<figure*>(o)}) {
        Node2D* glitch = f->part("glitch");
        ASSERT_TRUE(glitch) << f->name();
        EXPECT_FALSE(glitch->visible);
        EXPECT_EQ(glitch->self_modulate.a, 0);
    }
    EXPECT_FALSE(laser(1)->visible);
    EXPECT_FALSE(laser(2)->visible);

    d.step(44);
    for (figure* f : {static_cast<figure*>(t), static_cast<figure*>(k), static_cast<figure*>(o), static_cast<figure*>(v)})
        EXPECT_NEAR(f->timer, 45.0 / 60, 1e-12) << f->name();
    // The four clocks were just found equal, so one reading serves every formula. The parts are
    // placed for the clock as it reads after the frame: at 0.75 s the sprite's height is 1 + 0.01
    // * cos(3), about 0.990.
    const double tt = t->timer;
    EXPECT_NEAR(t->sprite()->scale.y, 1 + 0.01 * std::cos(4 * tt), 1e-12);
    EXPECT_NEAR(k->part("torso")->position.x, -3 + 2 * std::cos(3 * tt), 1e-12);
    EXPECT_NEAR(k->head()->position.y, -87 + 2 * std::sin(6 * tt), 1e-12);
    EXPECT_NEAR(o->part("legs")->scale.y, 1.01 - 0.02 * std::sin(4 * tt), 1e-12);
    EXPECT_NEAR(o->body()->position.y, -28 + std::sin(4 * tt), 1e-12);
    EXPECT_NEAR(v->body()->position.y, 4 * std::cos(4 * tt), 1e-12);
    EXPECT_EQ(v->body()->position.x, 0);
    // Pose 1 adds the sideways tremble, which was exactly 0 before. At 46 frames the angle is 12 *
    // 0.767 = 9.2, which puts the body at about -4.87.
    v->anim = 1;
    d.step();
    EXPECT_NEAR(v->body()->position.x, 5 * std::cos(12 * v->timer), 1e-12);
}

TEST_F(OstrevaFigures, TheShotTurnsTheScreenRedWhileTheLasersSpin) {
    shoot_at(5, 8, 8);
    EXPECT_TRUE(darkness->visible);
    EXPECT_EQ(darkness->modulate, Color(1, 0, 0, 0));
    EXPECT_TRUE(laser(1)->visible);
    EXPECT_TRUE(laser(2)->visible);
    d.step(39);  // 0.65 s: half way on both linear fades
    EXPECT_NEAR(darkness->modulate.a, 0.5, 1e-9);
    // The lasers grow over 1.5 s, longer than the red's 1.3 s, so at 0.65 s they are 43% of the
    // way: about 520.6.
    EXPECT_NEAR(laser(1)->scale.y, 1 + (1200 - 1) * 0.65 / 1.5, 1e-6);
    EXPECT_EQ(g->player.max_hp, 8) << "nothing is raised before the red is full";
    d.step(39);  // 1.3 s
    EXPECT_DOUBLE_EQ(darkness->modulate.a, 1.0);
    EXPECT_FALSE(laser(1)->visible);
    EXPECT_FALSE(laser(2)->visible);
    EXPECT_EQ(g->player.max_hp, 16);
    // This makes 108 frames, 1.8 s, so the lasers' turn is over although they were hidden at 1.3
    // s. The two end angles lie 90 degrees apart.
    d.step(30);
    EXPECT_DOUBLE_EQ(laser(1)->rotation_degrees, -765);
    EXPECT_DOUBLE_EQ(laser(2)->rotation_degrees, -675);
    EXPECT_DOUBLE_EQ(darkness->modulate.a, 1.0) << "the red stays";
    // Plain sprites: nothing of the figure can hit the soul.
    std::vector<Node*> todo{v};
    // The stack walks the whole subtree, the figure itself included, so an area nested at any
    // depth would be found.
    while (!todo.empty()) {
        Node* n = todo.back();
        todo.pop_back();
        EXPECT_EQ(dynamic_cast<Area2D*>(n), nullptr) << n->name();
        for (std::size_t i = 0; i < n->child_count(); ++i) todo.push_back(n->child(i));
    }
}

TEST_F(OstrevaFigures, TheLevelUpFollowsTheModesRow) {
    // In mode 5 both values double, 5 of 8 becoming 10 of 16. In mode 4 the gain depends on the HP
    // held: 20 gains 28 but 12 gains 24. In mode 6 a soul at 0 comes back to 1.
    struct Case {
        int code, hp, max_hp;
        int lv, hp_after, max_after;
    } cases[] = {
        {4, 20, 20, 8, 48, 48}, {4, 12, 20, 8, 36, 48}, {5, 5, 8, -1, 10, 16},
        {5, 8, 8, -1, 16, 16},  {6, 1, 1, -3, 1, 1},    {6, 0, 1, -3, 1, 1},
    };
    for (const Case& c : cases) {
        // The cases share one battle and LV is not reset between them. Mode 4 expects 8 after its
        // second shot too, so the level is set, not added to.
        shoot_at(c.code, c.hp, c.max_hp);
        d.step(78);
        EXPECT_EQ(g->player.lv, c.lv) << c.code << " at " << c.hp;
        EXPECT_EQ(g->player.hp, c.hp_after) << c.code << " at " << c.hp;
        EXPECT_EQ(g->player.max_hp, c.max_after) << c.code << " at " << c.hp;
    }
}

TEST(OstrevaFigureArt, EveryPartHasThePosesTheTimelineShows) {
    for (const char* part : {"tollvek/sprite", "obrelle_kelvo/head", "starvel_orvane/body", "starvel_veyra/body"}) {
        const auto* a = art::ostreva_figure_frames(part)->animation("default");
        ASSERT_TRUE(a) << part;
        EXPECT_EQ(a->frames.size(), 2u) << part;
    }
    // A slam must play once and stop; if it looped, the figure would repeat the blow for as long
    // as the animation stayed on.
    for (const char* slam : {"down", "up", "left", "right"}) {
        const auto* a = art::ostreva_figure_frames("tollvek/sprite")->animation(slam);
        ASSERT_TRUE(a) << slam;
        EXPECT_FALSE(a->loop) << slam;
    }
    for (const char* g : {"tollvek/glitch", "obrelle_kelvo/glitch", "starvel_orvane/glitch"})
        EXPECT_GT(art::ostreva_figure_frames(g)->animation("default")->frames.size(), 1u) << g;
}
