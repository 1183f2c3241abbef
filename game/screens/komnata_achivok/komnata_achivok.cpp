/*
 * Runs the achievements room: loads the progress record, turns it into icons, badges, counters and
 * texts, then animates the decorations and answers the pointer, the keys and the scroll bar. The
 * constructor builds the nodes and connects their signals; ready() fills them from the save, which
 * is not reloaded afterwards. Scrolling goes through one handler that moves the icons, the lines
 * and the text together. The exit sets the leaving flag, which shuts off further input while the
 * fades run, and asks for scene 0 at the end.
 */
#include "game/screens/komnata_achivok/komnata_achivok.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio_player.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/menu/chooser_texts.h"
#include "game/menu/menu_widgets.h"
#include "game/music/screen_songs.h"
#include "game/screens/screen_nodes.h"
#include "game/shell/global_script.h"
#include "game/sound/audio_setup.h"

namespace qm::game {

komnata_achivok::komnata_achivok() : Node2D("komnata_achivok") {
    // The nodes have to exist before the connections below dereference them.
    build();
    // Hints fill both languages first; ramka_update() later overwrites those of earned sections
    // with the names.
    for (int l = 0; l < 2; ++l)
        for (int i = 0; i < kSections; ++i) texts[l][i] = achievement_sections()[i].hint[l];
    scrollbar->value_changed.connect(life(), [this](double v) { _on_scrollbar_value_changed(v); });
    bt_exit->pressed.connect(life(), [this] { _on_bt_exit_pressed(); });
    bt_exit->mouse_entered.connect(life(), [this] {
        if (!leaving) play(menumove);
    });
    // The leaving check keeps a song that ends during the exit fade from starting over.
    bgm->finished.connect(life(), [this] {
        if (!leaving) bgm->play();  // the room's music loops
    });
    set_process_input(true);
}

komnata_achivok::~komnata_achivok() = default;

GlobalScript* komnata_achivok::gs() const { return GlobalScript::of(*this); }
Mixer* komnata_achivok::mixer() const { return tree() ? tree()->service<Mixer>() : nullptr; }

// Gives only 0 or 1, with English when there is no GlobalScript, so the result can index the text
// arrays directly.
int komnata_achivok::lang() const {
    const GlobalScript* g = gs();
    return g && g->s_save.language == 1 ? 1 : 0;
}

void komnata_achivok::ready() {
    // 1. The progress record, read once. The room writes nothing, also when
    //    the file is missing or damaged: then nothing shows as earned.
    LoadReport report;
    // A missing file is a normal first start and passes without a message; only a file that exists
    // but fails to load clears record_readable. Either way save keeps its default contents.
    if (auto s = peek_data<savefile>(savefile::kFile, &report)) {
        save = std::move(*s);
    } else if (!report.file_missing) {
        record_readable = false;
        std::fprintf(stderr, "komnata_achivok: the progress record cannot be read (%s); nothing shows as earned\n",
                     report.problems.empty() ? "unknown" : report.problems.front().c_str());
    }
    // 2.
    if (lang() == 1) bt_exit->set_text("Выйти");
    // 3.-4.
    check_for_tr();
    // The save must be loaded by now, and this step must precede the scroll handler, which shows
    // the texts it replaces.
    ramka_update();
    ach_count();
    // Called by hand to place the icons and show the first text before the bar has moved.
    _on_scrollbar_value_changed(0);
    // 5.
    cover_tw_ = create_tween();
    cover_tw_->tween_ref(darkness->modulate.a, 0.0, kFadeIn)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    // 6.
    trophy_tw_ = create_tween();
    // The steps run one after the other: a 0.3 s pause, then the slide from x 200, where build()
    // put the trophy, to 0.
    trophy_tw_->tween_interval(kSlideDelay);
    trophy_tw_->tween_ref(place_for_trophy->position.x, 0.0, kSlideTime)->set_trans(Trans::Spring)->set_ease(Ease::Out);

    bgm->set_stream(screen_song("komnata_achivok"));
    if (Mixer* m = mixer(); m && m->bus_count() > kMusicBus) bgm->set_bus(m->bus_name(kMusicBus));
    bgm->play();
}

// Covers a room removed before leave() reaches its own clean-up. The filter sits on the mixer's
// bus, not in the room, so it would go on muffling the music of later screens.
void komnata_achivok::exit_tree() { drop_filter(); }

void komnata_achivok::check_for_tr() {
    trophy_flags = count_wins(save).total();
    count->text = trophy_count_text(trophy_flags);
    if (trophy_flags >= kTrophyAt) {
        trophy_itself->visible = true;
        place_for_trophy->self_modulate.a = 0;  // the empty place goes; its children stay
        // With the trophy shown, the counter moves down from its starting y of 28 inside the cup.
        count->position.y = 139;
    }
    krug->visible = trophy_flags > 0;
}

// Only brightens and never dims again, so it counts on the dimmed colours and hidden outlines'
// shade that build() set.
void komnata_achivok::ramka_update() {
    for (int i = 0; i < kSections; ++i) {
        if (section_earned(save, i)) {
            icons[i]->self_modulate = Color::white();
            // Indexes 1 and 4 are the icons build() hung the outlines on.
            if (i == 1) bonus_outline->self_modulate = Color::white();
            if (i == 4) wyx_outline->self_modulate = Color::white();
            for (int l = 0; l < 2; ++l) texts[l][i] = achievement_sections()[i].name[l];
        }
        items_badges[i]->visible = section_badge(save, i);
    }
}

void komnata_achivok::ach_count() {
    earned = badges = 0;
    for (int i = 0; i < kSections; ++i) {
        // Each bool adds 0 or 1; the reset above lets the count be repeated.
        earned += section_earned(save, i);
        badges += section_badge(save, i);
    }
    total_ach->text = totals_text(earned, badges, lang());
}

void komnata_achivok::_on_scrollbar_value_changed(double value) {
    // The same 12 px per unit as icon_x(), so the lines travel with the icons: a value of 25
    // shifts both by 300 px.
    bg_lines->region_rect.position.x = value * 12.0;
    const int section = section_at(value);
    // A section of -1 gives an empty text instead of being used as an index.
    ach_txt->text = "[center]" + (section >= 0 ? texts[lang()][section] : std::string());
    for (int i = 0; i < kSections; ++i) icons[i]->position.x = icon_x(i, value);
}

void komnata_achivok::process(double dt) {
    timer += dt;
    light_1->self_modulate.set_hue(light_1->self_modulate.hue() + dt * 0.5);
    light_1->rotation_degrees = std::fmod(light_1->rotation_degrees + 45.0 * dt, 360.0);
    // Brightness swings between 0.5 and 1.0 while the backdrop's own alpha is kept.
    const double b = 0.75 + 0.25 * std::sin(timer);
    bg_2->self_modulate = Color(b, b, b, bg_2->self_modulate.a);
    // The tangent runs off to either side and comes back from the other one
    // every 2 pi s; only a bounded place and a turn within one circle are drawn.
    const double x = 100.0 * std::tan(timer / 2.0);
    krug->position.x = std::clamp(x, -kKrugReach, kKrugReach);
    // The turn uses the unclamped x, so it goes on while the place is held at the limit. At timer
    // 3, x is about 1410 and the turn about 330 degrees.
    krug->rotation_degrees = std::fmod(x, 360.0);
    bone_1->scale.y = bone_2->scale.y = 1.2 + 0.2 * std::sin(2.1 * timer);
    // The lines tile, so their scroll wraps at the tile's height.
    const double tile = bg_lines->texture ? bg_lines->texture->height() : 1.0;
    bg_lines->region_rect.position.y = std::fmod(bg_lines->region_rect.position.y + 60.0 * dt, tile);
    // The hue turns in modulate while ramka_update() sets brightness in self_modulate, so neither
    // overwrites the other.
    bonus_outline->modulate.set_hue(bonus_outline->modulate.hue() + dt / 3.0);
    // Green runs in whole steps from 123 to 255 on the 0 to 255 scale, then is divided down to the
    // 0 to 1 range.
    const double green = std::trunc(189.0 + 66.0 * std::sin(timer));
    for (Sprite2D* badge : items_badges) badge->self_modulate.g = green / 255.0;
}

void komnata_achivok::input(const InputEvent& ev) {
    // Once the room is leaving, the cover takes every press.
    if (leaving) return;
    // Handled before the Input lookup, so hovering works without that service.
    if (ev.type == InputEventType::MouseMotion) trophy_hover(ev.position);
    Input* in = tree() ? tree()->service<Input>() : nullptr;
    if (!in) return;
    if (in->is_action_press(ev, "right", true)) step_scroll(1);
    else if (in->is_action_press(ev, "left", true)) step_scroll(-1);
}

// Left and right go from icon to icon (a bar left between two goes to the nearer side's next).
void komnata_achivok::step_scroll(int direction) {
    const double v = scrollbar->value() / kKeyStep;
    // From 30 (v = 1.2) right goes to 50 and left to 25; from 25 they go to 50 and 0. The 1e-9
    // makes a value a rounding error away from a stop count as on it, or the key would barely move
    // the bar. Steps past either end are clamped below.
    const double to = direction > 0 ? std::floor(v + 1e-9) + 1 : std::ceil(v - 1e-9) - 1;
    scrollbar->set_value(std::clamp(to * kKeyStep, 0.0, scrollbar->max_value));
}

void komnata_achivok::trophy_hover(Vec2 pointer) {
    // The test is made in for_mouse's own space, so the area follows the trophy as it moves and
    // grows. hovered_ lets each handler run once per crossing rather than on every motion.
    const Vec2 p = for_mouse->to_local(pointer_in_world(*this, pointer));
    const bool over = p.x >= 0 && p.y >= 0 && p.x < for_mouse->size.x && p.y < for_mouse->size.y;
    if (over && !hovered_) _on_for_mouse_entered();
    else if (!over && hovered_) _on_for_mouse_exited();
}

void komnata_achivok::_on_for_mouse_entered() {
    hovered_ = true;
    // Two live tweens would both write the position. The new one also brings x to 0, so a cut
    // slide still ends in place.
    if (trophy_tw_) trophy_tw_->kill();  // also cuts the start slide short
    trophy_tw_ = create_tween();
    trophy_tw_->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    trophy_tw_->tween_ref(place_for_trophy->scale, Vec2{1, 1}, kHoverTime);
    trophy_tw_->tween_ref(place_for_trophy->position, Vec2{0, -60}, kHoverTime);
    // This half pixel is taken back on exit, so the two handlers must run in pairs or the picture
    // drifts.
    trophy_itself->offset.x += 0.5;
}

void komnata_achivok::_on_for_mouse_exited() {
    hovered_ = false;
    if (trophy_tw_) trophy_tw_->kill();
    trophy_tw_ = create_tween();
    trophy_tw_->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    // Scale 0.5 and y -130 are the resting values build() set, with x at the slide's end.
    trophy_tw_->tween_ref(place_for_trophy->scale, Vec2{0.5, 0.5}, kHoverTime);
    trophy_tw_->tween_ref(place_for_trophy->position, Vec2{0, -130}, kHoverTime);
    trophy_itself->offset.x -= 0.5;
}

void komnata_achivok::_on_bt_exit_pressed() {
    // A second run would replace filter_ and leave the first filter on the bus with nothing to
    // remove it.
    if (!leaving) leave();
}

Task komnata_achivok::leave() {
    // 1. The cover catches the pointer from now on; the keys stop too.
    leaving = true;
    focus_keys->enabled = false;
    bt_exit->takes_pointer = false;
    scrollbar->set_process_input(false);
    // 2.
    play(menuconfirm);
    // 3. The music is muffled on its bus.
    if (Mixer* m = mixer(); m && m->bus_count() > kMusicBus) {
        // Starts at 20000 Hz, near the top of hearing, so the music is not dulled at a stroke when
        // the filter goes on.
        filter_ = std::make_shared<LowPassFilter>(kFilterFrom);
        m->add_bus_effect(kMusicBus, filter_, 0);
        // The lambda holds its own reference, so the filter lives as long as the tween even after
        // drop_filter() resets the member.
        create_tween()->tween_method([f = filter_](double hz) { f->set_cutoff_hz(hz); }, kFilterFrom, kFilterTo,
                                     kExitFade);
    }
    // 4.
    if (cover_tw_) cover_tw_->kill();
    cover_tw_ = create_tween();
    cover_tw_->set_parallel(true);
    cover_tw_->tween_ref(darkness->modulate.a, 1.0, kExitFade)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
    // Starts from the current volume, and runs beside the cover fade because the tween is
    // parallel.
    cover_tw_->tween_method([p = bgm](double db) { p->set_volume_db(db); }, bgm->volume_db(), -60.0, kExitFade);
    // 5.
    co_await wait(*this, kExitWait);
    // The 1.5 s wait outlasts the 1 s fades. The music stops before the filter goes, so it is not
    // heard unmuffled.
    bgm->stop();
    drop_filter();
    if (GlobalScript* g = gs()) g->change_scene.emit(0);
}

// Takes off the filter this room put on, wherever it stands in the bus now;
// whatever else is on the bus stays.
void komnata_achivok::drop_filter() {
    // An empty filter_ means there is nothing to take off, so the call from exit_tree() after a
    // finished exit does nothing.
    if (!filter_) return;
    if (Mixer* m = mixer(); m && m->bus_count() > kMusicBus)
        for (int i = 0; i < m->bus_effect_count(kMusicBus); ++i)
            if (m->bus_effect(kMusicBus, i) == filter_) {
                // Found by identity because effects added later may have shifted it from index 0.
                // The loop ends here, as removal shifts the remaining indexes.
                m->remove_bus_effect(kMusicBus, i);
                break;
            }
    filter_.reset();
}

}  // namespace qm::game
