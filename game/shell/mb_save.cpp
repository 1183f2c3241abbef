#include "game/shell/mb_save.h"

#include <cmath>

namespace qm::game {

std::vector<LayoutEntry*> mb_save::layout_entries() {
    return {&jstick, &bt_left, &bt_right, &bt_up, &bt_down, &bt_z_arrows, &bt_x_arrows,
            &bt_c_arrows, &bt_z_joystick, &bt_x_joystick, &bt_c_joystick};
}

// A control placed at a non-finite spot or shrunk to nothing could never be
// touched again: such entries take their defaults.
void mb_save::repair(LoadReport& report) {
    mb_save d;
    auto mine = layout_entries();
    auto defs = d.layout_entries();
    for (std::size_t i = 0; i < mine.size(); ++i) {
        LayoutEntry& e = *mine[i];
        bool bad_pos = !std::isfinite(e.position.x) || !std::isfinite(e.position.y) ||
                       std::fabs(e.position.x) > 1e5 || std::fabs(e.position.y) > 1e5;
        bool bad_scale = !std::isfinite(e.scale.x) || !std::isfinite(e.scale.y) || e.scale.x <= 0 || e.scale.y <= 0;
        if (bad_pos) e.position = defs[i]->position;
        if (bad_scale) e.scale = defs[i]->scale;
        if (bad_pos || bad_scale) {
            report.repaired = true;
            report.problems.push_back("a touch control's place or scale is unusable");
        }
    }
    pad_length(alpha_array, d.alpha_array);
    // An unreadable opacity takes its own default: the joystick's is not the buttons'.
    for (std::size_t i = 0; i < alpha_array.size(); ++i)
        if (!std::isfinite(alpha_array[i])) {
            alpha_array[i] = i < d.alpha_array.size() ? d.alpha_array[i] : 140;
            report.repaired = true;
            report.problems.push_back("an opacity is not a number");
        }
    // `side` and `current_mode` stay as stored: the layer copes with any value
    // (a mode outside 0-2 shows nothing, and is kept).
    repair_finite(side_offset, -1e4, 1e4, 0.0, report, "side_offset");
}

}  // namespace qm::game
