/*
 * Runs the mode chooser of the main menu: its opening and closing, its arrow keys, and the refresh
 * of its texts, badges and trophy. The cursor dif is the shared state: a key press replaces it
 * with the result of a chooser helper, and the panel and information texts are then rebuilt from
 * it. The arrays best_times, star_badges and line_badges share one index, the mode's position in
 * menu_modes(). dif_change_txt fills best_times from the save before dif_text_change shows an
 * entry of it.
 */
#include <algorithm>

#include "engine/audio/audio_player.h"
#include "engine/render/text/font.h"
#include "engine/render/text/font_face.h"
#include "engine/render/nodes/cpu_particles_2d.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_modes.h"

namespace qm::game {

// Opens the chooser and waits for its answer: 2 closes it, 3 starts the battle.
Task main_menu::choice_dif() {
    on_dif = true;
    dif_window(true);
    dif_info(true);
    // The value 1 stands while the question is open. The answer has to be in battle_act by the
    // time the wait on act resumes, because it is read right after; a value other than 2 or 3
    // leaves the chooser as it is.
    battle_act = 1;
    co_await until(*this, act);
    if (battle_act == 2) {
        // Closing undoes the opening. Clearing to_battle matters most, since list_keys ignores the
        // list's keys while it is set.
        on_dif = false;
        dif_window(false);
        dif_info(false);
        to_battle = false;
        battle_act = 0;
    } else if (battle_act == 3) {
        confirm_battle();
    }
}

// Arrow keys of the open chooser: vertical first, then horizontal.
void main_menu::chooser_keys() {
    bool moved = false;
    if (just_strong("up")) {
        dif = chooser_up(dif);
        moved = true;
    } else if (just_strong("down")) {
        dif = chooser_down(dif);
        moved = true;
    }
    if (moved) {
        dif_text_change();
        dif_info_change();
        play(menumove);
    }
    // This is both flag and index: -1 means no sideways move, while 0 and 1 are the sides
    // arrow_glow expects. Being a separate chain, it lets a vertical and a sideways press in one
    // step both take effect.
    int side = -1;
    if (just_strong("left")) {
        dif = chooser_left(dif);
        side = 0;
    } else if (just_strong("right")) {
        dif = chooser_right(dif);
        side = 1;
    }
    if (side >= 0) {
        dif_text_change();
        dif_info_change();
        arrow_glow(side);
        page_counter->text = page_counter_text(dif.page);
        play(menumove);
    }
}

void main_menu::dif_window(bool in) {
    for (int i = 0; i < 2; ++i) {
        // The old tween goes first. Left running, it would fight the new one over position.x, and
        // a closing tween would still hide the node after a quick reopening.
        if (dif_tw[i]) dif_tw[i]->kill();
        Node2D* node = i == 0 ? static_cast<Node2D*>(dif_choice) : ach_counter;
        const double to = i == 0 ? (in ? -260.0 : -732.0) : (in ? -416.0 : -546.0);
        if (in) node->visible = true;
        dif_tw[i] = create_tween();
        dif_tw[i]->tween_ref(node->position.x, to, 1.5)->set_trans(Trans::Expo)->set_ease(Ease::Out);
        // The callback is queued behind the movement, so the node stays visible until it has slid
        // out.
        if (!in) dif_tw[i]->tween_callback([node] { node->visible = false; });
    }
}

void main_menu::dif_info(bool in) {
    // Slot 2 moves the information panel and slot 3 fades the list's text the opposite way, so
    // each can be cut short without touching the other.
    if (dif_tw[2]) dif_tw[2]->kill();
    if (in) b_info_panel->visible = true;
    dif_tw[2] = create_tween();
    dif_tw[2]->tween_ref(b_info_panel->position.y, in ? -236.0 : -616.0, 1.5)->set_trans(Trans::Expo)->set_ease(Ease::Out);
    if (!in) dif_tw[2]->tween_callback([n = b_info_panel] { n->visible = false; });
    if (dif_tw[3]) dif_tw[3]->kill();
    dif_tw[3] = create_tween();
    dif_tw[3]->tween_ref(choice_1->modulate.a, in ? 0.0 : 1.0, 0.6)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
}

// Redraws what depends on the cursor. Text and size are set first because the placement below
// counts the text's newlines and reads the panel's width.
void main_menu::dif_text_change() {
    const int l = lang();
    dif_choice->text = dif_panel_text(dif, l);
    // The subtraction turns the pointer into an index, which requires mode_at to point into
    // menu_modes() itself. With no mode at the cursor the previous time stays.
    if (const MenuMode* m = mode_at(dif.page, dif.row)) time_counter->text = best_times[m - menu_modes().data()];
    if (dif.page == 2) {
        // Zero width doubles as a marker: further down it makes the content's own width count
        // instead.
        dif_choice->size.x = 0;
        dif_choice->position.y = -118;
    } else {
        dif_choice->size = {dif.page == 1 && l == 1 ? 259.0 : 176.0, 239.0};
        dif_choice->position.y = -52;
    }
    // The best time sits on the last, empty line of the panel, the page counter under it.
    const double step = dif_choice->font->metrics(dif_choice->font_size).height() + dif_choice->line_spacing;
    // The newlines before a line equal its index. A one-line heading with three rows gives 1 + 2 +
    // 3 = 6 newlines, so at a step of 33 the time sits at y = 198.
    const double last_line = step * static_cast<double>(std::count(dif_choice->text.begin(), dif_choice->text.end(), '\n'));
    // The words are centred on the panel as sized for this page (its own text width on
    // page 2), so the best time, the page counter and the page's badges follow that centre.
    const double width = dif_choice->size.x > 0 ? dif_choice->size.x : dif_choice->get_content_size().x;
    const double centre = width * 0.5;
    time_counter->position = {0, last_line};
    time_counter->size.x = width;
    page_counter->position = {0, last_line + step};
    page_counter->size.x = width;
    // The page arrows flank the words at least as far apart as on the usual 176 px panel.
    const double reach = std::max(centre - 8, 80.0);
    // For a width of 176 the centre is 88 and the reach 80, giving arrows at 8 and 168. For 259
    // they stand at 8 and 251; a 100 px text keeps the reach of 80 and gets -30 and 130.
    dif_arrow_left->position.x = centre - reach;
    dif_arrow_right->position.x = centre + reach;
    for (const MenuMode& m : menu_modes()) {
        if (m.page != dif.page) continue;
        const std::size_t i = &m - menu_modes().data();
        star_badges[i]->position.x = centre;
        line_badges[i]->position.x = centre;
    }
    change_stars_lines_visibility(dif.page);
}

void main_menu::change_stars_lines_visibility(int page) {
    for (const MenuMode& m : menu_modes()) {
        const std::size_t i = &m - menu_modes().data();
        const ModeRecord* rec = mode_record(m.code);
        const bool shown = m.page == page && rec;
        // A mode without a record has shown false, and the short circuit then keeps the null rec
        // from being dereferenced. The star marks a win without food, the line a win with food.
        star_badges[i]->visible = shown && save.*rec->beaten;
        line_badges[i]->visible = shown && save.*rec->beaten_with_food;
        // The lit badges: their lights follow the badge's own visibility.
        for (std::size_t k = 0; k < star_badges[i]->child_count(); ++k) {
            Node* star = star_badges[i]->child(k);
            if (auto* light = star->get<CPUParticles2D>("light")) {
                light->visible = star_badges[i]->visible;
                light->set_emitting(star_badges[i]->visible);
            }
        }
    }
}

// Stars flank each row's word and a line underlines it; rows are 33 px apart.
void main_menu::place_badges(int lang) {
    constexpr double kRowStep = 33;
    const FontMetrics fm = dif_choice->font->metrics(dif_choice->font_size);
    // Tops the font's height up to the row step: a height of 20 gives a spacing of 13.
    // dif_text_change reads this spacing, so it must be set before that method can place the best
    // time to match the rows.
    dif_choice->line_spacing = kRowStep - fm.height();
    for (const MenuMode& m : menu_modes()) {
        const std::size_t i = &m - menu_modes().data();
        const std::string heading = page_heading(m.page, lang);
        const double heading_lines = 1.0 + static_cast<double>(std::count(heading.begin(), heading.end(), '\n'));
        // Row r lies on line heading_lines + r. With a two-line heading, row 1 starts at 33 * 3 =
        // 99, and half the font height brings the badge to the middle of the word.
        const double y = kRowStep * (heading_lines + m.row) + fm.height() * 0.5;
        const double width = dif_choice->font->string_width(lang == 1 ? m.word_ru : m.word_en, dif_choice->font_size);
        // The fallback 88 is half the usual 176 px panel, for when the width is zero;
        // dif_text_change later moves the badges of the page shown to the real centre.
        const double centre = dif_choice->size.x > 0 ? dif_choice->size.x * 0.5 : 88;
        star_badges[i]->position = {centre, y};
        if (auto* s1 = star_badges[i]->get<Node2D>("star1")) s1->position.x = -width * 0.5 - 10;
        if (auto* s2 = star_badges[i]->get<Node2D>("star2")) s2->position.x = width * 0.5 + 10;
        line_badges[i]->position = {centre, y + fm.height() * 0.5};
        line_badges[i]->scale.x = width / 60.0;
    }
}

void main_menu::dif_info_change() {
    if (const MenuMode* m = mode_at(dif.page, dif.row)) b_info->text = dif_info_text(save, *m, lang());
}

// Everything the record feeds.
void main_menu::dif_change_txt() {
    // Modes without a record keep the entry they had. The copy has to precede dif_text_change,
    // which shows the cursor's entry.
    for (const MenuMode& m : menu_modes())
        if (const ModeRecord* rec = mode_record(m.code)) best_times[&m - menu_modes().data()] = save.*rec->timer_text;
    dif_text_change();
    dev_cheat_label->visible = save.ach_via_cheat;
    const WinCounts w = count_wins(save);
    // The total counts wins with and without food separately. The trophy appears at 18 and its
    // effect starts at 30, so the effect implies a visible trophy.
    trophy->visible = w.total() >= kTrophyAt;
    trophy_effect->set_emitting(w.total() >= kAllFlags);
    trophy_text->text = game::trophy_text(w.total(), lang());
    ach_counter->text = wins_counter_text(w, lang());
}

void main_menu::arrow_glow(int side) {
    const int i = side == 0 ? 0 : 1;
    Node2D* arrow = i == 0 ? dif_arrow_left : dif_arrow_right;
    if (arrow_tw[i]) arrow_tw[i]->kill();
    arrow->modulate = Color(1, 1, 0);
    arrow_tw[i] = create_tween();
    arrow_tw[i]->tween_ref(arrow->modulate, Color::white(), 1.5)->set_trans(Trans::Expo)->set_ease(Ease::Out);
}

}  // namespace qm::game
