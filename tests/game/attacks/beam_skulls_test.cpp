/*
 * Spawns beam skulls of two kinds and follows them through approach, firing, recoil or closing,
 * and removal. The tests set members before the skull enters the stage, then step until a visible
 * state change and count frames from there. At 60 frames a second those counts check the timers,
 * and the disabled flag on the beam's collision shape tells when it can hurt. Screen shakes are
 * read from the list the fixture records.
 */
#include <cmath>

#include "engine/audio/audio_player.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/attacks/vblaster.h"
#include "game/attacks/vuld_blaster.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

using game::VBlaster;
using game::vuld_blaster;

constexpr Vec2 kTarget{400, 60};

// The start position and angle differ from the target's, so arriving shows in both. The extra
// setup runs last and can override any of these values.
VBlaster* skull(AttackTest& t, const std::function<void(VBlaster&)>& more = {}) {
    return t.spawn<VBlaster>("vb1", [&](VBlaster& v) {
        v.position = {100, -50};
        v.rotation_degrees = 90;
        v.custompos = kTarget;
        v.rot = 0;  // the beam points down
        if (more) more(v);
    });
}

TEST_F(AttackTest, BeamSkullFiresAtItsTargetAndHurtsInItsWindow) {
    VBlaster* v = skull(*this);
    auto life = v->life();
    // 48 frames make exactly 0.8 s, which does not yet exceed it, so firing falls on frame 49.
    int fired = step_until([&] { return v->fire == 2; });
    EXPECT_EQ(fired, 49);  // the first frame in which 0.8 s is exceeded
    EXPECT_EQ(v->position, kTarget);
    EXPECT_EQ(v->rotation_degrees, 0);
    EXPECT_EQ(v->Blaster->animation(), "default");
    EXPECT_FALSE(v->blast->is_playing());  // the skull never starts its own sound
    // The beam can hurt while its opacity is above 0.2.
    int first = -1, last = -1;
    // Frames are counted from the firing; if the shape were never enabled, both marks would stay
    // -1 and fail the checks below.
    for (int f = 1; f <= 120; ++f) {
        d.step();
        if (!v->beam_shape->disabled) {
            if (first < 0) first = f;
            last = f;
        }
    }
    EXPECT_NEAR(first / 60.0, 0.15, 0.05);
    EXPECT_NEAR(last / 60.0, 1.1, 0.1);
    step_until([&] { return !alive(life); });
    // No frame is stepped before the spawn, so the driver's frame number serves as the skull's
    // age: 4.0 s is 240 frames, and one more exceeds it.
    EXPECT_NEAR(d.frame(), 241, 1);  // 4.0 s after spawn
}

TEST_F(AttackTest, BeamSkullRecoilsFasterEverySecond) {
    VBlaster* v = skull(*this);
    step_until([&] { return v->fire == 2; });
    d.step(18);  // 0.3 s after firing: still in place
    EXPECT_NEAR(v->position.y, kTarget.y, 1e-9);
    d.step(1);
    // y grows downward and the beam points down, so recoil makes y smaller and this difference
    // positive.
    const double first = kTarget.y - v->position.y;
    EXPECT_NEAR(first, 200.0 / 60, 0.5);  // backward, against the beam
    d.step(60);
    const double y = v->position.y;
    d.step(1);
    // One frame's travel, about 20 pixels, against about 3.3 for the first recoiling frame a
    // second earlier.
    EXPECT_NEAR(y - v->position.y, 1200.0 / 60, 0.5);
}

TEST_F(AttackTest, BeamSkullWithNoApproachTimeFiresAtOnce) {
    VBlaster* v = skull(*this, [](VBlaster& v) { v.speed = 0; });
    d.step(1);
    EXPECT_EQ(v->fire, 2);
    EXPECT_EQ(v->position, kTarget);
}

TEST_F(AttackTest, BeamSkullSnapsAfterAShortApproach) {
    VBlaster* v = skull(*this, [](VBlaster& v) { v.speed = 0.3; });
    // 18 frames are exactly 0.3 s, so the skull is still on its way; frame 19 puts it on the
    // target and fires in one go.
    d.step(18);
    EXPECT_EQ(v->fire, 0);
    EXPECT_NE(v->position, kTarget);
    d.step(1);
    EXPECT_EQ(v->fire, 2);
    EXPECT_EQ(v->position, kTarget);
}

TEST_F(AttackTest, BeamSkullShakesOnlyWhenAskedOnceAsItFires) {
    skull(*this);
    d.step(120);
    EXPECT_TRUE(shakes.empty());
    // The first skull's 120 frames cover its firing at frame 49, so the empty list above is no
    // matter of timing.
    VBlaster* v = skull(*this, [](VBlaster& v) { v.shak = {10, 5}; });
    step_until([&] { return v->fire == 2; });
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0], Vec2(10, 5));
    // Two more seconds with the beam out must not add another shake.
    d.step(120);
    EXPECT_EQ(shakes.size(), 1u);
}

class OldBeamTest : public OldVersionTest {
protected:
    OldBeamTest() {}
    // Sounds are off unless the extra setup, which runs last, turns them on.
    vuld_blaster* make(const std::function<void(vuld_blaster&)>& more = {}, const char* name = "vuld_blaster") {
        return spawn<vuld_blaster>(name, [&](vuld_blaster& v) {
            v.position = {100, 100};
            v.c_pos = {200, 200};
            v.sounds = false;
            if (more) more(v);
        });
    }
};

TEST_F(OldBeamTest, MouthOpensAtFrameThreeEvenAtHighSpeed) {
    for (double factor : {1.0, 12.0}) {
        SCOPED_TRACE(factor);
        // The list belongs to the fixture and would carry the first pass's shake into the second.
        shakes.clear();
        vuld_blaster* v = make([&](vuld_blaster& v) {
            v.a_speed1 = factor;
            v.c_enable_timer = 0.1;
        });
        // The hitbox turning visible marks the mouth opening. At factor 12 the sprite has already
        // moved on to its loop by the end of that frame.
        int opened = step_until([&] { return v->hitbox->visible; });
        ASSERT_GT(opened, 0);
        EXPECT_EQ(v->sprite->animation(), factor > 1 ? "blast_loop" : "spawn");
        if (factor == 1.0) {
            EXPECT_EQ(v->sprite->frame(), 3);
        }
        EXPECT_EQ(shakes.size(), 1u);
        EXPECT_TRUE(v->collision->disabled);  // the damage delay
        // 0.1 s, counted from the opening frame, that frame included.
        EXPECT_EQ(1 + step_until([&] { return !v->collision->disabled; }), 6);
        // Removed so that the next pass has a single skull on the stage.
        nib->remove_child(v);
    }
}

TEST_F(OldBeamTest, PlaysItsSoundsOnlyWhenAskedAtTheirPitches) {
    for (bool sounds : {true, false}) {
        SCOPED_TRACE(sounds);
        vuld_blaster* v = make([&](vuld_blaster& v) {
            v.sounds = sounds;
            v.sp_pitch = 1.5;
            v.bl_pitch = 0.5;
        });
        // Checked before any frame is stepped: the spawn sound starts as the skull enters the
        // tree. The pitches are set even when nothing plays.
        EXPECT_EQ(v->spawn->is_playing(), sounds);
        EXPECT_EQ(v->spawn->pitch_scale(), 1.5);
        EXPECT_FALSE(v->blast->is_playing());
        step_until([&] { return v->hitbox->visible; });
        EXPECT_EQ(v->blast->is_playing(), sounds);
        EXPECT_EQ(v->blast->pitch_scale(), 0.5);
        nib->remove_child(v);
    }
}

TEST_F(OldBeamTest, ClosingSwitchesTheBeamOffByVariant) {
    // gw_timer 1.0: the old skull stops hurting a quarter into the closing, the WYX one half-way.
    struct Case {
        game::BattleKind battle;
        int off_frame;
    };
    // Closing lasts 1.0 s, or 60 frames, so a quarter is 15 and half is 30.
    for (Case c : {Case{game::BattleKind::OldVersion, 15}, Case{game::BattleKind::Wyx, 30}}) {
        // The fixture's table holds one battle, so each variant is made from a table of its own.
        ResourceTable t;
        game::register_attack_scenes(t, c.battle);
        auto made = t.instantiate_as<vuld_blaster>("vuld_blaster");
        made->c_pos = {300, 200};
        made->sounds = false;
        made->gw_timer = 1.0;
        // Long enough that the skull is not freed before it closes.
        made->life_time = 10;
        auto* v = nib->add(std::move(made));
        // Closing starts when Timer1 runs out after the spawn animation.
        step_until([&] { return v->go_away; });
        // Two waits are needed: go_away is set first, and the closing begins later, when the timer
        // stops. The beam must still hurt in that first closing frame.
        int closing = step_until([&] { return v->Timer1->is_stopped(); });
        ASSERT_GT(closing, 0);
        EXPECT_FALSE(v->collision->disabled);
        // Counted from the frame in which the closing starts, that frame included.
        EXPECT_EQ(1 + step_until([&] { return v->collision->disabled; }), c.off_frame);
        nib->remove_child(v);
    }
}

TEST_F(OldBeamTest, FreedDuringItsFlyInWithoutEverOpening) {
    vuld_blaster* v = make([](vuld_blaster& v) { v.life_time = 0.3; });
    auto life = v->life();
    bool opened = false;
    // Life is tested before the skull is read, since the pointer dangles once it is freed. The
    // limit of 100 frames ends the loop if it never is; 0.3 s is only 18.
    while (alive(life) && d.frame() < 100) {
        opened = opened || v->hitbox->visible;
        d.step();
    }
    EXPECT_FALSE(alive(life));
    EXPECT_FALSE(opened);
    EXPECT_TRUE(shakes.empty());
}

TEST_F(OldBeamTest, LateEnableTimerNeverReopensAClosingBeam) {
    // The beam closes 0.04 s after the mouth opening animation ends, before
    // the damage delay (0.5 s) runs out.
    vuld_blaster* v = make([](vuld_blaster& v) {
        v.c_enable_timer = 0.5;
        v.holdfire = 0.01;
        v.a_speed1 = 6;
    });
    step_until([&] { return v->hitbox->visible; });
    // The damage delay runs out 30 frames after the opening, so 60 frames watch well past the
    // moment when it could switch the shape on.
    for (int i = 0; i < 60; ++i) {
        d.step();
        EXPECT_TRUE(v->collision->disabled) << i;
    }
}

TEST_F(OldBeamTest, ZeroFlyInTimeArrivesAtOnce) {
    vuld_blaster* v = make([](vuld_blaster& v) {
        v.to_pos_timer = 0;
        v.c_rot = 45;
    });
    d.step(1);
    EXPECT_EQ(v->position, Vec2(200, 200));
    EXPECT_EQ(v->rotation_degrees, 45);
    // The spawn animation starts one frame after the arrival, not in the same frame.
    EXPECT_EQ(step_until([&] { return v->sprite->is_playing(); }, 2), 1);
}

TEST_F(OldBeamTest, OpensToItsWidthWithoutVariation) {
    vuld_blaster* v = make([](vuld_blaster& v) { v.bl_trans = Trans::Linear; });
    step_until([&] { return v->hitbox->visible; });
    d.step(30);
    // The tolerance leaves no room for a random spread in the width: half a second after opening
    // it must be 1.3.
    EXPECT_NEAR(v->hitbox->scale.y, 1.3, 1e-9);
}

}  // namespace
}  // namespace qm::test
