/*
 * Checks how far moving attack objects travel in one second against a table of expected
 * displacements. Each case builds its object directly, without a resource table, and the loop adds
 * it to the fixture's layer, steps 60 frames, compares the position and removes it again.
 */
#include <functional>
#include <memory>

#include "game/attacks/bone2.h"
#include "game/attacks/bullet_1_old.h"
#include "game/attacks/knife2.h"
#include "game/attacks/straight_bullet.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

// Four scripts count speed in tens of px/s; the rest in px/s.
TEST_F(AttackTest, SpeedsInTheirOwnUnits) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Node2D>()> make;
        Vec2 per_second;  // the motion expected in one second
    };
    const Case cases[] = {
        {"bullet1 (-60, 0)", [] { auto b = std::make_unique<game::bullet1>(); b->speed = {-60, 0}; return b; },
         {-600, 0}},
        {"bullet_1_old (-135, 0)",
         [] { auto b = std::make_unique<game::bullet_1_old>(); b->speed = {-135, 0}; return b; }, {-135, 0}},
        {"fireball1 (0, 150)", [] { auto b = std::make_unique<game::fireball1>(); b->speed = {0, 150}; return b; },
         {0, 150}},
        // The layer's axes, whatever its rotation.
        {"knife2 (0, 15) turned",
         [] {
             // The turn of 73 degrees must not bend the path: 15 units down give 150 px down and
             // nothing sideways.
             auto k = std::make_unique<game::knife2>();
             k->speed = {0, 15};
             k->rotation_degrees = 73;
             return k;
         },
         {0, 150}},
        // Along its facing: rotation 0 faces down, 90 left.
        {"Bone2 10 facing down",
         [] {
             // The speed is left at its default of 10, which makes 100 px in the second.
             auto b = std::make_unique<game::Bone2>();
             b->rotation_degrees = 0;
             return b;
         },
         {0, 100}},
        {"Bone2 10 facing left",
         [] {
             auto b = std::make_unique<game::Bone2>();
             b->rotation_degrees = 90;
             return b;
         },
         {-100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto obj = c.make();
        // From here even the longest run, 600 px to the left, ends at x 100, so no object leaves
        // the screen during its second.
        obj->position = {700, 100};
        auto* n = nib->add(std::move(obj));
        d.step(60);
        EXPECT_NEAR(n->position.x - 700, c.per_second.x, 1e-6);
        EXPECT_NEAR(n->position.y - 100, c.per_second.y, 1e-6);
        // The object is taken out before the next case, so one at a time is in motion.
        nib->remove_child(n);
    }
}

}  // namespace
}  // namespace qm::test
