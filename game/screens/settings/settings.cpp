/*
 * Shows the settings list and keeps it in step with values owned elsewhere. values() takes a fresh
 * snapshot from the singletons and services, and move() redraws the row in pos.y from it.
 * process() reads the keys while can is set and hands row actions to row_key(). The walls open in
 * ready() and close in leave(), where the end of the tween leads to change_scene_after_walls().
 */
#include "game/screens/settings/settings.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/screens/settings/settings_widgets.h"
#include "game/shell/cl_for_border.h"
#include "game/shell/global_script.h"
#include "game/shell/mobile_controls.h"
#include "game/shell/services.h"

namespace qm::game {
namespace {

// The keys the singletons act on before the screen's own update; the screen
// only redraws after them.
constexpr const char* kShortcuts[] = {"border_change", "border_change_back", "Border", "fullscreen",
                                      "debug",         "bord_line_change",   "fps"};

}  // namespace

settings::settings() : Node2D("settings"), rng(std::random_device{}()) { build(); }

settings::~settings() = default;

GlobalScript* settings::gs() const { return GlobalScript::of(*this); }
MobileControls* settings::mc() const { return MobileControls::of(*this); }
cl_for_border* settings::border() const { return tree() ? get<cl_for_border>("/root/g_border") : nullptr; }

int settings::lang() const {
    const GlobalScript* g = gs();
    return g ? g->s_save.language : 0;
}

bool settings::just(const char* action) const {
    const Input* in = tree() ? tree()->service<Input>() : nullptr;
    return in && in->is_action_just_pressed(action);
}

// Also asks for a strength above 0. The four direction keys use this test, while confirm and menu
// use just().
bool settings::just_strong(const char* action) const {
    const Input* in = tree() ? tree()->service<Input>() : nullptr;
    return in && in->is_action_just_pressed(action) && in->get_action_strength(action) > 0;
}

// A source that is absent leaves its fields at the defaults of SettingsValues, so the list can be
// drawn without it.
SettingsValues settings::values() const {
    SettingsValues v;
    if (const GlobalScript* g = gs()) {
        const setting_save& s = g->s_save;
        v.language = s.language;
        v.border = g->border;
        v.scr_mode = g->scr_mode;
        v.debug = g->debug;
        v.main_menu_particles = s.main_menu_particles;
        v.main_menu_trio = s.main_menu_trio;
        v.current_bord_line = s.current_bord_line;
        v.current_bord_effect = s.current_bord_effect;
        v.game_over_type = s.game_over_type;
        v.menu_remix = s.menu_remix;
        v.qmk_remix = s.qmk_remix;
        v.wyx_hardmode_remix = s.wyx_hardmode_remix;
        v.enable_subtitles = s.enable_subtitles;
        v.subtitles_pos = s.subtitles_pos;
        v.subtitles_dark = s.subtitles_dark;
    }
    if (const MobileControls* m = mc()) {
        v.vis_of_fps = m->vis_of_fps;
        v.hidden_upper_btns = m->mbsave.hidden_upper_btns;
        v.controls_mode = m->mode;
    }
    const FrameRateLimit* limit = tree() ? tree()->service<FrameRateLimit>() : nullptr;
    // -1 stands for no frame limit service at all.
    v.max_fps = limit ? limit->max_fps : -1;
    const WindowModes* w = tree() ? tree()->service<WindowModes>() : nullptr;
    // Fullscreen is asked first and so wins if both answers are yes; Other covers a missing
    // service as well as neither answer.
    v.window = !w ? WindowState::Other
                  : w->is_fullscreen() ? WindowState::Fullscreen
                  : w->is_windowed()   ? WindowState::Windowed
                                       : WindowState::Other;
    return v;
}

// --- opening

void settings::ready() {
    tr_change();
    move_walls(kWallOpen, kWallTime, false);
    // The bar shows the volume the bus has; one beyond the bar's range is pulled to its end and kept.
    const Mixer* m = tree()->service<Mixer>();
    const double bus = m ? m->bus_volume_db(0) : 0.0;
    // Set without a signal, so that merely showing the volume does not write it back.
    volume_bar->set_value_no_signal(bus);
    // A different value read back means the bus was outside the bar's range. The handler is called
    // by hand because the setter above sent no signal.
    if (volume_bar->value() != bus) _on_progress_bar_value_changed(volume_bar->value());
    volume_bar->position.x = kVolumeBarX[lang() == 0 ? 0 : 1];
    bgm->play();
}

// --- every frame

void settings::process(double dt) {
    // 1. The backdrop drifts (the tile repeats, so its origin wraps).
    if (bg->texture) {
        const Vec2 tile = bg->texture->size();
        Vec2& o = bg->region_rect.position;
        // The remainder keeps the origin within one tile: with a tile 100 wide, 99.8 moved by 0.5
        // becomes 0.3. Otherwise the number would grow for as long as the screen is open.
        o = {std::fmod(o.x + kBackdropDrift * dt, tile.x), std::fmod(o.y + kBackdropDrift * dt, tile.y)};
    }
    // 2.-7. The keys of the list, while it takes them.
    if (can && just_strong("up")) {
        // Up from row 0 wraps to the last row, and down from the last row wraps to 0.
        pos.y = pos.y == 0 ? kSettingsRows - 1 : pos.y - 1;
        move(true);
    }
    if (can && just_strong("down")) {
        pos.y = pos.y == kSettingsRows - 1 ? 0 : pos.y + 1;
        move(true);
    }
    // can is tested again for each key because an earlier one in the same frame may clear it, as
    // leave() does.
    if (can && just("confirm")) row_key(Key::Confirm);
    if (can && just_strong("right")) row_key(Key::Right);
    if (can && just_strong("left")) row_key(Key::Left);
    if (can && just("menu")) preview();
    // 8. A shortcut the singletons handled changes what the rows show.
    for (const char* a : kShortcuts)
        if (just(a)) {
            move(false);
            // One redraw reads all the values afresh, so a second shortcut in the same frame needs
            // no other.
            break;
        }
    // 9.
    if (can_change_mus_pos) show_progress();
}

// --- drawing the list

void settings::set_title(SettingsPage page) {
    const PageTitle& t = settings_page_title(page, lang());
    nadpis->text = t.text;
    gear_1->position.x = t.gear_1_x;
    gear_2->position.x = t.gear_2_x;
}

void settings::move(bool sound) {
    if (sound) menumove->play();
    shagi->text = settings_counter_text(pos.y);
    const int l = lang();
    // With an unknown language the counter still changes, but the page, title and hint keep their
    // old text.
    if (!settings_language_known(l)) return;
    const int row = pos.y;
    commands->text = settings_page_text(row, values());
    // Every page is entered through a row that sets its title, arrows and bar.
    switch (row) {
        case 0:
            set_title(SettingsPage::Basic);
            volume_bar->show();
            up_arrow->hide();
            down_arrow->show();
            break;
        // Coming up from row 7, the down arrow is already showing, so only the title, bar and up
        // arrow need changing.
        case 6:
            set_title(SettingsPage::Basic);
            volume_bar->show();
            up_arrow->hide();
            break;
        case 7:
            set_title(SettingsPage::Advanced);
            volume_bar->hide();
            up_arrow->show();
            break;
        case 16:
            set_title(SettingsPage::Advanced);
            down_arrow->show();
            slide_mus_or_not(false);
            break;
        case 17:
            set_title(SettingsPage::Remixes);
            down_arrow->hide();
            slide_mus_or_not(true);
            break;
        // Rows 17 to 19 pass true; their neighbours 16 and 20 pass false, so leaving the group
        // either way reverses it.
        case 18:
        case 19: slide_mus_or_not(true); break;
        case 20: slide_mus_or_not(false); break;
        // Sets title, bar and both arrows, as row 0 does, so it does not depend on the row shown
        // before.
        case 22:
            set_title(SettingsPage::Remixes);
            volume_bar->hide();
            up_arrow->show();
            down_arrow->hide();
            break;
        default: break;
    }
    // A row without a hint of its own leaves the previous one standing.
    if (auto hint = settings_hint(row, l)) press_c_for->text = *hint;
}

void settings::tr_change() {
    // move() sets a title on certain rows only, so elsewhere the old language's title would
    // remain. On a row that has its own title, move() then replaces this one.
    if (settings_language_known(lang())) set_title(SettingsPage::Basic);
    move(false);
}

void settings::switch_language() {
    if (GlobalScript* g = gs()) {
        int& l = g->s_save.language;
        if (l == 0 || l == 1) {
            // Turns 0 into 1 and 1 into 0. Other numbers are left alone, which also keeps the
            // index into kVolumeBarX within its two places.
            l = 1 - l;
            volume_bar->position.x = kVolumeBarX[l];
            if (MobileControls* m = mc()) m->lang();
        }
        g->sav();
    }
    // Runs after the switch, since it reads the new language back through lang().
    tr_change();
    menuconfirm->play();
}

// --- the walls

void settings::move_walls(double a, double b, bool c) {
    wall_1->show();
    wall_2->show();
    // A leave during the opening must stop the old tweens, or their last callback would hide the
    // closing walls.
    if (ts_1) ts_1->kill();
    if (ts_2) ts_2->kill();
    ts_1 = create_tween();
    ts_1->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
    ts_1->tween_ref(wall_1->position.x, -a - 320, b);
    ts_2 = create_tween();
    ts_2->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
    ts_2->tween_ref(wall_2->position.x, a, b);
    if (c) {
        AudioPlayer* music = bgm;
        // parallel() runs the fade beside the wall's slide instead of after it.
        ts_1->parallel()
            ->tween_property<double>([music] { return music->volume_db(); },
                                     [music](const double& db) { music->set_volume_db(db); }, kFadeToDb, b)
            ->set_trans(Trans::Linear);
        ts_2->tween_callback([this] { change_scene_after_walls(); });
    } else {
        ts_2->tween_callback([this] {
            wall_1->hide();
            wall_2->hide();
        });
    }
}

Task settings::change_scene_after_walls() {
    co_await wait(*this, kLeaveWait);
    if (GlobalScript* g = gs()) g->change_scene.emit(0);
}

void settings::leave() {
    move_walls(0, kWallTime, true);
    menuconfirm->play();
    // Stops the list's keys, so that a second press cannot start another leave.
    can = false;
}

}  // namespace qm::game
