/*
 * Assembles the label's markup from a heading, the name of the mode and, with food on, a closing
 * line with the bag's picture. Language 1 picks the Russian strings and any other value the
 * English ones.
 */
#include "game/screens/congratulations_screen/congratulations_texts.h"

#include <array>

namespace qm::game {
namespace {

// The screen's own English heading, and the Russian one.
constexpr const char* kHeadingEn =
    "[center][wave]Congratulations![/wave]\nYou have beaten one of the\n[pulse][color=#ff0000]no-hit[/color][/pulse] "
    "modes!\nCurrent mode - ";
constexpr const char* kHeadingRu =
    "[center][wave]Поздравления![/wave]\nТы прошёл один из режимов\n[pulse][color=#ff0000]no-hit[/color][/pulse]!\n"
    "Текущий режим - ";

// The no-hit modes: extreme (2), Ostreva hard (6), old extreme (10).
constexpr std::array<const char*, 3> no_hit_modes_eng{
    "Quellmark\n[color=#ff0000]Extreme mode[/color]",
    "Ostreva\n[color=#ff0000]Hard mode[/color]",
    "Old QMK\n[color=#ff0000]Extreme mode[/color]",
};
// Keep the order of the English list: entry_for() gives one index for both.
constexpr std::array<const char*, 3> no_hit_modes_rus{
    "Quellmark\n[color=#ff0000]Экстремальный режим[/color]",
    "Ostreva\n[color=#ff0000]Сложный режим[/color]",
    "Старый QMK\n[color=#ff0000]Экстремальный режим[/color]",
};

// Maps a mode code to its place in the lists, so 6 gives 1. Any other code gives -1, and the text
// then goes without a mode name.
int entry_for(int code) { return code == 2 ? 0 : code == 6 ? 1 : code == 10 ? 2 : -1; }

}  // namespace

// For example, (6, 0, true) gives the English heading, "Ostreva" with a red "Hard mode" below it,
// then "with items" and the bag.
std::string congrats_text(int code, int lang, bool items) {
    const bool ru = lang == 1;
    std::string s = ru ? kHeadingRu : kHeadingEn;
    const int e = entry_for(code);
    if (e >= 0) s += (ru ? no_hit_modes_rus : no_hit_modes_eng)[static_cast<std::size_t>(e)];
    if (items) s += std::string(ru ? "\n[tornado radius=2.0 freq=2.5]с вещами " : "\n[tornado radius=2.0 freq=2.5]with items ") +
                    "[img]bag[/img]";
    return s;
}

const char* congrats_button_text(int lang) { return lang == 1 ? "в главное меню" : "to the main menu"; }

}  // namespace qm::game
