/*
 * Finds the scene's nodes on entering the tree and, on dialog(), picks a wave by `progress`, makes
 * it from the resource table and adds it to the battle. `waitwave` is the latch: once set,
 * dialog() starts no further wave until it is cleared.
 */
#include "game/battle/attacks.h"

#include <cstdio>

#include "game/battle/wave_node.h"
#include "game/shell/global_script.h"

namespace qm::game {

void attacks::enter_tree() {
    // The scene's references, found by the contract's names.
    Node* battle = parent();
    Node* root = battle ? battle->parent() : nullptr;
    // A reference that is already set is kept; only null ones are looked up.
    if (root && !camera) camera = root->get<Camera2D>(config->camera_name);
    if (root && !res_preloader) res_preloader = root->get<ResourceTable>("res_preloader");
    if (battle) {
        if (!dialog_layer) dialog_layer = battle->get_node("BackBufferCopy/DialogLayer");
        if (!soul) soul = battle->get_node(config->soul_path());
        if (!ui) ui = battle->get_node("UI");
    }
}

// Returns null without a GlobalScript, so callers must check the result.
const BattleMode* attacks::mode() const {
    GlobalScript* g = GlobalScript::of(*this);
    return g ? config->mode(g->difficulty) : nullptr;
}

void attacks::dialog() {
    textprogress = 0;
    if (waitwave) return;
    Node* battle = parent();
    if (!battle || !res_preloader) return;
    std::unique_ptr<Node> wave;
    const char* name = nullptr;
    if (progress == 0) {
        const BattleMode* m = mode();
        name = m ? m->wave : nullptr;
        if (!name) {
            std::fprintf(stderr, "battle: mode code %d has no wave; the battle runs without one\n",
                         GlobalScript::of(*this) ? GlobalScript::of(*this)->difficulty : -1);
        } else {
            wave = res_preloader->instantiate(name);
            // `name` is set only when `m` exists, so `m` needs no null check here.
            if (m->mirror && camera) {
                camera->zoom.x = -1;
                camera->ignore_rotation = true;
            }
        }
    } else {
        name = progress < 0 ? "no_attack0" : "normal_mode";
        wave = res_preloader->instantiate(name);
    }
    if (name && !wave) std::fprintf(stderr, "battle: no wave \"%s\" in res_preloader\n", name);
    if (wave) {
        if (auto* w = dynamic_cast<WaveNode*>(wave.get())) {
            // The wave gets its references before add_child(), so they are in place when it enters
            // the tree.
            w->res_preloader = res_preloader;
            if (progress == 0) w->camera = camera;
        }
        battle->add_child(std::move(wave));
    }
    // Set even when no wave could be made, so a missing one is not tried again at the next call.
    waitwave = true;
}

}  // namespace qm::game
