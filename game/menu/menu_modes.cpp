/*
 * Holds the mode chooser's data in one constant table and answers lookups by position or by code,
 * each a linear search that returns a pointer into that table. Page sizes and headings sit in
 * separate arrays, indexed by page, which must agree with the page numbers in the table. Badge
 * names are tied to modes by table position, so reordering the table also changes which badges a
 * mode gets. Texts exist in English and Russian, and the lookups need no set-up before the first
 * call.
 */
#include "game/menu/menu_modes.h"

#include <array>

namespace qm::game {
namespace {

// Shared by the modes whose status neither shakes nor turns its food text yellow in either
// language.
constexpr StatusLook kPlain{"#ffff00", false, false, false};

// page, row, code, HP, first timer, laugh, scene, words, selected forms, descriptions, status look
constexpr std::array<MenuMode, 15> kModes{{
    {0, 0, 0, 150, 1.3, false, 1, "Practice", "Практика", nullptr, nullptr,
     "Pretty easy.", "Достаточно легко.", kPlain},
    {0, 1, 1, 92, 1.3, false, 1, "Normal", "Нормально", nullptr, nullptr,
     "Difficult, but fair.", "Сложно, но честно.", kPlain},
    {0, 2, 2, 1, 2.0, true, 1, "Extreme", "Экстрим", "[color=#ff0000]Extreme[/color]", "[color=#ff0000]Экстрим[/color]",
     "This is pure [shake]masochism[/shake].", "Это чистый [shake]мазохизм[/shake].", {"#ff0000", true, true, true}},
    {1, 0, 3, 100, 1.3, false, 1, "Hardmode", "Сложный режим",
     "[color=#ff004d][tornado radius=2.0 freq=2.0]''Hardmode''[/tornado][/color]",
     "[color=#ff004d][tornado radius=2.0 freq=2.0]''Сложный режим''[/tornado][/color]",
     "Battle with random [tornado radius=3.0]effects[/tornado].",
     "Битва с рандомными [tornado radius=3.0]эффектами[/tornado].", {"#ff00ff", true, false, false}},
    {1, 1, 11, 20, 1.3, false, 1, "20 HP", "20 ОЗ", "[color=#ffff00][pulse]20 HP[/pulse][/color]",
     "[color=#ffff00][pulse]20 ОЗ[/pulse][/color]", "Normal difficulty, but with 20 HP only.",
     "Нормальная сложность, но с 20 ОЗ.", {"#ffff00", true, false, false}},
    {1, 2, 14, 120, 1.3, false, 1, "Mirror", "Зеркальный", "[color=#ffff00][wave]Mirror[/wave][/color]",
     "[color=#ffff00][wave]Зеркальный[/wave][/color]", "Normal difficulty, but mirrored.",
     "Нормальная сложность, но отзеркаленный.", {"#ffff00", true, false, false}},
    {2, 0, 4, 20, 1.3, false, 2, "Easy", "Легко", nullptr, nullptr, "Easy.", "Легко.", kPlain},
    {2, 1, 5, 8, 1.3, false, 2, "Normal", "Нормально", nullptr, nullptr, "Low amount of HP...",
     "Маленькое количество ОЗ...", kPlain},
    {2, 2, 6, 1, 2.0, true, 2, "Hard", "Сложно", "[color=#ff0000]Hard[/color]", "[color=#ff0000]Сложно[/color]",
     "No hit required.", "Без урона обязательно.", {"#ff0000", false, true, true}},
    {3, 0, 7, 120, 1.3, false, 4, "Easy", "Легко", nullptr, nullptr, "Easy.", "Легко.", kPlain},
    {3, 1, 8, 92, 1.3, false, 4, "Normal", "Нормально", nullptr, nullptr, "Easier than the new version.",
     "Легче чем новая версия.", kPlain},
    {3, 2, 9, 20, 1.3, false, 4, "Hard", "Сложно", nullptr, nullptr, "Now it's really difficult...",
     "Теперь это реально сложно...", {"#ffff00", false, true, true}},
    {3, 3, 10, 1, 2.0, true, 4, "Extreme", "Экстрим", "[color=#ff0000]Extreme[/color]",
     "[color=#ff0000]Экстрим[/color]", "At least shorter than the new version...", "Хотя бы короче оригинала...",
     {"#ff0000", false, true, true}},
    {4, 0, 12, 99, 2.0, true, 5, "Noob", "Нуб", "[color=#ff004d]Noob[/color]", "[color=#ff004d]Нуб[/color]",
     "Immunity frame increase,\nbut still hard...", "Повышенная неуязвимость,\nно всё равно довольно сложно...",
     {"#ff00ff", true, true, false}},
    {4, 1, 13, 99, 2.0, true, 5, "Normal", "Нормально", "[color=#ff0000]Normal[/color]",
     "[color=#ff0000]Нормально[/color]", "Way too hard...\n(Mobile control changing button is recommended.)",
     "Очень сложно...\n(Советую воспользоваться кнопкой смены управления.)", {"#ff0000", true, true, true}},
}};

// Must agree with the number of kModes entries on each page: 3 + 3 + 3 + 4 + 2 = 15. Adding a mode
// means changing the table, this array and the badge list together.
constexpr std::array<int, kChooserPages> kRows{3, 3, 3, 4, 2};

}  // namespace

std::span<const MenuMode> menu_modes() { return kModes; }

// Page 3, row 3 finds code 10, while page 2, row 3 finds nothing, because page 2 ends at row 2.
// Callers have to test for null.
const MenuMode* mode_at(int page, int row) {
    for (const MenuMode& m : kModes)
        if (m.page == page && m.row == row) return &m;
    return nullptr;
}

// The search is needed because codes do not follow table order: code 11 is at index 4 and code 4
// at index 6. Codes must stay unique, since the first match wins. An unknown code gives null.
const MenuMode* mode_by_code(int code) {
    for (const MenuMode& m : kModes)
        if (m.code == code) return &m;
    return nullptr;
}

// The range test comes first because indexing the array does no checking of its own.
int rows_on_page(int page) { return page >= 0 && page < kChooserPages ? kRows[page] : 0; }

// Russian is chosen for lang 1 and English for any other value, unknown ones included.
const char* page_heading(int page, int lang) {
    static constexpr const char* en[] = {"Difficulty:", "Fanmade:", "HOLLERIX!!!\n+\nOstreva:", "Old QMK:",
                                         "WYX\n[shake]Hardmode[/shake]:"};
    static constexpr const char* ru[] = {"Сложность:", "Фанатское:", "HOLLERIX!!!\n+\nOstreva:", "Старый QMK:",
                                         "WYX\n[shake]Сложный режим[/shake]:"};
    // A page outside the chooser gets an empty string instead of null, so the result can be used
    // as text without a test.
    if (page < 0 || page >= kChooserPages) return "";
    return lang == 1 ? ru[page] : en[page];
}

}  // namespace qm::game

namespace qm::game {

// m must refer to an element of the mode table itself, as the pointers from mode_at and
// mode_by_code do. With a copied MenuMode the address arithmetic below would have no meaning.
BadgeNames badge_names(const MenuMode& m) {
    // One entry per mode, in the order of kModes and not in the order of the codes.
    static constexpr BadgeNames kBadges[] = {
        {"stars1", "f1", false},
        {"stars2", "f2", false},
        {"stars3", "f3", true},
        {"stars_hardmode", "f_hardmode", true},
        {"hp_20_stars", "hp_20_line", true},
        {"mirror_mode_stars", "f_mirror", false},
        {"ovd_stars_easy", "ovd_line_easy", false},
        {"ovd_stars_normal", "ovd_line_normal", false},
        {"ovd_stars_hard", "ovd_line_hard", true},
        {"old_qmk_stars_easy", "old_qmk_line_easy", false},
        {"old_qmk_stars_normal", "old_qmk_line_normal", false},
        {"old_qmk_stars_hard", "old_qmk_line_hard", false},
        {"old_qmk_stars_extreme", "old_qmk_line_extreme", true},
        {"wyx_qmk_hardmode_stars_noob", "wyx_qmk_hardmode_line_noob", true},
        {"wyx_qmk_hardmode_stars_normal", "wyx_qmk_hardmode_line_normal", true},
    };
    // The distance from the table's start is the index. The mode at page 1, row 1 is element 4, so
    // it gets hp_20_stars with lights, although its code is 11.
    return kBadges[&m - menu_modes().data()];
}

}  // namespace qm::game
