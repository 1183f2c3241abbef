/*
 * Checks two kinds of rising bone floor by stepping frames and reading the warning, hitbox and
 * sprite in between. Expected times are frame counts at 60 a second, and the closing d.frame()
 * checks count from the start of the test, so the floor has to be spawned before the first step.
 * Hitbox y grows downward: kLowered is the hidden place and 0 the raised one. A life handle is
 * taken while the floor still exists, so that its end can be seen without touching the freed
 * pointer.
 */
#include <cmath>

#include "engine/physics/area_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/bone_floor_tollvek.h"
#include "game/attacks/bonefloor.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

using game::bonefloor;

TEST_F(AttackTest, BoneFloorWarnsRisesRattlesAndSinks) {
    auto* f = spawn<bonefloor>("bfloor", [](bonefloor& f) {
        // Starting the clock at 0.75 leaves 0.25 s of warning, 15 frames; the change shows in the
        // 16th.
        f.timer = 0.75;
        f.position = {400, 300};
    });
    auto life = f->life();
    // Warning for 0.25 s.
    d.step(15);
    EXPECT_TRUE(f->warning->visible);
    EXPECT_DOUBLE_EQ(f->Hitbox->position.y, bonefloor::kLowered);
    d.step(1);
    EXPECT_FALSE(f->warning->visible);
    // Rising: the rattle starts only within 10 px of the raised place.
    bool rattled_far = false, rattled_near = false;
    // 34 frames take the count from 16 to 50, just short of the end of the raised phase at 0.25 +
    // 0.6 = 0.85 s (frame 51), so y may fall or hold but not grow yet.
    for (int i = 0; i < 34; ++i) {  // the 0.6 s raised phase began in the frame above
        const double y_before = f->Hitbox->position.y;
        const double x_before = f->Hitbox->position.x;
        d.step();
        const bool moved_x = f->Hitbox->position.x != x_before;
        if (moved_x && std::abs(f->Hitbox->position.y) >= 10) rattled_far = true;
        if (moved_x && std::abs(f->Hitbox->position.y) < 10) rattled_near = true;
        EXPECT_LE(f->Hitbox->position.y, y_before);
        EXPECT_LE(std::abs(f->Hitbox->position.x), 1.0);
    }
    EXPECT_FALSE(rattled_far);
    EXPECT_TRUE(rattled_near);
    EXPECT_LT(f->Hitbox->position.y, 1);
    // Sinking: back behind the wall, the rattle frozen, freed 1.85 s after spawn.
    const double x = f->Hitbox->position.x;
    // This ends at frame 100, before the floor is freed at about 111, so f can still be read.
    d.step(50);
    EXPECT_GT(f->Hitbox->position.y, 100);
    EXPECT_EQ(f->Hitbox->position.x, x);
    step_until([&] { return !alive(life); });
    EXPECT_NEAR(d.frame(), 111, 1);
}

TEST_F(AttackTest, BoneFloorWithoutWarningRisesAtOnce) {
    auto* f = spawn<bonefloor>("bfloor2", [](bonefloor& f) { f.position = {400, 300}; });
    d.step(1);
    EXPECT_FALSE(f->warning->visible);
    EXPECT_LT(f->Hitbox->position.y, bonefloor::kLowered);
}

using OstrevaFloorTest = OstrevaTest;

TEST_F(OstrevaFloorTest, FixedTimingFromWarningToSink) {
    auto* f = spawn<game::bone_floor_tollvek>("bfloor_p", [](game::bone_floor_tollvek& f) { f.position = {400, 300}; });
    auto life = f->life();
    d.step(1);
    EXPECT_TRUE(f->warning->visible);
    EXPECT_LT(f->warning->modulate.a, 1);
    d.step(47);  // 0.8 s: risen
    EXPECT_NEAR(f->Hitbox->position.y, 0, 1e-6);
    d.step(1);
    EXPECT_NE(f->sprite->position, Vec2{});  // the first jolt
    d.step(32);  // 1.35 s: glided back, sinking
    EXPECT_EQ(f->sprite->position, Vec2{});
    EXPECT_GT(f->Hitbox->position.y, 0);
    step_until([&] { return !alive(life); });
    EXPECT_NEAR(d.frame(), 102, 1);  // 1.7 s
}

}  // namespace
}  // namespace qm::test
