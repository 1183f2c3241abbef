#pragma once
#include "engine/core/node.h"

namespace qm::game {

// Turns the hue of its parent's colour multiplier while it runs: one full
// turn of the rainbow every 2 s. Saturation, value and alpha stay.
class scr_for_rainbow : public Node {
public:
    scr_for_rainbow() : Node("scr_for_rainbow") { set_process(false); }

    void start() { set_process(true); }
    void stop() { set_process(false); }
    bool running() const { return is_processing(); }

    static constexpr double kTurnsPerSecond = 0.5;

protected:
    void process(double dt) override;
};

}  // namespace qm::game
