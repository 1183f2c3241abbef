#pragma once
#include "engine/core/node2d.h"
#include "engine/core/random.h"

namespace qm::game::spare {

// The attack-aiming bar: a cursor runs across it, faster toward the middle;
// "confirm" strikes, and the strength depends on how near the middle it was.
// Every strike counts one turn in the dispatcher three levels up.
class target : public Node2D {
public:
    target() : Node2D("target") {}

    bool active = false, inactive = false, missed = false, attack_0 = false;
    double timer = 0, tspeed = 0;
    bool leftright = true;
    double silaudara = 0, minsilaudara = 0, maxsilaudara = 0;
    double timer2 = 0, wait = 0;
    bool sndplayed = false, startwave = false;
    Random rng{0x7a46e7};

    void start();
    void attack();
    void miss();
    void close();

    static constexpr double kHalfWidth = 275;

protected:
    void process(double dt) override;

private:
    void count_turn();
    void result_frame(double dt);
};

// The bar with its cursor, slash, result label and sounds.
std::unique_ptr<target> make_target();

}  // namespace qm::game::spare
