/*
 * Follows the bones of two battle kinds through their whole course: rebound, collision, splitting,
 * meeting and fading. The fixture for the first kind adds a fixed box, which the tests hand to the
 * bones that bounce in it. Tests set the start values before the bone enters the tree, step until
 * a state changes, and compare speeds and frame counts with the formula behind them. A life handle
 * taken early tells when the object has been freed, since its pointer must not be read after that.
 */
#include <cmath>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/attacks/bone_1.h"
#include "game/attacks/bone_colliding_wyx.h"
#include "game/attacks/bones_rot_wyx.h"
#include "game/attacks/break_bones_1.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

using game::bone_colliding_wyx;

class WyxBoneTest : public WyxTest {
protected:
    // The box spans x 349.5 to 504.5 and y 162.5 to 317.5, and the bones below start inside it.
    WyxBoneTest() {
        box = stage->make_child<game::Box>();
        box->follows_run_state = false;
        box->position = {427, 240};
        box->size = {155, 155};
    }
    game::Box* box = nullptr;
};

TEST_F(WyxBoneTest, CollidingBoneReboundsThreeTimesThenStopsAndSlidesOut) {
    auto* b = spawn<bone_colliding_wyx>("bone_colliding", [&](bone_colliding_wyx& b) {
        b.box = box;
        b.mode = 2;
        b.siz = 20;
        b.position = {427, 300};
        b.speed = {0, 300};
        b.acc = {0, 200};
    });
    auto life = b->life();
    // The speed it leaves with, against the speed it landed with (the frame's
    // acceleration included), for each landing.
    const double keep[] = {1 / 3.5, 1 / 2.5, 1 / 1.5};
    for (double k : keep) {
        double before = 0;
        // Remembers the last downward speed seen before the sign flips. The landing frame still
        // adds its acceleration before the rebound, hence the extra 200 / 60 below: a bone last
        // seen at 316.67 lands with 320 and leaves the first time with 320 / 3.5, about 91.4.
        step_until([&] {
            if (b->speed.y > 0) before = b->speed.y;
            return b->speed.y < 0;
        });
        EXPECT_NEAR(-b->speed.y, (before + 200.0 / 60) * k, 1e-9) << k;
        // Waits until the bone falls again; otherwise the next round would find it still rising
        // and end with no landing speed recorded.
        step_until([&] { return b->speed.y > 0; });
    }
    step_until([&] { return b->b_mode == -1; });
    EXPECT_EQ(b->count, 3);
    EXPECT_EQ(b->speed, Vec2{});
    EXPECT_FALSE(b->Hitbox->is_in_group("can_collide"));
    d.step(15);  // 0.25 s: grown
    EXPECT_DOUBLE_EQ(b->siz, 40);
    d.step(1);
    // It may slide out to either side, so only the size of the speed is fixed.
    EXPECT_EQ(std::abs(b->speed.x), 155);
    step_until([&] { return !alive(life); });
    EXPECT_FALSE(alive(life));
}

TEST_F(WyxBoneTest, OppositeBonesBounceApartSameModesPassThrough) {
    auto make = [&](int b_mode, double y, double vy) {
        return spawn<bone_colliding_wyx>("bone_colliding", [&](bone_colliding_wyx& b) {
            b.box = box;
            b.b_mode = b_mode;
            b.siz = 20;
            b.position = {427, y};
            b.speed = {0, vy};
        });
    };
    // One bone of each b_mode, 40 px apart and closing, so they must meet well within the 60 frame
    // limit.
    auto* floor = make(0, 200, 100);
    auto* ceiling = make(1, 240, -100);
    step_until([&] { return floor->speed.x != 0; }, 60);
    EXPECT_GT(floor->speed.y, 0);
    EXPECT_LT(ceiling->speed.y, 0);
    // The bounce halves the vertical speed from 100 to about 50 and adds a sideways push, equal
    // and opposite for the two.
    EXPECT_NEAR(floor->speed.y, 50, 2);
    EXPECT_NEAR(ceiling->speed.y, -50, 2);
    EXPECT_NEAR(std::abs(floor->speed.x), 135, 8);  // the 1 s ease to rest began in that frame
    EXPECT_EQ(floor->speed.x, -ceiling->speed.x);
    // One frame more than the second the sideways ease takes.
    d.step(61);
    EXPECT_NEAR(floor->speed.x, 0, 1e-9);
    EXPECT_NEAR(ceiling->speed.x, 0, 1e-9);

    // Two bones of the same b_mode, 20 px apart and closing at 120 px/s, meet after 10 frames; by
    // frame 30 they have passed each other with their speeds untouched.
    auto* a = make(0, 230, 60);
    auto* c = make(0, 250, -60);
    d.step(30);
    EXPECT_EQ(a->speed, Vec2(0, 60));
    EXPECT_EQ(c->speed, Vec2(0, -60));
}

TEST_F(WyxBoneTest, BreakingBoneSplitsOnTheFloorAndEndsOnItsSecondPass) {
    auto* b = spawn<game::break_bones_1>("break_bones_1", [&](game::break_bones_1& b) {
        b.box = box;
        b.position = {427, 180};
    });
    auto life = b->life();
    EXPECT_TRUE(b->is_in_group("Cyan"));
    step_until([&] { return b->coll_count != 0; });
    EXPECT_EQ(b->coll_count, -1);
    EXPECT_FALSE(b->is_in_group("Cyan"));
    EXPECT_EQ(b->vel, Vec2(0, -355));
    // The shape of the whole bone goes off as those of the two halves come on.
    EXPECT_TRUE(b->bone1->coll->disabled);
    EXPECT_FALSE(b->bone2->coll->disabled);
    EXPECT_FALSE(b->bone3->coll->disabled);
    // The halves count as the combination's own hit areas.
    EXPECT_EQ(b->bone2->Hitbox->owner_node(), b);
    const std::uint64_t broke = d.frame();
    step_until([&] { return !alive(life); }, 300);
    // Thrown up at 355 px/s against a pull of 520 px/s², the halves are back at the floor after 2
    // * 355 / 520 = 1.37 s, about 82 frames.
    EXPECT_NEAR((d.frame() - broke) / 60.0, 2 * 355.0 / 520, 0.05);
}

TEST_F(WyxBoneTest, CrossOfBonesMeetsAtItsCentreAndEndsAtFourSeconds) {
    auto* r = spawn<game::bones_rot_wyx>("bones_rot_wyx", [](game::bones_rot_wyx& r) {
        r.speed = 350;
        r.position = {427, 240};
    });
    auto life = r->life();
    int met = step_until([&] { return r->offset <= 0; });
    // The bones start 500 px out and close in at 350 px/s, so they meet after 1.43 s, give or take
    // a frame.
    EXPECT_NEAR(met / 60.0, 500.0 / 350, 1.0 / 60);
    step_until([&] { return !alive(life); });
    EXPECT_NEAR(d.frame(), 241, 1);
}

using OldBoneTest = OldVersionTest;

TEST_F(OldBoneTest, PlainBoneFadesAfterItsLifetimeEvenOnScreen) {
    auto* b = spawn<game::bone_1>("bone_1", [](game::bone_1& b) { b.position = {400, 200}; });
    auto life = b->life();
    EXPECT_DOUBLE_EQ(b->hitbox->damage, 1.0);
    // Four seconds at full opacity, then a fade of half a second: 15 frames into it the alpha is
    // near 0.5, and at frame 270 the bone is gone.
    d.step(240);
    EXPECT_DOUBLE_EQ(b->modulate.a, 1);
    d.step(15);
    EXPECT_NEAR(b->modulate.a, 0.5, 0.02);
    step_until([&] { return !alive(life); });
    EXPECT_NEAR(d.frame(), 270, 1);
}

}  // namespace
}  // namespace qm::test
