/*
 * Describes the WYX battle as one BattleConfig, holding its numbers, rules, factories and hooks,
 * and registers a scene that is built from it. The config is made when the scene is first asked
 * for, and its hooks then supply the resource table, the figures and the start looks. The wave and
 * the end sequences go into the table under string names that the config repeats, so the two
 * places must agree. The start looks leave the scene dark in the way the wave's intro expects to
 * find it.
 */
#include "game/variants/wyx_hardmode/wyx_hardmode.h"

#include "engine/audio/audio_stream.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/battle/battle_art.h"
#include "game/attacks/attack_index.h"
#include "game/battle/battle_resources.h"
#include "game/battle/battle_scene.h"
#include "game/music/songs.h"
#include "game/variants/wyx_hardmode/UI_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/battle_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "game/variants/wyx_hardmode/game_over_script_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/in_battle_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/player_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/wyx_normal.h"

namespace qm::game {

namespace {

constexpr int kBoxZ = -3;

// The figures must hang under the battle node before finish_wyx or the wave looks them up by paths
// such as "enemies/kelvo"; otherwise those lookups find nothing and the figures are passed over.
void add_wyx_figures(Node& battle) { battle.add_child(make_wyx_enemies()); }

// The scene's start looks, which the intro fades and moves from.
void finish_wyx(in_battle& root) {
    auto* b = root.get<Node2D>("battle");
    auto* table = root.get<ResourceTable>("res_preloader");
    // Without the battle node there is nothing to dress. Past this point a missing child just
    // skips its own setting.
    if (!b) return;
    if (auto* kelvo = b->get<wyx_kelvo>("enemies/kelvo")) kelvo->res_preloader = table;
    // Dark and unseen until the intro brings them to white.
    for (const char* n : {"UI", "BackBufferCopy"})
        if (auto* node = b->get<Node2D>(n)) node->modulate = Color(0, 0, 0, 0);
    // The buttons get their own zero alpha besides the HUD's, so the HUD's fade at 4.5 s leaves
    // them unseen until their own fade at 16.0 s.
    for (const char* n : {"UI/Fight", "UI/Act", "UI/Item", "UI/Mercy"})
        if (auto* node = b->get<Node2D>(n)) node->modulate.a = 0;
    // Below the blaster cycle's plain skull, which draws behind the other
    // attacks (z -2): its beam must show inside the box where it hurts.
    if (auto* box = b->get<Node2D>("BackBufferCopy/Box")) box->z_index = kBoxZ;
    if (auto* stats = b->get<RichTextLabel>("UI/stats")) stats->text = " Veyra ";
    if (auto* food = b->get<RichTextLabel>("items/food")) food->text = "Press 'c' to heal";
    if (auto* items = b->get<Node2D>("items")) {
        auto demo = std::make_unique<RichTextLabel>("demo", "Demo");
        demo->position = {-330, -200};
        demo->font_size = 16;
        demo->fit_content = true;
        demo->modulate = Color(1, 1, 1, 0.5);
        items->add_child(std::move(demo));
    }
    // The respawn's flash, under the death's black cover.
    auto red = std::make_unique<Sprite2D>("red_screen", art::pixel_texture());
    red->scale = {1000, 600};
    red->z_index = 440;
    red->modulate = Color(1, 0, 0, 1);
    // At full alpha this red would cover the battle from the first frame, so it starts hidden.
    red->hide();
    b->add_child(std::move(red));
}

}  // namespace

void fill_wyx_resources(ResourceTable& t) {
    add_common_battle_resources(t);
    // These entries store factories, so a wave or sequence is built when the table is asked for
    // it, not while the table is being filled.
    t.set_scene("wyx_normal", [] { return std::make_unique<wyx_normal>(); });
    t.set_scene("game_over_script_wyx_hardmode", [] { return std::make_unique<game_over_script_wyx_hardmode>(); });
    t.set_scene("fake_game_over_script_wyx_hardmode",
                [] { return std::make_unique<fake_game_over_script_wyx_hardmode>(); });
    // A song that cannot be had leaves its name unset instead of storing a null stream.
    if (auto s = song(kWyxSong)) t.set<AudioStream>("mus_1", s);
    if (auto s = song(kWyxRemixSong)) t.set<AudioStream>("mus_2", s);
    add_wyx_figure_pictures(t);
    register_attack_scenes(t, BattleKind::Wyx);
}

const BattleConfig& wyx_config() {
    // Built once, on the first call; later calls return a reference to the same object, so callers
    // may keep it.
    static const BattleConfig c = [] {
        BattleConfig b{.name = "WYX battle", .scene_id = 5};
        // The two rows differ in their code alone, 12 or 13; both run the same wave with the same
        // numbers.
        b.modes = {
            {12, "wyx_normal", 19, 99, battle_wyx_hardmode::kFood, HudPlacement::none},
            {13, "wyx_normal", 19, 99, battle_wyx_hardmode::kFood, HudPlacement::none},
        };
        b.start_krhp = false;
        b.respawns = 2;
        b.names = {.from = 7.4, .gated = true, .write_always = false, .reset_at_start = true};
        b.food_after = battle_wyx_hardmode::kMealsFrom;
        b.wave_start = WaveStart::after_food;
        b.death_start = DeathStart::sequence;
        // This name and the win sequence's must match the ones set in fill_wyx_resources, letter
        // for letter.
        b.death_sequence = "game_over_script_wyx_hardmode";
        b.win_sequence = "fake_game_over_script_wyx_hardmode";
        b.hits = &wyx_hit_table();
        b.hurt = HurtRule::karma_after_hp;
        b.invulnerable = player_wyx_hardmode::kInvulnerable;
        b.blink = 15;
        b.slam_sound = "sl";  // the wave plays it after a slam lands; the soul lands silently
        b.soul_sprite = "spr";
        b.box_follows_run_state = false;
        b.fill_resources = fill_wyx_resources;
        b.add_figures = add_wyx_figures;
        b.make_root = [] { return std::unique_ptr<in_battle>(std::make_unique<in_battle_wyx_hardmode>()); };
        b.make_battle = [] { return std::unique_ptr<battle>(std::make_unique<battle_wyx_hardmode>()); };
        b.make_hud = [] { return std::unique_ptr<UI>(std::make_unique<UI_wyx_hardmode>()); };
        b.make_soul = [] { return std::unique_ptr<player>(std::make_unique<player_wyx_hardmode>()); };
        b.finish_scene = finish_wyx;
        return b;
    }();
    return c;
}

void register_wyx_scenes() {
    SceneRegistry::global().add("scenes/wyx_hardmode/battle_wyx_hardmode",
                                [] { return make_battle_scene(wyx_config()); });
}

}  // namespace qm::game
