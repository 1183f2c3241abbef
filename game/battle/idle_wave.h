#pragma once
#include "engine/core/task.h"
#include "game/battle/wave_node.h"

namespace qm { class AudioPlayer; }

namespace qm::game {

// A wave with no attacks, standing in for a timeline that is not there yet.
// At its edges it behaves like the real ones: it holds the soul until
// 19.5 s, frees itself on a death, and at the song's end records the win,
// fades to black and returns to the main menu.
class idle_wave : public WaveNode {
public:
    idle_wave() : WaveNode("idle_wave") {}

    double mus = 0;
    static constexpr double kReleaseAt = 19.5;

    Task end3();

protected:
    void enter_tree() override;
    void ready() override;
    void process(double dt) override;

private:
    AudioPlayer* bgm_ = nullptr;
    bool released_ = false;
};

}  // namespace qm::game
