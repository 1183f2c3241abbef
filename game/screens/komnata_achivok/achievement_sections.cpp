/*
 * Holds the table of achievement sections and the rules computed from it: which sections a save
 * has earned, what the counters say, and how a scroll value maps to a section and to icon places.
 * The functions are free of side effects and take the save or the numbers as arguments. A section
 * is known by its row index, which also numbers its icon and its text.
 */
#include "game/screens/komnata_achivok/achievement_sections.h"

namespace qm::game {

// The row order is relied on elsewhere: the room gives rows 1 and 4 their outlines by index, and
// its icon textures are numbered the same way.
const std::array<AchievementSection, kSections>& achievement_sections() {
    static const std::array<AchievementSection, kSections> rows = {{
        {"qmk_icon", {0, 1, 2, -1},
         {"Complete 3 main difficulty modes\nto unlock this achievement.",
          "Заверши 3 главных режимов сложности\nчтобы открыть эту ачивку."},
         {"1st hell is finished", "1-й ад пройден"}},
        {"qmk_bonus_icon", {11, 3, 14, -1},
         {"Complete fanmade difficulty modes section\nto unlock this achievement.",
          "Заверши фанатские режимы сложности\nчтобы открыть эту ачивку."},
         {"Additional modes", "Дополнительные режимы"}},
        {"ostreva_icon", {4, 5, 6, -1},
         {"Complete Ostreva section\nto unlock this achievement.", "Заверши секцию Ostreva\nчтобы открыть эту ачивку."},
         {"The Doomed brothers", "Обреченные братья"}},
        {"old_qmk", {7, 8, 9, 10},
         {"Complete Old QMK section\nto unlock this achievement.",
          "Заверши секцию Старого QMK\nчтобы открыть эту ачивку."},
         {"The old one is finished", "Старое пройдено"}},
        {"wyx_qmk_hm", {12, 13, -1, -1},
         {"Complete WYX QMK Hardmode section\nto unlock this achievement.",
          "Заверши секцию сложного режима WYX QMK\nчтобы открыть эту ачивку."},
         {"2nd hell is finished", "2-й ад пройден"}},
    }};
    return rows;
}

namespace {

// Whether every mode of the section has the flag set.
bool all_of(const savefile& s, int section, bool savefile::*ModeRecord::*flag) {
    // The flag is resolved in two steps: the mode's record says which bool member of the savefile
    // to read, then that member is read from s. An unknown section, or a code without a record,
    // counts as not won.
    if (section < 0 || section >= kSections) return false;
    for (int code : achievement_sections()[section].codes) {
        // The first negative code ends the list, so padding has to stand last; a real code after a
        // -1 would be ignored.
        if (code < 0) break;
        const ModeRecord* m = mode_record(code);
        if (!m || !(s.*(m->*flag))) return false;
    }
    return true;
}

}  // namespace

bool section_earned(const savefile& s, int section) { return all_of(s, section, &ModeRecord::beaten); }
bool section_badge(const savefile& s, int section) { return all_of(s, section, &ModeRecord::beaten_with_food); }

// 17 gives "17 / 18", 18 turns yellow as "18 / 30", and 30 gets the rainbow.
std::string trophy_count_text(int flags) {
    const std::string n = std::to_string(flags);
    if (flags < 18) return "[center]" + n + " / 18";
    if (flags < 30) return "[center][color=#ffff00]" + n + " / 30";
    return "[center][rainbow freq=0.2][wave] " + n + " / 30";
}

std::string totals_text(int earned, int badges, int lang) {
    return std::string(lang == 1 ? "[center][b]Всего:[/b]\n" : "[center][b]Total:[/b]\n") + std::to_string(earned) +
           " / 5\n[b][img]bag[/img]:[/b]\n" + std::to_string(badges) + " / 5";
}

int section_at(double scroll) {
    // Written as a negated range so that NaN, which fails both comparisons, also gives -1.
    if (!(scroll >= 0 && scroll <= 100)) return -1;
    if (scroll < 20) return 0;
    if (scroll < 40) return 1;
    if (scroll < 60) return 2;
    if (scroll < 80) return 3;
    return 4;
}

// Icons stand 300 px apart and move 12 px per scroll unit, so 25 units bring the next one in: icon
// 2 at scroll 50 is at 307 + 600 - 600 = 307.
double icon_x(int icon, double scroll) { return 307.0 + 300.0 * icon - 12.0 * scroll; }

}  // namespace qm::game
