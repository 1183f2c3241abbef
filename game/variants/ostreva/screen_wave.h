#pragma once
#include <memory>

#include "engine/render/nodes/color_rect.h"

namespace qm::game {

// The screen-wave overlay: a full-screen rectangle whose shader bends the
// picture under it sideways in waves. "wave_width" (rest 0) is how far,
// "wave_freq" (rest 30) how many waves run down the screen. At rest the
// picture is untouched, so the overlay then draws nothing at all, and
// neither does the copy of the picture it reads.
class screen_wave : public ColorRect {
public:
    screen_wave();

    static constexpr double kRestWidth = 0;
    static constexpr double kRestFreq = 30;

protected:
    void process(double dt) override;
};

// The node "shader1", drawn over the whole battle: it copies the finished
// picture (box, soul, HUD and overlays included) for the overlay "ColorRect"
// under it to draw again, bent.
std::unique_ptr<Node2D> make_screen_wave();

}  // namespace qm::game
