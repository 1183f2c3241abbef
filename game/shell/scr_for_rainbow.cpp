/*
 * Advances the hue of the parent's modulate on each processed frame.
 */
#include "game/shell/scr_for_rainbow.h"

#include <cmath>

#include "engine/core/node2d.h"

namespace qm::game {

void scr_for_rainbow::process(double dt) {
    auto* p = Node2D::as_node2d(parent());
    if (!p) return;
    Color& c = p->modulate;
    double h = c.hue() + dt * kTurnsPerSecond;
    // Keeps only the fraction: 1.2 becomes 0.2.
    c.set_hue(h - std::floor(h));
}

}  // namespace qm::game
