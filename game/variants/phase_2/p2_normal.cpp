/*
 * Ties a wave to its parent's BGM1 player: the song starts when the soul's hold ends, its position
 * is copied to `mus` on each process, and its finish emits change_scene with 0. Without that
 * player `mus` stays 0.
 */
#include "game/variants/phase_2/p2_normal.h"

#include "engine/audio/audio_player.h"
#include "game/battle/player.h"
#include "game/variants/old_version/old_normal.h"
#include "game/shell/global_script.h"

namespace qm::game {

void p2_normal::enter_tree() {
    Node* battle = parent();
    // Looked up here because ready, which runs later, connects to it.
    bgm_ = battle ? battle->get<AudioPlayer>("BGM1") : nullptr;
    if (GlobalScript* g = GlobalScript::of(*this)) g->go_anim.connect(life(), [this] { del_itself(); });
}

void p2_normal::ready() {
    if (bgm_) bgm_->finished.connect(life(), [this] { end3(); });
    Node* battle = parent();
    hold_the_soul(*this, battle ? battle->get<player>("bbc/player") : nullptr, [this] {
        // A player without a stream is left alone, and the clocks still count.
        if (bgm_ && bgm_->stream()) bgm_->play(0);
    });
}

void p2_normal::process(double dt) {
    mus = bgm_ ? bgm_->get_playback_position() : 0;
    timer += dt;
    spawntimer += dt;
    spawntimer2 += dt;
}

void p2_normal::end3() {
    if (GlobalScript* g = GlobalScript::of(*this)) g->change_scene.emit(0);
}

}  // namespace qm::game
