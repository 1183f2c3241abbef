#pragma once
#include "engine/core/node2d.h"
#include "engine/core/task.h"
#include "engine/core/timer.h"

namespace qm {
class AnimatedSprite2D;
class Area2D;
class CollisionPolygon2D;
class Sprite2D;
class StaticBody2D;
}

namespace qm::game {

// A flashing marker that turns into a crystal; the broken crystal explodes,
// blocks the soul, and can hurt it once (the WYX soul switches `hbox` off on
// its hit). Its root is in "crystal", not in "Bullet".
class wyx_crystal : public Node2D {
public:
    wyx_crystal();

    double timer = 0.25;
    double a_speed = 2.5;
    double ex_timer = 0.44;
    double d_timer = 0.3;

    Sprite2D* sprite = nullptr;
    Timer* tim = nullptr;
    Timer* cl = nullptr;
    AnimatedSprite2D* cryst = nullptr;
    StaticBody2D* wall = nullptr;
    CollisionPolygon2D* wall_shape = nullptr;
    Area2D* Hitbox = nullptr;
    CollisionPolygon2D* hbox = nullptr;
    Sprite2D* explosion = nullptr;

    static constexpr double kFlashPeriod = 0.05;

protected:
    void ready() override;

private:
    void grow();
    void burst();
    Task fade_out();
};

}  // namespace qm::game
