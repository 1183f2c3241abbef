#pragma once
#include <memory>
#include <string>

#include "engine/core/easing.h"
#include "engine/core/node2d.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/math/color.h"
#include "game/shell/settings_save.h"

namespace qm::game {

// [name, LV, HP, max HP]
struct PlayerStats {
    std::string name = "Veyra";
    int lv = 19;
    int hp = 92;
    int max_hp = 92;
    bool operator==(const PlayerStats&) const = default;
};

// Where and how the soul was last drawn.
struct SoulDeath {
    Vec2 position;
    double rotation = 0;
    Color colour = Color::white();
};

// The run state every scene shares, the settings record and the cross-scene
// signals. One singleton node at /root/GlobalScript, created first.
class GlobalScript : public Node {
public:
    GlobalScript();
    static GlobalScript* of(const Node& any);  // the singleton of that node's tree

    PlayerStats player;
    double boxx = 0, boxy = 75, boxw = 155, boxh = 155, boxr = 0, boxskew = 0;
    SoulDeath death;
    bool canMove = true;
    int deathcount = 0;
    bool kr = false;
    double krhp = 0;
    bool krkill = false;
    bool debug = false;
    bool moving = false;
    bool isdead = false;
    int border = 0, bord_line = 0, bord_effect = 0;
    bool items = false;
    int difficulty = 12;
    bool full_collision = false;
    std::string c_time_death_str = "0:00";
    double c_time_death_fl = 0.0;
    std::shared_ptr<Tween> b_tw1;
    bool scr_mode = false;
    bool disclaimed = false;
    setting_save s_save;

    Signal<int> change_scene;
    Signal<double, double> c_shake;
    Signal<Vec2, double, Ease, Trans> cam_tr;
    Signal<int> go_anim;
    Signal<> battle_beaten;
    Signal<> debug_active;

    // The start-up routine, run again whenever a new attempt begins.
    Task reset_run_state();
    void sav();
    void change_res();
    void scr_change();

    // The touch layer's root control, scaled with the resolution.
    Node2D* touch_control = nullptr;

    static constexpr Vec2 kNormalSize{854, 480};
    static constexpr Vec2 kWideSize{960, 540};
    static constexpr double kWideTouchScale = 540.0 / 480.0;

protected:
    void ready() override;
    void process(double dt) override;

private:
    void apply_master_volume();
    void restart_root_scene();
};

}  // namespace qm::game
