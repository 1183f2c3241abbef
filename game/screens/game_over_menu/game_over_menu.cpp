/*
 * Shows how long the player lasted, the record and the mode's title, then offers another try or
 * the menu. ready() loads the save, and check() fills in and places the texts from it. Keys and
 * pointer both end in flip_choice() and confirm(), while process() animates the glow. Once
 * confirm() has set c_pressed, neither the choice nor the confirmation can change, so leave() can
 * read the choice after the screen has gone dark.
 */
#include "game/screens/game_over_menu/game_over_menu.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/audio_player.h"
#include "engine/core/resource_table.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"
#include "engine/input/input.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/menu/menu_modes.h"
#include "game/menu/menu_widgets.h"
#include "game/screens/game_over_menu/game_over_texts.h"
#include "game/screens/screen_nodes.h"
#include "game/shell/global_script.h"
#include "game/shell/scene_ids.h"

namespace qm::game {
namespace {

constexpr int kSceneId = 3;
constexpr double kLine = 32;  // one line of the title
// The time labels and the mark stand under a two-line title; longer titles push them down.
constexpr double kTimeY = -157, kRecordY = -107, kMarkY = -20;

}  // namespace

game_over_menu::game_over_menu() : Node2D("game_over_menu") {
    add_centred_camera(this);
    auto label = [this](const char* name, double y, double h, const char* text) {
        auto* l = add_rich(this, name, {-380, y}, {760, h}, text);
        l->horizontal_alignment = HAlign::Center;
        l->font_size = 26;
        return l;
    };
    // Holds only the opening tag, because check() appends the title to it.
    current_mode = label("current_mode", -235, 140, "[center]");
    current_mode->line_spacing = kLine - 26 - 4;
    current_time = label("current_time", kTimeY, 40, "Time : [wave]0-00");
    record_time = label("record_time", kRecordY, 40, "Your record : [wave]0-00");
    new_record = label("new_record", kMarkY, 40, "[center]New record!");
    new_record->font_size = 30;
    new_record->outline_size = 8;
    new_record->shadow_outline_size = 16;
    new_record->shadow_offset = {0, 0};
    new_record->visible = false;
    try_again = add_rich(this, "try_again", {-300, 150}, {240, 40}, "[color=#ffff00]Try again");
    go_to_menu = add_rich(this, "go_to_menu", {60, 150}, {240, 40}, "Go to menu");
    for (RichTextLabel* l : {try_again, go_to_menu}) {
        l->horizontal_alignment = HAlign::Center;
        l->font_size = 26;
    }
    // new_record stays out of this group because process() gives it colours of its own.
    glow_group = {current_time, record_time, go_to_menu, try_again, current_mode};

    // The options also answer the pointer: pointing selects, a press chooses.
    try_again_area = add_button(this, "try_again_area", try_again->position, try_again->size, "");
    go_to_menu_area = add_button(this, "go_to_menu_area", go_to_menu->position, go_to_menu->size, "");
    // An alpha of 0 hides the buttons, which lie exactly over the two labels that show the
    // captions.
    try_again_area->modulate.a = go_to_menu_area->modulate.a = 0;
    try_again_area->mouse_entered.connect(life(), [this] { point_at(true); });
    go_to_menu_area->mouse_entered.connect(life(), [this] { point_at(false); });
    // Selects before confirming, so a press that comes without the pointer having entered first
    // still chooses the option under it.
    try_again_area->pressed.connect(life(), [this] {
        point_at(true);
        confirm();
    });
    go_to_menu_area->pressed.connect(life(), [this] {
        point_at(false);
        confirm();
    });

    darkness = add_darkness(this);
    menumove = add_menu_sound(this, "menumove");
    menuconfirm = add_menu_sound(this, "menuconfirm");
    set_process_input(true);
}

GlobalScript* game_over_menu::g() const { return GlobalScript::of(*this); }
// Without a GlobalScript the language is 0, which leaves the constructor's English texts in place.
int game_over_menu::language() const { return g() ? g()->s_save.language : 0; }

// The save has to be loaded before check(), which compares the run with it. If the file is
// unusable, the screen only reports it and carries on with what load_data() returned.
void game_over_menu::ready() {
    LoadReport report;
    save = load_data<savefile>(savefile::kFile, &report);
    if (report.unusable) std::fprintf(stderr, "quellmark: the game-over menu shows the records of a fresh progress file\n");
    for (RichTextLabel* l : glow_group) {
        l->shadow_offset = {0, 0};
        l->outline_color = c1;
        l->shadow_color = c2;
        l->outline_size = 8;
        l->shadow_outline_size = 16;
    }
    check();
    cover_tw = create_tween();
    cover_tw->tween_ref(darkness->modulate.a, 0.0, kFadeTime);
    tr_change();
}

// Does nothing without a GlobalScript, so the zero times from the constructor stay.
void game_over_menu::check() {
    GlobalScript* gs = g();
    if (!gs) return;
    const int code = gs->difficulty, lang = language();
    const ModeRecord* m = mode_record(code);
    // ModeRecord holds pointers to members of savefile, so save.*m->timer reads the record field
    // of this mode. The margin lets a run count that equals the stored record or falls short of it
    // by up to kRecordMargin. A mode without a record entry gets no mark, and its record reads as
    // 0:00.
    if (m && gs->c_time_death_fl + kRecordMargin >= save.*m->timer) new_record->visible = true;
    current_time->text = std::string(lang == 1 ? "Время : [wave]" : "Time : [wave]") + death_time_digits(gs->c_time_death_str);
    record_time->text = std::string(lang == 1 ? "Твой рекорд : [wave]" : "Your record : [wave]") +
                        death_time_digits(m ? save.*m->timer_text : std::string("0:00"));
    current_mode->append_text(game_over_title(code, lang));
    // Codes 4 to 6 move the times down by 3 * 32 = 96, to -61 and -11, and codes 7 to 13 by 64, to
    // -93 and -43. The mark moves one line less than the times, to 44 or 12.
    if (code >= 4 && code <= 6) {
        current_time->position.y = kTimeY + 3 * kLine;
        record_time->position.y = kRecordY + 3 * kLine;
        new_record->position.y = kMarkY + 2 * kLine;
    } else if (code >= 7 && code <= 13) {
        current_time->position.y = kTimeY + 2 * kLine;
        record_time->position.y = kRecordY + 2 * kLine;
        new_record->position.y = kMarkY + kLine;
    }
}

// The captions start out in English, so only Russian needs new ones.
void game_over_menu::tr_change() {
    if (language() != 1) return;
    set_option_texts();
    new_record->text = "[center]Новый рекорд!";
}

// Both captions are set anew because option_texts() depends on the current choice as well as on
// the language.
void game_over_menu::set_option_texts() {
    const OptionTexts t = option_texts(language(), choice);
    go_to_menu->text = t.go_to_menu;
    try_again->text = t.try_again;
}

void game_over_menu::flip_choice() {
    if (c_pressed) return;
    choice = !choice;
    set_option_texts();
    play(menumove);
}

// Flips only on a real change, so pointing at the selected option again neither toggles it nor
// plays the sound.
void game_over_menu::point_at(bool option) {
    if (choice != option) flip_choice();
}

void game_over_menu::process(double dt) {
    timer += dt;
    new_record->outline_color = f_o_color;
    new_record->shadow_color = f_s_color;
    // The hue moves by half a turn per second, so the colours come round every 2 s. Subtracting
    // the floor wraps it: 0.9 with a dt of 0.4 gives 1.1, which becomes 0.1.
    for (Color* c : {&f_o_color, &f_s_color}) {
        const double h = c->hue() + dt / 2;
        c->set_hue(h - std::floor(h));
    }
    // One wave takes 2 * pi * 1.2, about 7.5 s. The outline's alpha swings between 240/255 and 0
    // and the fainter shadow's between 83/255 and 0, in whole steps of 1/255.
    const double wave = std::cos(timer / 1.2);
    c1.a = std::floor(120 + 120 * wave) / 255.0;
    c2.a = std::floor(41.5 + 41.5 * wave) / 255.0;
    for (RichTextLabel* l : glow_group) {
        l->outline_color = c1;
        l->shadow_color = c2;
    }
    auto* in = tree() ? tree()->service<Input>() : nullptr;
    // With two options either direction means the other one, and both keys in the same frame flip
    // only once.
    if (in && (in->is_action_just_pressed("left") || in->is_action_just_pressed("right"))) flip_choice();
}

void game_over_menu::input(const InputEvent& ev) {
    auto* in = tree() ? tree()->service<Input>() : nullptr;
    if (in && in->is_action_press(ev, "confirm")) confirm();
}

// The guard keeps a key and a pointer press from starting leave() twice. The fade-in is killed
// because it would write the same alpha as the fade to dark.
void game_over_menu::confirm() {
    if (c_pressed) return;
    c_pressed = true;
    play(menuconfirm);
    if (cover_tw) cover_tw->kill();
    cover_tw = create_tween();
    cover_tw->tween_ref(darkness->modulate.a, 1.0, kFadeTime)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
    leave();
}

Task game_over_menu::leave() {
    co_await finished(*this, cover_tw);
    GlobalScript* gs = g();
    if (!gs) co_return;
    // A true choice means another try. The mode stays null for the menu choice and for a code
    // without a mode, and both lead to scene 0.
    const MenuMode* m = choice ? mode_by_code(gs->difficulty) : nullptr;
    if (!m) {
        // The menu, also for a mode code no battle plays.
        gs->change_scene.emit(0);
        co_return;
    }
    // Health is refilled before the signal goes out, so whatever answers it already finds the
    // mode's full values.
    gs->player.hp = gs->player.max_hp = m->hp;
    gs->krhp = m->hp;
    gs->change_scene.emit(m->scene);
}

// scene_entry() has to know scene 3, since the screen is registered under that entry's file.
void register_game_over_menu() {
    SceneRegistry::global().add(scene_entry(kSceneId)->file, [] { return std::make_unique<game_over_menu>(); });
}

}  // namespace qm::game
