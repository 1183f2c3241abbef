#pragma once
#include "engine/core/node2d.h"
#include "engine/core/timer.h"

namespace qm {
class Area2D;
class NinePatchRect;
class Sprite2D;
}

namespace qm::game {

// The Ostreva battle's bone floor with fixed timing: a 0.3 s warning, a rise
// with three jolts, and a sink; freed 1.7 s after spawn.
class bone_floor_tollvek : public Node2D {
public:
    bone_floor_tollvek();

    static constexpr bool warn = true;
    static constexpr double wait1 = 0.3;      // until the rise
    static constexpr double wait_warn = 0.3;  // the warning's fade
    static constexpr double wait2 = 0.5;      // the rise
    static constexpr double wait3 = 0.7;      // until the sink, and the sink

    NinePatchRect* warning = nullptr;
    Area2D* Hitbox = nullptr;
    Sprite2D* sprite = nullptr;
    Timer* tim = nullptr;

    static constexpr double kLowered = 110;

protected:
    void ready() override;

private:
    void rise_and_sink();
};

}  // namespace qm::game
