#pragma once
#include "engine/physics/character_body_2d.h"

namespace qm::game {

class GlobalScript;

// The editor's preview soul: moves like the battle soul under the same
// actions, in the same seven modes, but has no hit box, takes no damage,
// writes no run state and makes no sound. Its scene places it and sets
// `maxspeed`, `mode` and `c_move`.
class dummy_player : public CharacterBody2D {
public:
    dummy_player() : CharacterBody2D("dummy_player") {}

    double speed = 150;
    double maxspeed = 150;
    int mode = 0;
    Vec2 osoul{1, 0};
    bool onslam = false;
    double fall_speed = 0;
    double fall_gravity = 0;
    Vec2 jump_direction;
    bool jump_input = false;
    Vec2 move_input;
    double fl_speed1 = 1.3;
    double fl_speed2 = 1.3;
    bool c_move = true;

    void changemode(int a, bool b = false, bool c = false);
    void changemode_ex(int a, bool b = false, bool c = false);
    void slam(double a);

protected:
    void process(double dt) override;
    void physics_process(double dt) override;

private:
    void set_mode(int a, bool tint);
    GlobalScript* g() const;
};

}  // namespace qm::game
