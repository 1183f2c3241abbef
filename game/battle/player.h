#pragma once
#include <string>

#include "engine/core/resource_table.h"
#include "engine/physics/character_body_2d.h"
#include "game/battle/hit_table.h"

namespace qm { class AnimatedSprite2D; class Area2D; class AudioPlayer; }

namespace qm::game {

class GlobalScript;

// The soul: the heart the player steers in the box. It moves in one of seven
// modes, judges every hit by the groups of the attack's scene root, and drains
// karma toward HP. Its battle's description gives the hit table, the hurt
// rule, the invulnerability, the blink and the slam sound.
class player : public CharacterBody2D {
public:
    player() : CharacterBody2D("Player") {}

    double maxspeed = 150;
    double speed = 150;
    int mode = 0;
    double maxcooldown = 0.03;
    double cooldown = 0.03;
    double krcooldown = 0.1;
    double krspeed = 4;
    Vec2 osoul{1, 0};
    double timer = 0;   // seconds left of the cracked look
    double timer2 = 0;  // afterimage clock
    bool onslam = false;
    double fall_speed = 0;
    double fall_gravity = 0;
    bool jump_input = false;
    Vec2 jump_direction;
    Vec2 move_input;
    double fl_speed1 = 1.3;
    double fl_speed2 = 1.3;
    bool canJump = true;
    bool floor_snap = false;
    ResourceTable* res_preloader = nullptr;
    // The damage rules; a variant soul points this at its own table.
    const HitTable* hits = &main_hit_table();
    HurtRule hurt_rule = HurtRule::halves_karma;
    double blink = 30;                 // opacity 0.75 + 0.25 sin(blink * timer) while invulnerable
    const char* slam_sound = nullptr;  // sound child played when a slam lands
    std::string sprite_name = "AnimatedSprite2D";
    std::string hitbox_name = "Hitbox";

    void changemode(int a, bool ding = false, bool glow = false);
    void changemode_ex(int a, bool ding = false, bool glow = false);
    void slam(double a);
    void heal(double h);
    void hurt(int h, double c);
    // The clock since the last hit has not yet reached maxcooldown; summed
    // frames count, so 30 frames of 1/60 s are 0.5 s.
    bool invulnerable() const;

    AnimatedSprite2D* sprite() const;
    Area2D* hitbox() const;
    // A sound child by name ("hurtsound", "ding", ...), if it is there.
    void play_sound(const char* name) const;

    static constexpr double kStartY = 70;

protected:
    void enter_tree() override;
    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;

    virtual void move_step(double dt);
    virtual void hit_test();
    virtual void red_hit_effects(Node& attack_root);
    // changemode's look of mode `a` (tint, rotation, up direction).
    virtual void apply_mode(int a, bool tint);
    void add_glow(bool own_tint, const char* texture = "heart");
    // The glow changemode adds.
    virtual void mode_glow() { add_glow(true); }
    // Per frame: the cracked look heals once its clock runs out; the orange
    // mode leaves afterimages.
    virtual void crack_step(double dt);
    virtual void afterimage_step(double dt);

private:
    void set_mode(int a, bool tint, bool ding, bool glow);
    GlobalScript* g() const;
    bool beaten_ = false;  // the song was won: no more damage
};

}  // namespace qm::game
