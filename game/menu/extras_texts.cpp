/*
 * Builds the marked-up texts of the extras screen: the credits, the no-hit list with the player's
 * own block, and the gallery's headings and captions. Two constant tables feed the first two, and
 * the player's block comes from six flags of the save. Language 1 gives Russian and other values
 * English. The texts are put together anew on each call, and the line count of the no-hit list
 * decides how far its page scrolls.
 */
#include "game/menu/extras_texts.h"

#include <array>

#include "game/menu/menu_links.h"

namespace qm::game {
namespace {

// One line of the credits. The job exists in both languages, while the handle is shown unchanged
// in either. The three texts must not be null, since they are appended to strings unchecked; only
// the link may be.
struct Credit {
    const char* en;
    const char* ru;
    const char* handle;
    const char* link;  // a name in the menus' link table, or null
};

// Forty credits: what was made, then by whom (handles of our own team).
constexpr std::array<Credit, 40> kCredits{{
    {"The world of the battles", "Мир битв", "Tallow Fen", nullptr},
    {"The fan game the battles come from", "Фан-игра, из которой битвы", "Orrin Marsh", nullptr},
    {"The comic behind the story", "Комикс, по которому сюжет", "Pell Ardent", nullptr},
    {"Port and programming", "Порт и программирование", "Quill Harrow", nullptr},
    {"Battle sprites", "Спрайты битвы", "Minnow Brackett", nullptr},
    {"Enemy sprites", "Спрайты врагов", "Sable Rook", nullptr},
    {"Soul and box sprites", "Спрайты души и рамки", "Tamsin Vale", nullptr},
    {"Icons", "Иконки", "Wren Loft", nullptr},
    {"Logo", "Логотип", "Juniper Cray", nullptr},
    {"Menu art, theme one", "Арт меню, тема один", "Hollis Drum", nullptr},
    {"Menu art, theme two", "Арт меню, тема два", "Ivo Pennant", nullptr},
    {"Main theme", "Главная тема", "Corvin Lute", "credit_music"},
    {"Main theme remix one", "Ремикс главной темы один", "Dace Holloway", nullptr},
    {"Main theme remix two", "Ремикс главной темы два", "Elm Stroud", nullptr},
    {"Main theme remix three", "Ремикс главной темы три", "Fable Quint", nullptr},
    {"Menu theme", "Тема меню", "Gale Mercer", nullptr},
    {"Menu theme in the second style", "Тема меню во втором стиле", "Hobb Tansy", nullptr},
    {"Menu theme in the third style", "Тема меню в третьем стиле", "Isla Thorne", nullptr},
    {"Bonus battle theme", "Тема бонусной битвы", "Jory Blythe", nullptr},
    {"Old version theme", "Тема старой версии", "Kestrel Dunn", nullptr},
    {"Hard variant theme", "Тема сложного варианта", "Lark Penrose", nullptr},
    {"Sound effects", "Звуковые эффекты", "Moss Calder", nullptr},
    {"Screen effects", "Эффекты экрана", "Nell Garrow", nullptr},
    {"Shaders", "Шейдеры", "Oakley Frost", nullptr},
    {"Border art", "Арт рамок", "Piper Wynd", "credit_art"},
    {"Background effects", "Фоновые эффекты", "Quincy Dale", nullptr},
    {"Joystick scripts", "Скрипты джойстика", "Rowan Tide", nullptr},
    {"Touch layout editor", "Редактор сенсорного управления", "Saffi Knoll", nullptr},
    {"Font", "Шрифт", "Thane Ashby", nullptr},
    {"Russian texts", "Русские тексты", "Ulla Breck", nullptr},
    {"English texts", "Английские тексты", "Vesper Hale", nullptr},
    {"Subtitles", "Субтитры", "Wick Amberly", nullptr},
    {"Hard mode waves", "Волны сложного режима", "Yarrow Pike", nullptr},
    {"Extreme mode waves", "Волны экстрима", "Zephyr Cole", nullptr},
    {"Bonus battle waves", "Волны бонусной битвы", "Alder Finch", nullptr},
    {"Gallery drawings", "Рисунки галереи", "Bramble Oake", nullptr},
    {"Testing", "Тестирование", "Cobalt Reyne", nullptr},
    {"More testing", "Ещё тестирование", "Dusk Harlow", nullptr},
    {"Help with the release", "Помощь с выпуском", "Ember Voss", nullptr},
    {"Everyone who played", "Все, кто играл", "You", nullptr},
}};

// Twenty-nine players who beat the hardest modes without a hit: handle,
// colour, and bits of what they beat (1 extreme, 2 bonus hard, 4 old extreme,
// 8 both with and without food, 16 every mode).
struct Runner {
    const char* handle;
    const char* colour;
    // When set, the colour goes to the outline and the letters themselves are black.
    bool outlined;
    // The bits combine freely: 1 | 8 = 9 prints the extreme line with the double mark. Bit 8 only
    // decorates the lines of bits 1, 2 and 4, so alone it prints nothing.
    int wins;
};
// The size must match the entries exactly. One entry too many does not compile, but one too few
// compiles and leaves a zeroed element whose null handle would then be appended to a string. The
// same holds for the credits table above.
constexpr std::array<Runner, 29> kRunners{{
    {"Ashen Quill", "#ff8800", false, 1 | 2 | 4 | 8 | 16}, {"Bristle", "#00ff88", false, 1},
    {"Cinderlark", "#88aaff", true, 1 | 2}, {"Dappled", "#ffff00", false, 2},
    {"Eskerwind", "#ff00ff", false, 1 | 4}, {"Fernhollow", "#00ffff", false, 4},
    {"Gloamtide", "#ff4444", true, 1 | 8}, {"Hearthmoss", "#aaff00", false, 2 | 4},
    {"Inkwell", "#ffffff", false, 1}, {"Juniperjay", "#ffaa00", false, 1 | 2 | 4 | 16},
    {"Kettlebrook", "#44ff44", false, 2}, {"Lanternfly", "#ff66cc", true, 1},
    {"Mirewhistle", "#66ccff", false, 4 | 8}, {"Nettlebloom", "#ccff66", false, 1 | 2},
    {"Oxbow", "#ff9966", false, 1}, {"Pebblerun", "#9966ff", false, 2 | 8},
    {"Quarrystone", "#ffcc00", false, 4}, {"Rushlight", "#00ccff", true, 1 | 4},
    {"Saltmarsh", "#ff3366", false, 1}, {"Thistledown", "#33ff99", false, 2},
    {"Underbough", "#cc99ff", false, 1 | 2}, {"Vetchling", "#ffee88", false, 4},
    {"Willowisp", "#88ffee", false, 1 | 8}, {"Yewcrest", "#ff7744", true, 2 | 4},
    {"Zinnia", "#77ff77", false, 1}, {"Alderwick", "#ff99ff", false, 2},
    {"Briarpatch", "#99ffcc", false, 1 | 4}, {"Cobblewick", "#ffbb44", false, 1},
    {"Driftmoor", "#44bbff", false, 2 | 4 | 8},
}};

// Opens and closes its own tag, so the result can be nested inside another tag, as credits_text
// does with links.
std::string yellow(const char* s) { return std::string("[color=#ffff00]") + s + "[/color]"; }

}  // namespace

std::string credits_text(int lang) {
    const bool ru = lang == 1;
    // The centring tag is left open on purpose of the layout: it covers the credits that follow,
    // down to the end of the text.
    std::string t = ru ? "[center][color=#ffff00]Авторы[/color]\n" : "[center][color=#ffff00]Credits[/color]\n";
    for (const Credit& c : kCredits) {
        std::string who = yellow(c.handle);
        // A link name is looked up while the text is built. If there is no name, or the lookup
        // returns null, the handle stays plain yellow text; otherwise the address tag is wrapped
        // around it.
        if (c.link)
            if (const char* url = menu_link_url(c.link)) who = std::string("[url=") + url + "]" + who + "[/url]";
        // Each credit starts with its line break. Together with the one ending the heading, this
        // leaves an empty line above the first credit and none between the others.
        t += "\n";
        t += ru ? c.ru : c.en;
        t += ru ? " от " : " by ";
        t += who;
    }
    return t;
}

std::string no_hit_list_text(int lang) {
    const bool ru = lang == 1;
    std::string t = ru ? "[center]Прошли [color=#ff0000]без урона[/color]:\n"
                       : "[center]Beaten [color=#ff0000]without a hit[/color]:\n";
    for (const Runner& r : kRunners) {
        // An entry both starts and ends with a line break, which puts one empty line between
        // neighbours. These empty lines count too when cred_change derives the scroll range.
        t += "\n";
        if (r.outlined)
            t += std::string("[color=#000000][outline_color=") + r.colour + "][outline_size=8]" + r.handle +
                 "[/outline_size][/outline_color][/color]";
        else
            t += std::string("[color=") + r.colour + "]" + r.handle + "[/color]";
        // The suffix is chosen once per runner and added to each of the three mode lines. Wins of
        // 2 | 4 | 8 = 14 print two lines, both marked as double.
        const char* food = (r.wins & 8) ? (ru ? " [color=#ff00ff]Дважды[/color]" : " [color=#ff00ff]Double[/color]") : "";
        if (r.wins & 1)
            t += std::string("\nQuellmark [color=#ff0000]") + (ru ? "Экстрим" : "Extreme") + "[/color]" + food;
        if (r.wins & 2)
            t += std::string("\n[shake]Ostreva [color=#ff0000]") + (ru ? "Сложный" : "Hard") + "[/color][/shake]" + food;
        if (r.wins & 4)
            t += std::string(ru ? "\nСтарое QMK [color=#ff0000]Экстрим[/color]" : "\nOld QMK [color=#ff0000]Extreme[/color]") + food;
        // This bit is stored and not derived from the others, so it has to be set by hand in the
        // table. It adds two lines, the second naming the game version.
        if (r.wins & 16) {
            t += ru ? "\n[rainbow]Прошёл абсолютно все режимы![/rainbow]" : "\n[rainbow]Completed every single mode![/rainbow]";
            t += ru ? "\n[color=#888888](версия 2.0)[/color]" : "\n[color=#888888](version 2.0)[/color]";
        }
        t += "\n";
    }
    return t;
}

std::string player_block(const savefile& s, int lang) {
    const bool ru = lang == 1;
    // A row of the table below: the two flags of one mode, copied from the save, with its names in
    // both languages. The last field matters only for an English text and a win with food only,
    // where it moves the note to a line of its own.
    struct Line {
        bool beaten, food;
        const char* name_en;
        const char* name_ru;
        const char* mode_en;
        const char* mode_ru;
        bool food_on_own_line_en;
    };
    const Line lines[] = {
        {s.extreme_mode_beaten, s.extreme_mode_beaten_with_food, "Quellmark", "Quellmark", "Extreme", "Экстрим", true},
        {s.ovd_hard_mode_beaten, s.ovd_hard_mode_beaten_with_food, "Ostreva", "Ostreva", "Hard", "Сложный", true},
        {s.old_qmk_extreme_mode_beaten, s.old_qmk_extreme_mode_beaten_with_food, "Old QMK", "Старое QMK", "Extreme",
         "Экстрим", false},
    };
    std::string body;
    for (const Line& l : lines) {
        // A mode with neither flag leaves no trace, so body stays empty exactly when all six flags
        // are clear.
        if (!l.beaten && !l.food) continue;
        body += std::string("\n") + (ru ? l.name_ru : l.name_en) + " [color=#ff0000]" + (ru ? l.mode_ru : l.mode_en) +
                "[/color]";
        // Three cases remain: both flags give the double mark, food alone gives the note in
        // brackets, and a win without food alone adds nothing after the mode's name.
        if (l.beaten && l.food) body += ru ? " [color=#ff00ff][shake]Дважды[/shake][/color]" : " [color=#ff00ff][shake]Double[/shake][/color]";
        else if (l.food) body += ru ? " (только с едой)" : (l.food_on_own_line_en ? "\n(food only)" : " (food only)");
    }
    // The heading is put in front only now that there is something to list. The empty result lets
    // cred_change append it without a check.
    if (body.empty()) return "";
    // The list already ends in a line break, so the two here set the block off by two empty lines.
    // The lines in body bring their own leading breaks, so none is needed after the heading.
    return (ru ? "\n\n[color=#ffff00]И ты, ИГРОК![/color]\nПобедил режимы:" : "\n\n[color=#ffff00]And you, PLAYER![/color]\nBeaten modes:") + body;
}

std::string gallery_heading(int lang) {
    return lang == 1 ? "[center]Арты | рисунки[/center]" : "[center]Arts | drawings[/center]";
}

// The number in a caption is the frame plus one, written into each text, so reordering the
// pictures means renumbering here. The order must also match the texture names, which
// change_risunok_txt forms from the same frame.
std::string gallery_caption(int frame, int lang) {
    const bool ru = lang == 1;
    const std::string author = ru ? "\nАвтор: " : "\nAuthor: ";
    switch (frame) {
        case 0: return "[center]1.Ostreva" + author + "[color=#ffff00]Bramble Oake[/color]";
        case 1: return "[center]2.Quellmark" + author + "[color=#ffff00]Bramble Oake[/color]";
        case 2: return std::string(ru ? "[center]3.Трио" : "[center]3.Trio") + author + "[color=#ffff00]Hollis Drum[/color]";
        case 3:
            return std::string(ru ? "[center]4.Просто рисунок" : "[center]4.Just a drawing") + author +
                   "[color=#ffff00]Ivo Pennant[/color]";
        // From here on the captions name no author. The default branch serves frame 5 and would
        // also catch a frame out of range.
        case 4: return ru ? "[center]5.Старая иконка приложения" : "[center]5.Old app icon";
        default: return ru ? "[center]6.Самая старая\nиконка приложения" : "[center]6.The oldest app icon";
    }
}

// Frames 4 and 5, the two icons, are shown at full size. The other pictures are shrunk: 1000 px
// become 310 px.
double gallery_scale(int frame) { return frame >= 4 ? 1.0 : 0.31; }

}  // namespace qm::game
