#include "game/battle/battle_config.h"
#include "game/battle/battle_resources.h"
#include "game/battle/battle_scene.h"

namespace qm::game {

// The main battle, scene id 1: six modes on one song, karma on, the
// game-over rectangle, meals after the intro.
const BattleConfig& main_battle_config() {
    static const BattleConfig c = [] {
        BattleConfig b{.name = "main battle", .scene_id = 1};
        b.modes = {
            {0, "practice_mode", 21, 150, 2},
            {1, "normal_mode", 18, 92, 3},
            {2, "extreme_mode", -4, 1, 99, HudPlacement::extreme},
            {3, "hardmode", 19, 100, 4},
            {11, "normal_mode", 1, 20, 4},
            {14, "normal_mode", 19, 120, 4, HudPlacement::by_lv, true},
        };
        b.extreme_hidden = {"hp", "kr"};
        b.darkness_at_start = true;
        b.intro_overlay = true;
        b.hits = &main_hit_table();
        b.fill_resources = fill_battle_resources;
        b.add_figures = add_main_figures;
        return b;
    }();
    return c;
}

}  // namespace qm::game
