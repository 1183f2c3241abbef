#include "game/shell/settings_save.h"

namespace qm::game {

// Codes the game dispatches on are kept in range; a song choice outside 0-5
// is left alone (the battle plays song 0 for it).
void setting_save::repair(LoadReport& report) {
    repair_range(current_border, 0, kBorderModes - 1, 0, report, "current_border");
    repair_range(current_bord_line, 0, kLineThemes - 1, 3, report, "current_bord_line");
    repair_range(current_bord_effect, 0, kEffects - 1, 0, report, "current_bord_effect");
    repair_range(current_resolution, 0, 1, 0, report, "current_resolution");
    repair_finite(master_volume, kMinVolumeDb, kMaxVolumeDb, 0.0, report, "master_volume");
}

}  // namespace qm::game
