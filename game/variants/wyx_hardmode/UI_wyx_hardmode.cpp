/*
 * Places the HP number and KR caption after the shared HUD's own process, so these positions
 * replace whatever that step gave them.
 */
#include "game/variants/wyx_hardmode/UI_wyx_hardmode.h"

#include "game/shell/global_script.h"

namespace qm::game {

namespace {
constexpr double kPerLv = 5.27;
}

void UI_wyx_hardmode::ready() {
    UI::ready();
    fight = get<Node2D>("Fight");
    act = get<Node2D>("Act");
    item = get<Node2D>("Item");
    mercy = get<Node2D>("Mercy");
}

void UI_wyx_hardmode::process(double dt) {
    UI::process(dt);
    GlobalScript* g = GlobalScript::of(*this);
    auto* statshp = get<Node2D>(statshp_path);
    auto* kr = get<Node2D>(kr_path);
    if (!g || !statshp) return;
    if (kr) kr->visible = use_kr;
    const double lv = g->player.lv;
    if (g->kr) {
        // At LV 19 the number stands at 4 + 100.13 = 104.13 with karma on and at 71.13 with it
        // off. The 33 px between make room for the caption, at 85.13.
        statshp->position.x = 4 + kPerLv * lv;
        if (kr) kr->position = {statshp->position.x - 19, statshp->position.y + 10.5};
    } else {
        statshp->position.x = -29 + kPerLv * lv;
    }
}

}  // namespace qm::game
