/*
 * Eases a skull into place, then fires a beam whose width, opacity and hit shape are driven frame
 * by frame. timer first measures the approach and is reset by start_firing to measure the shot, so
 * the same field means two things depending on fire. The beam sprite and polygon are both children
 * of Hitbox, so scaling that one node widens the picture and the hurting area together.
 */
#include "game/attacks/vblaster.h"

#include <cmath>

#include "engine/audio/audio_player.h"
#include "engine/core/toward.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"
#include "game/shell/global_script.h"
#include "game/sound/sound_effects.h"

namespace qm::game {

namespace {
constexpr double kBeamStart = 18;     // below the skull's centre, at the jaw
constexpr double kBeamHalfWidth = 14;
}

VBlaster::VBlaster() : Node2D("VBlaster") {
    add_to_group("Bullet");
    add_to_group("VB");
    visible = false;
    Blaster = make_child<AnimatedSprite2D>("Blaster");
    Blaster->set_sprite_frames(art::vblaster_frames());
    Hitbox = add_hit_area(*this, "Hitbox",
                          rect_polygon({-kBeamHalfWidth, kBeamStart}, {2 * kBeamHalfWidth, kBeamLength}));
    beam_shape = hit_shape(*Hitbox);
    beam_shape->disabled = true;
    // The beam picture lies along its own x axis; turned a quarter, its
    // vertical scale is the beam's width.
    beam = Hitbox->make_child<Sprite2D>("Sprite2D", art::beam());
    beam->centered = false;
    beam->rotation_degrees = 90;
    // Centred across the beam's axis, so the pulse widens it evenly on both
    // sides of the hit area.
    beam->position = {0, kBeamStart};
    // Offsets apply before the quarter turn, so half the picture's height here centres the beam
    // sideways.
    beam->offset = {0, -beam->texture->size().y / 2};
    beam->scale = {kBeamLength / 64.0, 1.2};
    blast = make_child<AudioPlayer>("blast");
    blast->set_stream(sound_effect("blast"));
    // When the opening animation ends, the firing one takes over at twice speed2.
    on(Blaster->animation_finished(), *this, [this] { Blaster->play("onBlast", 2 * speed2); });
}

void VBlaster::ready() {
    // The beam starts with no opacity and no width, and process raises both once firing begins.
    Hitbox->modulate.a = 0;
    Hitbox->scale.x = 0;
    visible = true;
}

void VBlaster::process(double dt) {
    timer += dt;
    lifetime -= dt;
    if (fire == 0 && timer <= speed + kClockEps) {
        // The easing rate is tied to the approach time: 0.8 s gives a rate of 10, and a shorter
        // approach eases faster.
        const double k = 8 / speed;
        rotation_degrees = toward(rotation_degrees, rot, dt, k);
        position = toward(position, custompos, dt, k);
    }
    // Firing falls through to the block below in the same frame, with timer at 0 and the shape
    // still off.
    if (fire == 0 && timer > speed + kClockEps) start_firing();
    if (fire == 2) {
        Color& m = Hitbox->modulate;
        // The beam hurts only while its opacity is above 0.2, which covers both the fade-in and
        // the fade-out. The test uses the opacity left by the previous frame.
        beam_shape->disabled = !(m.a > 0.2);
        if (timer > 0.1 + kClockEps && timer <= holdfire + kClockEps) {
            // The pulse swings the picture's scale between 1.0 and 1.4; it is on the sprite, so
            // the hit polygon does not pulse.
            beam->scale.y = 1.2 + 0.2 * std::sin(firespeed > 0 ? timer * 6 / firespeed : 0.0);
            Hitbox->scale.x = toward(Hitbox->scale.x, 1.4, dt, 6 / firespeed);
            m.a = toward(m.a, 1.0, dt, 6 / firespeed);
        }
        if (timer > 0.3 + kClockEps) {
            // Recoil runs against the beam's direction and speeds up: 200 px/s becomes 700 after
            // half a second. It starts at 0.3 s, while the beam may still be widening.
            position -= along_local_y(rotation_degrees) * (speed3 * dt);
            speed3 += 1000 * dt;
        }
        if (timer > holdfire + kClockEps) {
            Hitbox->scale.x = toward(Hitbox->scale.x, 0.0, dt, 4 / firespeed);
            m.a = toward(m.a, 0.0, dt, 4 / firespeed);
        }
    }
    // lifetime also counts the approach: the default 4 s leaves about 3.2 s for the shot and its
    // fade.
    if (lifetime <= kClockEps) queue_free();
}

void VBlaster::start_firing() {
    // Easing may stop short of the target, so the exact angle and place are set before the beam
    // appears.
    rotation_degrees = rot;
    position = custompos;
    Blaster->play("default", speed2);
    Blaster->set_frame(1);
    if (shak != Vec2{}) {
        if (GlobalScript* g = GlobalScript::of(*this)) g->c_shake.emit(shak.x, shak.y);
    }
    fire = 2;
    timer = 0;
}

}  // namespace qm::game
