/*
 * Plays the part of a screen by turning key presses into scene requests on GlobalScript. ready()
 * turns input on and does the start-up work of ids 0 and 7. input() picks a branch by id and ends
 * in request(), either directly or, on the start screen, after the fade in accept_warning(). Both
 * set leaving_, which nothing here clears, so one instance makes at most one request.
 */
#include "game/shell/stand_in_scene.h"

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/nodes/label.h"
#include "game/shell/global_script.h"
#include "game/shell/mobile_controls.h"
#include "game/shell/scene_ids.h"

namespace qm::game {
namespace {

bool is_battle(int id) { return id == 1 || id == 2 || id == 4 || id == 5 || id == 9; }
constexpr double kWarningFade = 1.5;

}  // namespace

stand_in_scene::stand_in_scene(int scene_id, std::string file) : Node2D(file), id(scene_id) {
    auto* l = make_child<Label>("name", file);
    l->position = {20, 220};
    l->font_size = 16;
}

void stand_in_scene::ready() {
    set_process_input(true);
    if (id == 0)
        if (GlobalScript* g = GlobalScript::of(*this)) g->reset_run_state();
    // The start screen: on a desktop the touch controls start switched off, without saving.
    if (id == 7 && platform::is_desktop())
        if (auto* mc = MobileControls::of(*this)) mc->set_mode(0);
}

void stand_in_scene::request(int scene) {
    leaving_ = true;
    if (GlobalScript* g = GlobalScript::of(*this)) g->change_scene.emit(scene);
}

// leaving_ is set before the first wait, so a second confirm during the fade cannot start another
// tween.
Task stand_in_scene::accept_warning() {
    leaving_ = true;
    if (GlobalScript* g = GlobalScript::of(*this)) g->disclaimed = true;
    auto t = create_tween();
    t->tween_ref(modulate, Color::black(), kWarningFade);
    co_await finished(*this, t);
    request(0);
}

void stand_in_scene::input(const InputEvent& ev) {
    auto* in = tree()->service<Input>();
    GlobalScript* g = GlobalScript::of(*this);
    if (!in || !g || leaving_) return;
    bool confirm = in->is_action_press(ev, "confirm"), cancel = in->is_action_press(ev, "cancel");
    if (id == 7) {
        if (confirm) accept_warning();
    } else if (id == 0) {
        if (confirm) {
            g->difficulty = 1;
            g->player.max_hp = g->player.hp = 92;
            g->krhp = 92;
            request(1);
        } else if (cancel) {
            request(6);
        } else if (in->is_action_press(ev, "menu")) {
            request(8);
        }
    } else if (is_battle(id)) {
        if (confirm) {
            g->battle_beaten.emit();
            request(0);
        } else if (cancel) {
            g->isdead = true;
            g->go_anim.emit(0);
            request(3);
        }
    } else if (id == 3) {
        // The mode code picks the battle to retry: 5 gives scene 2, 12 gives scene 5. For an
        // unknown code this is -1 and confirm does nothing, while cancel still leads to the menu.
        int battle = battle_scene_for(g->difficulty);
        if (confirm && battle >= 0) request(battle);
        else if (cancel) request(0);
    } else if (confirm || cancel) {
        request(0);
    }
}

}  // namespace qm::game
