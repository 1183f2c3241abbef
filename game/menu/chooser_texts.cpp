/*
 * Computes the chooser's cursor moves and builds its texts from the mode table and the save. The
 * functions change nothing outside themselves, so the caller must store the returned cursor and
 * redraw. Where a language is passed, 1 selects Russian and other values English. The panel text
 * and the code that places labels over it depend on each other through the number of line breaks.
 */
#include "game/menu/chooser_texts.h"

namespace qm::game {

ChooserPos chooser_up(ChooserPos p) {
    p.row = p.row == 0 ? rows_on_page(p.page) - 1 : p.row - 1;
    return p;
}

ChooserPos chooser_down(ChooserPos p) {
    // The comparison is >= and not ==, so a row past the end also returns to 0.
    p.row = p.row >= rows_on_page(p.page) - 1 ? 0 : p.row + 1;
    return p;
}

ChooserPos chooser_left(ChooserPos p) {
    // The clamps look at the page being left, so they must run before the page changes. From page
    // 3, row 3 becomes row 2 of page 2; from page 0 a lower row becomes row 0 of the last page.
    // They are tied to the pages' row counts and need revisiting when a page gains or loses a row.
    if (p.page == 3 && p.row == 3) p.row = 2;
    else if (p.page == 0 && p.row != 0) p.row = 0;
    p.page = p.page == 0 ? kChooserPages - 1 : p.page - 1;
    return p;
}

ChooserPos chooser_right(ChooserPos p) {
    // Only the step from page 3 resets the row; the others carry it over, so page 1, row 2 leads
    // to page 2, row 2.
    if (p.page == 3) p.row = 0;
    p.page = p.page == kChooserPages - 1 ? 0 : p.page + 1;
    return p;
}

namespace {

std::string word(const MenuMode& m, int lang) { return lang == 1 ? m.word_ru : m.word_en; }

std::string selected_form(const MenuMode& m, int lang) {
    const char* s = lang == 1 ? m.selected_ru : m.selected_en;
    // A mode may bring its own markup for the selected state; null falls back to its plain word in
    // yellow.
    return s ? std::string(s) : "[color=#ffff00]" + word(m, lang) + "[/color]";
}

}  // namespace

std::string dif_panel_text(ChooserPos p, int lang) {
    std::string t = "[center]";
    t += page_heading(p.page, lang);
    t += "\n";
    for (int r = 0; r < rows_on_page(p.page); ++r) {
        // The result is dereferenced unchecked, so the table must hold a mode for each row that
        // rows_on_page reports.
        const MenuMode& m = *mode_at(p.page, r);
        if (r > 0) t += "\n";
        // The selected form is tested first. The rainbow therefore shows on the first row of page
        // 4 only while the second row is selected.
        if (r == p.row) t += selected_form(m, lang);
        else if (p.page == 4 && r == 0 && p.row == 1) t += "[rainbow freq=0.5]" + word(m, lang) + "[/rainbow]";
        else t += word(m, lang);
    }
    // The text ends in a line holding a single space, the place where dif_text_change lays the
    // best time. It finds that line by counting newlines, so added lines shift the time along.
    t += lang == 1 ? "\n\nЛучшее время:\n " : "\n\nBest Time:\n ";
    return t;
}

// The total is written out here and has to be changed together with kChooserPages.
std::string page_counter_text(int page) { return std::to_string(page + 1) + " / 5"; }

std::string dif_info_text(const savefile& s, const MenuMode& m, int lang) {
    const bool ru = lang == 1;
    // Without a record both flags are false and the deaths 0, so the mode reads as not beaten.
    const ModeRecord* rec = mode_record(m.code);
    const bool beaten = rec && s.*rec->beaten;
    const bool food = rec && s.*rec->beaten_with_food;
    std::string t = ru ? "[center][u]Информация\nо режиме[/u]:\n" : "[center][u]Mode\ninformation[/u]:\n";
    t += "[left]* ";
    t += ru ? m.about_ru : m.about_en;
    t += "\n\n[/left]";
    if (beaten) {
        // A win without food decides the branch, and one with food then only adds the plus. The
        // mode's status colour and shake apply here alone; a win with food only has its own yellow
        // flag for each language.
        std::string status = food ? (ru ? "Пройдено+" : "Beaten+") : (ru ? "Пройдено" : "Beaten");
        if (m.status.shake) status = "[shake]" + status + "[/shake]";
        t += std::string("[color=") + m.status.colour + "]" + status + "[/color]";
    } else if (food) {
        std::string status = ru ? "Пройдено с едой только" : "Beaten with food only";
        const bool yellow = ru ? m.status.food_yellow_ru : m.status.food_yellow_en;
        t += yellow ? "[color=#ffff00]" + status + "[/color]" : status;
    } else {
        t += ru ? "Не пройдено" : "Not beaten";
    }
    const std::string mode_deaths = std::to_string(rec ? deaths_of(s, *rec) : 0);
    const std::string all_deaths = std::to_string(s.death_count);
    if (ru) t += "\nКол-во смертей:\n" + mode_deaths + " из этого режима\n" + all_deaths + " из всего";
    else t += "\nDeaths:\n" + mode_deaths + " from this mode\n" + all_deaths + " from all";
    return t;
}

WinCounts count_wins(const savefile& s) {
    WinCounts w;
    for (const MenuMode& m : menu_modes()) {
        const ModeRecord* rec = mode_record(m.code);
        if (!rec) continue;
        // A mode beaten both ways adds to both counts, so it contributes 2 to total().
        if (s.*rec->beaten) ++w.wins;
        if (s.*rec->beaten_with_food) ++w.food_wins;
    }
    return w;
}

std::string wins_counter_text(WinCounts w, int lang) {
    const std::string n = std::to_string(static_cast<int>(menu_modes().size()));
    if (lang == 1)
        return "[b]Победы: [/b]" + std::to_string(w.wins) + "/" + n + "\n[b]с [img]bag[/img]: [/b]" +
               std::to_string(w.food_wins) + "/" + n;
    return "Wins: " + std::to_string(w.wins) + "/" + n + "\nw [img]bag[/img]: " + std::to_string(w.food_wins) + "/" + n;
}

std::string trophy_text(int total, int lang) {
    // Totals below kTrophyAt also get the lesser text; dif_change_txt keeps the trophy hidden for
    // those.
    if (total >= kAllFlags) {
        if (lang == 1)
            return "* [shake]Невероятно[/shake]!\nВы смогли набрать\n[shake]абсолютно[/shake] все\n[color=#000000]"
                   "[outline_color=#ffffff][outline_size=8]достижения[/outline_size][/outline_color][/color]!\nВот "
                   "вам [color=#ffff00]трофей[/color]\nс [wave]эффектом[/wave]!";
        return "* [shake]Unbelievable[/shake]!\nYou were able to score\n[shake]absolutely[/shake] all\nthe "
               "[color=#000000][outline_color=#ffffff][outline_size=8]achievements[/outline_size][/outline_color]"
               "[/color]!\nHere's a [color=#ffff00]trophy[/color] with\nan [wave]effect[/wave]!";
    }
    if (lang == 1)
        return "* [shake]Невероятно[/shake]!\nВы смогли набрать\nдостаточно достижений\nдля "
               "[color=#ffff00]трофея[/color]!\nВот ваша [wave]награда[/wave]!";
    return "* [shake]Unbelievable[/shake]!\nYou've managed to score\nenough achievements\nfor the "
           "[color=#ffff00]trophy[/color]!\nHere's your [wave]reward[/wave]!";
}

}  // namespace qm::game
