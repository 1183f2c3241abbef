/*
 * Eases the box size held in the shared run state, so the size it reaches outlives this wave.
 */
#include "game/waves/no_attack0.h"

#include "engine/core/toward.h"
#include "game/shell/global_script.h"

namespace qm::game {

void no_attack0::process(double dt) {
    GlobalScript* g = GlobalScript::of(*this);
    if (!g) return;
    g->boxw = toward(g->boxw, 155.0, dt, 8);
    g->boxh = toward(g->boxh, 140.0, dt, 8);
}

Task no_attack0::leave() {
    co_await wait(*this, 1.0);
    queue_free();
}

}  // namespace qm::game
