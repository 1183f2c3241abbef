// The hard and extreme waves: the hard camera's start, track and tweens, the
// box's spin and tint, the whole-song rules, a death under a running tween,
// the extreme soul's colours and warning-free knives, its win with debug mode,
// and the edits against the normal timeline, checked by their effect.
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/node2d.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/bonefloor.h"
#include "game/attacks/knife.h"
#include "game/attacks/knife2.h"
#include "game/attacks/vblaster.h"
#include "game/battle/camera.h"
#include "game/battle/pglow.h"
#include "game/waves/hardmode.h"
#include "tests/game/waves/wave_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleRun;
using qm::test::WaveTest;

namespace {
constexpr int kHard = 3, kExtreme = 2, kNormal = 1;
// NaN is unequal even to itself, so a column holding it has to be tested with std::isnan and never
// with ==.
constexpr double kAny = std::numeric_limits<double>::quiet_NaN();

Camera* camera_of(BattleRun& r) { return r.root->camera(); }

// Every live child of a layer of kind T.
template <class T, class F>
void each(Node* layer, F f) {
    // A missing layer counts as empty, so a count over it gives 0.
    if (!layer) return;
    // Only direct children are visited. Nodes queued for deletion are still in the list until they
    // are freed and would be counted as live. The callback must not add or remove children, since
    // the loop runs over the layer's own list.
    for (const auto& c : layer->children())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !t->is_queued_for_deletion()) f(*t);
}

// The death is left to the battle's own frame, which the last step runs. When this returns the
// wave has already been freed, so callers must take whatever they need from it beforehand.
void kill_soul(BattleRun& r) {
    r.g->player.hp = 1;
    r.g->krhp = 1;
    r.g->krkill = true;
    r.step();
}
}  // namespace

// One row of the expected track, in song seconds and degrees. One zoom number is enough because
// the test requires both axes to be equal at every row.
struct CameraAt {
    double at;
    double rotation, zoom;  // NaN: not checked here
    double tolerance;
};

TEST_F(WaveTest, TheHardCameraStartsAtDoubleSizeAndFollowsItsTrackToTheEnd) {
    open(kHard);
    Camera* cam = camera_of(*this);
    ASSERT_NE(cam, nullptr);
    EXPECT_FALSE(cam->ignore_rotation) << "the view turns with the camera";
    step();
    EXPECT_NEAR(cam->zoom.x, 2, 0.05);
    EXPECT_EQ(cam->zoom.x, cam->zoom.y);
    // The rows stand in song order, since the run only plays forward. The tolerance tells the kind
    // of moment: 1e-9 for a held value, 1e-3 for a tween that has just ended, and 20 at 66 s,
    // where the sway may stand anywhere from -20 to 20.
    const CameraAt track[] = {
        {3.05, 0, 1, 1e-3},       {39.3, 0, 1, 1e-9},       {41.2, 180, 1, 0.01},    // 6 s after the ring
        {46.5, 180, kAny, 1e-9},  {47.8, 360, kAny, 1e-3},  {59.9, 360, kAny, 1e-9},  // the turn on to 360
        {66.0, 0, kAny, 20},      {73.1, 0, 1, 0.01},       {75.0, kAny, 1.5, 1e-3},  // sway, upright, zoom
        {87.3, kAny, 1.5, 1e-9},  {88.5, kAny, 1.5, 1e-3},  {90.3, kAny, 1.5, 1e-3},  // two zoom punches
        {94.6, kAny, 1, 1e-3},    {99.7, kAny, 1, 1e-9},    {100.6, kAny, 1, 1e-3},
        {101.8, 180, kAny, 1e-9}, {102.7, 0, kAny, 1e-9},   {103.6, 0, 1.5, 1e-9},    // the cuts
        {106.2, kAny, 3, 1e-9},   {107.0, kAny, 3, 1e-9},   {111.3, kAny, 1, 1e-3},   // held, then out
        {134.45, kAny, 1, 1e-3},  {134.55, 180, kAny, 1e-3}, {135.15, 270, kAny, 1e-3}, // the flips
        {135.75, 90, kAny, 1e-3}, {136.35, 180, kAny, 1e-3}, {137.15, 90, kAny, 1e-3},
        {137.95, 0, kAny, 1e-3},  {138.75, 270, kAny, 1e-3}, {139.35, 0, kAny, 1e-3},
        {147.7, 360, 1.2, 1e-3},  {161.3, 360, 1.2, 1e-9},  {162.5, 0, 1, 1e-3},
        {164.3, 90, kAny, 1e-9},  {165.5, 270, kAny, 1e-9}, {167.7, 0, 1.3, 1e-3},
        {173.8, 0, 1.3, 1e-9},    {175.0, 0, 1, 1e-3},      {204.0, 0, 1, 1e-9},
    };
    for (const CameraAt& c : track) {
        run_to(c.at);
        SCOPED_TRACE(c.at);
        if (!std::isnan(c.rotation)) {
            EXPECT_NEAR(cam->rotation_degrees, c.rotation, c.tolerance);
        }
        if (!std::isnan(c.zoom)) {
            EXPECT_NEAR(cam->zoom.x, c.zoom, c.tolerance);
        }
        EXPECT_EQ(cam->zoom.x, cam->zoom.y);
    }
}

TEST_F(WaveTest, TheHardCameraJumpsBeforeItsTweensStartFromTheJump) {
    open(kHard);
    Camera* cam = camera_of(*this);
    // 87.4 s: the zoom jumps to 3 and the tween back to 1.5 starts there in the same frame.
    while (wave()->state < 26) step();
    // The loop stops in the frame in which the step ran. By then the tween has moved a little, so
    // the zoom is just under 3; had it started from the old value, it would still be near 1.5.
    EXPECT_GT(cam->zoom.x, 2.7);
    EXPECT_LT(cam->zoom.x, 3);
    // 106.1 s: the zoom tween of 105.2 s still had time to run; the jump holds anyway.
    while (wave()->state < 48) step();
    // Ten frames on, a surviving older tween would have pulled the zoom off 3, hence the exact
    // comparison.
    step(10);
    EXPECT_EQ(cam->zoom, (Vec2{3, 3}));
    // 166.6 s: the view stands at 180 when the step runs and turns back from there.
    while (wave()->state < 86) step();
    // The turn back has begun in this same frame, so 180 itself is excluded. A value above 150
    // shows that it began from the jump.
    EXPECT_GT(cam->rotation_degrees, 150);
    EXPECT_LT(cam->rotation_degrees, 180);
}

TEST_F(WaveTest, AHardCameraCallReplacesTheTweenOfItsKindWhereItStands) {
    open(kHard);
    // At 5 s the track is at rest, with angle 0 and zoom 1, so whatever moves below comes from the
    // calls made here.
    run_to(5.0);
    auto* h = dynamic_cast<hardmode*>(wave());
    ASSERT_NE(h, nullptr);
    Camera* cam = camera_of(*this);
    h->camera_rotation(90, 1);
    h->camera_zoom({2, 2}, 1);
    step(20);
    const double r = cam->rotation_degrees;
    EXPECT_GT(r, 0);
    EXPECT_LT(r, 90);
    // The copies keep both tween objects alive after the wave has replaced its own handle, so that
    // their state can still be asked.
    std::shared_ptr<Tween> first = h->c_tw, zoom = h->z_tw;
    h->camera_rotation(-90, 1);
    EXPECT_FALSE(first->is_valid());
    EXPECT_TRUE(zoom->is_valid()) << "a turn leaves the zoom alone";
    step();
    // From where the first stopped, toward the new angle, easing out: a big first step.
    EXPECT_LT(cam->rotation_degrees, r);
    // One frame may cover at most a fifth of the way to -90. From 60 degrees the way is 150, so
    // the angle must stay above 30.
    EXPECT_GT(cam->rotation_degrees, r - (r + 90) * 0.2);
    // Together with the frame before, this is just over the 1 s the new turn needs. The zoom,
    // started 20 frames earlier and never replaced, has ended as well.
    step(60);
    EXPECT_NEAR(cam->rotation_degrees, -90, 1e-9);
    EXPECT_EQ(cam->zoom, (Vec2{2, 2}));
}

TEST(HardDeath, FreesTheWaveAndItsTweensAndTheCameraKeepsItsMomentaryView) {
    struct Case {
        double die_at;
        double later;
    };
    // During the gravity flips (a turn and the zoom back from 2 both run), and
    // during the 6 s wait after the ring (its turn to 180 never comes).
    for (const Case& c : {Case{134.1, 137.0}, Case{36.0, 42.0}}) {
        SCOPED_TRACE(c.die_at);
        BattleRun r;
        r.open(kHard);
        r.run_to(c.die_at);
        // A weak pointer watches the wave without keeping it alive; a shared one would make the
        // check below fail by itself.
        std::weak_ptr<void> wave = r.wave()->life();
        kill_soul(r);
        EXPECT_TRUE(wave.expired());
        Camera* cam = camera_of(r);
        const double rotation = cam->rotation_degrees;
        const Vec2 zoom = cam->zoom;
        // The wait is counted in frames, not in song time, because a song that halts might never
        // reach the later moment. The second case waits 6 * 60 = 360 frames.
        r.step(int((c.later - c.die_at) * 60));  // the song slows to a halt under the game over
        EXPECT_EQ(cam->rotation_degrees, rotation);
        EXPECT_EQ(cam->zoom, zoom);
        // The early death must leave the angle at exactly 0. The late one must freeze both values
        // strictly between their ends, which shows that the tweens were cut off while running.
        if (c.die_at > 100) {
            EXPECT_GT(rotation, 0);
            EXPECT_LT(rotation, 180);
            EXPECT_GT(zoom.x, 1);
        } else {
            EXPECT_EQ(rotation, 0);
        }
    }
}

TEST_F(WaveTest, TheHardBoxSpinsWindsBackThroughEveryTurnAndTakesItsTint) {
    open(kHard);
    Node2D* box = battle_child("BackBufferCopy/Box");
    const Color start = box->modulate;
    run_to(19.4);
    EXPECT_EQ(g->boxr, 0);
    EXPECT_EQ(box->modulate, start);
    run_to(26.0);
    // The box turns 90 degrees a second from 20 s, so it should stand at -540 here. The tolerance
    // of 2 is a little more than one frame's 1.5 degrees.
    EXPECT_NEAR(g->boxr, -90 * (song() - 20), 2);
    EXPECT_NEAR(box->modulate.r, 58 / 255.0, 0.005);
    EXPECT_NEAR(box->modulate.g, 0, 0.005);
    EXPECT_NEAR(box->modulate.b, 1, 0.005);
    run_to(31.95);
    // At 31.95 s the spin has reached about -1075, close to three full turns. The angle is kept
    // unwrapped, and that is why the way back can run through every turn.
    EXPECT_LT(g->boxr, -1070);
    run_to(32.2);
    EXPECT_LT(g->boxr, -100);  // easing back the long way, not by the shortest turn
    EXPECT_GT(g->boxr, -1080);
    run_to(33.5);
    EXPECT_NEAR(g->boxr, 0, 5);
    run_to(35.6);
    EXPECT_EQ(g->boxr, 0);
    run_to(40.0);
    EXPECT_EQ(g->boxr, 0);
    // Only the hard mode writes the box's own rotation.
    BattleRun normal;
    normal.open(kNormal);
    for (double t : {26.0, 34.0}) {
        normal.run_to(t);
        EXPECT_EQ(normal.g->boxr, 0) << t;
    }
}

TEST_F(WaveTest, TheHardWholeSongRulesCycleTheCigaretteAndSwayThePlayfield) {
    open(kHard);
    auto* ciga = fig("tolv")->get<Node2D>("head/ciga");
    Node2D* bbc = battle_child("BackBufferCopy");
    ASSERT_NE(ciga, nullptr);
    const Color start = ciga->modulate;
    run_to(2.95);
    EXPECT_EQ(ciga->modulate, start) << "not before 3 s";
    run_to(4.0);
    // The saturation swings between 0.5 and 1 with the wave's timer.
    EXPECT_NEAR(ciga->modulate.saturation(), 0.75 + 0.25 * std::cos(wave()->timer), 1e-9);
    const double hue = ciga->modulate.hue(), value = ciga->modulate.value(), alpha = ciga->modulate.a;
    step(30);
    const double turned = ciga->modulate.hue() - hue;
    // The hue wraps at 1, and subtracting the floor undoes that: from 0.9 to 0.059 the raw
    // difference is -0.841, which becomes 0.159, the expected 0.5 / pi for half a second.
    EXPECT_NEAR(turned - std::floor(turned), 0.5 / std::numbers::pi, 1e-6);
    EXPECT_NEAR(ciga->modulate.value(), value, 1e-9);
    EXPECT_EQ(ciga->modulate.a, alpha);
    run_to(35.9);
    EXPECT_EQ(bbc->rotation_degrees, 0) << "the sway starts at 36 s";
    run_to(36.1);
    EXPECT_NE(bbc->rotation_degrees, 0);
    double widest = 0;
    // Sampling every quarter second over 20 s finds the sway's peak without knowing its phase. It
    // has to pass 2 degrees and may not exceed 3.
    for (double t = 40; t < 60; t += 0.25) {
        run_to(t);
        widest = std::max(widest, std::abs(bbc->rotation_degrees));
    }
    EXPECT_GT(widest, 2);
    EXPECT_LE(widest, 3);
    run_to(203.2);
    const double sway = bbc->rotation_degrees;
    const Color colour = fig("tolv")->get<Node2D>("head/ciga")->modulate;
    step(60);
    EXPECT_EQ(bbc->rotation_degrees, sway) << "both keep their last value from 203 s";
    EXPECT_EQ(fig("tolv")->get<Node2D>("head/ciga")->modulate, colour);
}

TEST_F(WaveTest, HardSkippedIntroKeepsTheReleaseTintAndSpinAtTheirSongTimes) {
    open(kHard);
    run_to(5.0);
    // Skipping the intro moves the song on to at least 18.5 s. The release, the tint and the spin
    // must still wait for their own song times and not come at once or count from the key press.
    d.press_next("menu");
    step(2);
    EXPECT_GE(song(), 18.5);
    Node2D* box = battle_child("BackBufferCopy/Box");
    const Color start = box->modulate;
    run_to(19.45);
    EXPECT_FALSE(g->canMove);
    EXPECT_EQ(box->modulate, start);
    run_to(20.5);
    EXPECT_TRUE(g->canMove);
    EXPECT_NE(box->modulate, start);
    // The spin is measured from 20 s of the song, so after the skip it stands at about -45 at 20.5
    // s.
    EXPECT_NEAR(g->boxr, -90 * (song() - 20), 2);
}

TEST_F(WaveTest, TheExtremeSoulIsWhiteUntilTheEndStepsAndNoKnifeEverWarns) {
    open(kExtreme);
    step();
    EXPECT_EQ(soul()->modulate, Color(1, 1, 1));
    int warnings = 0, knives = 0, rings = 0;
    // Every look adds up whatever is live at that moment, so a knife that lives through several
    // looks is counted in each. The bound of 1000 below is therefore one of sightings, and it
    // shows that the search for warnings had something to examine.
    auto look = [&] {
        each<knife>(nib(), [&](knife& k) { ++knives, warnings += k.warn; });
        each<knife>(AL(), [&](knife& k) { ++knives, warnings += k.warn; });
        for (Node* layer : {static_cast<Node*>(nib()), static_cast<Node*>(AL())})
            each<knife2>(layer, [&](knife2& k) { warnings += k.warning && k.warning->visible; });
        each<pglow>(soul(), [&](pglow& p) {
            ++rings;
            // The ring's colour is rebuilt without its alpha, so that its transparency plays no
            // part in the comparison.
            EXPECT_EQ(Color(p.modulate.r, p.modulate.g, p.modulate.b), Color(1, 1, 1)) << "glow ring at " << song();
        });
    };
    // The sampling stops just before the end steps, which are the first allowed to colour the
    // soul: blue with mode 1 by 190.3 s, then red with mode 0 by 197.3 s.
    for (double t = 1; t < 190.15; t += 0.1) {
        run_to(t);
        look();
        ASSERT_EQ(soul()->modulate, Color(1, 1, 1)) << t;
        ASSERT_EQ(g->death.colour, Color(1, 1, 1)) << t;
    }
    EXPECT_GT(knives, 1000);
    EXPECT_GT(rings, 5) << "the intro's rings and the mode changes' rings";
    EXPECT_EQ(wave()->state, 96);
    run_to(190.3);
    EXPECT_EQ(soul()->modulate, Color(0, 0, 1));
    EXPECT_EQ(soul()->mode, 1);
    run_to(197.1);
    EXPECT_EQ(soul()->modulate, Color(0, 0, 1));
    run_to(197.3);
    EXPECT_EQ(soul()->modulate, Color(1, 0, 0));
    EXPECT_EQ(soul()->mode, 0);
    for (double t = 197.5; t < 205; t += 0.5) {
        run_to(t);
        look();
    }
    EXPECT_EQ(warnings, 0);
    run_to(205.3);
    // The win needs some time after the song, and four seconds cover it. It must be reported once
    // and ask for one scene only.
    step(60 * 4);
    EXPECT_EQ(beaten, 1);
    EXPECT_EQ(scene_requests, (std::vector<int>{10}));
}

// The other wins are the soak's: each mode's scene, the extreme's cheat-free win the congratulations.
TEST(ExtremeWin, WithDebugModeSwitchedOnDuringTheRunEndsInTheMainMenu) {
    BattleRun r;
    r.open(kExtreme);
    r.run_to(120.0);
    // The signal comes in the middle of the run, so the cheat mark has to last until the end.
    // There it turns the requested scene from 10 into 0.
    r.g->debug_active.emit();
    EXPECT_TRUE(r.root->cheat);
    r.run_to(205.3);
    r.step(60 * 4);
    EXPECT_EQ(r.beaten, 1);
    EXPECT_EQ(r.scene_requests, (std::vector<int>{0}));
}

// An edit against the normal timeline: what a reader sees at a song time in
// the normal, hard and extreme modes.
struct Edit {
    // The song time, in seconds, at which the value is read. Each of the three modes has its own
    // expected number, and yes-or-no answers are given as 0 and 1.
    double at;
    const char* what;
    std::function<double(BattleRun&)> read;
    double normal, hard, extreme;
};

namespace {
int count_in(Node* layer, const char* group) {
    int n = 0;
    each<Node2D>(layer, [&](Node2D& x) { n += x.is_in_group(group); });
    return n;
}
// New nodes are taken to join at the end of their layer, so the last match is the youngest. The
// result is null when there is none, and most readers use it directly, so a row's time must fall
// while such a node is live.
template <class T>
T* newest(Node* layer) {
    T* last = nullptr;
    each<T>(layer, [&](T& t) { last = &t; });
    return last;
}
double any_knife_warns(Node* layer) {
    double w = 0;
    each<knife>(layer, [&](knife& k) { w = std::max(w, double(k.warn)); });
    return w;
}
// The newest bone of a length in a layer.
BoneScaling* newest_bone(Node* layer, double siz) {
    // The length picks one kind of bone out of a layer that may hold several; the tiny tolerance
    // allows for rounding only.
    BoneScaling* last = nullptr;
    each<BoneScaling>(layer, [&](BoneScaling& b) { if (std::abs(b.siz - siz) < 1e-9) last = &b; });
    return last;
}
double bones_of_size(Node* layer, double siz) { return newest_bone(layer, siz) != nullptr; }
// How far round the box centre a beam skull fresh from its spawn fires from
// where it started, in radians (its own motion begins the next frame).
double spiral_turn(BattleRun& r) {
    // This reader plays on until the next skull appears, so it leaves the song later than its
    // row's time. The following row must be far enough away for that: 171.0 s is followed by
    // 174.42 s.
    const int made = r.made("vb1");
    while (r.made("vb1") == made) r.step();
    const VBlaster* v = newest<VBlaster>(r.nib());
    const Vec2 c{r.g->boxx, r.g->boxy};
    const double d = std::atan2(v->custompos.y - c.y, v->custompos.x - c.x) -
                     std::atan2(v->position.y - c.y, v->position.x - c.x);
    // The difference of two angles can fall outside half a turn, and the remainder folds it back:
    // 3 - (-3) = 6 becomes about -0.283.
    return std::remainder(d, 2 * std::numbers::pi);
}
}  // namespace

TEST(HardAndExtreme, EditTheNormalTimelineWhereTheirTablesSay) {
    using R = BattleRun;
    // The rows must be in song order, as one run of a mode passes through them all. The times are
    // chosen to fall where the edited object is live, or just before the next one would change the
    // count.
    const std::vector<Edit> edits = {
        // below 59 s
        {22.0, "knives of 20 to 25 s in Red", [](R& r) { return double(count_in(r.nib(), "Red") > 0); }, 0, 1, 1},
        {24.9, "knives made by 25 s (a pair every 0.55 s, hard 0.4 s)", [](R& r) { return r.made("knife1"); }, 18, 24,
         18},
        {29.0, "bullets of 26.5 to 32 s in Red", [](R& r) { return double(count_in(r.AL(), "Red") > 0); }, 0, 0, 1},
        {31.95, "bullets made by 32 s (a pair every 0.5 s, hard 0.4 s)", [](R& r) { return r.made("bullet1"); }, 22,
         28, 22},
        {34.5, "ring bones' start length",
         [](R& r) {
             // The bones grow by 50 a second from 33.6 s, so the growth is taken off to get back
             // to the start. At 34.5 s it is 45, and a normal bone of 75 gives 30.
             auto* b = newest<BoneScaling>(r.wave()->ring.get());
             return b->siz - (r.wave()->mus - 33.6) * 50;
         },
         30, 35, 30},
        {35.0, "the ring's turn per second",
         [](R& r) { return 10 * std::round(r.wave()->ring.get()->rotation_degrees / (r.wave()->mus - 33.6) / 10); },
         90, 180, 90},
        {40.6, "ring bones reach out to",
         [](R& r) { return std::round(newest<BoneScaling>(r.wave()->ring.get())->siz); }, 90, 100, 90},
        {43.0, "aimed skull's width", [](R& r) { return newest<VBlaster>(r.nib())->scale.x; }, 1, 0.3, 1},
        {50.0, "floor bones of 26", [](R& r) { return bones_of_size(r.AL(), 26); }, 0, 1, 0},
        // 47 to 80 s
        {50.5, "the knife from below is red", [](R& r) { return double(count_in(r.nib(), "Red") > 0); }, 0, 1, 1},
        {50.5, "the knife from below's scale",
         [](R& r) {
             double s = 0;
             each<knife>(r.nib(), [&](knife& k) { s = k.scale.x; });
             return s;
         },
         2, 3, 2},
        {49.6, "the fast floor bone's speed", [](R& r) { return newest_bone(r.AL(), 85)->xspeed; }, -250, -350, -250},
        {57.9, "plat_2 platforms from 48 s", [](R& r) { return r.made("plat_2"); }, 0, 7, 0},
        {70.9, "plat_2 platforms from 60 s", [](R& r) { return double(r.made("plat_2") > 7); }, 0, 1, 1},
        {70.95, "beam skulls by 71 s (pairs every 1.15 s, hard 1.0 s)", [](R& r) { return r.made("vb1"); }, 87, 89, 87},
        {73.6, "the side knives warn", [](R& r) { return any_knife_warns(r.nib()); }, 1, 0, 0},
        {74.05, "the wall's knives warn", [](R& r) { return any_knife_warns(r.nib()); }, 1, 0, 0},
        {76.2, "knife walls and rain in Red", [](R& r) { return count_in(r.AL(), "Red") + count_in(r.nib(), "Red"); },
         12, 36, 36},
        {76.2, "rain knives opaque at once",
         [](R& r) {
             // The smallest alpha is kept, so a single faint rain knife turns the answer into 0.
             // The var2 group keeps the wall's knives out of it.
             double a = 1;
             each<knife>(r.nib(), [&](knife& k) { if (k.is_in_group("var2")) a = std::min(a, k.modulate.a); });
             return double(a == 1);
         },
         0, 1, 1},
        {76.2, "rain knives warn",
         [](R& r) {
             double w = 0;
             each<knife>(r.nib(), [&](knife& k) { if (k.is_in_group("var2")) w = std::max(w, double(k.warn)); });
             return w;
         },
         1, 1, 0},
        {78.85, "the newest knife about the soul in Red",
         [](R& r) { return double(newest<knife>(r.nib())->is_in_group("Red")); }, 0, 1, 1},
        // 79 to 101 s
        {80.0, "knives about the soul in Red", [](R& r) { return count_in(r.AL(), "Red"); }, 0, 8, 8},
        {82.3, "straight knives red as a whole",
         [](R& r) { return double(newest<knife2>(r.AL())->modulate == Color(1, 0, 0)); }, 0, 1, 1},
        {91.0, "the spray's flashing sprites",
         [](R& r) { return double(newest<knife2>(r.nib())->warning->visible); }, 1, 1, 0},
        {91.0, "the spray red and transparent at first",
         [](R& r) { return newest<knife2>(r.nib())->modulate.r - newest<knife2>(r.nib())->modulate.g; }, 0, 1, 1},
        // 99 to 150 s
        {102.0, "fl_speed2 of 101.7 s", [](R& r) { return r.soul()->fl_speed2; }, 1.32, 1.3, 1.3},
        {105.3, "the knife circle in Red", [](R& r) { return count_in(r.nib(), "Red"); }, 0, 18, 18},
        {120.05, "veyra's tremble", [](R& r) { return std::round(r.wave()->cshake); }, 10, 15, 10},
        {133.4, "the first bone floor's warning, in its first frame",
         [](R& r) { return std::round(newest<bonefloor>(r.AL())->timer * 20) / 20; }, 0.75, 0.65, 0.75},
        {137.2, "floors of the flip at 137.2 s, in their first frame",
         [](R& r) { return std::round(newest<bonefloor>(r.AL())->timer * 20) / 20; }, 0.7, 0.65, 0.7},
        {139.5, "the long bones' speed", [](R& r) { return std::abs(newest_bone(r.nib(), 150)->yspeed); }, 225, 250,
         225},
        {141.5, "the aimed knife warns", [](R& r) { return any_knife_warns(r.nib()); }, 0, 1, 0},
        {141.5, "the aimed knife in Red", [](R& r) { return double(count_in(r.nib(), "Red") > 0); }, 0, 1, 1},
        // above 148 s
        {153.5, "the big bullets in Red", [](R& r) { return count_in(r.AL(), "Red"); }, 0, 2, 2},
        {155.0, "the first gap group's pairs", [](R& r) { return count_in(r.AL(), "b1"); }, 3, 4, 3},
        {155.3, "bones in the row of 155.2 s",
         [](R& r) {
             int n = 0;
             each<BoneScaling>(r.AL(), [&](BoneScaling& b) { n += b.siz == 54; });
             return double(n);
         },
         3, 4, 3},
        {156.2, "the gap group of 155.8 s", [](R& r) { return count_in(r.AL(), "b3"); }, 3, 3, 3},
        {161.5, "the floors at the top", [](R& r) { return newest<bonefloor>(r.AL())->position.y; }, 25, 35, 25},
        {163.1, "the knives of 163 s in Red", [](R& r) { return count_in(r.AL(), "Red"); }, 0, 2, 2},
        {166.62, "slammed up at 166.6 s", [](R& r) { return double(r.soul()->onslam); }, 0, 0, 1},
        {168.0, "the spiral's beam hold", [](R& r) { return newest<VBlaster>(r.nib())->holdfire; }, 0.23, 0.2, 0.23},
        {171.0, "a two-arm skull's firing point from its start, round the box", spiral_turn, -1,
         std::numbers::pi / 4 - 1, -1},
        {174.42, "the slash over kelvo", [](R& r) { return newest<Node2D>(r.nib())->scale.x; }, 0.75, 2, 0.75},
        {174.47, "the slash over tolv", [](R& r) { return newest<Node2D>(r.nib())->scale.x; }, -0.75, 2, -0.75},
        {174.52, "the chainsaw over veyra", [](R& r) { return newest<Node2D>(r.nib())->scale.x; }, 1, 1.5, 1},
        {183.8, "the orange skull's beam hold", [](R& r) { return newest<VBlaster>(r.nib())->holdfire; }, 1, 2, 1},
    };
    // Each mode gets a fresh battle and plays the whole table in it once, so the made counters add
    // up from the start of the song.
    for (int code : {kNormal, kHard, kExtreme}) {
        BattleRun r;
        r.open(code);
        for (const Edit& e : edits) {
            r.run_to(e.at);
            const double want = code == kHard ? e.hard : code == kExtreme ? e.extreme : e.normal;
            EXPECT_NEAR(e.read(r), want, 1e-9) << e.what << " at " << e.at << " in mode " << code;
        }
    }
}
