#include <functional>
#include <memory>

#include "engine/physics/area_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "game/attacks/bomb_1.h"
#include "game/attacks/bone_1.h"
#include "game/attacks/bone_colliding_wyx.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/bonefloor.h"
#include "game/attacks/break_bones_1.h"
#include "game/attacks/knife.h"
#include "game/attacks/knife_scaling.h"
#include "game/attacks/vblaster.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

// The rules every object shares where a frame, a reference or a length is
// out of the ordinary. Each battle's objects come from a table of their own.
class EdgeRulesTest : public AttackTest {
protected:
    template <class T>
    T* make(game::BattleKind battle, const char* name, const std::function<void(T&)>& setup) {
        auto& t = tables_.emplace_back(std::make_unique<ResourceTable>());
        game::register_attack_scenes(*t, battle);
        auto obj = t->instantiate_as<T>(name);
        EXPECT_TRUE(obj) << name;
        setup(*obj);
        return nib->add(std::move(obj));
    }
    std::vector<std::unique_ptr<ResourceTable>> tables_;
};

// "Toward at rate k" on one long frame lands on its target, never past it.
TEST_F(EdgeRulesTest, ALongFrameLandsOnTheTargetWithoutOvershoot) {
    auto* k = make<game::knife>(game::BattleKind::Main, "knife1", [](game::knife& k) {
        k.position = {100, 100};
        k.pos = {300, 200};
        k.rotation_degrees = 0;
        k.rot = 90;
    });
    auto* v = make<game::VBlaster>(game::BattleKind::Main, "vb1", [](game::VBlaster& v) {
        v.position = {100, 300};
        v.custompos = {400, 60};
        v.rotation_degrees = 90;
        v.rot = 0;
    });
    auto* f = make<game::bonefloor>(game::BattleKind::Main, "bfloor", [](game::bonefloor& f) { f.position = {400, 300}; });
    d.tree().frame(0.25);  // rates 8 and 10: one step would carry each value twice as far as its target
    EXPECT_EQ(k->position, Vec2(300, 200));
    EXPECT_EQ(k->rotation_degrees, 90);
    EXPECT_EQ(v->position, Vec2(400, 60));
    EXPECT_EQ(v->rotation_degrees, 0);
    EXPECT_EQ(f->Hitbox->position.y, 0);
}

// Without the box or the layer it needs, an object skips that rule and goes on.
TEST_F(EdgeRulesTest, AnUnsetReferenceSkipsTheRuleThatNeedsIt) {
    auto* bouncer = make<game::bone_colliding_wyx>(game::BattleKind::Wyx, "bone_colliding", [](auto& b) {
        b.siz = 20;
        b.position = {400, 100};
        b.speed = {0, 300};
    });
    auto* breaker = make<game::break_bones_1>(game::BattleKind::Wyx, "break_bones_1",
                                              [](auto& b) { b.position = {300, 100}; });
    auto* bomb = make<game::bomb_1>(game::BattleKind::Ostreva, "bomb_1", [](auto& b) {
        b.position = {600, 50};
        b.c_pos = {500, 150};
        b.move_timer = 0.1;
    });
    auto bomb_life = bomb->life();
    d.step(60);
    // Fell through where a floor would be, without a bounce or a break.
    EXPECT_GT(bouncer->position.y, 390);
    EXPECT_GT(bouncer->speed.y, 0);
    EXPECT_EQ(bouncer->count, 0);
    EXPECT_GT(breaker->position.y, 300);
    EXPECT_EQ(breaker->coll_count, 0);
    // Burst and gone, with nowhere to put its stars.
    EXPECT_FALSE(alive(bomb_life));
    EXPECT_EQ(shakes.size(), 1u);
    for (const auto& c : nib->children()) EXPECT_EQ(c->name().find("star"), std::string::npos);
}

// A length that an easing overshoot makes negative draws nothing and hits
// nothing; back above zero the object is whole again (BoneScaling: bones_test).
TEST_F(EdgeRulesTest, ANegativeLengthDrawsAndHitsNothing) {
    struct Case {
        const char* what;
        std::function<Node2D*()> make;
        std::function<void(double)> set_length;
        std::function<bool()> drawn;
    };
    game::bone_scaling_wyx* wyx_bone = nullptr;
    game::bone_1* old_bone = nullptr;
    game::knife_scaling* blade = nullptr;
    const Case cases[] = {
        {"bone_scaling_wyx",
         [&] { return wyx_bone = make<game::bone_scaling_wyx>(game::BattleKind::Wyx, "bone_scaling", [](auto&) {}); },
         [&](double l) { wyx_bone->siz = l; }, [&] { return wyx_bone->Bone->visible; }},
        {"bone_1",
         [&] { return old_bone = make<game::bone_1>(game::BattleKind::OldVersion, "bone_1", [](auto&) {}); },
         [&](double l) { old_bone->size = l; }, [&] { return old_bone->spr->size.y > 0; }},
        {"knife_scaling",
         [&] { return blade = make<game::knife_scaling>(game::BattleKind::Wyx, "knife_scaling", [](auto&) {}); },
         [&](double l) { blade->size = l; }, [&] { return blade->sprite->visible; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node2D* n = c.make();
        n->position = {400, 200};
        c.set_length(-30);
        d.step(2);
        EXPECT_FALSE(c.drawn());
        bool hit = false;
        for (double y = 160; y <= 240; y += 2) hit = hit || !areas_at({400, y}).empty();
        EXPECT_FALSE(hit);
        c.set_length(30);
        d.step(2);
        EXPECT_TRUE(c.drawn());
        hit = false;
        for (double y = 160; y <= 240; y += 2) hit = hit || !areas_at({400, y}).empty();
        EXPECT_TRUE(hit);
        nib->remove_child(n);
    }
}

}  // namespace
}  // namespace qm::test
