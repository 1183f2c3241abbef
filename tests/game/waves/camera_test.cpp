// The battle camera under the waves: its turn and zoom reach the battle view
// (the mirrored mode ignores the turn), and its shake always comes back to the
// centre, refusing a fade it could never finish.
#include <cmath>
#include <limits>

#include "engine/core/scene_tree.h"
#include "game/battle/camera.h"
#include "tests/game/waves/wave_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleRun;
using qm::test::WaveTest;

TEST(BattleView, TurnsAndZoomsWithTheCameraAndTheMirrorKeepsItUpright) {
    struct Case {
        int code;
        Vec2 seen;  // where a point 10 px right of the camera lands, from the view's centre
    };
    for (const Case& c : {Case{3, {0, -20}}, Case{14, {-20, 0}}}) {
        SCOPED_TRACE(c.code);
        BattleRun r;
        r.open(c.code);
        r.step();
        Camera* cam = r.root->camera();
        ASSERT_EQ(Camera2D::current_of(&r.d.tree()), cam);
        cam->rotation_degrees = 90;
        cam->zoom = {cam->zoom.x < 0 ? -2.0 : 2.0, 2};
        const Vec2 size{854, 480};
        const Transform2D view = cam->canvas_transform(size);
        const Vec2 at = cam->global_transform().origin + cam->offset;
        const Vec2 seen = view.xform(at + Vec2{10, 0}) - view.xform(at);
        EXPECT_NEAR(seen.x, c.seen.x, 1e-9);
        EXPECT_NEAR(seen.y, c.seen.y, 1e-9);
    }
}

TEST_F(WaveTest, AShakeReplacedByOneOfStrengthZeroEndsAtTheCentre) {
    open(1);
    Camera* cam = root->camera();
    g->c_shake.emit(8, 1);
    step(3);
    EXPECT_NE(cam->offset, (Vec2{0, 0}));
    g->c_shake.emit(0, 1);
    step();
    EXPECT_EQ(cam->offset, (Vec2{0, 0}));
    EXPECT_EQ(cam->shake_strength, 0);
}

TEST_F(WaveTest, AShakeThatCouldNeverFadeIsRefused) {
    open(1);
    Camera* cam = root->camera();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Shake {
        double strength, fade;
    };
    for (const Shake& s : {Shake{8, -1}, Shake{nan, 10}, Shake{8, nan}, Shake{inf, 10}}) {
        g->c_shake.emit(6, 10);
        step();
        const double strength = cam->shake_strength;
        g->c_shake.emit(s.strength, s.fade);
        EXPECT_EQ(cam->shake_strength, strength) << s.strength << ", " << s.fade;
        EXPECT_EQ(cam->shakeFade, 10);
        step(120);
        EXPECT_EQ(cam->offset, (Vec2{0, 0})) << s.strength << ", " << s.fade;
    }
}
