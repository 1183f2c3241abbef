#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/attack_common.h"
#include "game/attacks/knife2.h"
#include "game/attacks/vblaster.h"
#include "game/attacks/wyx_knifes_floor.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

// The x and y extent of a sprite's drawn rectangle in its parent's space.
Rect2 drawn_in_parent(const Sprite2D& s) {
    const Rect2 r = s.rect();
    const Transform2D t = s.transform();
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (Vec2 c : {r.position, Vec2{r.end().x, r.position.y}, r.end(), Vec2{r.position.x, r.end().y}}) {
        const Vec2 p = t.xform(c);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

// The drawn beam lies on the hit area's axis while it pulses, so what the
// player sees burn is where the beam hurts.
TEST_F(AttackTest, BeamSkullDrawsItsBeamOverItsHitArea) {
    auto* v = spawn<game::VBlaster>("vb1", [](game::VBlaster& v) {
        v.position = {400, 40};
        v.custompos = {400, 40};
        v.rot = 0;
        v.rotation_degrees = 0;
    });
    const auto& poly = game::hit_shape(*v->Hitbox)->polygon;
    double hit_x0 = 1e9, hit_x1 = -1e9, hit_y0 = 1e9;
    for (Vec2 p : poly) {
        hit_x0 = std::min(hit_x0, p.x);
        hit_x1 = std::max(hit_x1, p.x);
        hit_y0 = std::min(hit_y0, p.y);
    }
    step_until([&] { return v->fire == 2; });
    for (int f = 0; f < 40; ++f) {  // across the pulse of the widening beam
        d.step();
        SCOPED_TRACE(f);
        const Rect2 beam = drawn_in_parent(*v->beam);
        EXPECT_NEAR(beam.position.x + beam.size.x / 2, (hit_x0 + hit_x1) / 2, 1e-6);
        EXPECT_GE(beam.size.x, hit_x1 - hit_x0);
        EXPECT_NEAR(beam.position.y, hit_y0, 1e-6);
    }
}

// A straight knife that leaves the screen tip first goes only once its grip
// has left too.
TEST_F(AttackTest, StraightKnifeVanishesOnlyWhenWhollyOffScreen) {
    constexpr double kY0 = 400, kStep = 150.0 / 60;
    auto* k = spawn<game::knife2>("knife2", [&](game::knife2& k) {
        k.position = {400, kY0};
        k.scale = {2, 2};
        k.speed = {0, 15};  // down, tip first
        k.VOSN = true;
    });
    auto life = k->life();
    const double half = k->sprite->rect().size.y;  // half the height at scale 2
    int n = 0;
    while (alive(life) && n < 200) {
        d.step();
        ++n;
    }
    ASSERT_FALSE(alive(life));
    // Freed in frame n, after moving in it: its top edge is below the screen.
    EXPECT_GE(kY0 + kStep * n - half, 480.0);
    EXPECT_LT(kY0 + kStep * (n - 3) - half, 480.0);  // and not long after
}

using WyxStripTest = WyxTest;

// Placed as the WYX timeline places it: origin on the bottom edge of the
// 300 x 160 box, then slid 35 px in. It lines the whole edge, with no gap
// between its knives and the floor.
TEST_F(WyxStripTest, KnifeStripLinesAWholeBoxEdge) {
    constexpr Vec2 C{427, 240};
    constexpr double W = 300, H = 160;
    spawn<game::wyx_knifes_floor>("wyx_knifes_floor", [&](game::wyx_knifes_floor& f) {
        f.position = {C.x - W / 2, C.y + H / 2 - 35};
    });
    d.step(2);
    for (double x : {C.x - W / 2 + 2, C.x, C.x + W / 2 - 2})
        for (double y : {C.y + H / 2 - 34, C.y + H / 2 - 1}) EXPECT_FALSE(areas_at({x, y}).empty()) << x << ", " << y;
    EXPECT_TRUE(areas_at({C.x, C.y + H / 2 - 37}).empty());
}

}  // namespace
}  // namespace qm::test
