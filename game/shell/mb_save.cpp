#include "game/shell/mb_save.h"

#include <cmath>

namespace qm::game {

std::vector<LayoutEntry*> mb_save::layout_entries() {
    return {&jstick, &bt_left, &bt_right, &bt_up, &bt_down, &bt_z_arrows, &bt_x_arrows,
            &bt_c_arrows, &bt_z_joystick, &bt_x_joystick, &bt_c_joystick};
}

// A control placed at a non-finite spot, or given a scale or opacity the
// editor cannot set, could be untouchable or invisible: such values take the
// defaults of their own control.
void mb_save::repair(LoadReport& report) {
    mb_save d;
    auto mine = layout_entries();
    auto defs = d.layout_entries();
    auto settable_scale = [](double s) { return std::isfinite(s) && s >= kMinScale && s <= kMaxScale; };
    for (std::size_t i = 0; i < mine.size(); ++i) {
        LayoutEntry& e = *mine[i];
        bool bad_pos = !std::isfinite(e.position.x) || !std::isfinite(e.position.y) ||
                       std::fabs(e.position.x) > 1e5 || std::fabs(e.position.y) > 1e5;
        bool bad_scale = !settable_scale(e.scale.x) || !settable_scale(e.scale.y);
        if (bad_pos) e.position = defs[i]->position;
        if (bad_scale) e.scale = defs[i]->scale;
        if (bad_pos || bad_scale) {
            report.repaired = true;
            report.problems.push_back("a touch control's place or scale is one the editor cannot set");
        }
    }
    pad_length(alpha_array, d.alpha_array);
    // The joystick's default opacity is not the buttons'.
    for (std::size_t i = 0; i < alpha_array.size(); ++i)
        repair_finite(alpha_array[i], 0.0, kMaxAlpha, i < d.alpha_array.size() ? d.alpha_array[i] : 140, report,
                      "alpha_array");
    // `side` and `current_mode` stay as stored: the layer copes with any value
    // (a mode outside 0-2 shows nothing, and is kept).
    repair_finite(side_offset, 0.0, kMaxSideOffset, 0.0, report, "side_offset");
}

}  // namespace qm::game
