/*
 * Holds the start screen's wording as two constant tables, with start_texts() choosing one by
 * language number. The tables are compile-time constants made of string literals, so the returned
 * reference and its pointers stay valid for the whole run.
 */
#include "game/screens/select_language/start_texts.h"

namespace qm::game {
namespace {

// Line breaks are placed by hand. The initialisers must follow the order of the struct's fields,
// and a field left out becomes a null pointer.
constexpr StartTexts kEnglish{
    .lol = "[center]Choose your language\nВыберите язык",
    .intro = "[center]The world of the battles - [color=#ffff00]Tallow Fen[/color]\n"
             "The fan game this one follows - [color=#ffff00]Orrin Marsh[/color]\n"
             "Made for phones by [color=#ffff00]Quill Harrow[/color]\n"
             "Thanks to everyone who helped with the release!",
    .disc = "Warning!",
    .explanation = "This game contains [color=#ffff00]flashing\nimages[/color]. If you have\n"
                   "[color=#ffff00]epilepsy[/color],\nyou will have to close the game.",
    .bt3 = "Continue",
    .bt4 = "Close",
    .bt5 = "Continue",
    .reset_s_offset = "Reset side offset",
    .hint = "Mobile controls",
    .extra_bts = "Extra buttons",
    .choose_arrows = "Arrows",
    .choose_joystick = "Joystick",
};

// Shares the English table's prompt, so that table has to be defined first.
constexpr StartTexts kRussian{
    .lol = kEnglish.lol,
    .intro = "[center]Мир битв - [color=#ffff00]Tallow Fen[/color]\n"
             "Фан-игра, по которой сделана эта - [color=#ffff00]Orrin Marsh[/color]\n"
             "Версия для телефонов - [color=#ffff00]Quill Harrow[/color]\n"
             "Спасибо всем, кто помог с выпуском!",
    .disc = "Предупреждение!",
    .explanation = "В игре присутствуют [color=#ffff00]мигающие\nизображения[/color]. Если у вас есть\n"
                   "[color=#ffff00]эпилепсия[/color],\nвам придётся закрыть игру.",
    .bt3 = "Продолжить",
    .bt4 = "Закрыть",
    .bt5 = "Продолжить",
    .reset_s_offset = "Сбросить боковое смещение",
    .hint = "Мобильное управление",
    .extra_bts = "Дополнительные кнопки",
    .choose_arrows = "Стрелки",
    .choose_joystick = "Джойстик",
};

}  // namespace

// A comparison, not an array index, so an odd saved number cannot read outside the tables.
const StartTexts& start_texts(int lang) { return lang == 1 ? kRussian : kEnglish; }

}  // namespace qm::game
