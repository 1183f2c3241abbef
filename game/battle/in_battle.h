#pragma once
#include <string>

#include "engine/core/node2d.h"
#include "game/battle/battle_config.h"
#include "game/shell/save_file.h"

namespace qm { class AudioPlayer; }

namespace qm::game {

class battle;
class Camera;
class UI;

// A battle's root: sets LV and HP for the mode, picks and starts the song,
// runs the karma and death rule every frame (before anything below it) and
// writes the death and win records, all as its battle's description says.
class in_battle : public Node2D {
public:
    in_battle();

    // Set by the scene factory before the scene enters the tree.
    const BattleConfig* config = &main_battle_config();

    savefile save;
    bool cheat = false;
    int respawns = 0;  // karma deaths this run still survives

    void change_timer();
    void battle_end();
    void cheated();
    void tr_change();

    // The mode row in force, from the battle's mode table.
    const BattleMode* mode() const;

    battle* battle_node() const;
    UI* hud() const;
    Camera* camera() const;
    AudioPlayer* bgm() const;

protected:
    void enter_tree() override;
    void ready() override;
    void process(double dt) override;

    // The death sequence: go_anim(0), the counters, HP to 0, the record.
    virtual void die();
    // A karma death the run survives: HP and karma to full.
    virtual void respawn();
    virtual void apply_mode_layout(const BattleMode& m);
    virtual void start_song();

private:
    void add_subtitles();
    // The text of the HUD clock as the player sees it now.
    std::string shown_clock(double pos) const;
};

}  // namespace qm::game
