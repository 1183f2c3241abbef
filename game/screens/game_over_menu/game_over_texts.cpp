/*
 * Turns a mode code, a language number, a battle clock text and the selected option into the
 * strings of the game-over screen. No function here keeps state: titles come from a constant table
 * indexed by mode code and option texts from literals, so their pointers stay valid for the whole
 * run. Language 1 gives Russian, every other number English. Titles and options may carry markup
 * tags, so they need a label that reads markup.
 */
#include "game/screens/game_over_menu/game_over_texts.h"

#include <array>

#include "engine/render/text/font.h"

namespace qm::game {
namespace {

struct Title {
    const char* en;
    const char* ru;
};

// A row's place is its mode code, so a row moved or inserted retitles the modes after it: code 11
// is the 20 HP mode, code 14 the mirror mode.
constexpr std::array<Title, 15> kTitles{{
    {"Quellmark\nPractice mode", "Quellmark\nРежим практики"},
    {"Quellmark\nNormal mode", "Quellmark\nНормальный режим"},
    {"Quellmark\n[shake]Extreme mode[/shake]", "Quellmark\n[shake]Экстремальный режим[/shake]"},
    {"Quellmark\n[color=#ff004d][tornado radius=2.0 freq=2.0]''Hardmode''[/tornado][/color]",
     "Quellmark\n[color=#ff004d][tornado radius=2.0 freq=2.0]''Сложный режим''[/tornado][/color]"},
    {"HOLLERIX!!!\n+\nOstreva\nEasy mode", "HOLLERIX!!!\n+\nOstreva\nЛёгкий режим"},
    {"HOLLERIX!!!\n+\nOstreva\nNormal mode", "HOLLERIX!!!\n+\nOstreva\nНормальный режим"},
    {"HOLLERIX!!!\n+\nOstreva\n[shake]Hard mode[/shake]", "HOLLERIX!!!\n+\nOstreva\n[shake]Сложный режим[/shake]"},
    {"Old\nVornholt\nEasy mode", "Старый\nVornholt\nЛёгкий режим"},
    {"Old\nVornholt\nNormal mode", "Старый\nVornholt\nНормальный режим"},
    {"Old\nVornholt\nHard mode", "Старый\nVornholt\nСложный режим"},
    {"Old\nVornholt\n[shake]Extreme mode[/shake]", "Старый\nVornholt\n[shake]Экстремальный режим[/shake]"},
    {"Quellmark\n[pulse]20 HP mode[/pulse]", "Quellmark\n[pulse]Режим 20 ОЗ[/pulse]"},
    {"WYX Vornholt\n[shake]Hardmode[/shake]\n[rainbow freq=0.5]Noob mode[/rainbow]",
     "WYX Vornholt\n[shake]Сложный режим[/shake]\n[rainbow freq=0.5]Режим нуба[/rainbow]"},
    {"WYX Vornholt\n[shake]Hardmode[/shake]\nNormal Mode", "WYX Vornholt\n[shake]Сложный режим[/shake]\nНормальный режим"},
    {"Quellmark\n[wave]Mirror mode[/wave]", "Quellmark\n[wave]Режим зеркала[/wave]"},
}};

}  // namespace

const char* game_over_title(int code, int lang) {
    if (code < 0 || code >= static_cast<int>(kTitles.size())) return "";
    return lang == 1 ? kTitles[code].ru : kTitles[code].en;
}

// Symbol 1, the colon, is skipped: "1:23 " gives "1-23", "1:2" gives "1-20" and an empty text
// "0-00". Decoding first makes the index count symbols, not bytes.
std::string death_time_digits(std::string_view clock_text) {
    const std::u32string s = utf8_to_u32(clock_text);
    auto at = [&](std::size_t i) { return i < s.size() ? s.substr(i, 1) : std::u32string(U"0"); };
    return u32_to_utf8(at(0) + U"-" + at(2) + at(3));
}

// Exactly one of the two texts carries the yellow tag, the one that choice selects.
OptionTexts option_texts(int lang, bool choice) {
    if (lang == 1)
        return choice ? OptionTexts{"[center]В меню", "[center][color=#ffff00]Снова"}
                      : OptionTexts{"[center][color=#ffff00]В меню", "[center]Снова"};
    return choice ? OptionTexts{"Go to menu", "[color=#ffff00]Try again"}
                  : OptionTexts{"[color=#ffff00]Go to menu", "Try again"};
}

}  // namespace qm::game
