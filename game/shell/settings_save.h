#pragma once
#include "game/shell/record_io.h"

namespace qm::game {

// The settings record `setting_save`, file "s_save".
struct setting_save : RecordBase {
    static constexpr const char* kClass = "setting_save";
    static constexpr const char* kFile = "s_save";
    static constexpr int kBorderModes = 20, kLineThemes = 17, kEffects = 11;
    // The settings screen's volume bar spans this range; a stored volume outside it is not trusted.
    static constexpr double kMinVolumeDb = -40.0, kMaxVolumeDb = 6.0;
    // Each press on the bar moves it by this much.
    static constexpr double kVolumeStepDb = 0.86;

    bool is_lang_chosen = false;
    int language = 0;            // 0 English, 1 Russian
    int qmk_remix = 0;           // 0-5, the main battle's song
    bool enable_subtitles = true;
    int subtitles_pos = 0;       // 0 top, 1 bottom
    bool subtitles_dark = false;
    int menu_remix = 0;          // 0-2
    int wyx_hardmode_remix = 0;  // 0-1
    int main_menu_particles = 0; // 0 dust, 1 rain, 2 snow
    int main_menu_trio = 0;      // 0-1
    int current_border = 0;      // 0-19
    int current_resolution = 0;  // 0: 854x480, 1: 960x540
    int current_bord_line = 3;   // 0-16
    int current_bord_effect = 0; // 0-10
    double master_volume = 0;    // decibels
    int game_over_type = 0;      // 0 smooth, 1 instant, 2 smooth with darkness from the soul

    template <class V>
    void visit(V& v) {
        v("is_lang_chosen", is_lang_chosen);
        v("language", language);
        v("qmk_remix", qmk_remix);
        v("enable_subtitles", enable_subtitles);
        v("subtitles_pos", subtitles_pos);
        v("subtitles_dark", subtitles_dark);
        v("menu_remix", menu_remix);
        v("wyx_hardmode_remix", wyx_hardmode_remix);
        v("main_menu_particles", main_menu_particles);
        v("main_menu_trio", main_menu_trio);
        v("current_border", current_border);
        v("current_resolution", current_resolution);
        v("current_bord_line", current_bord_line);
        v("current_bord_effect", current_bord_effect);
        v("master_volume", master_volume);
        v("game_over_type", game_over_type);
    }
    void write_extra(nlohmann::json&) const {}
    void read_extra(const nlohmann::json&, LoadReport&) {}
    void repair(LoadReport& report);
};

}  // namespace qm::game
