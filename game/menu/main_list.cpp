/*
 * Drives the main menu's list of eight rows: moving the choice, carrying out a row, sliding the
 * list aside, leaving for other scenes, and the quit panel. list_keys turns key presses into
 * changes of choice or a call of list_action, which sets a flag for the screen it opens; those
 * flags keep the list closed meanwhile. The two scene exits are coroutines that wait for the
 * closing walls and then emit a scene number. Delays run on a separate clock node, so the quit
 * panel does not hold them up.
 */
#include <functional>

#include "engine/audio/audio_player.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_links.h"
#include "game/menu/menu_texts.h"
#include "game/menu/menu_widgets.h"
#include "game/shell/global_script.h"

namespace qm::game {
namespace {
// Has to agree with the cases of list_action and the rows change_txt highlights.
constexpr int kListRows = 8;
constexpr Color kYellow{1, 1, 0};
}  // namespace

// The main list's keys; closed while another screen of the menu is shown.
void main_menu::list_keys() {
    // to_settings covers the way to the achievements as well. The quit panel needs no flag here,
    // since it disables processing of the whole menu.
    const bool list_open = !on_credits && !to_battle && !on_reset && !to_settings;
    if (list_open && just_strong("up")) {
        choice = choice == 0 ? kListRows - 1 : choice - 1;
        change_txt();
        play(menumove);
    }
    if (list_open && just_strong("down")) {
        choice = choice == kListRows - 1 ? 0 : choice + 1;
        change_txt();
        play(menumove);
    }
    if (list_open && just("menu")) {
        looking_at_trio = !looking_at_trio;
        slide_list();
    }
    // While the list is slid aside, up and down still move the choice, but confirm does nothing.
    if (list_open && !looking_at_trio && just("confirm")) list_action();
    // This cannot sit behind list_open, which is false as long as the extras screen is shown.
    if (just("cancel") && on_credits) {
        on_credits = false;
        to_crd(false);
        play(menumove);
        // Disarming makes the next visit wait for arm_gallery again before confirm steps the
        // pictures.
        can_change_risunok = false;
    }
}

void main_menu::list_action() {
    switch (choice) {
        case 0:
            to_battle = true;
            // The call is not awaited, so the information text and the sound follow without
            // waiting for the player's answer.
            choice_dif();
            dif_info_change();
            play(menuconfirm);
            break;
        case 1:
            on_credits = true;
            to_crd(true);
            play(menuconfirm);
            arm_gallery();
            break;
        case 2:
            on_reset = true;
            ars_move();
            play(menuconfirm);
            break;
        case 3: {
            GlobalScript* g = gs();
            // Without the global script the row does nothing at all, not even a sound.
            if (!g) break;
            g->items = !g->items;
            if (g->items) {
                static Random pitch_rng{0x6ea1};  // its own stream: a sound's pitch shifts nothing else
                heal_sound->set_pitch_scale(pitch_rng.randf_range(0.9, 1.1));
                play(heal_sound);
            } else {
                play(menuconfirm);
            }
            set_items_look();
            // Runs after set_items_look so that, with items off, the stopped animation and the
            // upright icon are the final state.
            if (!g->items && known_language(lang())) {
                anim_of_bag->stop();
                icons[3]->rotation_degrees = 0;
            }
            break;
        }
        case 4: leave_for_settings(); break;
        case 5: leave_for_achievements(); break;
        case 6:
        case 7: open_link_row(choice); break;
    }
}

void main_menu::open_link_row(int row) {
    MenuButton* b = row == 6 ? game_page_link : channel_link;
    // A disabled link is passed over silently, before either the page or the sound.
    if (b->disabled) return;
    open_menu_link(menu_link_url(row == 6 ? "game_page" : "channel"));
    play(menuconfirm);
}

// A wait owned by the menu's clock node, which the quit panel does not freeze.
Task main_menu::on_global_clock(Node& clock_node, double seconds, std::function<void()> then) {
    // The callback is taken by value so that it lives in the coroutine across the wait; a
    // reference to the caller's temporary lambda would dangle. The clock node is held by reference
    // and must outlive the wait.
    co_await wait(clock_node, seconds);
    then();
}

void main_menu::arm_gallery() {
    on_global_clock(*clock, kExtrasArmDelay, [this] {
        // The screen may have been closed during the delay, so the flag is checked again when the
        // time is up.
        if (on_credits) can_change_risunok = true;
    });
}

void main_menu::change_txt() {
    const int l = lang();
    if (!known_language(l)) return;
    // Rows 0 to 2 are lines of one text, and -1 marks none of them. For choice 4 the three icons
    // turn white and labels[1], the settings, turns yellow.
    choice_1->text = choice_1_text(choice <= 2 ? choice : -1, l);
    for (int i = 0; i < 3; ++i) icons[i]->modulate = i == choice ? kYellow : Color::white();
    RichTextLabel* labels[] = {items, settings, achievements};
    for (int i = 0; i < 3; ++i) labels[i]->modulate = choice == 3 + i ? kYellow : Color::white();
    MenuButton* links[] = {game_page_link, channel_link};
    for (int i = 0; i < 2; ++i)
        links[i]->modulate = choice == 6 + i ? Color(1, 1, 0, 1) : Color(1, 1, 1, 0.4);
}

// Expects looking_at_trio to be flipped already, as it picks the targets by the new value. The
// text moves 280 px, the trophy 160 and the links 48, all in 0.44 s.
void main_menu::slide_list() {
    if (slide_tw) slide_tw->kill();
    slide_tw = create_tween();
    slide_tw->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(looking_at_trio ? Ease::In : Ease::Out);
    slide_tw->tween_ref(choice_1->position.y, looking_at_trio ? 250.0 : -30.0, 0.44);
    slide_tw->tween_ref(trophy->position.y, looking_at_trio ? 326.0 : 166.0, 0.44);
    slide_tw->tween_ref(game_page_link->position.y, looking_at_trio ? 246.0 : 198.0, 0.44);
    slide_tw->tween_ref(channel_link->position.y, looking_at_trio ? 246.0 : 198.0, 0.44);
}

Task main_menu::leave_for_settings() {
    // Set first and not cleared here, so the list takes no further keys while the walls close.
    to_settings = true;
    play(menuconfirm);
    wall1->visible = wall2->visible = true;
    auto walls = create_tween();
    walls->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    walls->tween_ref(wall1->position.x, -320.0, 1.0);
    walls->tween_ref(wall2->position.x, 0.0, 1.0);
    walls->tween_ref(wall1->rotation_degrees, 0.0, 1.0);
    walls->tween_ref(wall2->rotation_degrees, 0.0, 1.0);
    auto icon = create_tween();
    icon->set_parallel(true);
    icon->tween_ref(icons[4]->rotation_degrees, 360.0, 1.25)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    icon->tween_method([p = bgm1](double db) { p->set_volume_db(db); }, bgm1->volume_db(), -50.0, 1.0);
    // Only the 1 s walls are awaited. The 0.25 s delay after them brings the scene change to 1.25
    // s, just as the icon's turn ends.
    co_await finished(*this, walls);
    on_global_clock(*clock, 0.25, [this] {
        if (GlobalScript* g = gs()) g->change_scene.emit(6);
    });
}

Task main_menu::leave_for_achievements() {
    to_settings = true;
    play(menuconfirm);
    wall1->visible = wall2->visible = true;
    // The walls are set straight at once, because this exit animates only their position. It takes
    // 1.5 + 0.5 = 2 s in total.
    wall1->rotation_degrees = wall2->rotation_degrees = 0;
    auto walls = create_tween();
    walls->set_parallel(true)->set_trans(Trans::Bounce)->set_ease(Ease::Out);
    walls->tween_ref(wall1->position.x, -320.0, 1.5);
    walls->tween_ref(wall2->position.x, 0.0, 1.5);
    create_tween()->tween_method([p = bgm1](double db) { p->set_volume_db(db); }, bgm1->volume_db(), -50.0, 1.5);
    co_await finished(*this, walls);
    on_global_clock(*clock, 0.5, [this] {
        if (GlobalScript* g = gs()) g->change_scene.emit(8);
    });
}

// The quit panel freezes the whole menu but itself; it changes no flag.
void main_menu::go_back() {
    quit_open_ = !quit_open_;
    panel_for_quit->visible = quit_open_;
    // quit_keys must keep running while the menu is disabled, or the panel could not be answered.
    process_mode = quit_open_ ? ProcessMode::Disabled : ProcessMode::Inherit;
    if (quit_open_) quit_keys->open();
    else quit_keys->close();
    play(cantselect);
}

void main_menu::_on_quit_no() {
    // With the panel already closed, a further call only plays the sound.
    if (quit_open_) {
        quit_open_ = false;
        panel_for_quit->visible = false;
        process_mode = ProcessMode::Inherit;
        quit_keys->close();
    }
    play(menumove);
}

void main_menu::_on_quit_yes() {
    play(menuconfirm);
    // Outside a scene tree there is nothing to quit, and the null test skips the call.
    if (tree()) tree()->quit();
}

}  // namespace qm::game
