#pragma once
#include <array>
#include <string>

#include "game/shell/save_file.h"

namespace qm::game {

// One section of the achievements room: a group of modes, earned by winning
// every one of them without food; its food badge by winning every one with food.
struct AchievementSection {
    const char* icon;         // the icon's node name
    std::array<int, 4> codes;  // mode codes, -1 past the last
    std::array<const char*, 2> hint;  // English, Russian
    std::array<const char*, 2> name;
};

inline constexpr int kSections = 5;
// The sections in icon order.
const std::array<AchievementSection, kSections>& achievement_sections();

bool section_earned(const savefile& s, int section);
bool section_badge(const savefile& s, int section);

// The trophy counter: below 18 it counts toward 18, from 18 toward all 30.
std::string trophy_count_text(int flags);
// "Total" with the earned sections and the food badges; the bag is the image "bag".
std::string totals_text(int earned, int badges, int lang);

// The section whose text the scroll value shows, -1 outside 0 to 100.
int section_at(double scroll);
// Where icon i stands in the window at a scroll value: at 307 when in view.
double icon_x(int icon, double scroll);
// The scroll value that puts icon i in view.
inline double scroll_of(int icon) { return 25.0 * icon; }

}  // namespace qm::game
