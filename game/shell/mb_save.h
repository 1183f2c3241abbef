#pragma once
#include <vector>

#include "game/shell/record_io.h"

namespace qm::game {

// The touch-layout record `mb_save`, file "mbsave". Positions are design
// pixels of the 854x480 layout; both components of a scale are equal.
struct mb_save : RecordBase {
    static constexpr const char* kClass = "mb_save";
    static constexpr const char* kFile = "mbsave";
    // What the layout editor can set: a stored value outside these takes its control's default.
    static constexpr double kMinScale = 0.5, kMaxScale = 5.0, kMaxAlpha = 255, kMaxSideOffset = 1000;

    LayoutEntry jstick{{-208, -15}, {0.7, 0.7}};
    LayoutEntry bt_left{{40, 350}, {3.5, 3.5}};
    LayoutEntry bt_right{{160, 350}, {3.5, 3.5}};
    LayoutEntry bt_up{{700, 230}, {3.5, 3.5}};
    LayoutEntry bt_down{{700, 350}, {3.5, 3.5}};
    LayoutEntry bt_z_arrows{{640, 140}, {3, 3}};
    LayoutEntry bt_x_arrows{{760, 140}, {3, 3}};
    LayoutEntry bt_c_arrows{{700, 40}, {3, 3}};
    LayoutEntry bt_z_joystick{{565, 350}, {3, 3}};
    LayoutEntry bt_x_joystick{{660, 300}, {3, 3}};
    LayoutEntry bt_c_joystick{{755, 250}, {3, 3}};
    int side = 0;
    // 8-bit opacity of left, right, up, down, Z, X, C and the joystick.
    std::vector<double> alpha_array{140, 140, 140, 140, 140, 140, 140, 128};
    bool hidden_upper_btns = true;
    int current_mode = 1;
    double side_offset = 0;

    template <class V>
    void visit(V& v) {
        v("jstick", jstick);
        v("bt_left", bt_left);
        v("bt_right", bt_right);
        v("bt_up", bt_up);
        v("bt_down", bt_down);
        v("bt_z_arrows", bt_z_arrows);
        v("bt_x_arrows", bt_x_arrows);
        v("bt_c_arrows", bt_c_arrows);
        v("bt_z_joystick", bt_z_joystick);
        v("bt_x_joystick", bt_x_joystick);
        v("bt_c_joystick", bt_c_joystick);
        v("side", side);
        v("alpha_array", alpha_array);
        v("hidden_upper_btns", hidden_upper_btns);
        v("current_mode", current_mode);
        v("side_offset", side_offset);
    }
    void write_extra(nlohmann::json&) const {}
    void read_extra(const nlohmann::json&, LoadReport&) {}
    void repair(LoadReport& report);
    std::vector<LayoutEntry*> layout_entries();
};

}  // namespace qm::game
