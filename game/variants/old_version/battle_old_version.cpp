/*
 * Describes the old-version battle as one BattleConfig: its modes, hit rules, timing and the
 * functions that fill its resources, add its figures and finish its scene.
 * register_old_version_scenes() stores a factory under the scene's path, and make_battle_scene()
 * gets the config when that factory runs. The config and the hit table are built on first use and
 * shared from then on.
 */
#include "game/variants/old_version/battle_old_version.h"

#include "engine/render/nodes/rich_text_label.h"
#include "game/attacks/attack_index.h"
#include "game/battle/battle_resources.h"
#include "game/battle/battle_scene.h"
#include "game/variants/old_version/game_over_script2.h"
#include "game/variants/old_version/old_normal.h"
#include "game/variants/old_version/old_figures.h"
#include "game/variants/old_version/old_figures_art.h"

namespace qm::game {

namespace {
// The intro fades the HUD and the layer group in; the name label shows its
// own text until the flicker begins.
void finish_old_version(in_battle& root) {
    // A node that is not found is skipped, here and below.
    if (auto* group = root.get<Node2D>("battle/BackBufferCopy")) group->modulate.a = 0;
    if (auto* stats = root.get<RichTextLabel>("battle/UI/stats")) stats->text = " Veyra ";
}
}  // namespace

const HitTable& old_hit_table() {
    static const HitTable t{
        .rows = hit_rows({.red = 99, .knife = 3, .colour = 2, .beam = 3, .knife_when = HitRow::When::ByColour}),
        .default_damage = 2,
        .red = {.flash = true, .crack = false, .crack_time = 2, .shape_off = false, .lethal = true},
    };
    return t;
}

void fill_old_version_resources(ResourceTable& t) {
    add_common_battle_resources(t);
    // The names set here must match the ones old_version_config() uses in its modes and its
    // death_sequence.
    t.set_scene("old_normal", [] { return std::make_unique<old_normal>(); });
    t.set_scene("game_over_script2", [] { return std::make_unique<game_over_script2>(); });
    // Each name is both the resource's key and the argument that picks the picture.
    for (const char* flash : {"kelvo_effect", "tolv_effect", "veyra_effect"})
        t.set<Texture>(flash, art::old_eye_flash(flash));
    register_attack_scenes(t, BattleKind::OldVersion);
}

const BattleConfig& old_version_config() {
    static const BattleConfig c = [] {
        BattleConfig b{.name = "old-version battle", .scene_id = 4};
        // The four modes run the same scene with different numbers; the last one also asks for the
        // extreme HUD placement.
        b.modes = {
            {7, "old_normal", 19, 120, 1},
            {8, "old_normal", 18, 92, 2},
            {9, "old_normal", 1, 20, 3},
            {10, "old_normal", -4, 1, 99, HudPlacement::extreme},
        };
        b.start_krhp = false;
        b.extreme_hidden = {"hp", "kr", "hpbar", "hpbarkr", "hpbarmax"};
        b.names = {.from = 13.4, .gated = true, .write_always = false, .reset_at_start = true};
        b.food_after = 6.4;
        b.wave_start = WaveStart::after_food;
        b.death_start = DeathStart::sequence;
        b.death_sequence = "game_over_script2";
        // A bare pointer, which stays valid because the table is a static that lasts as long as
        // the program.
        b.hits = &old_hit_table();
        b.hurt = HurtRule::karma_after_hp;
        b.blink = 15;
        b.slam_sound = "slam";
        b.soul_sprite = "spr";
        b.box_follows_run_state = false;
        b.fill_resources = fill_old_version_resources;
        b.add_figures = add_old_figures;
        b.finish_scene = finish_old_version;
        return b;
    }();
    return c;
}

void register_old_version_scenes() {
    // Building is left to the lambda, so registering makes neither the config nor the scene.
    SceneRegistry::global().add("scenes/old_version/battle_old_version",
                                [] { return make_battle_scene(old_version_config()); });
}

}  // namespace qm::game
