/*
 * Supplies the menu's words, with their markup, in Russian for lang 1 and in English for any other
 * value. The main list and the Items entry are assembled as new strings on each call, because they
 * depend on the current state. The fixed texts and splash lines are static, so references and
 * spans to them stay valid after the call.
 */
#include "game/menu/menu_texts.h"

#include <array>

namespace qm::game {

// Row 1 in English gives a plain Start, then Extras inside the colour tag, then a plain Reset. A
// row outside 0 to 2 matches no line and leaves all three plain. colour is inserted as given and
// must not be null.
std::string choice_1_text(int marked_row, int lang, const char* colour) {
    static constexpr std::array<const char*, 3> en{"Start", "Extras", "Reset"};
    static constexpr std::array<const char*, 3> ru{"Начать", "Экстра", "Сброс"};
    const auto& words = lang == 1 ? ru : en;
    std::string t = "[center]";
    for (int i = 0; i < 3; ++i) {
        // The break goes before every line but the first, so the text does not end in an empty
        // line.
        if (i > 0) t += "\n";
        if (i == marked_row) t += std::string("[color=") + colour + "]" + words[i] + "[/color]";
        else t += words[i];
    }
    return t;
}

std::string items_text(bool on, int lang) {
    const char* word = lang == 1 ? "Вещи" : "Items";
    // Each branch starts from a std::string because two character pointers cannot be joined with a
    // plus.
    return on ? std::string("[center][tornado freq=2.0 radius=4.0]") + word : std::string("[center]") + word;
}

const MenuTexts& menu_texts(int lang) {
    // The values are matched to the fields of MenuTexts by position alone. Two swapped strings
    // would still compile, so keep both languages in the field order. back_hint is null here and
    // set only in Russian, so it needs a test before use.
    static const MenuTexts en{"[center]Settings",
                              "[center]Achievements",
                              "Erase the progress?",
                              "Yes",
                              "No",
                              "Tap on the picture\nor\npress Z to slide",
                              "[center]Quit the game?",
                              "yes",
                              "no",
                              "DEV_CHEAT_ACTIVATED",
                              nullptr};
    static const MenuTexts ru{"[center]Настройки",
                              "[center]Достижения",
                              "Стереть прогресс?",
                              "Да",
                              "Нет",
                              "Тапните по рисунку\nили\nнажмите Z чтобы пролистнуть",
                              "[center]Выйти из игры?",
                              "да",
                              "нет",
                              "ЧИТ_РАЗРАБА_АКТИВИРОВАН",
                              "Нажмите X чтобы выйти"};
    return lang == 1 ? ru : en;
}

std::span<const char* const> splash_lines(int lang) {
    // Line 13 is the cake picture; lines 8 and 9 name the engine the game runs on, our own.
    static constexpr std::array<const char*, 14> en{
        "FULL GAME", "No hit is possible!", "2025", "+ Debug mode", "", "[color=#5000ff]Norrowin", "Cool game",
        "''2.0''", "Made with [color=#00ffff]its own engine[/color]",
        "[color=#00ffff]Home-made engine[/color] edition", "New update", "Masochism", "Achievements!",
        "[img]cake[/img]"};
    // Both arrays have a fixed size of 14. A list left shorter would still compile and end in null
    // pointers, so add or remove a line in both languages and adjust both sizes.
    static constexpr std::array<const char*, 14> ru{
        "ПОЛНАЯ ИГРА", "Возможно без урона!", "2025", "+ Режим отладки", "", "[color=#5000ff]Norrowin",
        "Крутая игра", "''2.0''", "Сделано на [color=#00ffff]своём движке[/color]",
        "Издание [color=#00ffff]самодельного движка[/color]", "Новая обнова", "Мазохизм", "Достижения!",
        "[img]cake[/img]"};
    return lang == 1 ? std::span<const char* const>(ru) : std::span<const char* const>(en);
}

}  // namespace qm::game
