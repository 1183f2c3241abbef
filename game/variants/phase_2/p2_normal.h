#pragma once
#include "engine/core/task.h"
#include "game/battle/wave_node.h"

namespace qm { class AudioPlayer; }

namespace qm::game {

// The second phase's wave: nothing but its frame. It holds the soul for
// 0.01 s, starts the song, counts its clocks, and at the song's end goes
// back to the menu. The battle never starts it.
class p2_normal : public WaveNode {
public:
    p2_normal() : WaveNode("p2_normal") {}

    double timer = 0, spawntimer = 0, spawntimer2 = 0, mus = 0;
    int state = 0;

    void del_itself() { queue_free(); }
    void end3();

protected:
    void enter_tree() override;
    void ready() override;
    void process(double dt) override;

private:
    AudioPlayer* bgm_ = nullptr;
};

}  // namespace qm::game
