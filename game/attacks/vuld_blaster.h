#pragma once
#include <memory>

#include "engine/core/easing.h"
#include "engine/core/node2d.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"

namespace qm {
class AnimatedSprite2D;
class Area2D;
class AudioPlayer;
class CollisionPolygon2D;
class Sprite2D;
}

namespace qm::game {

// The beam skull driven by animation handles (old-version and Ostreva
// battles): flies in, opens its mouth (frame 3 of "spawn" opens the beam),
// fires along its local x axis while recoiling, closes after `holdfire`, and
// is freed `life_time` s after spawn whatever it is doing.
class vuld_blaster : public Node2D {
public:
    vuld_blaster() : vuld_blaster("vuld_blaster", Variant{}) {}

    Vec2 c_pos;
    double c_rot = 0;
    double to_pos_timer = 0.8;
    Ease tp_type1 = Ease::Out;
    Trans tp_type2 = Trans::Expo;
    double wait = 0.0;
    double a_speed1 = 1.0;
    double a_speed2 = 1.0;
    double bl_speed = 0.35;
    Ease bl_ease = Ease::Out;
    Trans bl_trans = Trans::Spring;
    double diff = 1.3;
    double c_diff = 0.0;
    double diff_speed = 16;
    double c_enable_timer = 0.01;
    double holdfire = 0.5;
    double gw_timer = 0.5;
    Ease bl_type1 = Ease::Out;
    Trans bl_type2 = Trans::Cubic;
    double speed = 0;
    double boost = 1500;
    double life_time = 5.0;
    bool shake = true;
    Vec2 shake_strength{5, 10};
    bool sounds = true;
    double sp_pitch = 1.0, bl_pitch = 1.0;
    double timer = 0;
    bool go_away = false;

    AnimatedSprite2D* sprite = nullptr;
    Area2D* hitbox = nullptr;
    CollisionPolygon2D* collision = nullptr;
    Sprite2D* beam = nullptr;
    AudioPlayer* spawn = nullptr;
    AudioPlayer* blast = nullptr;
    Timer* Timer1 = nullptr;
    Timer* Timer3 = nullptr;
    Timer* c_timer = nullptr;

    static constexpr double kBeamLength = 1200;

protected:
    // How a variant differs in its moves (its defaults it sets itself).
    struct Variant {
        bool joint_fly_in = false;     // one handle for place and turn
        bool opaque_half_close = false;  // the beam stays opaque for the first half of the closing
    };
    vuld_blaster(std::string name, Variant v);
    void ready() override;
    void process(double dt) override;

private:
    Task fly_in();
    void open_mouth();
    void start_blast();
    void close_beam();

    Variant variant_;
    std::shared_ptr<Tween> open_tw_;
    bool closing_ = false;
};

// The WYX battle's variant: a quicker, wider-swinging beam with other eases,
// one fly-in handle, and a beam that keeps its opacity for half the closing.
class vuld_blaster_wyx : public vuld_blaster {
public:
    vuld_blaster_wyx();
};

}  // namespace qm::game
