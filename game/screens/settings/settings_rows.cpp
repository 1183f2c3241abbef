// What "confirm", "right" and "left" do on each row, and where each change is kept.
#include <algorithm>
#include <iterator>
#include <optional>
#include <span>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "game/screens/settings/settings.h"
#include "game/screens/settings/settings_widgets.h"
#include "game/shell/cl_for_border.h"
#include "game/shell/global_script.h"
#include "game/shell/mobile_controls.h"
#include "game/shell/services.h"

namespace qm::game {
namespace {

// One step along a cycle of values, forward (+1) or back (-1). A value off
// the cycle becomes `off`, or stays as it is when there is none.
int cycle_step(std::span<const int> cycle, int v, int dir, std::optional<int> off = std::nullopt) {
    const auto it = std::find(cycle.begin(), cycle.end(), v);
    if (it == cycle.end()) return off.value_or(v);
    const auto n = static_cast<int>(cycle.size());
    const auto i = static_cast<int>(it - cycle.begin());
    return cycle[static_cast<std::size_t>((i + dir + n) % n)];
}

constexpr int kFps[] = {0, 30, 60, 120};
constexpr int kThree[] = {0, 1, 2};
constexpr int kTwo[] = {0, 1};
constexpr int kSongs[] = {0, 1, 2, 3, 4, 5};

}  // namespace

void settings::row_key(Key k) {
    const int row = pos.y;
    // Exit, the FPS counter, the top mobile buttons and Redact controls know only
    // confirm: the other keys do nothing there, not even a sound.
    if (k != Key::Confirm && (row == 0 || row == 7 || row == 8 || row == 16)) return;
    if (row == 0) return leave();
    if (row == 1) return switch_language();

    GlobalScript* g = gs();
    MobileControls* m = mc();
    cl_for_border* b = border();
    if (!g) return;
    setting_save& s = g->s_save;
    const bool back = k == Key::Left;
    const int dir = back ? -1 : 1;
    // 1. The change.
    switch (row) {
        case 2:
            if (auto* limit = tree()->service<FrameRateLimit>()) limit->max_fps = cycle_step(kFps, limit->max_fps, dir);
            break;
        case 3:
            if (b) back ? b->b_change_back() : b->b_change_forward();
            break;
        case 4: g->change_res(); break;
        case 5: g->scr_change(); break;
        case 6: {
            const double to = k == Key::Confirm ? 0.0 : volume_bar->value() + dir * setting_save::kVolumeStepDb;
            volume_bar->set_value(to);  // applies and saves only a real change
            break;
        }
        case 7:
            if (m) m->run_fps_tw();
            break;
        case 8:
            if (m) {
                m->mbsave.hidden_upper_btns = !m->mbsave.hidden_upper_btns;
                m->change_upper_btns();
            }
            break;
        case 9: s.main_menu_particles = cycle_step(kThree, s.main_menu_particles, dir); break;
        case 10: s.main_menu_trio = cycle_step(kTwo, s.main_menu_trio, dir); break;
        case 11:
            if (b) back ? b->b_line_back() : b->b_line_forward();
            break;
        case 12:
            if (b) back ? b->b_effect_back() : b->b_effect_forward();
            break;
        case 13:
            if (m) m->debug_mode_pressed();
            break;
        case 14:
            // Never back to "none" from here: arrows and joystick take turns.
            if (m) m->set_mode(m->mode == 1 ? 2 : 1);
            break;
        case 15: s.game_over_type = cycle_step(kThree, s.game_over_type, dir, back ? 2 : 1); break;
        case 16:
            if (m) m->_on_bt_nastroyki_pressed();
            break;
        case 17: s.menu_remix = cycle_step(kThree, s.menu_remix, dir, back ? 1 : 0); break;
        case 18: s.qmk_remix = cycle_step(kSongs, s.qmk_remix, dir); break;
        case 19: s.wyx_hardmode_remix = cycle_step(kTwo, s.wyx_hardmode_remix, 1); break;
        case 20: s.enable_subtitles = !s.enable_subtitles; break;
        case 21: s.subtitles_pos = s.subtitles_pos == 1 ? 0 : 1; break;
        case 22: s.subtitles_dark = !s.subtitles_dark; break;
        default: return;
    }
    // 2. The save: the touch rows keep the touch layout; the border and resolution
    // services save themselves; the frame-rate limit, window mode, FPS counter and
    // debug mode last for the run only.
    if (row == 8 || row == 14) {
        if (m) m->save_changes();
    } else if (row == 9 || row == 10 || row == 15 || row >= 17) {
        g->sav();
    }
    // 3.-4.
    if (row != 6 && row != 16) move(false);
    menuconfirm->play();
}

void settings::_on_progress_bar_value_changed(double value) {
    if (Mixer* mixer = tree()->service<Mixer>()) mixer->set_bus_volume_db(0, value);
    if (GlobalScript* g = gs()) {
        g->s_save.master_volume = value;
        g->sav();
    }
}

}  // namespace qm::game
