// The WYX timeline to 80 s: the intro skip, every step at its threshold,
// the box, the soul's modes and the figures along the way.
#include <cmath>
#include <map>

#include "engine/input/input.h"
#include "engine/physics/area_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "game/attacks/attack_common.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/knife_scaling.h"
#include "game/attacks/vuld_blaster.h"
#include "tests/support/driver/wyx_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::WyxBattle;

namespace {
// The length of one update, used both as the step given to the timeline and as the tolerance
// around song times.
constexpr double kFrame = 1.0 / 60;

// Each step's song time and whether it fires at it (>=) or only past it (>).
struct Threshold {
    double t;
    bool at;
};
// The index is the step number, and state n means that step n is the next to fire. Only steps 2
// and 5, at 5.5 and 16.0 s, need the song to be past their time.
constexpr Threshold kSteps[] = {
    {0.0, true},   {4.5, true},   {5.5, false},  {7.0, true},   {11.5, true},  {16.0, false}, {18.0, true},
    {18.75, true}, {24.0, true},  {26.0, true},  {27.5, true},  {29.0, true},  {30.5, true},  {31.0, true},
    {37.0, true},  {41.0, true},  {41.65, true}, {42.0, true},  {42.4, true},  {42.6, true},  {43.35, true},
    {44.1, true},  {55.0, true},  {55.5, true},  {56.0, true},  {56.3, true},  {67.5, true},  {67.9, true},
    {68.4, true},  {69.9, true},  {70.4, true},  {72.54, true},
};

// The timeline run by hand at a chosen song position, the wave's own update off.
void drive(wyx_normal& w, double mus) {
    // Sets the song time and runs the timeline once. The caller switches the wave's processing off
    // first, or the wave's own update would run the timeline as well.
    w.mus = mus;
    run_timeline(w, wyx_timeline(), kFrame);
}

// Nodes queued for deletion stay among the children until they are freed, so they are skipped.
// Returns null when no live child is in the group.
Node2D* first_in(Node2D* layer, const char* group) {
    for (const auto& c : layer->children())
        if (c->is_in_group(group) && !c->is_queued_for_deletion()) return dynamic_cast<Node2D*>(c.get());
    return nullptr;
}
}  // namespace

TEST_F(WyxBattle, EveryStepFiresAtItsOwnComparison) {
    open(13);
    harmless();
    step(2);
    wyx_normal* w = wave();
    w->set_process(false);
    for (int n = 0; n < 32; ++n) {
        const Threshold s = kSteps[n];
        // Setting the state directly tests each step alone, without playing the song up to it.
        w->state = n;
        drive(*w, s.t - 1e-7);
        EXPECT_EQ(w->state, n) << "step " << n << " before its time";
        drive(*w, s.t);
        // At exactly its time step 1 (4.5 s) moves the state on to 2, while step 2 (5.5 s) leaves
        // it at 2.
        EXPECT_EQ(w->state, s.at ? n + 1 : n) << "step " << n << " at its time";
        // A step that fires at its time has already moved the state on, so it is put back for the
        // third probe.
        w->state = n;
        drive(*w, s.t + 1e-7);
        EXPECT_EQ(w->state, n + 1) << "step " << n << " past its time";
        step();
    }
}

TEST_F(WyxBattle, MenuBefore17SecondsSkipsTheIntroAtOnce) {
    open(13);
    harmless();
    // By 5.0 s steps 0 and 1 have fired and step 2, due after 5.5 s, has not, so the skip jumps
    // from the middle of the intro.
    run_to(5.0);
    tap("menu");
    EXPECT_EQ(wave()->state, 6);
    // The tap itself takes frames in which the song moves on, hence a tolerance of two frames.
    EXPECT_NEAR(song(), 17.0, 2 * kFrame);
    EXPECT_EQ(battle_node()->food, 8);  // the key only skipped
    for (Node2D* n : {static_cast<Node2D*>(at("battle/enemies/kelvo")), at("battle/enemies/veyra"), at("battle/UI"),
                      at("battle/BackBufferCopy")})
        EXPECT_EQ(n->modulate, Color::white());
    for (const char* b : {"Fight", "Act", "Item", "Mercy"}) EXPECT_DOUBLE_EQ(at(std::string("battle/UI/") + b)->modulate.a, 1);
    EXPECT_DOUBLE_EQ(at("battle/enemies/tolv")->position.x, -130);
    EXPECT_FALSE(g->canMove);
    // The skip alone does not free the soul. Step 7 at 18.75 s lies between the two checks, and
    // only after it can the soul move.
    run_to(18.7);
    EXPECT_FALSE(g->canMove);
    run_to(18.8);
    EXPECT_TRUE(g->canMove);
    std::vector<int> steps;
    for (const auto& f : wave()->fired) steps.push_back(f.step);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 6, 7}));  // steps 2 to 5 never come
}

TEST_F(WyxBattle, MenuAtOrAfter17SecondsOrWhileDeadDoesNotSkip) {
    open(13);
    harmless();
    step(2);
    wyx_normal* w = wave();
    w->set_process(false);
    w->state = 40;  // no step of these windows: only the skip can change it
    d.press("menu", d.frame() + 1);
    step();  // "menu" is just pressed until the next frame
    // The limit itself is excluded: at exactly 17.0 s the key does nothing.
    drive(*w, 17.0);
    EXPECT_EQ(w->state, 40);
    g->isdead = true;
    // 10.0 s is well inside the skip window, so only isdead can hold the skip back here.
    drive(*w, 10.0);
    EXPECT_EQ(w->state, 40);
    g->isdead = false;
    // The same key press works just below the limit, which proves that it was still live during
    // the two refusals above. No frame may be stepped between these calls.
    drive(*w, 17.0 - 1e-9);
    EXPECT_EQ(w->state, 6);
}

TEST_F(WyxBattle, TheFirst80SecondsStepByStepWithTheBoxTheSoulAndTheFigures) {
    open(13);
    harmless();
    struct Box {
        double t;
        Vec2 centre, size;
        double centre_tolerance = 1e-6;
    };
    // Rows must be in time order, since the loop below walks them with one index and compares each
    // in the first frame at or past its time.
    const Box boxes[] = {
        {10.0, {0, 75}, {155, 155}},    {43.3, {0, 75}, {155, 155}},     {44.4, {0, 75.5}, {240, 160}},
        {56.6, {0, 75.5}, {300, 160}},  {68.2, {0, 75.5}, {300, 90}},    {68.7, {0, 75.5}, {300, 130}},
        {70.03, {0, 75.5}, {130, 130}, 3.5},  // the drop starts as the narrowing ends
        {70.5, {0, 57.5}, {195, 195}},  {79.4, {0, 57.5}, {195, 195}},  // until the blackout at 79.5 s
        {79.9, {0, 91}, {282, 129}},  // the box the blackout set
    };
    struct Soul {
        double t;
        int mode;
        double fl1, fl2, speed;
    };
    // Also in time order. Between 30.0 and 32.0 s the mode changes from 0 to 5, around the step at
    // 31.0 s.
    const Soul souls[] = {
        {30.0, 0, 1.3, 1.3, 150},   {32.0, 5, 1.3, 1.3, 150},   {44.0, 1, 1.7, 1.5, 150},
        {56.0, 1, 1.66, 1.66, 190}, {68.0, 0, 1.66, 1.66, 150}, {75.0, 0, 1.66, 1.66, 150},
    };
    std::size_t b = 0, s = 0;
    bool negative_seen = false;
    // Ends just after the last box row at 79.9 s, so that row is still reached.
    while (song() < 79.95) {
        step();
        const double now = song();
        if (b < std::size(boxes) && now >= boxes[b].t) {
            EXPECT_NEAR(box()->position.distance_to(boxes[b].centre), 0, boxes[b].centre_tolerance) << boxes[b].t;
            EXPECT_NEAR(box()->size.distance_to(boxes[b].size), 0, 1e-6) << boxes[b].t;
            ++b;
        }
        if (s < std::size(souls) && now >= souls[s].t) {
            EXPECT_EQ(soul()->mode, souls[s].mode) << souls[s].t;
            EXPECT_DOUBLE_EQ(soul()->fl_speed1, souls[s].fl1) << souls[s].t;
            EXPECT_DOUBLE_EQ(soul()->fl_speed2, souls[s].fl2) << souls[s].t;
            EXPECT_DOUBLE_EQ(soul()->maxspeed, souls[s].speed) << souls[s].t;
            ++s;
        }
        // From 23.3 s the shrinking ceiling bones start below zero: unseen and harmless until positive.
        for (const auto& c : AL()->children())
            if (auto* bone = dynamic_cast<bone_scaling_wyx*>(c.get()); bone && bone->siz < 0) {
                // Records that such a bone was seen at all; without it the two checks below could
                // pass by never running.
                negative_seen = true;
                EXPECT_FALSE(bone->Bone->visible);
                EXPECT_FALSE(bone->Hitbox->monitorable);
            }
        // Half a frame either way picks out a single update, since updates lie a whole frame
        // apart.
        if (std::abs(now - 32.0) < kFrame / 2) {
            Node2D* ring = first_in(AL(), "obj_1");
            ASSERT_NE(ring, nullptr);
            EXPECT_EQ(ring->child_count(), 18u);
        }
        if (std::abs(now - 44.5) < kFrame / 2) {
            // The ring must be gone, or at least queued for deletion, soon after the step at 44.1
            // s.
            EXPECT_EQ(first_in(AL(), "obj_1"), nullptr);
        }
        if (std::abs(now - 66.4) < kFrame / 2) {
            // Step 25 at 56.3 s has fired and step 26 waits for 67.5 s.
            EXPECT_EQ(wave()->state, 26);
            EXPECT_EQ(at("battle/enemies/kelvo")->position, Vec2(0, -14));
            EXPECT_EQ(at("battle/enemies/tolv")->position, Vec2(-470, -14));
            EXPECT_EQ(at("battle/enemies/veyra")->position, Vec2(420, -14));
        }
        // The box is now 195 px square around (0, 57.5). Its bottom edge is 57.5 + 97.5 = 155,
        // less 35 gives 120; its top edge is -40, plus 35 gives -5. The sides at -97.5 and 97.5
        // move in by 32.5 to -65 and 65.
        if (std::abs(now - 70.5) < kFrame / 2) {
            // The strips: top and bottom 35 px deep, the sides 32.5 px.
            EXPECT_NEAR(first_in(AL(), "f_1")->position.y, 120, 1e-6);
            EXPECT_NEAR(first_in(AL(), "f_2")->position.y, -5, 1e-6);
            EXPECT_NEAR(first_in(AL(), "f_3")->position.x, -65, 1e-6);
            EXPECT_NEAR(first_in(AL(), "f_4")->position.x, 65, 1e-6);
        }
        if (std::abs(now - 72.0) < kFrame / 2) {
            EXPECT_GE(wave()->sp1, 270);
        }
    }
    // Both indexes at the end mean that no row of either table was left unchecked.
    EXPECT_EQ(b, std::size(boxes));
    EXPECT_EQ(s, std::size(souls));
    EXPECT_TRUE(negative_seen);
    // Every step to 31 once, in order, in the first update past its threshold.
    const auto& fired = wave()->fired;
    // Has to stop the test on failure, because the loop below indexes the first 32 entries.
    ASSERT_GE(fired.size(), 32u);
    for (int n = 0; n < 32; ++n) {
        EXPECT_EQ(fired[n].step, n);
        const Threshold t = kSteps[n];
        // Here mus is the song time of the update that fired the step and before that of the
        // update ahead of it. Step 7 needs before < 18.75 <= mus, while step 2 needs before <= 5.5
        // < mus.
        EXPECT_TRUE(t.at ? fired[n].mus >= t.t : fired[n].mus > t.t) << n;
        EXPECT_TRUE(t.at ? fired[n].before < t.t : fired[n].before <= t.t) << n;
    }
    // The chain goes on from 73.14 s.
    if (fired.size() > 32) {
        EXPECT_GE(fired[32].mus, 73.14);
    }
    // With no skip in this run the state equals the number of steps fired.
    EXPECT_EQ(wave()->state, static_cast<int>(fired.size()));
}

TEST_F(WyxBattle, WithDamageOffBothModesPlayTheSameEventsUnderOneSeed) {
    std::map<int, std::vector<std::string>> logs;
    for (int code : {12, 13}) {
        // Both generators are seeded again in each pass and before the battle opens, so the two
        // runs draw the same numbers from the start.
        attack_gameplay_random().seed_with(0x5eed);
        attack_cosmetic_random().seed_with(0xc05);
        open(code);
        // Hits could change the course of one run and not the other, so damage is off in both.
        harmless();
        run_to(80.0);
        auto& log = logs[code];
        // Times are written with six decimals, so the logs must agree to the microsecond. Steps
        // are listed first and spawns after them, each in its own order.
        for (const auto& f : wave()->fired) log.push_back("step " + std::to_string(f.step) + " " + std::to_string(f.mus));
        for (const auto& sp : wave()->spawned) log.push_back(sp.scene + " " + std::to_string(sp.mus));
        // The battle is taken down before the next code opens its own.
        root->queue_free();
        step();
    }
    // Keeps two empty or cut-short logs from passing as equal.
    EXPECT_GT(logs[13].size(), 500u);
    EXPECT_EQ(logs[12], logs[13]);
}

TEST_F(WyxBattle, TheBlasterCyclesPlainSkullDrawsOverTheBoxAndUnderTheOtherAttacks) {
    open(13);
    harmless();
    run_to(24.8);  // the plain skull at 24.5 s, an orange one 0.24 s later
    // The loop sorts skulls by the Orange group alone and keeps the last of each kind.
    vuld_blaster_wyx *plain = nullptr, *orange = nullptr;
    for (const auto& c : nib()->children())
        if (auto* v = dynamic_cast<vuld_blaster_wyx*>(c.get())) (v->is_in_group("Orange") ? orange : plain) = v;
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(orange, nullptr);
    EXPECT_GT(plain->global_z_index(), box()->global_z_index());  // its beam shows inside the box
    // Together the checks give the order: box lowest, then the plain skull, with the orange skull
    // and the soul both above it.
    EXPECT_LT(plain->global_z_index(), orange->global_z_index());
    EXPECT_LT(plain->global_z_index(), soul()->global_z_index());
}
