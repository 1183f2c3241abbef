#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resource_table.h"
#include "game/battle/battle_modes.h"
#include "game/battle/hit_table.h"

namespace qm::game {

class in_battle;
class battle;
class player;
class UI;

// How a battle chooses its song.
enum class SongChoice {
    qmk_remix,  // the six main-battle songs by the setting qmk_remix; subtitles on the sung one
    scene_own,  // the scene gave the song player its stream; it is started from 0
    none,       // no song is chosen or started
};

// When the battle node asks its dispatcher for the wave.
enum class WaveStart {
    at_once,     // in its start-up, before the food is counted
    after_food,  // with food on, after the food label's 0.01 s wait; with food off at once
    never,       // the battle has no wave
};

// What the battle node starts on go_anim.
enum class DeathStart {
    colour_rect,  // a transparent black rectangle running the death behaviour; darkness2 goes
    sequence,     // the soul stays put on top, `darkness` is made ready and a plain node runs the sequence
};

// The HUD's name flicker among "Veyra", "Domrel" and "Glimora".
struct NameFlicker {
    double from;          // song seconds
    bool gated;           // the countdown runs only at or past `from`; else it always runs and draws past it
    bool write_always;    // the name label is written every frame, else only when a name is drawn
    bool reset_at_start;  // the HUD's start-up names the player "Veyra"
};

// A battle as one description: the root, battle node, dispatcher, HUD, soul
// and box read it, and the scene factory (battle_scene.h) builds the shared
// node tree from it. A battle adds code only where no field can say what it
// does: its figures, its death sequence and its timeline, registered in its
// resource table, and the few hooks below.
struct BattleConfig {
    const char* name;  // in messages on stderr
    int scene_id;      // what a retry from its death sequence asks for
    std::vector<BattleMode> modes;

    // The root: the karma flag it sets as it is made, what the start writes,
    // the per-frame rule, the bookkeeping and the song.
    bool karma = true;
    bool start_krhp = true;  // the start sets krhp to HP; else it keeps what the menu or the retry set
    bool death_rule = true;  // the karma and death rule and the moving flag, every frame
    bool records = true;     // deaths and wins go to the progress record (fields by mode code)
    int respawns = 0;        // karma deaths a run survives, each healing to full, before the real one
    SongChoice song = SongChoice::qmk_remix;

    // The HUD.
    std::vector<const char*> extreme_hidden;  // children the extreme layout hides
    NameFlicker names{13.0, false, true, false};
    bool hud_follows_lv = false;  // the HP number follows the bar every frame: LV changes in mid-fight

    // The battle node: meals, the wave's start, the death.
    double food_after = 18.5;  // a meal needs the song past this
    WaveStart wave_start = WaveStart::at_once;
    bool darkness_at_start = false;  // `darkness` is shown as the battle starts
    bool intro_overlay = false;      // the scene has `darkness2`, which the intro clears
    DeathStart death_start = DeathStart::colour_rect;
    const char* death_sequence = "gameisover";  // resource name
    const char* win_sequence = nullptr;         // go_anim(1) starts this one instead, when set

    // The soul.
    const HitTable* hits = nullptr;
    HurtRule hurt = HurtRule::halves_karma;
    double invulnerable = 0.03;        // maxcooldown, seconds
    double blink = 30;                 // the invulnerable soul's opacity is 0.75 + 0.25 sin(blink * timer)
    const char* slam_sound = nullptr;  // the soul's sound played when a slam lands
    const char* soul_sprite = "AnimatedSprite2D";
    const char* soul_hitbox = "Hitbox";

    // The scene: the layer group holding box, soul and attack layers; the box
    // follows the box fields of GlobalScript or is written directly.
    const char* layer_group = "BackBufferCopy";
    const char* soul_name = "Player";
    const char* camera_name = "Camera2D";
    bool box_follows_run_state = true;

    // Hooks of the scene factory: the resource table, the enemy figures
    // (added under `battle` before the layer group), a root, battle node,
    // HUD and soul of the battle's own kind (null: the shared ones), and a
    // last touch on the finished tree.
    void (*fill_resources)(ResourceTable& table) = nullptr;
    void (*add_figures)(Node& battle) = nullptr;
    std::unique_ptr<in_battle> (*make_root)() = nullptr;
    std::unique_ptr<battle> (*make_battle)() = nullptr;
    std::unique_ptr<UI> (*make_hud)() = nullptr;
    std::unique_ptr<player> (*make_soul)() = nullptr;
    void (*finish_scene)(in_battle& root) = nullptr;

    // The row for a code, or null when this battle has none.
    const BattleMode* mode(int code) const;
    // The soul's path from the battle node.
    std::string soul_path() const { return std::string(layer_group) + "/" + soul_name; }
};

// The main battle, scene id 1.
const BattleConfig& main_battle_config();

}  // namespace qm::game
