#pragma once
#include "engine/core/node2d.h"
#include "game/battle/battle_modes.h"
#include "game/shell/save_file.h"

namespace qm { class AudioPlayer; }

namespace qm::game {

class battle;
class Camera;
class UI;

// The main battle's root: sets LV and HP for the mode, picks and starts the
// song, runs the karma and death rule every frame (before anything below it)
// and writes the death and win records.
class in_battle : public Node2D {
public:
    in_battle();

    savefile save;
    bool cheat = false;

    void change_timer();
    void battle_end();
    void cheated();
    void tr_change();

    // The mode row in force; variants answer from their own tables.
    virtual const BattleMode* mode() const;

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
    virtual void apply_mode_layout(const BattleMode& m);
    virtual void start_song();

private:
    void add_subtitles();
};

}  // namespace qm::game
