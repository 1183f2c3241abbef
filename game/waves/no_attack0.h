#pragma once
#include "engine/core/task.h"
#include "game/battle/wave_node.h"

namespace qm::game {

// The wave the dispatcher names only when its turn counter is negative, which
// nothing in the game makes it: it eases the box toward 155 by 140 and goes
// after a second.
class no_attack0 : public WaveNode {
public:
    no_attack0() : WaveNode("no_attack0") {}

protected:
    void ready() override { leave(); }
    void process(double dt) override;

private:
    Task leave();
};

}  // namespace qm::game
