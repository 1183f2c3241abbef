/*
 * Builds a scene tree by hand with a physics server and a render server, then fills four resource
 * tables, one for each kind of battle. Objects are taken from those tables by name and laid on one
 * layer at fixed pixel positions, with the fast or short-lived ones held still or frozen. After 70
 * lockstep frames the rendered picture is read back and bright pixels are counted in horizontal
 * bands and in narrow strips around the spawn positions. The layer and both servers are detached
 * from the tree before the locals go out of scope.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_server.h"
#include "engine/scene/viewport.h"
#include "game/attacks/attack_index.h"
#include "game/attacks/bomb_1.h"
#include "game/attacks/bone_1.h"
#include "game/attacks/bone_colliding_wyx.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/bone2.h"
#include "game/attacks/break_bones_1.h"
#include "game/attacks/bullet1_wyx_warning.h"
#include "game/attacks/bonefloor.h"
#include "game/attacks/bones_rot_wyx.h"
#include "game/attacks/knife.h"
#include "game/attacks/knife2.h"
#include "game/attacks/knife_scaling.h"
#include "game/attacks/platform_b.h"
#include "game/attacks/vblaster.h"
#include "game/attacks/vuld_blaster.h"
#include "game/attacks/wyx_atk_pack.h"
#include "game/attacks/wyx_crystal.h"
#include "game/attacks/wyx_knifes_floor.h"
#include "game/attacks/wyx_warning.h"
#include "tests/game/attacks/attack_fixture.h"
#include "tests/support/driver/gl_context.h"

namespace qm::test {
namespace {

// Every kind of attack object on one picture, in the state it shows most of
// itself, in four rows: bones and beam skulls, knives, bullets with stars and
// bombs, platforms with the combination attacks. Each row and each object's
// column in it shows lit pixels. Set QM_ATTACK_SHOWCASE to a file name to keep
// the picture.
TEST(AttackShowcase, DrawsEveryRowOfKinds) {
    // Without a GL renderer there is no picture to judge, so the test is skipped with the reason
    // rather than failed.
    if (!shared_gl_renderer()) GTEST_SKIP() << gl_failure();
    SceneTree tree;
    PhysicsWorld world;
    RenderServer server(shared_gl_renderer());
    // The spawn positions and the bands checked below are pixels of this 854 x 480 picture.
    Viewport::of(tree).size = {854, 480};
    tree.add_server(&world);
    tree.set_service<PhysicsWorld>(&world);
    tree.add_server(&server);
    tree.set_service<RenderServer>(&server);

    auto* layer = tree.root()->make_child<Node2D>("not_in_box");
    // The tables stay separate because one name can stand for different classes: "bone_scaling"
    // gives a BoneScaling from main and a bone_scaling_wyx from wyx.
    ResourceTable main, old, wyx, ostreva;
    game::register_attack_scenes(main, game::BattleKind::Main);
    game::register_attack_scenes(old, game::BattleKind::OldVersion);
    game::register_attack_scenes(wyx, game::BattleKind::Wyx);
    game::register_attack_scenes(ostreva, game::BattleKind::Ostreva);
    // Members read at start-up are set before adding.
    auto put = [&]<class T = Node2D>(ResourceTable& t, const char* name, Vec2 at, double scale = 1.0,
                                     std::function<void(T&)> setup = {}) {
        // The node is configured while still held by the local pointer and then handed to the
        // layer, so the returned raw pointer stays valid as long as the layer keeps its child. T
        // must be a type the named object really has, as the cast result is used directly. Values
        // that callers set through the returned pointer arrive after the node has been added.
        auto n = t.instantiate(name);
        auto* n2 = dynamic_cast<T*>(n.get());
        n2->position = at;
        n2->scale = {scale, scale};
        if (setup) setup(*n2);
        layer->add_child(std::move(n));
        return n2;
    };
    // Bones.
    dynamic_cast<game::BoneScaling*>(put(main, "bone_scaling", {40, 70}))->siz = 80;
    dynamic_cast<game::bone_scaling_wyx*>(put(wyx, "bone_scaling", {70, 70}))->siz = 60;
    dynamic_cast<game::bone_colliding_wyx*>(put(wyx, "bone_colliding", {100, 70}))->siz = 40;
    dynamic_cast<game::bone_1*>(put(old, "bone_1", {130, 40}))->size = 50;
    auto* bone2 = layer->add(std::make_unique<game::Bone2>());
    bone2->position = {160, 70};
    // At its default speed of 10 this bone travels 100 px/s, about 117 px in 70 frames, which
    // would carry it out of its column.
    bone2->speed = 0;
    dynamic_cast<game::bonefloor*>(put(main, "bfloor", {300, 110}, 0.5))->wait = 10;
    put(ostreva, "bfloor_p", {420, 110}, 0.5);
    auto* cross = dynamic_cast<game::bones_rot_wyx*>(put(wyx, "bones_rot_wyx", {560, 80}, 0.5));
    cross->offset = 70;
    // The offset shrinks at this speed until the bones meet in the centre; at 0 they stay 70
    // apart.
    cross->speed = 0;
    put(wyx, "break_bones_1", {660, 60})->process_mode = ProcessMode::Disabled;
    // Beam skulls, firing down.
    auto* vb = dynamic_cast<game::VBlaster*>(put(main, "vb1", {730, 40}));
    // The target is set to the spawn point, so the skull has nowhere to glide and stays in its
    // column.
    vb->custompos = vb->position;
    vb->rot = 0;
    vb->speed3 = 0;
    // T cannot be deduced from a plain lambda passed as a std::function, and a generic lambda
    // takes explicit template arguments only through operator().
    put.operator()<game::vuld_blaster>(old, "vuld_blaster", {790, 40}, 1.0, [](game::vuld_blaster& v) {
        v.c_pos = v.position;
        v.c_rot = 90;
        v.to_pos_timer = 0;
        v.holdfire = 5;
        v.boost = 0;  // no recoil: the skull stays in the picture
        v.sounds = false;
    });
    // Knives.
    auto* k = dynamic_cast<game::knife*>(put(main, "knife1", {40, 200}));
    // With the target on the knife itself there is no glide away from column 40.
    k->pos = k->position;
    k->timer = -100;
    dynamic_cast<game::knife2*>(put(main, "knife2", {80, 200}))->speed = {};
    put(main, "knifesspam", {230, 200}, 0.5);
    put(main, "knife_krug", {420, 260}, 0.2);
    dynamic_cast<game::knife_scaling*>(put(wyx, "knife_scaling", {520, 260}))->size = 90;
    put(wyx, "wyx_knifes_floor", {600, 200}, 0.4);
    // Bullets, stars, bombs.
    double x = 40;
    // Only the first entry spells out std::pair; it fixes the element type to which the braced
    // entries after it convert.
    for (auto [t, name] : {std::pair{&main, "bullet1"}, {&old, "bullet1"}, {&wyx, "bullet1"}, {&wyx, "w_bullet1"},
                           {&ostreva, "fireball1"}, {&ostreva, "bouncy_bullet"}, {&ostreva, "star1"}}) {
        put(*t, name, {x, 330}, 2.0, std::function<void(Node2D&)>([](Node2D& b) {
                if (auto* w = dynamic_cast<game::bullet1_wyx_warning*>(&b)) w->tim = 10;  // still flashing its warning
            }));
        // Seven bullets fill columns 40 to 280, which leaves x at 320 for the bomb; adding a kind
        // here shifts the bomb and needs a new column in the table below.
        x += 40;
    }
    put.operator()<game::bomb_1>(ostreva, "bomb_1", {x, 330}, 1.5, [](game::bomb_1& b) {
        b.c_pos = b.position;
        b.move_timer = 100;
    });
    // Platforms and the combination attacks.
    put(main, "plat", {40, 420});
    put(old, "plat2", {100, 420});
    dynamic_cast<game::platform_b*>(put(wyx, "plat", {140, 418}))->set_size({60, 6});
    auto* sweep = dynamic_cast<game::wyx_atk_pack*>(put(wyx, "wyx_atk_pack", {300, 400}, 0.5));
    // Left running, the sweep ends after about 40 frames and would be gone before the picture is
    // taken at frame 70.
    sweep->process_mode = ProcessMode::Disabled;
    // The frozen sweep does not turn its arms, so they are posed by hand: a base angle of 200 is
    // 70 degrees into the turn that runs back from 270.
    for (int i = 0; i < 6; ++i)
        dynamic_cast<Node2D*>(sweep->holder->child(i))->rotation_degrees = game::wyx_atk_pack::kArmOffsets[i] + 200;
    put(wyx, "wyx_atk_pack_2", {420, 400}, 0.3)->process_mode = ProcessMode::Disabled;
    put(wyx, "wyx_atk_pack_3", {560, 400}, 0.4);
    put.operator()<game::wyx_crystal>(wyx, "wyx_crystal", {660, 400}, 1.0, [](game::wyx_crystal& c) { c.timer = 0.7; });
    put.operator()<game::wyx_warning>(wyx, "wyx_warning", {780, 400}, 0.5, [](game::wyx_warning& w) { w.lt = 0.9; });

    // 1.17 s: the beam skull fires, the crystal explodes, the warning strikes.
    for (int i = 0; i < 70; ++i) tree.step_lockstep();
    Image img = server.screenshot();
    ASSERT_EQ(img.width, 854);
    // Counts the pixels with at least one colour channel above 128. The rectangle is clamped to
    // the image and excludes its right and bottom edges.
    auto lit = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
            for (int xx = std::max(0, x0); xx < std::min(img.width, x1); ++xx)
                n += img.at(xx, y)[0] > 128 || img.at(xx, y)[1] > 128 || img.at(xx, y)[2] > 128;
        return n;
    };
    // The columns repeat the x positions used when spawning, so moving an object means changing
    // its number here too.
    struct Row { const char* what; int y0, y1; std::vector<int> columns; };
    const Row rows[] = {
        {"bones and beam skulls", 0, 160, {40, 70, 100, 130, 160, 300, 420, 560, 660, 730, 790}},
        {"knives", 160, 300, {40, 80, 230, 420, 520, 600}},
        {"bullets, stars and bombs", 300, 370, {40, 80, 120, 160, 200, 240, 280, 320}},
        {"platforms and combination attacks", 370, 480, {40, 100, 140, 300, 420, 560, 660, 780}},
    };
    // A strip is 40 px wide: for x 730 it spans 710 to 749 over the height of the row. The row
    // total catches an almost empty band, and the strips tell which object is absent.
    for (const Row& r : rows) {
        EXPECT_GT(lit(0, r.y0, img.width, r.y1), 300) << r.what;
        for (int x : r.columns) EXPECT_GT(lit(x - 20, r.y0, x + 20, r.y1), 10) << r.what << " at x " << x;
    }
    if (const char* out = std::getenv("QM_ATTACK_SHOWCASE")) {
        EXPECT_TRUE(write_png(out, img));
    }
    // The tree holds plain pointers to the servers, and as later locals they are destroyed before
    // it. They are taken out here, after the layer whose nodes use them.
    tree.root()->remove_child(layer);
    tree.remove_server(&server);
    tree.remove_server(&world);
}

}  // namespace
}  // namespace qm::test
