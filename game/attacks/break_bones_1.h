#pragma once
#include "engine/core/node2d.h"
#include "game/battle/box.h"

namespace qm::game {

class bone_scaling_wyx;

// A whole bone that falls onto the box floor and breaks into two halves that
// leap up and spread; the whole hurts only a moving soul ("Cyan").
class break_bones_1 : public Node2D {
public:
    break_bones_1();

    Box* box = nullptr;  // the battle box: its position is the centre
    Vec2 vel{0, 120};
    Vec2 acc{0, 260};
    Vec2 after{0, -355};
    int coll_count = 0;  // 0 whole, -1 breaking (0.3 s), 1 broken

    bone_scaling_wyx* bone1 = nullptr;
    bone_scaling_wyx* bone2 = nullptr;
    bone_scaling_wyx* bone3 = nullptr;

protected:
    void process(double dt) override;

private:
    void break_apart();
};

}  // namespace qm::game
