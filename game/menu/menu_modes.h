#pragma once
#include <span>
#include <string>

namespace qm::game {

// The language of the menu's texts: 0 English, 1 Russian; anything else
// leaves the scene's own texts.
inline bool known_language(int lang) { return lang == 0 || lang == 1; }

// How the status "Beaten"/"Beaten+" of a mode is drawn on the information panel.
struct StatusLook {
    const char* colour;     // "#ffff00"
    bool shake;
    bool food_yellow_en;    // "Beaten with food only" drawn yellow
    bool food_yellow_ru;
};

// One row of the mode chooser: where it stands, what a start of it writes,
// and what the chooser shows for it.
struct MenuMode {
    int page, row;
    int code;               // GlobalScript.difficulty
    int hp;                 // max HP, HP and karma HP alike
    double first_timer;     // seconds of the battle start's first timer
    bool evil_laugh;        // the start plays the laugh instead of the confirm sound
    int scene;              // the battle's scene id
    const char* word_en;    // the row's word in the panel
    const char* word_ru;
    const char* selected_en;  // the selected form; null: the plain yellow form
    const char* selected_ru;
    const char* about_en;     // the information panel's description
    const char* about_ru;
    StatusLook status;
};

inline constexpr int kChooserPages = 5;

// The fifteen modes in chooser order (page, then row).
std::span<const MenuMode> menu_modes();
// The mode at a page and row, or null outside the chooser.
const MenuMode* mode_at(int page, int row);
const MenuMode* mode_by_code(int code);
// Rows on a page: 3, 3, 3, 4, 2 (0 outside).
int rows_on_page(int page);

// The panel heading of a page in a language.
const char* page_heading(int page, int lang);

}  // namespace qm::game

namespace qm::game {

// The chooser's badge nodes of a mode: the star badge (beaten), the line
// badge (beaten with food) and whether its stars carry lights.
struct BadgeNames {
    const char* star;
    const char* line;
    bool lights;
};
BadgeNames badge_names(const MenuMode& m);

}  // namespace qm::game
