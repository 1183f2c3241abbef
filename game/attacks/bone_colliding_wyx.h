#pragma once
#include <memory>

#include "engine/core/tween.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/battle/box.h"

namespace qm::game {

// A bone that falls toward the box floor (`b_mode` 0) or ceiling (1), keeps
// 1/3.5, 1/2.5 and 1/1.5 of its speed on the first three rebounds, stops on
// the fourth, grows and slides out sideways. Bones of opposite modes that
// meet bounce apart.
class bone_colliding_wyx : public bone_scaling_wyx {
public:
    bone_colliding_wyx();

    Box* box = nullptr;  // the battle box: its position is the centre
    int b_mode = 0;
    int count = 0;
    std::shared_ptr<Tween> s_tw;
    Timer* wait_timer = nullptr;  // the re-arm timer `wait`

    static constexpr int kLayer = 16;

protected:
    void process(double dt) override;

private:
    void stop();
    void met(Area2D* other);
    void ease_speed_x();
};

}  // namespace qm::game
