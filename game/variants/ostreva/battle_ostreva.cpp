/*
 * Describes the Ostreva battle as settings plus hooks, and registers its scene. The factory
 * registered at the end passes the config to make_battle_scene; the config carries the modes, the
 * damage table and functions that supply the resources, the enemies, the root and the last
 * adjustments. Those adjustments find nodes by path and skip a missing one, so the paths must
 * match the names the scene is built with.
 */
#include "game/variants/ostreva/battle_ostreva.h"

#include "engine/audio/audio_player.h"
#include "game/attacks/attack_index.h"
#include "game/battle/battle_resources.h"
#include "game/battle/battle_scene.h"
#include "game/battle/box.h"
#include "game/battle/gameisover.h"
#include "game/battle/player.h"
#include "game/music/songs.h"
#include "game/variants/ostreva/figures.h"
#include "game/variants/ostreva/in_battle_ostreva.h"
#include "game/variants/ostreva/ovs_normal.h"
#include "game/variants/ostreva/screen_wave.h"

namespace qm::game {

namespace {
// 4 HP for every hit, 11 for red; each followed by the soul's 0.5 s of invulnerability.
const HitTable& ostreva_hit_table() {
    static const HitTable t{
        .rows = hit_rows({.red = 11, .knife = 4, .colour = 4, .beam = 4}),
        .default_damage = 4,
    };
    return t;
}

void add_ostreva_figures(Node& battle) { battle.add_child(make_ostreva_enemies()); }

// The scene as the wave's intro expects it: the box hidden, the soul and the
// HUD's parts transparent, the song the battle's own; the soul's gravity
// factors at 1.0 until the wave sets them; the screen-wave overlay over all.
void finish_ostreva(in_battle& root) {
    Node2D* darkness = root.get<Node2D>("battle/darkness");
    // The enemies are made without an overlay, as make_ostreva_enemies() gets no argument above;
    // without this link the shot would still wait 1.3 s and raise LV and HP, but nothing would
    // turn red.
    if (auto* v = root.get<starvel_veyra>("battle/enemies/starvel_veyra")) v->darkness = darkness;
    if (auto* box = root.get<Box>("battle/BackBufferCopy/Box")) box->hide();
    if (auto* soul = root.get<player>("battle/BackBufferCopy/Player")) {
        soul->modulate.a = 0;
        soul->fl_speed1 = 1.0;
        soul->fl_speed2 = 1.0;
    }
    if (auto* ui = root.get<Node2D>("battle/UI")) {
        ui->modulate.a = 1;
        for (const char* p : {"stats", "totaltimer", "hp", "hpbarmax", "hpbar", "Fight", "Act", "Item", "Mercy"})
            if (auto* n = ui->get<Node2D>(p)) n->modulate.a = 0;
        // Only its self_modulate is cleared, where the parts in the loop lose their modulate; a
        // fade-in has to raise the same property.
        if (auto* n = ui->get<Node2D>("statshp")) n->self_modulate.a = 0;
    }
    if (auto* bgm = root.get<AudioPlayer>("battle/BGM1")) bgm->set_stream(song(kOstrevaSong));
    root.add_child(make_screen_wave());
}
}  // namespace

void fill_ostreva_resources(ResourceTable& t) {
    add_common_battle_resources(t);
    t.set_scene("gameisover", [] { return std::make_unique<gameisover>(); });
    t.set_scene("ovs_normal", [] { return std::make_unique<ovs_normal>(); });
    register_attack_scenes(t, BattleKind::Ostreva);
}

const BattleConfig& ostreva_config() {
    static const BattleConfig c = [] {
        BattleConfig b{.name = "Ostreva battle", .scene_id = 2};
        // Each row starts with the mode's code, its wave, its LV and its HP: normal, code 5,
        // begins at LV -2 with 8 HP. The codes must match the rows in starvel_veyra::level_up(),
        // which picks the new stats by difficulty.
        b.modes = {
            {4, "ovs_normal", 1, 20, 1},
            {5, "ovs_normal", -2, 8, 1},
            {6, "ovs_normal", -4, 1, 99, HudPlacement::extreme},
        };
        b.karma = false;
        b.start_krhp = false;
        b.song = SongChoice::scene_own;
        b.extreme_hidden = {"hp", "kr", "hpbar", "hpbarkr", "hpbarmax"};
        b.names = {.from = 25.65, .gated = true, .write_always = true, .reset_at_start = true};
        b.hud_follows_lv = true;
        b.food_after = 6.4;
        b.wave_start = WaveStart::after_food;
        b.hits = &ostreva_hit_table();
        b.hurt = HurtRule::hp_only;
        b.invulnerable = 0.5;
        b.blink = 15;
        b.box_follows_run_state = false;
        b.fill_resources = fill_ostreva_resources;
        b.add_figures = add_ostreva_figures;
        // The explicit base type makes the lambda return a pointer to in_battle, while the object
        // is the derived root with its own die().
        b.make_root = [] { return std::unique_ptr<in_battle>(std::make_unique<in_battle_ostreva>()); };
        b.finish_scene = finish_ostreva;
        return b;
    }();
    return c;
}

void register_ostreva_scenes() {
    SceneRegistry::global().add("scenes/battle_ostreva", [] { return make_battle_scene(ostreva_config()); });
}

}  // namespace qm::game
