/*
 * Books a death in this battle: die() emits go_anim, whose handler from enter_tree() calls
 * change_timer(), and then writes the death count, zero HP and isdead.
 */
#include "game/variants/ostreva/in_battle_ostreva.h"

#include "game/shell/global_script.h"

namespace qm::game {

void in_battle_ostreva::enter_tree() {
    in_battle::enter_tree();
    if (GlobalScript* g = GlobalScript::of(*this)) g->go_anim.connect(life(), [this](int) { change_timer(); });
}

void in_battle_ostreva::die() {
    GlobalScript* g = GlobalScript::of(*this);
    g->go_anim.emit(0);  // books the death here, inside the signal
    g->deathcount += 1;
    g->player.hp = 0;
    g->krhp = 0;
    g->isdead = true;
}

}  // namespace qm::game
