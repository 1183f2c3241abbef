#pragma once
#include "engine/core/node2d.h"

namespace qm {
class AnimatedSprite2D;
class Area2D;
class AudioPlayer;
class CollisionPolygon2D;
class Sprite2D;
}

namespace qm::game {

// The main battle's beam skull: eases itself to its firing place frame by
// frame, opens its mouth, fires a beam along its local y axis that widens,
// holds and fades, and recoils out of the picture.
class VBlaster : public Node2D {
public:
    VBlaster();

    Vec2 custompos;
    double rot = 180;
    double speed = 0.8;      // approach time
    double speed2 = 2.0;     // animation speed factor
    double holdfire = 0.8;
    double firespeed = 0.8;  // time scale of the beam
    double lifetime = 4.0;
    Vec2 shak;               // camera shake (strength, fade) on firing
    double speed3 = 200;     // recoil speed
    double timer = 0;
    int fire = 0;            // 0 approaching, 2 firing

    AnimatedSprite2D* Blaster = nullptr;
    Area2D* Hitbox = nullptr;
    CollisionPolygon2D* beam_shape = nullptr;
    Sprite2D* beam = nullptr;
    AudioPlayer* blast = nullptr;

    static constexpr double kBeamLength = 1200;

protected:
    void ready() override;
    void process(double dt) override;

private:
    void start_firing();
};

}  // namespace qm::game
