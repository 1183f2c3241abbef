/*
 * Runs the shared main timeline under the extreme kind, so most differences come from that kind's
 * values, and adds three overrides for the start, the knives and the win.
 */
#include "game/waves/extreme_mode.h"

#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/waves/normal_mode.h"

namespace qm::game {

extreme_mode::extreme_mode() : main_wave("extreme_mode", TimelineKind::extreme, main_timeline()) {}

std::unique_ptr<Node> make_extreme_mode() { return std::make_unique<extreme_mode>(); }

void extreme_mode::ready() {
    main_wave::ready();
    if (player) player->modulate = Color(1, 1, 1);
}

game::knife* extreme_mode::spawn_knife(Node2D* layer, const KnifeArgs& a) {
    KnifeArgs hidden = a;
    hidden.warn = warning_hidden;
    return main_wave::spawn_knife(layer, hidden);
}

int extreme_mode::scene_after_win() const {
    auto* root = battle ? dynamic_cast<in_battle*>(battle->parent()) : nullptr;
    // Without an in_battle above the battle node the answer is 10 too.
    return root && root->cheat ? 0 : 10;
}

}  // namespace qm::game
