#pragma once
#include <string>

#include "game/menu/menu_modes.h"
#include "game/shell/save_file.h"

namespace qm::game {

// The chooser's cursor: page 0-4 and row on the page.
struct ChooserPos {
    int page = 0;
    int row = 0;
    bool operator==(const ChooserPos&) const = default;
};

// Moves of the cursor: rows wrap on the page; pages wrap over five, with the
// row clamps that keep the cursor on an existing row of the new page.
ChooserPos chooser_up(ChooserPos p);
ChooserPos chooser_down(ChooserPos p);
ChooserPos chooser_left(ChooserPos p);
ChooserPos chooser_right(ChooserPos p);

// The mode panel: heading, the page's rows with the selected one marked, and the best-time heading.
std::string dif_panel_text(ChooserPos p, int lang);
// "%s / 5" with the page shown counting from 1.
std::string page_counter_text(int page);
// The information panel of a mode.
std::string dif_info_text(const savefile& s, const MenuMode& m, int lang);

struct WinCounts {
    int wins = 0;       // beaten without food
    int food_wins = 0;  // beaten with food
    int total() const { return wins + food_wins; }
};
WinCounts count_wins(const savefile& s);
inline constexpr int kTrophyAt = 18;
inline constexpr int kAllFlags = 30;

// The wins counter; the bag picture is the image named "bag".
std::string wins_counter_text(WinCounts w, int lang);
std::string trophy_text(int total, int lang);

}  // namespace qm::game
