/*
 * Carries a battle without attacks from start to win, paced by the song. ready locks the soul and
 * shows the battle, process unlocks it at the release mark, and the song's end starts end3, which
 * announces the win before fading out. A death frees the node first.
 */
#include "game/battle/idle_wave.h"

#include "engine/audio/audio_player.h"
#include "engine/core/node2d.h"
#include "engine/core/tween.h"
#include "game/shell/global_script.h"

namespace qm::game {

void idle_wave::enter_tree() {
    if (GlobalScript* g = GlobalScript::of(*this)) g->go_anim.connect(life(), [this] { queue_free(); });
}

void idle_wave::ready() {
    GlobalScript* g = GlobalScript::of(*this);
    if (g) g->canMove = false;
    Node* battle = parent();
    bgm_ = battle ? battle->get<AudioPlayer>("BGM1") : nullptr;
    if (bgm_) bgm_->finished.connect(life(), [this] { end3(); });
    // No intro to play: the battle shows at once.
    if (battle) {
        if (auto* d = battle->get<Node2D>("darkness")) d->modulate.a = 0;
        if (auto* d = battle->get<Node2D>("darkness2")) d->modulate.a = 0;
        if (auto* ui = battle->get<Node2D>("UI")) ui->modulate.a = 1;
    }
}

void idle_wave::process(double) {
    mus = bgm_ ? bgm_->get_playback_position() : 0;
    // The flag makes this a single release, so a later lock on canMove is not undone every frame.
    if (!released_ && mus > kReleaseAt) {
        released_ = true;
        if (GlobalScript* g = GlobalScript::of(*this)) g->canMove = true;
    }
}

Task idle_wave::end3() {
    GlobalScript* g = GlobalScript::of(*this);
    if (!g) co_return;
    g->battle_beaten.emit();
    auto* darkness = parent() ? parent()->get<Node2D>("darkness") : nullptr;
    if (darkness) {
        darkness->show();
        darkness->modulate.a = 0;
        auto tw = create_tween();
        tw->tween_ref(darkness->modulate.a, 1.0, 2.0);
        co_await finished(*this, tw);
        darkness->modulate.a = 1;
    }
    // With the 2 s fade, the menu comes about 3 s after the song ends.
    co_await wait(*this, 1.0);
    g->change_scene.emit(0);
}

}  // namespace qm::game
