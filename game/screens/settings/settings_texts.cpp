/*
 * Turns the current values of the settings into the words the screen shows, in English or Russian.
 * settings_page_text finds the page of the current row, asks settings_row_text for each row in
 * view and joins the lines into one tagged string; title, hint, counter and track time come from
 * separate functions. Nothing here changes a setting or remembers an earlier call, so a new value
 * shows only once the text is asked for again. Row numbers are shared with settings::row_key in
 * settings_rows.cpp, and the two must agree.
 */
#include "game/screens/settings/settings_texts.h"

#include <cstdio>
#include <iterator>

#include "game/shell/border_modes.h"

namespace qm::game {
namespace {

// English and Russian forms of one text.
struct Words {
    const char* en;
    const char* ru;
    // Language 1 is Russian; any other number falls back to English.
    const char* in(int lang) const { return lang == 1 ? ru : en; }
};

// Texts chosen by a small code, with the text for any other code.
struct Choice {
    int value;
    Words words;
};
// A code missing from the table gets `other`, so a table needs no entry for its default: particles
// 0 matches neither 1 nor 2 and reads "dust".
template <std::size_t N>
const char* pick(const Choice (&choices)[N], const Words& other, int value, int lang) {
    for (const Choice& c : choices)
        if (c.value == value) return c.words.in(lang);
    return other.in(lang);
}
const char* pick(bool on, const Words& when_on, const Words& when_off, int lang) {
    return (on ? when_on : when_off).in(lang);
}

// Both language forms must contain "%s": without it find returns npos and replace throws
// std::out_of_range. "Max FPS: %s" with "60" becomes "Max FPS: 60".
std::string fill(const Words& pattern, const std::string& value, int lang) {
    std::string t = pattern.in(lang);
    t.replace(t.find("%s"), 2, value);
    return t;
}

const char* fps_value(int fps, int lang) {
    static constexpr Choice kFps[] = {{0, {"no limit", "нет лимита"}},
                                      {30, {"30 (buggy)", "30 (багованный)"}},
                                      {60, {"60", "60"}},
                                      {120, {"120", "120"}}};
    return pick(kFps, {"", ""}, fps, lang);
}

const char* window_value(WindowState w, int lang) {
    switch (w) {
        case WindowState::Windowed: return Words{"window", "оконный"}.in(lang);
        case WindowState::Fullscreen: return Words{"fullscreen", "полноэкранный"}.in(lang);
        default: return "?";
    }
}

// settings_page_text wraps the current row in yellow, but the inner black tag covers the letters,
// so the outline has to carry the highlight. That is why this row alone needs `current`.
std::string debug_text(bool on, bool current, int lang) {
    if (!on) return Words{"Debug mode: off", "Режим отладки: выкл"}.in(lang);
    // Black shaking letters in an outline: yellow on the current row, white elsewhere.
    return std::string("[shake][outline_color=") + (current ? "#ffff00" : "#ffffff") + "][color=#000000]" +
           Words{"Debug mode: on", "Режим отладки: вкл"}.in(lang) + "[/color][/outline_color][/shake]";
}

// Themes 1 to 16 are shown as 2 to 17 and every other number as 1: theme 0 reads "1", 5 reads "6".
std::string line_theme_text(int theme, int lang) {
    const int shown = theme >= 1 && theme <= 16 ? theme + 1 : 1;
    return std::string(Words{"Line theme: ", "Тема линии: "}.in(lang)) + std::to_string(shown);
}

// A text with a line break takes two lines of the list and pushes the rows below it down by one.
const char* effect_text(int effect, int lang) {
    static constexpr Choice kEffects[] = {
        {1, {"Background effect: noise", "Эффект заднего фона: шум"}},
        {2, {"Background effect: blur", "Эффект заднего фона: размытие"}},
        {3, {"Background effect: underwater", "Эффект заднего фона: под водой"}},
        {4, {"Background effect: pixelation", "Эффект заднего фона:\nпикселизация"}},
        {5, {"Background effect: kaleidoscope", "Эффект заднего фона:\nкалейдоскоп"}},
        {6, {"Background effect: water circles", "Эффект заднего фона:\nводяные круги"}},
        {7, {"Background effect: VHS and CRT", "Эффект заднего фона: VHS и CRT"}},
        {8, {"Background effect: zunt ''panorama''", "Эффект заднего фона:\n''панорама'' зунт"}},
        {9, {"Background effect: VHS glitch", "Эффект заднего фона: VHS глюки"}},
        {10, {"Background effect: radial blur", "Эффект заднего фона:\nрадиальное размытие"}},
    };
    return pick(kEffects, {"Background effect: off", "Эффект заднего фона: отключен"}, effect, lang);
}

const char* menu_music_text(int v, int lang) {
    static constexpr Choice kMenu[] = {
        {1, {"Main menu music: 'kelvo' style", "Музыка главного меню:\nВ стиле 'кельво'"}},
        {2, {"Main menu music: Lunvesse", "Музыка главного меню: Lunvesse"}},
    };
    return pick(kMenu, {"Main menu music: original", "Музыка главного меню: оригинал"}, v, lang);
}

const char* battle_song_text(int v, int lang) {
    static constexpr Choice kSongs[] = {
        {1, {"Quellmark: remix 1", "Quellmark: ремикс 1"}},
        {2, {"Quellmark: remix 2", "Quellmark: ремикс 2"}},
        {3, {"Quellmark: DRAVIK's\nrus song", "Quellmark: Песня от DRAVIK\nна русском"}},
        {4, {"Quellmark: Vesk remix V1", "Quellmark: Vesk ремикс V1"}},
        {5, {"Quellmark: Vesk remix V3", "Quellmark: Vesk ремикс V3"}},
    };
    return pick(kSongs, {"Quellmark: original", "Quellmark: оригинал"}, v, lang);
}

}  // namespace

// There is no range check: a negative row counts as Basic and one above 22 as Remixes. The limits
// 6 and 16 must match the first and last rows in settings_page_text.
SettingsPage page_of_row(int row) {
    if (row <= 6) return SettingsPage::Basic;
    if (row <= 16) return SettingsPage::Advanced;
    return SettingsPage::Remixes;
}

// The result may hold tags and line breaks, so it is meant for a rich text node. A row outside 0
// to 22 gives an empty string.
std::string settings_row_text(int row, const SettingsValues& v, bool current) {
    const int l = v.language;
    switch (row) {
        case 0: return Words{"Exit", "Выйти"}.in(l);
        case 1: return Words{"Language: English", "Язык: Русский"}.in(l);
        case 2: return fill({"Max FPS: %s", "Макс FPS: %s"}, fps_value(v.max_fps, l), l);
        case 3: return fill({"Border: %s", "Рамка: %s"}, border_mode_name(v.border, l), l);
        case 4:
            return fill({"Screen mode: %s", "Режим экрана: %s"},
                        pick(v.scr_mode, {"window-like", "подобное окну"}, {"normal", "нормальный"}, l), l);
        case 5: return fill({"Window mode: %s", "Режим окна: %s"}, window_value(v.window, l), l);
        case 6: return Words{"Volume:", "Громкость:"}.in(l);
        // The label names what confirm will do, not the present state: a visible counter reads
        // "Hide". Row 8 works the same way, so hidden buttons read "Show".
        case 7: return pick(v.vis_of_fps, {"Hide FPS counter", "Спрятать счётчик FPS"}, {"Show FPS counter", "Показать счётчик FPS"}, l);
        case 8:
            return pick(v.hidden_upper_btns, {"Show the top mobile buttons", "Показать верхние мобильные кнопки"},
                        {"Hide the top mobile buttons", "Спрятать верхние мобильные кнопки"}, l);
        case 9: {
            static constexpr Choice kParticles[] = {{1, {"Main menu particles: rain", "Частицы главного меню: дождь"}},
                                                    {2, {"Main menu particles: snow", "Частицы главного меню: снег"}}};
            return pick(kParticles, {"Main menu particles: dust", "Частицы главного меню: пыль"}, v.main_menu_particles, l);
        }
        case 10: {
            static constexpr Choice kTheme[] = {{1, {"Menu theme: Fenwold", "Тема меню: Fenwold"}}};
            return pick(kTheme, {"Menu theme: original", "Тема меню: оригинал"}, v.main_menu_trio, l);
        }
        case 11: return line_theme_text(v.current_bord_line, l);
        case 12: return effect_text(v.current_bord_effect, l);
        case 13: return debug_text(v.debug, current, l);
        case 14: {
            static constexpr Choice kControls[] = {{2, {"Controls type: joystick", "Тип управления: джойстик"}},
                                                   {1, {"Controls type: arrows", "Тип управления: стрелки"}}};
            // "None" stands for a mode other than 1 or 2. The row's keys lead only to those two:
            // from 0 the first press gives 1, arrows.
            return pick(kControls, {"Controls type: none", "Тип управления: ничего"}, v.controls_mode, l);
        }
        case 15: {
            // The codes do not follow the numbers in the texts: 0 is "smooth 1", 1 is "instant"
            // and 2 is "smooth 2".
            static constexpr Choice kDeath[] = {{2, {"Death animation: smooth 2", "Анимация смерти: плавная 2"}},
                                                {1, {"Death animation: instant", "Анимация смерти: мгновенная"}}};
            return pick(kDeath, {"Death animation: smooth 1", "Анимация смерти: плавная 1"}, v.game_over_type, l);
        }
        case 16: return Words{"Redact controls", "Редактировать управление"}.in(l);
        case 17: return menu_music_text(v.menu_remix, l);
        case 18: return battle_song_text(v.qmk_remix, l);
        case 19: {
            static constexpr Choice kWyx[] = {{1, {"WYX!Hardmode music: Quarn remix", "Музыка WYX!Hardmode: ремикс Quarn"}}};
            return pick(kWyx, {"WYX!Hardmode music: original", "Музыка WYX!Hardmode: оригинал"}, v.wyx_hardmode_remix, l);
        }
        case 20: return pick(v.enable_subtitles, {"Subtitles: on", "Субтитры: вкл"}, {"Subtitles: off", "Субтитры: выкл"}, l);
        case 21: {
            static constexpr Choice kPos[] = {{1, {"Subtitles position: down", "Позиция субтитров: вниз"}}};
            return pick(kPos, {"Subtitles position: up", "Позиция субтитров: вверх"}, v.subtitles_pos, l);
        }
        case 22:
            return pick(v.subtitles_dark, {"Darkening subtitles: on", "Затемнение субтитров: вкл"},
                        {"Darkening subtitles: off", "Затемнение субтитров: выкл"}, l);
        default: return "";
    }
}

// Each listed row puts its line break before itself, so Basic is "Exit", an empty line, then rows
// 1 to 6. "Volume:" thus lands on index 7, where build() places volume_bar; another leading line,
// or a two-line text above it, would part the bar from its label.
std::string settings_page_text(int current_row, const SettingsValues& v) {
    // The rows each page lists, after its leading line (row 0's label, or an empty line).
    int first = 0, last = 0;
    std::string text;
    auto add = [&](int row) {
        const std::string line = settings_row_text(row, v, row == current_row);
        text += row == current_row ? "[color=#ffff00]" + line + "[/color]" : line;
    };
    switch (page_of_row(current_row)) {
        case SettingsPage::Basic:
            add(0);
            text += "\n";
            first = 1, last = 6;
            break;
        case SettingsPage::Advanced:
            // Eight of the ten rows: the list scrolls by a line for rows 15 and 16.
            first = current_row <= 14 ? 7 : current_row - 7;
            // Row 14 still shows 7 to 14, row 15 shows 8 to 15 and row 16 shows 9 to 16, so the
            // current row stays in view as the last one.
            last = first + 7;
            break;
        case SettingsPage::Remixes:
            first = 17, last = 22;
            break;
    }
    for (int row = first; row <= last; ++row) {
        text += "\n";
        add(row);
    }
    return text;
}

// The page's number is the index, so the entries must stand in the order Basic, Advanced, Remixes.
// The returned reference points into a static table and stays valid after the call. Size 26 is
// also what build() measures to set the gears' height, so change both together.
const PageTitle& settings_page_title(SettingsPage page, int lang) {
    static constexpr PageTitle kEn[] = {{"[center]Settings\n[font_size=26]basic", 68, 165},
                                        {"[center]Settings\n[font_size=26]advanced", 46, 186},
                                        {"[center]Settings\n[font_size=26]remixes", 51, 181}};
    static constexpr PageTitle kRu[] = {{"[center]Настройки\n[font_size=26]основные", 46, 186},
                                        {"[center]Настройки\n[font_size=26]дополнительные", 1, 231},
                                        {"[center]Настройки\n[font_size=26]ремиксы", 49, 183}};
    return (lang == 1 ? kRu : kEn)[static_cast<int>(page)];
}

std::optional<std::string> settings_hint(int row, int lang) {
    switch (row) {
        case 8: return Words{"Expands mobile controls.", "Расширяет мобильное управление."}.in(lang);
        case 12: return Words{"Some effects may cause severe lags.", "Некоторые эффекты могут вызывать сильные лаги."}.in(lang);
        case 16: return Words{"Opens the menu for editing.", "Открывает меню для редактирования."}.in(lang);
        case 17: case 18: case 19:
            return Words{"Press [pulse]C[/pulse] to check", "Нажмите [pulse]C[/pulse] чтобы проверить"}.in(lang);
        // These rows stand right beside one with a hint, such as 7 and 9 around 8. They answer
        // with an empty text, which a caller can tell apart from the nullopt of the remaining
        // rows.
        case 7: case 9: case 11: case 13: case 15: case 20: return std::string();
        default: return std::nullopt;
    }
}

// Rows count from 0 and the display from 1: row 0 gives "1 / 23", row 22 "23 / 23". The total is
// written out here, so a new row means changing it too.
std::string settings_counter_text(int row) { return "[right]" + std::to_string(row + 1) + " / 23"; }

std::string five_signs(double seconds) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", seconds);
    std::string t = buf;
    // Trailing zeros go, but one digit stays after the point.
    while (t.size() > 2 && t.back() == '0' && t[t.size() - 2] != '.') t.pop_back();
    // The cut drops digits without rounding: 83.456789 becomes "83.45". Shorter results pass
    // whole, so 0 gives "0.0" and 125.5 gives "125.5".
    return t.substr(0, 5);
}

}  // namespace qm::game
