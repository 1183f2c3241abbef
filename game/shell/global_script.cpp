/*
 * Holds the run state shared through one node under the tree's root, together with the settings
 * record. Readying the node runs the reset, which loads the record, restores starting values and
 * applies resolution and volume. Once `disclaimed` is set, later resets keep the record in memory
 * and leave the resolution alone.
 */
#include "game/shell/global_script.h"

#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/viewport.h"
#include "game/shell/services.h"

namespace qm::game {

GlobalScript::GlobalScript() : Node("GlobalScript") {
    // Keeps working while the layout editor pauses the tree.
    process_mode = ProcessMode::Always;
}

// Gives null for a node that is outside a tree, so callers test the result before use.
GlobalScript* GlobalScript::of(const Node& any) {
    return any.tree() ? any.tree()->root()->get<GlobalScript>("GlobalScript") : nullptr;
}

void GlobalScript::ready() { reset_run_state(); }

Task GlobalScript::reset_run_state() {
    if (!disclaimed) s_save = load_data<setting_save>(setting_save::kFile);
    player = PlayerStats{};
    boxx = 0;
    boxy = 75;
    boxw = 155;
    boxh = 155;
    boxr = 0;
    boxskew = 0;
    canMove = true;
    kr = true;
    // Read after `player` is rebuilt, so it starts at the fresh maximum, 92.
    krhp = player.max_hp;
    krkill = false;
    moving = false;
    isdead = false;
    if (!disclaimed && s_save.current_resolution == 1) {
        scr_mode = true;
        Viewport::of(*tree()).size = kWideSize;
        // In wide mode the routine suspends here, so the touch scale and master volume are set
        // after the caller has gone on; the fields above are already reset by then.
        co_await wait(*this, 0.001);
        if (touch_control) touch_control->scale = {kWideTouchScale, kWideTouchScale};
    }
    apply_master_volume();
}

void GlobalScript::sav() { save_record(s_save, setting_save::kFile); }

void GlobalScript::change_res() {
    scr_mode = !scr_mode;
    s_save.current_resolution = scr_mode ? 1 : 0;
    sav();
    // A second switch within the 0.33 seconds must stop the running tween, or both would write the
    // view size.
    if (b_tw1) b_tw1->kill();
    b_tw1 = create_tween();
    b_tw1->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    Viewport* vp = &Viewport::of(*tree());
    b_tw1->tween_ref(vp->size, scr_mode ? kWideSize : kNormalSize, 0.33);
    if (touch_control) {
        double s = scr_mode ? kWideTouchScale : 1.0;
        b_tw1->tween_ref(touch_control->scale, Vec2{s, s}, 0.33);
    }
}

void GlobalScript::scr_change() {
    // The window-mode switch exists on desktop systems only.
    if (!platform::is_desktop()) return;
    // A plain window goes fullscreen; any other state (maximised too) becomes a plain window.
    if (auto* w = tree()->service<WindowModes>()) w->set_fullscreen(w->is_windowed());
}

void GlobalScript::apply_master_volume() {
    if (auto* m = tree()->service<Mixer>()) m->set_bus_volume_db(0, s_save.master_volume);
}

void GlobalScript::process(double) {
    auto* in = tree()->service<Input>();
    if (!in) return;
    if (in->is_action_just_pressed("F2")) restart_root_scene();
    if (in->is_action_just_pressed("fullscreen")) scr_change();
}

void GlobalScript::restart_root_scene() {
    if (auto* r = tree()->service<RootSceneHost>()) r->restart_root_scene();
}

}  // namespace qm::game
