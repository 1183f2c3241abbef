/*
 * Blackens the screen at once for the WYX win, then adds a one-second wait to intro1.
 */
#include "game/variants/wyx_hardmode/game_over_script_wyx_hardmode.h"

#include "engine/core/node2d.h"

namespace qm::game {

void fake_game_over_script_wyx_hardmode::darken(int) {
    if (darkness) darkness->modulate.a = 1;
    intro1->tween_interval(1.0);
}

}  // namespace qm::game
