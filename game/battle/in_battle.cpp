/*
 * Forms the root of a battle: it sets up stats, HUD, language and song for the mode in force, then
 * watches HP each frame and keeps the save record. config must be set before the node enters the
 * tree. ready runs the set-up in order and ends in start_song; from then on process chooses
 * between refill, respawn and death, and die leads to change_timer, which stores the death. A win
 * arrives through the battle_beaten signal instead. Once cheat is set, neither outcome is
 * recorded.
 */
#include "game/battle/in_battle.h"

#include <cstdio>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/resource_table.h"
#include "engine/input/input.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/style_box_flat.h"
#include "game/battle/battle.h"
#include "game/battle/battle_clock.h"
#include "game/battle/battle_texts.h"
#include "game/battle/camera.h"
#include "game/battle/subtitles_for_song.h"
#include "game/battle/ui.h"
#include "game/shell/global_script.h"

namespace qm::game {

in_battle::in_battle() : Node2D("in_battle") {}

battle* in_battle::battle_node() const { return get<battle>("battle"); }
UI* in_battle::hud() const { return get<UI>("battle/UI"); }
Camera* in_battle::camera() const { return get<Camera>(config->camera_name); }
AudioPlayer* in_battle::bgm() const { return get<AudioPlayer>("battle/BGM1"); }

// Looked up anew from the difficulty on each call; null when the battle's config has no such code.
const BattleMode* in_battle::mode() const {
    GlobalScript* g = GlobalScript::of(*this);
    return g ? config->mode(g->difficulty) : nullptr;
}

void in_battle::enter_tree() {
    GlobalScript* g = GlobalScript::of(*this);
    if (!g) return;
    g->battle_beaten.connect(life(), [this] { battle_end(); });
    g->debug_active.connect(life(), [this] { cheated(); });
    g->kr = config->karma;
}

void in_battle::ready() {
    GlobalScript* g = GlobalScript::of(*this);
    if (!g) {
        std::fprintf(stderr, "battle: no GlobalScript in the tree; the battle does not start\n");
        return;
    }
    save = load_data<savefile>(savefile::kFile);
    respawns = config->respawns;
    if (g->debug) cheated();
    const BattleMode* m = mode();
    if (!m) {
        // Nothing would start: no wave, no song, a black screen.
        std::fprintf(stderr, "battle: the %s has no mode code %d; back to the main menu\n", config->name,
                     g->difficulty);
        g->change_scene.emit(0);
        return;
    }
    g->player.lv = m->lv;
    g->player.hp = m->hp;
    g->player.max_hp = m->hp;
    // Without start_krhp the old value stays, though under karma the death rule in process still
    // lifts it to at least the current HP.
    if (config->start_krhp) g->krhp = m->hp;
    apply_mode_layout(*m);
    tr_change();
}

void in_battle::apply_mode_layout(const BattleMode& m) {
    UI* ui = hud();
    if (!ui) return;
    switch (m.hud) {
        case HudPlacement::by_lv: ui->change_s_hp(); break;
        case HudPlacement::extreme: ui->extreme_layout(config->extreme_hidden); break;
        case HudPlacement::none: break;
    }
}

// Sets the translated art and text for language 1 and then starts the song for every language, so
// calling it again would also restart the music.
void in_battle::tr_change() {
    GlobalScript* g = GlobalScript::of(*this);
    if (g->s_save.language == 1) {
        UI* ui = hud();
        for (const std::string& c : {std::string("hp"), ui ? ui->kr_path : std::string("kr")})
            if (auto* s = get<AnimatedSprite2D>("battle/UI/" + c)) s->set_frame(1);
        for (const char* b : {"Fight", "Act", "Item", "Mercy"}) {
            Node* button = get_node(std::string("battle/UI/") + b);
            if (auto* s = button ? dynamic_cast<AnimatedSprite2D*>(button->child(0)) : nullptr) s->set_animation("rus");
        }
        if (auto* l = get<RichTextLabel>("debug_layer/debugged")) l->text = kDebuggedText.ru;
        if (battle* b = battle_node()) b->lang_mode = 1;
    }
    start_song();
}

void in_battle::start_song() {
    GlobalScript* g = GlobalScript::of(*this);
    AudioPlayer* player = bgm();
    auto* table = get<ResourceTable>("res_preloader");
    if (!player || !table || config->song == SongChoice::none) return;
    if (config->song == SongChoice::scene_own) {
        if (player->stream()) player->play(0);
        return;
    }
    int choice = g->s_save.qmk_remix;
    // An odd choice is only reported here; battle_song still receives it unchanged and settles the
    // name.
    if (choice < 0 || choice > 5)
        std::fprintf(stderr, "battle: song choice %d is not a song; playing song 0\n", choice);
    player->set_stream(nullptr);
    const char* name = battle_song(choice);
    auto song = table->get<AudioStream>(name);
    if (!song) std::fprintf(stderr, "battle: song \"%s\" is missing from res_preloader\n", name);
    player->set_stream(song);
    if (choice == kLouderSongChoice) player->set_volume_db(0);
    if (choice == kSungSongChoice && g->s_save.enable_subtitles) add_subtitles();
    if (song) player->play(0);
}

void in_battle::add_subtitles() {
    GlobalScript* g = GlobalScript::of(*this);
    auto* table = get<ResourceTable>("res_preloader");
    auto layer = table->instantiate_as<subtitles_for_song>("subtitles_for_song");
    if (!layer) return;
    layer->bgm = bgm();
    if (g->s_save.subtitles_pos == 1) layer->offset.y = subtitles_for_song::kLowOffset;
    // The layer's ownership moves into the tree here, so the returned pointer is the one to use
    // from now on.
    subtitles_for_song* added = add(std::move(layer));
    if (g->s_save.subtitles_dark)
        if (auto* label = added->label()) label->panel = subtitles_for_song::dark_panel();
}

void in_battle::process(double) {
    GlobalScript* g = GlobalScript::of(*this);
    if (!g || !config->death_rule) return;
    PlayerStats& p = g->player;
    if (!g->isdead) {
        // Under karma, low HP alone does not kill: HP is held at 1 or more and krhp at HP or more,
        // and death also needs krkill. HP of -3 with krkill unset becomes 1 and the fight goes on;
        // with krkill set it leads to a refill, a respawn or die. Debug is asked first, so it uses
        // up no respawns.
        if (g->kr) {
            if (p.hp < 1) p.hp = 1;
            if (g->krhp < p.hp) g->krhp = p.hp;
            if (p.hp <= 1 && g->krkill) {
                if (g->debug) {
                    p.hp = p.max_hp;
                    g->krhp = p.hp;
                    g->krkill = false;
                    g->isdead = false;
                } else if (respawns > 0) {
                    respawns -= 1;
                    respawn();
                } else {
                    die();
                }
            }
        } else if (p.hp <= 0) {
            if (g->debug) {
                p.hp = p.max_hp;
                g->krhp = p.hp;
                g->isdead = true;
            } else {
                // die clears krkill, so this path keeps the value and puts it back afterwards.
                bool krkill = g->krkill;
                die();
                g->krkill = krkill;
            }
        }
    }
    auto* in = tree()->service<Input>();
    // This means that a direction is held, not that the soul changes place: pressing against a
    // wall counts as moving.
    g->moving = in && (in->is_action_pressed("left") || in->is_action_pressed("right") ||
                       in->is_action_pressed("up") || in->is_action_pressed("down"));
}

void in_battle::die() {
    GlobalScript* g = GlobalScript::of(*this);
    g->go_anim.emit(0);
    g->deathcount += 1;
    g->player.hp = 0;
    g->krhp = 0;
    g->krkill = false;
    // Stops process from running the death rule again on the next frame, which would count the
    // same death repeatedly.
    g->isdead = true;
    change_timer();
}

void in_battle::respawn() {
    GlobalScript* g = GlobalScript::of(*this);
    g->player.hp = g->player.max_hp;
    g->krhp = g->player.hp;
    g->krkill = false;
}

void in_battle::change_timer() {
    GlobalScript* g = GlobalScript::of(*this);
    if (g->s_save.game_over_type == 1)
        if (Camera* c = camera()) {
            c->shake_strength = 0;
            // Zeroing the strength is not enough, since a later shake signal would set it again;
            // with processing off, the offset stays at rest.
            c->set_process(false);
            c->offset = {0, 0};
        }
    if (cheat || !config->records) return;
    // The total counts each recorded death, even in a mode that has no record row of its own.
    save.death_count += 1;
    const ModeRecord* r = mode() ? mode_record(mode()->code) : nullptr;
    if (r) {
        AudioPlayer* player = bgm();
        double pos = player ? player->get_playback_position() : 0;
        std::string text = shown_clock(pos);
        // Only a longer survival replaces the record: with 40 s stored, a death at 35 s leaves it
        // and one at 41 s overwrites it. The global death time below is set either way.
        if (pos > save.*(r->timer)) {
            save.*(r->timer_text) = text;
            save.*(r->timer) = pos;
        }
        g->c_time_death_str = text;
        g->c_time_death_fl = pos;
        death_slot(save, *r) += 1;
    }
    save_record(save, savefile::kFile);
}

// The HUD writes its clock after this root's update, so the label still shows
// the last frame's time: a death stores the time the player saw.
std::string in_battle::shown_clock(double pos) const {
    auto* label = get<RichTextLabel>("battle/UI/totaltimer");
    return label && !label->text.empty() ? label->text : clock_text(pos);
}

void in_battle::battle_end() {
    if (cheat || !config->records) return;
    GlobalScript* g = GlobalScript::of(*this);
    if (const ModeRecord* r = mode() ? mode_record(mode()->code) : nullptr) {
        save.*(r->timer_text) = r->win_text;
        // The win time is written without a comparison; a later death replaces it only when its
        // song position is greater.
        save.*(r->timer) = r->win_time;
        if (g->items) save.*(r->beaten_with_food) = true;
        else save.*(r->beaten) = true;
    }
    save_record(save, savefile::kFile);
}

void in_battle::cheated() {
    cheat = true;
    if (auto* layer = get<CanvasLayer>("debug_layer")) layer->show();
    GlobalScript* g = GlobalScript::of(*this);
    // change_timer returns early for a cheated run, so this zero time is not overwritten when the
    // player dies.
    g->c_time_death_str = "0:00";
    g->c_time_death_fl = 0.0;
}

}  // namespace qm::game
