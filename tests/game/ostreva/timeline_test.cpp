// The timeline from 6.5 s: the swaps of enemies with their clears, names and
// screen waves, the box's milestones, the spawners' windows and the rules of
// the slams, skull rings and bombs.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/attacks/bone_floor_tollvek.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/vuld_blaster.h"
#include "tests/game/ostreva/ostreva_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::Ostreva;

namespace {
template <class T>
std::vector<T*> live(Node2D* layer) {
    std::vector<T*> v;
    for (const auto& c : layer->children())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !t->is_queued_for_deletion()) v.push_back(t);
    return v;
}
std::size_t live_count(Node2D* layer) { return live<Node>(layer).size(); }
}  // namespace

// Each swap clears the box at once; the first two put the soul in the middle
// and rename the player.
TEST_F(Ostreva, EachSwapOfEnemiesClearsTheBoxAndTheFirstTwoRenameThePlayer) {
    open(5);
    struct Swap {
        double at;
        const char* out;
        double out_x;
        const char* in;
        const char* name;  // null: the flicker begins
    } swaps[] = {{12.85, "tollvek", -450, "obrelle_kelvo", "Domrel"},
                 {18.75, "obrelle_kelvo", -450, "starvel_orvane", "Glimora"},
                 {25.65, "starvel_orvane", 450, "starvel_veyra", nullptr}};
    for (const Swap& s : swaps) {
        run_to(s.at - 0.05);
        EXPECT_GT(live_count(AL()), 0u) << "attacks in the box before " << s.at;
        soul()->position = box()->position + Vec2{30, 40};
        run_to(s.at);
        EXPECT_EQ(live_count(AL()), 0u) << s.at;
        EXPECT_FALSE(fig(s.out)->visible);
        EXPECT_EQ(fig(s.out)->position.x, s.out_x);
        EXPECT_TRUE(fig(s.in)->visible);
        EXPECT_EQ(fig(s.in)->position.x, 0);
        if (s.name) {
            EXPECT_EQ(soul()->position, box()->position) << s.at;
            EXPECT_EQ(g->player.name, s.name);
            step();
            EXPECT_EQ(dynamic_cast<RichTextLabel*>(hud("stats"))->text, std::string(" ") + s.name + " ");
        } else {
            EXPECT_NE(soul()->position, box()->position) << "the last swap leaves the soul be";
        }
    }
    // From 25.65 s the name flickers, changing at most every 0.05 s.
    std::set<std::string> names;
    int changes = 0;
    std::string last = g->player.name;
    for (int f = 0; f < 120; ++f) {
        step();
        names.insert(g->player.name);
        changes += g->player.name != last;
        last = g->player.name;
    }
    EXPECT_EQ(names, (std::set<std::string>{"Veyra", "Domrel", "Glimora"}));
    EXPECT_LE(changes, 120 / 3);
    EXPECT_NEAR(fig("starvel_veyra")->modulate.a, 1, 0.01) << "faded in since 25.65 s";
}

// The screen wave rests at exactly 0 and 30 outside the swaps, bursts with
// new values every frame and calms toward rest before returning to it exactly.
TEST_F(Ostreva, TheScreenWaveBurstsAtEachSwapAndReturnsExactlyToRest) {
    open(5);
    struct Glitch {
        double burst, calm, rest;
    } glitches[] = {{12.6, 13.1, 13.4}, {18.5, 19.0, 19.3}, {25.4, 25.9, 26.2}, {82.8, 83.3, 83.6}};
    for (const Glitch& gl : glitches) {
        run_to(gl.burst - 0.05);
        EXPECT_EQ(wave()->wave_width(), 0);
        EXPECT_EQ(wave()->wave_freq(), 30);
        EXPECT_FALSE(at("shader1/ColorRect")->visible) << "at rest the overlay draws nothing";
        double last_width = -1;
        int changes = 0;
        while (song() < gl.calm - 0.02) {
            step();
            if (song() < gl.burst || song() >= gl.calm) continue;
            EXPECT_GE(wave()->wave_width(), 0.4);
            EXPECT_LE(wave()->wave_width(), 2);
            EXPECT_GE(wave()->wave_freq(), 30);
            EXPECT_LE(wave()->wave_freq(), 100);
            changes += wave()->wave_width() != last_width;
            last_width = wave()->wave_width();
        }
        EXPECT_GE(changes, 25) << "new values every frame of the burst at " << gl.burst;
        EXPECT_TRUE(at("shader1/ColorRect")->visible);
        run_to(gl.calm + 0.01);
        double width = wave()->wave_width(), freq = wave()->wave_freq();
        while (song() < gl.rest - 0.02) {
            step();
            EXPECT_LT(wave()->wave_width(), width) << "calming at " << song();
            EXPECT_LE(std::abs(wave()->wave_freq() - 30), std::abs(freq - 30));
            width = wave()->wave_width();
            freq = wave()->wave_freq();
        }
        EXPECT_GT(wave()->wave_width(), 0) << "not yet at rest in the calm-down";
        run_to(gl.rest + 0.02);
        EXPECT_EQ(wave()->wave_width(), 0) << gl.rest;
        EXPECT_EQ(wave()->wave_freq(), 30) << gl.rest;
    }
}

TEST_F(Ostreva, TheBoxKeepsItsMilestones) {
    open(4);
    struct Milestone {
        double at;
        Vec2 centre, size;
    } milestones[] = {
        {6.6, {0, 75}, {155, 155}},  {28.0, {0, 75}, {22, 22}},    {32.1, {0, 90}, {255, 125}},
        {53.0, {0, 25}, {255, 255}}, {59.5, {0, 90}, {255, 125}},  {63.45, {0, 75}, {155, 155}},
        {78.4, {0, 75}, {235, 155}}, {89.9, {0, 75}, {235, 155}},
    };
    for (const Milestone& m : milestones) {
        run_to(m.at);
        EXPECT_NEAR(box()->position.x, m.centre.x, 1e-6) << m.at;
        EXPECT_NEAR(box()->position.y, m.centre.y, 1e-6) << m.at;
        EXPECT_NEAR(box()->size.x, m.size.x, 1e-6) << m.at;
        EXPECT_NEAR(box()->size.y, m.size.y, 1e-6) << m.at;
    }
}

// A spawner's clock runs on between windows, so it fires in its window's first frame.
TEST_F(Ostreva, SpawnersFireInTheFirstFrameOfTheirWindows) {
    open(5);
    for (const double opens : {6.7, 19.0}) {
        run_to(opens - 0.1);
        ASSERT_GT(wave()->spawntimer, 0.7);
        while (wave()->spawntimer != 0) step();
        EXPECT_GE(song(), opens);
        EXPECT_LT(song(), opens + 1.0 / 60) << "the first frame of the window at " << opens;
    }
}

// Pair 5 flies at the soul's own height at 17.2 s, one bone on each side of the middle.
TEST_F(Ostreva, TheFifthBoomerangPairFliesAtTheSoulsHeight) {
    open(5);
    run_to(17.15);
    soul()->position.y = box()->position.y - 23;
    run_to(17.2);
    std::vector<BoneScaling*> bones = live<BoneScaling>(AL());
    ASSERT_GE(bones.size(), 2u);
    BoneScaling* left = bones[bones.size() - 2];
    BoneScaling* right = bones.back();
    EXPECT_NEAR(left->position.y, soul()->position.y, 1e-9);
    EXPECT_NEAR(right->position.y, box()->position.y + 23, 1e-9);
    EXPECT_EQ(left->uskorenie, 2);
    EXPECT_EQ(right->uskorenie, 1);
}

// 32.0 s: the trio comes back, the soul turns blue with its gravity raised;
// a frame later the red is gone and the trio spreads.
TEST_F(Ostreva, AtThirtyTwoSecondsTheTrioReturnsAndTheSoulTurnsBlue) {
    open(6);
    run_to(31.9);
    EXPECT_EQ(soul()->fl_speed1, 1.0);
    EXPECT_EQ(darkness()->modulate, Color(1, 0, 0, 1)) << "red since the laser";
    while (wave()->state < 29) step();
    EXPECT_EQ(wave()->state, 29);
    EXPECT_EQ(soul()->mode, 1);
    EXPECT_EQ(soul()->modulate, Color(0, 0, 1, 1));
    EXPECT_EQ(soul()->fl_speed1, 1.3);
    EXPECT_EQ(soul()->fl_speed2, 1.3);
    EXPECT_EQ(soul()->position, Vec2(0, 70));
    EXPECT_FALSE(fig("starvel_veyra")->visible);
    for (const char* f : {"tollvek", "obrelle_kelvo", "starvel_orvane"}) {
        EXPECT_TRUE(fig(f)->visible) << f;
        EXPECT_EQ(fig(f)->position.y, 15) << f;
    }
    EXPECT_TRUE(darkness()->visible);
    step();
    EXPECT_EQ(wave()->state, 30);
    EXPECT_FALSE(darkness()->visible);
    EXPECT_EQ(darkness()->modulate, Color(0, 0, 0, 1));
    run_to(34.0);
    EXPECT_NEAR(fig("obrelle_kelvo")->position.x, -130, 0.5);
    EXPECT_NEAR(fig("starvel_orvane")->position.x, 114, 0.5);
}

// The slams: the first goes down, none repeats the one before, each drops
// a bone floor on the wall the soul falls to. The skull rings then start
// diagonal and alternate, aimed where the soul was.
TEST_F(Ostreva, SlamsNeverRepeatASideAndSkullRingsAlternateFromTheDiagonal) {
    open(5);
    run_to(63.6);
    std::vector<int> sides;
    const Vec2 floors[] = {{0, 85}, {0, -85}, {-85, 0}, {85, 0}};
    const double turns[] = {0, 180, 90, 270};
    while (song() < 70.3) {
        const int before = wave()->sl;
        step();
        if (wave()->sl == before || song() >= 70.3) continue;
        const int d = wave()->sl;
        sides.push_back(d);
        EXPECT_EQ(soul()->mode, d);
        EXPECT_TRUE(soul()->onslam || soul()->fall_speed != 0);
        auto floors_now = live<bone_floor_tollvek>(AL());
        ASSERT_FALSE(floors_now.empty());
        EXPECT_EQ(floors_now.back()->position, box()->position + floors[d - 1]);
        EXPECT_EQ(floors_now.back()->rotation_degrees, turns[d - 1]);
    }
    ASSERT_GE(sides.size(), 8u);
    EXPECT_EQ(sides.front(), 1) << "the first slam goes down";
    for (std::size_t i = 1; i < sides.size(); ++i) EXPECT_NE(sides[i], sides[i - 1]) << "slam " << i + 1;

    run_to(70.75);
    EXPECT_EQ(soul()->mode, 0) << "red and free again at 70.7 s, whatever the slam left";
    std::vector<bool> diagonal;
    while (song() < 76.3) {
        const std::size_t before = live<vuld_blaster>(nib()).size();
        const Vec2 p = soul()->position;
        step();
        auto skulls = live<vuld_blaster>(nib());
        if (skulls.size() < before + 4) continue;
        const vuld_blaster& first = *skulls[skulls.size() - 4];
        diagonal.push_back(first.c_pos.y != p.y);
        EXPECT_NEAR((first.c_pos - p).length(), diagonal.back() ? 100 * std::sqrt(2.0) : 100, 1e-6)
            << "aimed where the soul was";
        EXPECT_EQ(first.scale, Vec2(2, 1));
        EXPECT_FALSE(first.sounds);
    }
    ASSERT_GE(diagonal.size(), 8u);
    for (std::size_t i = 0; i < diagonal.size(); ++i) EXPECT_EQ(diagonal[i], i % 2 == 0) << "ring " << i + 1;
}

// 83.05 s frees every skull, bomb and star at once; nothing is spawned in the
// lulls before 63.7 s and after 82.8 s.
TEST_F(Ostreva, TheLastGlitchClearsEverythingAndTheLullsSpawnNothing) {
    open(5);
    auto made = [&] {
        int n = 0;
        for (const auto& [name, c] : wave()->spawned) n += c;
        return n;
    };
    run_to(57.35);
    int lull = made();
    run_to(63.65);
    EXPECT_EQ(made(), lull) << "nothing from 57.3 s to 63.7 s";
    run_to(83.0);
    EXPECT_GT(live_count(nib()), 0u) << "stars in flight";
    lull = made();
    run_to(83.05);
    EXPECT_EQ(live_count(nib()), 0u);
    EXPECT_TRUE(fig("starvel_veyra")->visible);
    EXPECT_FALSE(fig("starvel_orvane")->visible);
    step(60);
    EXPECT_EQ(live_count(nib()), 0u) << "no bomb bursts after the clear";
    run_to(89.15);
    EXPECT_EQ(made(), lull) << "nothing from 82.8 s to the end";
    EXPECT_FALSE(darkness()->visible);
    run_to(89.2);
    EXPECT_TRUE(darkness()->visible);
    EXPECT_EQ(darkness()->modulate, Color(0, 0, 0, 1));
    EXPECT_EQ(wave()->state, 42);
}

// The trio's steps from 51.3 s, read once their moves have ended: where each
// figure stands, which frame it shows, its glitch overlay, and the red flash
// that resets the box at 63.4 s.
TEST_F(Ostreva, TheTriosStepsPoseTheFiguresAsTheTimelineSays) {
    open(4);
    struct Pose {
        double at;
        const char* figure;
        Vec2 place;
        bool shown;
        int frame;  // -1: not read
        bool glitch;
    } poses[] = {
        {52.9, "starvel_orvane", {0, -115}, true, 0, false},
        {52.9, "obrelle_kelvo", {-450, 15}, true, 0, false},
        {59.4, "starvel_orvane", {113, 15}, true, 1, true},
        {59.4, "obrelle_kelvo", {-130, 15}, true, 1, true},
        {59.4, "tollvek", {0, 15}, true, 1, true},
        {59.4, "starvel_veyra", {-10, -135}, true, 1, false},
        {63.45, "tollvek", {0, -7}, true, 0, true},
        {63.45, "obrelle_kelvo", {-450, -7}, true, 0, true},
        {63.45, "starvel_orvane", {450, -7}, true, 0, true},
        {63.45, "starvel_veyra", {-10, -135}, false, -1, false},
        {71.8, "tollvek", {-450, -7}, true, 0, true},
        {71.8, "obrelle_kelvo", {0, -7}, true, 0, true},
        {78.4, "obrelle_kelvo", {450, -7}, true, 0, true},
        {78.4, "starvel_orvane", {0, -7}, true, 0, true},
    };
    auto frame_of = [this](const char* f) {
        const std::string n = f;
        if (n == "tollvek") return fig<tollvek>(f)->sprite()->frame();
        if (n == "obrelle_kelvo") return fig<obrelle_kelvo>(f)->head()->frame();
        if (n == "starvel_orvane") return fig<starvel_orvane>(f)->body()->frame();
        return fig<starvel_veyra>(f)->body()->frame();
    };
    for (const Pose& p : poses) {
        run_to(p.at);
        game::figure* f = fig(p.figure);
        EXPECT_NEAR(f->position.x, p.place.x, 0.05) << p.figure << " at " << p.at;
        EXPECT_NEAR(f->position.y, p.place.y, 0.05) << p.figure << " at " << p.at;
        EXPECT_EQ(f->visible, p.shown) << p.figure << " at " << p.at;
        if (p.frame >= 0) {
            EXPECT_EQ(frame_of(p.figure), p.frame) << p.figure << " at " << p.at;
        }
        if (Node2D* glitch = f->part("glitch")) {
            EXPECT_EQ(glitch->visible, p.glitch) << p.figure << " at " << p.at;
            if (p.glitch && p.at > 60) {
                EXPECT_EQ(glitch->self_modulate.a, 1) << "faded in over 2.0 s and kept";
            }
        }
        if (p.at == 59.4) {
            EXPECT_NEAR(fig("starvel_veyra")->modulate.a, (59.4 - 57.8) / 2.5, 0.02) << "a linear 2.5 s fade";
        }
    }
}

// 62.7 s the screen turns red over 1.0 s; 63.4 s the box is reset under it;
// 63.5 s the soul is put in the middle and the red goes; 70.7 s tollvek's
// gesture stops and the soul is red and free.
TEST_F(Ostreva, TheRedFlashResetsTheBoxAndTheSlamsEndInTheRedSoul) {
    open(5);
    run_to(62.65);
    EXPECT_FALSE(darkness()->visible);
    run_to(62.7);
    EXPECT_TRUE(darkness()->visible);
    EXPECT_EQ(darkness()->modulate.r, 1);
    EXPECT_EQ(darkness()->modulate.g, 0);
    EXPECT_LT(darkness()->modulate.a, 0.05);
    run_to(63.4);
    EXPECT_GT(darkness()->modulate.a, 0.5);
    EXPECT_EQ(box()->size, Vec2(155, 155));
    EXPECT_EQ(box()->position, Vec2(0, 75));
    while (wave()->state < 37) step();
    EXPECT_EQ(soul()->position, Vec2(0, 75));
    EXPECT_FALSE(darkness()->visible);
    // Black again; the red fade's last 0.2 s still run on its alpha, unseen.
    EXPECT_EQ(darkness()->modulate.r, 0);
    run_to(70.7);
    AnimatedSprite2D* gesture = fig<tollvek>("tollvek")->sprite();
    EXPECT_EQ(gesture->animation(), "default");
    EXPECT_EQ(gesture->frame(), 0);
    EXPECT_FALSE(gesture->is_playing());
    EXPECT_EQ(soul()->mode, 0);
    EXPECT_EQ(soul()->modulate, Color(1, 0, 0, 1));
}
