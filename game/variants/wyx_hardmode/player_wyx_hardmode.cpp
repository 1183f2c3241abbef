/*
 * Gives the soul its WYX look, motion and damage, with the mode number choosing among them.
 * move_step() sends each mode to its own motion, and a slam that lands there emits slammed and
 * shakes the screen. hit_test() turns overlapping areas into damage through the hit table set in
 * the constructor. A red hit also starts the timer that crack_step() counts down before it heals
 * the heart.
 */
#include "game/variants/wyx_hardmode/player_wyx_hardmode.h"

#include "engine/input/input.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/art/variants/wyx_soul_art.h"
#include "game/attacks/wyx_crystal.h"
#include "game/battle/pglow.h"
#include "game/battle/soul_modes.h"
#include "game/battle/soul_motion.h"
#include "game/shell/global_script.h"

namespace qm::game {

namespace {
using W = HitRow::When;

constexpr int kWhiteFrame = 2;

// How each bouncing mode falls: its floor's normal, the key toward the floor
// that cuts a bounce, and whether it falls along x.
struct Bounce {
    Vec2 up;
    const char* cut;
    bool along_x;
    // A positive fall_speed means toward the floor in all four modes. With fl_speed2 = 1, a
    // fall_speed of 100 in mode 8 becomes a y velocity of -100, toward the ceiling.
    double sign;     // the fall speed's sign along its axis
    double rotation;
};
constexpr Bounce kBounces[] = {
    {{0, -1}, "down", false, 1, 0},   // 7: the floor
    {{0, 1}, "up", false, -1, 180},   // 8: the ceiling
    {{1, 0}, "left", true, -1, 90},   // 9: the left wall
    {{-1, 0}, "right", true, 1, 270}, // 10: the right wall
};
// Valid for modes 7 to 10 only, as the index is not checked; callers test bouncing_mode() first.
const Bounce& bounce_of(int mode) { return kBounces[mode - 7]; }

// Without an input service every key reads as released.
double strength(const Input* in, const char* action) { return in ? in->get_action_strength(action) : 0.0; }
}  // namespace

const HitTable& wyx_hit_table() {
    // Built on the first call and kept until the program ends, so the pointer the constructor
    // stores stays valid.
    static const HitTable t{
        .rows = hit_rows(
            {.red = 99, .knife = 3, .colour = 3, .beam = 4, .knife_when = W::ByColour, .beam_when = W::Uncoloured}),
        .default_damage = 3,
        .red = {.flash = false, .crack = false, .crack_time = player_wyx_hardmode::kRedCrack, .shape_off = false,
                .lethal = true},
    };
    return t;
}

player_wyx_hardmode::player_wyx_hardmode() {
    hits = &wyx_hit_table();
    hurt_rule = HurtRule::karma_after_hp;
    maxcooldown = kInvulnerable;
    cooldown = kInvulnerable;
}

void player_wyx_hardmode::ready() {
    player::ready();
    if (AnimatedSprite2D* spr = sprite()) spr->set_sprite_frames(art::wyx_heart_frames());
    if (GlobalScript* g = GlobalScript::of(*this))
        if (g->difficulty == 12) maxcooldown = kInvulnerableNoob;
}

void player_wyx_hardmode::apply_mode(int a, bool tint) {
    AnimatedSprite2D* spr = sprite();
    auto show = [spr](int frame) {
        if (spr && spr->frame() != frame) spr->set_frame(frame);
    };
    if (soul_mode(a)) {
        apply_soul_mode(*this, a, tint);
        show(0);
    } else if (bouncing_mode(a)) {
        // Turns the soul white but keeps its alpha, so a faded soul stays faded.
        if (tint) modulate = Color(1, 1, 1, modulate.a);
        rotation_degrees = bounce_of(a).rotation;
        show(kWhiteFrame);
    }
}

void player_wyx_hardmode::mode_glow() { add_glow(true, bouncing_mode(mode) ? "heart_b_o" : "heart"); }

// The white heart stays; only the cracked one heals.
void player_wyx_hardmode::crack_step(double dt) {
    GlobalScript* g = GlobalScript::of(*this);
    AnimatedSprite2D* spr = sprite();
    // The heart heals on the first tick that finds the timer run out, and a dead soul keeps its
    // crack.
    if (timer > 0) {
        timer -= dt;
    } else if (spr && spr->frame() != 0 && spr->frame() != kWhiteFrame && g && !g->isdead) {
        add_glow(false);
        spr->set_frame(0);
    }
}

void player_wyx_hardmode::afterimage_step(double dt) {
    // The tick that makes an image adds no time, so at 60 ticks per second (0.0167 s each) every
    // second tick leaves one.
    if (timer2 > 0.01) {
        const char* scene = bouncing_mode(mode) ? "soulshadow_b_o" : "soulshadow";
        if (res_preloader && parent())
            if (auto made = res_preloader->instantiate(scene)) {
                if (auto* s = dynamic_cast<Node2D*>(made.get())) {
                    s->modulate = modulate;
                    s->position = position;
                    s->rotation_degrees = rotation_degrees;
                    s->z_index = 1;
                }
                if (auto* s = dynamic_cast<soulshadow*>(made.get()); s && mode == 5) s->sp = 0.2;
                // Added to the soul's parent, not to the soul, so the image stays behind as the
                // soul moves on.
                parent()->add_child(std::move(made));
            }
        timer2 = 0;
    } else if (mode == 5 || bouncing_mode(mode)) {
        timer2 += dt;
    }
}

void player_wyx_hardmode::move_step(double dt) {
    const Input* in = tree()->service<Input>();
    bool landed = false;
    if (mode == 0 || mode == 6) {
        // The axes are not cut to length 1 here: two full keys give a diagonal about 1.41 times as
        // fast as a straight line.
        velocity = Vec2{strength(in, "right") - strength(in, "left"), strength(in, "down") - strength(in, "up")} * speed;
        move_and_slide();
    } else if (mode >= 1 && mode <= 4) {
        // The values are matched by position, so their order must follow the fields of SoulMotion.
        SoulMotion s{osoul, onslam, fall_speed, fall_gravity, jump_input, jump_direction, move_input, speed, fl_speed1, fl_speed2};
        landed = soul_motion_step(*this, mode, s, read_sticks(in, mode, PressRule::AboveZero, true), dt);
    } else if (mode == 5) {
        orange_step();
    } else if (bouncing_mode(mode)) {
        landed = bounce_step(dt);
    }
    if (!landed) return;
    slammed.emit();
    if (GlobalScript* g = GlobalScript::of(*this)) g->c_shake.emit(8, 10);
}

// Any held direction sets the course, cut to length 1; both keys of an axis
// held together fly toward its negative end at full speed.
void player_wyx_hardmode::orange_step() {
    const Input* in = tree()->service<Input>();
    const double l = strength(in, "left"), r = strength(in, "right"), u = strength(in, "up"), d = strength(in, "down");
    // With no key held osoul is left alone, which is what keeps the soul flying.
    if (l > 0 || r > 0 || u > 0 || d > 0) {
        Vec2 v{r - l, d - u};
        // Right and down at full strength give {1, 1}, cut to about {0.71, 0.71}; a stick tilted
        // halfway keeps its half speed.
        if (v.length() > 1) v = v.normalized();
        osoul = v;
    }
    velocity = {l > 0 && r > 0 ? -speed : osoul.x * speed, u > 0 && d > 0 ? -speed : osoul.y * speed};
    move_and_slide();
}

bool player_wyx_hardmode::bounce_step(double dt) {
    const Bounce& b = bounce_of(mode);
    const Input* in = tree()->service<Input>();
    double& fs = fall_speed;
    // Gravity follows the speed to shape the hop. From -180 with fl_speed1 = 1 the rise takes
    // about 0.33 s to -120, 0.2 s to -30 and 0.17 s to the top, 0.7 s in all. From 240 up no
    // branch matches and the last value stays.
    if (fs > 15 && fs < 240) fall_gravity = 540;
    else if (fs > -30 && fs <= 15) fall_gravity = 180;
    else if (fs > -120 && fs <= -30) fall_gravity = 450;
    else if (fs <= -120) fall_gravity = 180;

    if (!is_on_floor()) fs += fall_gravity * fl_speed1 * dt;
    else if (!jump_input && !onslam) fs = 0;

    const bool toward_floor = strength(in, b.cut) > 0;
    // Only a fresh press cuts. A key held through the landing leaves the next bounce whole,
    // although fall has been cleared by then.
    const bool pressed = toward_floor && !cut_held_;
    cut_held_ = toward_floor;
    if (pressed && !fall) {
        fall = true;
        // A rising soul stops and drops from where it is; a falling one gains about 15.4 *
        // fl_speed2, so 100 becomes 115.4 at fl_speed2 = 1.
        if (fs < 0) fs = 0;
        else fs += (20 / 1.3) * fl_speed2;
    }
    jump_input = !fall;

    const double along = fs * fl_speed2 * b.sign;
    if (b.along_x) velocity = {along, (strength(in, "down") - strength(in, "up")) * speed};
    else velocity = {(strength(in, "right") - strength(in, "left")) * speed, along};
    // Must be set before the move, because floor and ceiling are judged against it.
    up_direction = b.up;
    move_and_slide();

    if (!is_on_ceiling()) {
        // An uncut bounce starts its next hop on contact. During a slam it must not, or the soul
        // would leave the floor it was flung at.
        if (is_on_floor() && jump_input && !onslam) fs = -180;
        else if (!jump_input && fs <= -30) fs = -30;
    } else if (!onslam) {
        // Hitting the far side ends the rise at once, so the soul falls away instead of pressing
        // on until gravity wins.
        fs = 0;
    }

    velocity = {0, 0};
    move_and_slide();
    bool landed = false;
    if (is_on_floor()) {
        // Clearing onslam here makes one slam report one landing.
        if (onslam) {
            onslam = false;
            landed = true;
        }
        fall = false;
    }
    return landed;
}

void player_wyx_hardmode::hit_test() {
    Area2D* hb = hitbox();
    GlobalScript* g = GlobalScript::of(*this);
    if (!hb || !g) return;
    for (Area2D* a : hb->get_overlapping_areas()) {
        Node* root = a->owner_node();
        if (!root) continue;
        if (root->is_in_group("crystal") && !root->is_in_group("Bullet")) {
            hurt(kCrystalDamage, 0);
            // Once only, even when the touch fell in the invulnerable time.
            if (auto* c = dynamic_cast<wyx_crystal*>(root); c && c->hbox) c->hbox->disabled = true;
            continue;
        }
        HitResult r;
        // The table decides together with g->moving, so a coloured attack can touch the soul
        // without hurting it.
        if (!judge_hit(*hits, *root, g->moving, r)) continue;
        if (!r.red) {
            hurt(r.damage, 0);
            continue;
        }
        if (g->isdead) continue;
        // A red attack takes one life: it flies on but hurts no more.
        g->c_shake.emit(8, 10);
        timer = hits->red.crack_time;
        root->remove_from_group("Bullet");
        root->remove_from_group("Red");
        // Both values are emptied before hurt() runs, so the life is lost whatever the table's
        // damage number is.
        g->player.hp = 0;
        g->krhp = 0;
        hurt(r.damage, 0);
    }
}

}  // namespace qm::game
