#pragma once
#include <optional>
#include <string>

namespace qm::game {

// What the settings screen shows for each of its 23 rows, in English
// (language 0) and Russian (1). A value no row has a name for shows the
// row's fallback text.

// The window as the platform reports it.
enum class WindowState { Windowed, Fullscreen, Other };

// Every value the rows show, gathered from the records, the run state, the
// touch layer and the platform.
struct SettingsValues {
    int language = 0;
    int max_fps = 60;             // 0: no limit
    int border = 0;
    bool scr_mode = false;        // the 960x540 picture
    WindowState window = WindowState::Windowed;
    bool vis_of_fps = false;
    bool hidden_upper_btns = true;
    int main_menu_particles = 0;
    int main_menu_trio = 0;
    int current_bord_line = 0;
    int current_bord_effect = 0;
    bool debug = false;
    int controls_mode = 0;
    int game_over_type = 0;
    int menu_remix = 0;
    int qmk_remix = 0;
    int wyx_hardmode_remix = 0;
    bool enable_subtitles = true;
    int subtitles_pos = 0;
    bool subtitles_dark = false;
};

inline constexpr int kSettingsRows = 23;

enum class SettingsPage { Basic, Advanced, Remixes };
SettingsPage page_of_row(int row);

// Only languages 0 and 1 have texts; the screen leaves its words as they are for any other.
inline bool settings_language_known(int lang) { return lang == 0 || lang == 1; }

// One row's line, as it stands in the list (without the current row's yellow).
std::string settings_row_text(int row, const SettingsValues& v, bool current);
// The list of the page that holds `current_row`, with that row in yellow.
std::string settings_page_text(int current_row, const SettingsValues& v);

// The page title and the x of the two gears beside its second line.
struct PageTitle {
    const char* text;
    double gear_1_x, gear_2_x;
};
const PageTitle& settings_page_title(SettingsPage page, int lang);

// The hint under the list for a row: empty, a text, or nullopt for the rows
// that leave the hint as it is.
std::optional<std::string> settings_hint(int row, int lang);

// "[right]7 / 23" for row 6.
std::string settings_counter_text(int row);

// A time in seconds as the seek slider shows it: a decimal number with at
// least one digit after the point, cut to its first five signs (12.3456 ->
// "12.34", 180 -> "180.0").
std::string five_signs(double seconds);

}  // namespace qm::game
