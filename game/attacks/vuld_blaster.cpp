/*
 * Runs a beam skull through a chain of events instead of one clock. ready starts fly_in, which
 * ends by playing the spawn animation; its open frame calls open_mouth, its end calls start_blast,
 * and Timer1 then calls close_beam. process only keeps the age and moves the recoil. The picture
 * and hit polygon share the hitbox node, so tweening its scale changes both widths.
 */
#include "game/attacks/vuld_blaster.h"

#include <cmath>

#include "engine/audio/audio_player.h"
#include "engine/core/wait.h"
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
constexpr double kBeamStart = 18;  // ahead of the skull's centre, at the jaw
constexpr double kBeamHalfWidth = 14;
constexpr int kOpenFrame = 3;

Tween::PropertyStep<double>* tween_scale_y(Tween& t, Node2D& n, double to, double duration) {
    // The lambdas copy this pointer, so the node must outlive the tween; the callers here pass the
    // blaster's own hitbox. Returning the step lets them chain ease and transition.
    Node2D* p = &n;
    return t.tween_property<double>([p] { return p->scale.y; }, [p](const double& v) { p->scale.y = v; }, to,
                                    duration);
}
}  // namespace

vuld_blaster::vuld_blaster(std::string name, Variant v) : Node2D(std::move(name)), variant_(v) {
    add_to_group("Bullet");
    add_to_group("VB");
    sprite = make_child<AnimatedSprite2D>("sprite");
    sprite->set_sprite_frames(art::vuld_blaster_frames());
    sprite->set_animation("spawn");  // the closed mouth shows during the fly-in
    // The skull art faces down; this beam runs along local x.
    sprite->rotation_degrees = -90;
    hitbox = add_hit_area(*this, "hitbox",
                          rect_polygon({kBeamStart, -kBeamHalfWidth}, {kBeamLength, 2 * kBeamHalfWidth}), "collision");
    collision = hit_shape(*hitbox);
    collision->disabled = true;
    hitbox->visible = false;
    hitbox->scale.y = 0;
    beam = hitbox->make_child<Sprite2D>("Sprite2D", art::beam());
    beam->centered = false;
    beam->position = {kBeamStart, -kBeamHalfWidth};
    // A 64 by 32 picture becomes 1200 by 28, the size of the hit rectangle, and starts at the same
    // corner.
    beam->scale = {kBeamLength / 64.0, 2 * kBeamHalfWidth / 32.0};
    spawn = make_child<AudioPlayer>("spawn");
    spawn->set_stream(sound_effect("spawn"));
    blast = make_child<AudioPlayer>("blast");
    blast->set_stream(sound_effect("blast"));
    Timer1 = make_child<Timer>("Timer1", 1.0, true);
    Timer3 = add_lifetime_timer(*this, "Timer3");
    c_timer = make_child<Timer>("c_timer", 1.0, true);

    on(sprite->frame_changed(), *this, [this](int f) {
        // The same signal serves each animation of the sprite, so the name is checked as well as
        // the frame number.
        if (f == kOpenFrame && sprite->animation() == "spawn") open_mouth();
    });
    on(sprite->animation_finished(), *this, [this] {
        if (sprite->animation() == "spawn") start_blast();
    });
    on(Timer1->timeout, *this, [this] { close_beam(); });
    on(c_timer->timeout, *this, [this] {
        if (!closing_) collision->disabled = false;  // a late enable never reopens a closing beam
    });
}

vuld_blaster_wyx::vuld_blaster_wyx()
    : vuld_blaster("vuld_blaster_wyx", Variant{.joint_fly_in = true, .opaque_half_close = true}) {
    // These replace base defaults before ready runs, so a creator can still override them after
    // construction.
    bl_speed = 0.1;
    bl_trans = Trans::Cubic;
    bl_type2 = Trans::Expo;
    diff = 1.2;
    c_diff = 0.3;
}

void vuld_blaster::ready() {
    spawn->set_pitch_scale(sp_pitch);
    if (sounds) spawn->play();
    // The lifetime starts here, so it must cover the fly-in, the wait, the blast and the closing.
    start_timer(*Timer3, life_time);
    fly_in();
}

// As a coroutine it returns to ready at its first co_await, and the rest runs in later frames.
Task vuld_blaster::fly_in() {
    auto place = create_tween();
    tween_position(*place, *this, c_pos, to_pos_timer)->set_ease(tp_type1)->set_trans(tp_type2);
    // In the joint form one tween holds both movements, so a single wait covers both. Otherwise
    // two tweens of equal length run side by side and the turn is the one waited for.
    if (variant_.joint_fly_in) {
        place->parallel();
        tween_rotation(*place, *this, c_rot, to_pos_timer)->set_ease(tp_type1)->set_trans(tp_type2);
        co_await finished(*this, place);
    } else {
        auto turn = create_tween();
        tween_rotation(*turn, *this, c_rot, to_pos_timer)->set_ease(tp_type1)->set_trans(tp_type2);
        co_await finished(*this, turn);
    }
    if (wait != 0) co_await qm::wait(*this, wait);
    // The node may have been queued for freeing during the waits above; starting the animation
    // then would set off the blast chain on a dying node.
    if (is_queued_for_deletion()) co_return;
    sprite->play("spawn", a_speed1);
}

void vuld_blaster::open_mouth() {
    // The width depends on the skull's age at this moment: diff 1.2 with c_diff 0.3 gives a scale
    // from 0.9 to 1.5, so the beam's half width lies between 12.6 and 21 px.
    const double width = diff + c_diff * std::sin(timer * diff_speed);
    if (open_tw_) open_tw_->kill();
    open_tw_ = create_tween();
    tween_scale_y(*open_tw_, *hitbox, width, bl_speed)->set_ease(bl_ease)->set_trans(bl_trans);
    hitbox->visible = true;
    blast->set_pitch_scale(bl_pitch);
    if (sounds) blast->play();
    if (shake) {
        if (GlobalScript* g = GlobalScript::of(*this)) g->c_shake.emit(shake_strength.x, shake_strength.y);
    }
    // The hit shape turns on by its own timer, separately from the widening picture, so
    // c_enable_timer sets how long the beam shows before it hurts.
    start_timer(*c_timer, c_enable_timer);
}

void vuld_blaster::start_blast() {
    sprite->play("blast_loop", a_speed2);
    // Recoil begins with the blast loop, not when the mouth opens, and process carries it from
    // then on.
    go_away = true;
    start_timer(*Timer1, holdfire);
}

void vuld_blaster::close_beam() {
    // Set first, because c_timer may still be running and its handler checks this flag.
    closing_ = true;
    // An opening tween still in progress would go on writing the same scale and fight the
    // narrowing one.
    if (open_tw_) open_tw_->kill();
    auto narrow = create_tween();
    tween_scale_y(*narrow, *hitbox, 0.0, gw_timer)->set_ease(bl_type1)->set_trans(bl_type2);
    auto fade = create_tween();
    auto shape_off = [this] { collision->disabled = true; };
    // With gw_timer 0.4, this form keeps the beam opaque and hurting for 0.2 s, then fades it over
    // the other 0.2 s.
    if (variant_.opaque_half_close) {
        fade->tween_interval(gw_timer / 2);
        fade->tween_callback(shape_off);
        tween_alpha(*fade, *hitbox, 0.0, gw_timer / 2);
    } else {
        // Here the fade starts at once: with gw_timer 0.4 it ends at 0.2 s and the shape goes off
        // at 0.1 s, while the narrowing runs on to 0.4 s.
        tween_alpha(*fade, *hitbox, 0.0, gw_timer / 2);
        auto off = create_tween();
        off->tween_interval(gw_timer / 4);
        off->tween_callback(shape_off);
    }
}

void vuld_blaster::process(double dt) {
    timer += dt;
    if (go_away) {
        // The beam points along local x, so subtracting that direction pushes the skull backwards,
        // faster by boost each second.
        position -= along_local_x(rotation_degrees) * (speed * dt);
        speed += boost * dt;
    }
}

}  // namespace qm::game
