/*
 * Runs the soul inside GlobalScript's shared state: HP, karma and the death flags live there, the
 * timers here. Each frame process sets the speed, advances invulnerability, drains karma toward HP
 * and runs the crack and afterimage steps. Each physics step moves the soul if canMove allows it,
 * then tests the overlapping areas and passes judged hits to hurt. Both karma hurt rules raise
 * krkill when HP and karma are already at 1 or less; ending the run is left to whoever reads that
 * flag.
 */
#include "game/battle/player.h"

#include <cmath>

#include "engine/audio/audio_player.h"
#include "engine/input/input.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/battle/battle_clock.h"
#include "game/battle/pglow.h"
#include "game/battle/soul_motion.h"
#include "game/shell/global_script.h"

namespace qm::game {

GlobalScript* player::g() const { return GlobalScript::of(*this); }

AnimatedSprite2D* player::sprite() const { return get<AnimatedSprite2D>(sprite_name); }
Area2D* player::hitbox() const { return get<Area2D>(hitbox_name); }

void player::play_sound(const char* name) const {
    if (auto* s = get<AudioPlayer>(name)) s->play();
}

void player::enter_tree() {
    // After this signal hurt returns early, so neither a late attack nor a negative heal costs HP
    // once the song is won.
    if (auto* gs = g()) gs->battle_beaten.connect(life(), [this] { beaten_ = true; });
}

void player::ready() { position.y = kStartY; }

void player::apply_mode(int a, bool tint) { apply_soul_mode(*this, a, tint); }

void player::set_mode(int a, bool tint, bool ding, bool glow) {
    apply_mode(a, tint);
    mode = a;
    if (ding) play_sound("ding");
    if (glow) mode_glow();
}

void player::changemode(int a, bool ding, bool glow) { set_mode(a, true, ding, glow); }
void player::changemode_ex(int a, bool ding, bool glow) { set_mode(a, false, ding, glow); }

void player::slam(double a) {
    onslam = true;
    fall_speed = a;
}

void player::heal(double h) {
    GlobalScript* gs = g();
    if (!gs) return;
    // A negative heal is damage. It raises krkill itself when the amount reaches the karma left,
    // then goes through hurt, whose early returns can still drop the HP loss.
    if (h < 0) {
        if (-h >= gs->krhp) gs->krkill = true;
        hurt(static_cast<int>(-h), 0);
        return;
    }
    // Caps the gain at max HP: with 85 of 92, a heal of 10 finds 7 missing and adds 7.
    int missing = gs->player.max_hp - gs->player.hp;
    gs->player.hp += h > missing ? missing : static_cast<int>(h);
    play_sound("healsound");
}

bool player::invulnerable() const { return cooldown + kClockEps < maxcooldown; }

// The second argument is where the invulnerability clock starts, not how long it lasts: with
// maxcooldown 0.03, passing 0 protects for 0.03 s and passing 0.03 gives no protection.
void player::hurt(int h, double c) {
    GlobalScript* gs = g();
    if (!gs || invulnerable() || gs->isdead || beaten_) return;
    switch (hurt_rule) {
        case HurtRule::halves_karma:
            // Tested before the subtraction, so the hit that brings both values to 1 does not
            // raise krkill; the next one does.
            if (gs->krhp <= 1 && gs->player.hp <= 1) gs->krkill = true;
            gs->player.hp -= h;
            krcooldown = 0.03;
            // Karma loses half of what HP loses: a hit of 3 takes 3 HP and 1.5 karma, which leaves
            // a gap for process to drain.
            gs->krhp -= h / 2.0;
            break;
        case HurtRule::karma_after_hp:
            // Below 1 the root lifts HP back: the part of the hit under 1 is lost.
            if (gs->krhp <= 1 && gs->player.hp <= 1) gs->krkill = true;
            if (gs->player.hp <= 1) gs->krhp -= h;
            else gs->player.hp -= h;
            krcooldown = 0;
            break;
        case HurtRule::hp_only:
            gs->player.hp -= h;
            break;
    }
    play_sound("hurtsound");
    cooldown = c;
}

void player::add_glow(bool own_tint, const char* texture) {
    auto glow = std::make_unique<pglow>("pglow", res_preloader ? res_preloader->get<Texture>(texture) : nullptr);
    if (own_tint) glow->modulate = modulate;
    add_child(std::move(glow));
}

void player::process(double dt) {
    GlobalScript* gs = g();
    if (!gs) return;
    gs->death = {position, rotation_degrees, modulate};

    auto* in = tree()->service<Input>();
    // Recomputed from maxspeed each frame, so a lasting change of speed has to go into maxspeed.
    speed = in && in->is_action_pressed("cancel") ? maxspeed / 2 : maxspeed;

    AnimatedSprite2D* spr = sprite();
    if (invulnerable()) {
        cooldown += dt;
        if (spr) spr->modulate.a = 0.75 + 0.25 * std::sin(blink * timer);
    } else if (spr) {
        spr->modulate.a = 1;
    }

    if (gs->kr) {
        // The drain aims at one below HP because an exponential approach never quite reaches its
        // goal; aiming at HP itself would never close the gap. With karma 60, HP 50, krspeed 4 and
        // a 1/60 s frame, karma falls by 11 / 60 / 4, about 0.046.
        if (gs->krhp > gs->player.hp && krcooldown <= 0)
            gs->krhp += (gs->player.hp - 1 - gs->krhp) * dt / krspeed;
        else
            krcooldown -= dt;
    }

    crack_step(dt);
    afterimage_step(dt);
}

void player::crack_step(double dt) {
    GlobalScript* gs = g();
    AnimatedSprite2D* spr = sprite();
    if (timer > 0) {
        timer -= dt;
    } else if (spr && spr->frame() != 0 && gs && !gs->isdead) {
        add_glow(false);
        spr->set_frame(0);
    }
}

void player::afterimage_step(double dt) {
    // Charging and spawning take separate frames: at 60 frames a second one frame lifts the clock
    // to 0.0167 and the next spawns, so a shadow appears every second frame. It joins the parent,
    // not the soul, and so stays behind as the soul moves on.
    if (timer2 > 0.01) {
        if (res_preloader && parent()) {
            if (auto shadow = res_preloader->instantiate("soulshadow")) {
                if (auto* s = dynamic_cast<Node2D*>(shadow.get())) {
                    s->modulate = modulate;
                    s->position = position;
                    s->z_index = 1;
                }
                parent()->add_child(std::move(shadow));
            }
        }
        timer2 = 0;
    } else if (mode == 5) {
        timer2 += dt;
    }
}

void player::physics_process(double dt) {
    GlobalScript* gs = g();
    if (gs && gs->canMove) move_step(dt);
    hit_test();
}

void player::move_step(double dt) {
    SoulMotion s{osoul, onslam, fall_speed, fall_gravity, jump_input, jump_direction, move_input, speed, fl_speed1, fl_speed2};
    SoulSticks in = read_sticks(tree()->service<Input>(), mode, PressRule::AboveZero, true);
    if (soul_motion_step(*this, mode, s, in, dt)) {
        if (slam_sound) play_sound(slam_sound);
        if (GlobalScript* gs = g()) gs->c_shake.emit(8, 10);
    }
}

void player::hit_test() {
    Area2D* hb = hitbox();
    GlobalScript* gs = g();
    if (!hb || !gs) return;
    for (Area2D* a : hb->get_overlapping_areas()) {
        Node* root = a->owner_node();
        if (!root) continue;
        HitResult r;
        if (!judge_hit(*hits, *root, gs->moving, r)) continue;
        // The effects run before hurt because a lethal red hit sets karma to 1 and HP to 0, the
        // state in which hurt, under either karma rule, raises krkill.
        if (r.red) red_hit_effects(*root);
        hurt(r.damage, r.cooldown);
    }
}

namespace {
void hit_shape_off(Node& n) {
    if (auto* s = n.get<CollisionShapeNode>("Hitbox/CollisionPolygon2D")) s->disabled = true;
}
}  // namespace

void player::red_hit_effects(Node& root) {
    const RedHit& red = hits->red;
    if (red.flash) {
        auto flash =
            std::make_unique<pglow>("flash", res_preloader ? res_preloader->get<Texture>("pixel_sprite") : nullptr);
        flash->scale = {8, 960};
        // First among the soul's children: under the heart, yet over the box's background.
        move_child(add(std::move(flash)), 0);
    }
    GlobalScript* gs = g();
    if (gs) gs->c_shake.emit(8, 10);
    if (red.crack)
        if (AnimatedSprite2D* spr = sprite()) spr->set_frame(1);
    timer = red.crack_time;
    if (red.lethal && gs) {
        gs->krhp = 1;
        gs->player.hp = 0;
    }
    if (!red.shape_off) return;
    // A root in this group holds several attacks, each child with its own hitbox, so the shapes of
    // all its children go off together.
    if (root.is_in_group("Spam")) {
        for (const auto& c : root.children()) hit_shape_off(*c);
    } else {
        hit_shape_off(root);
    }
}

}  // namespace qm::game
