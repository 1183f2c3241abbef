#include "game/variants/phase_2/p2_normal.h"

#include "engine/audio/audio_player.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"

namespace qm::game {

void p2_normal::enter_tree() {
    Node* battle = parent();
    bgm_ = battle ? battle->get<AudioPlayer>("BGM1") : nullptr;
    if (GlobalScript* g = GlobalScript::of(*this)) g->go_anim.connect(life(), [this] { del_itself(); });
}

void p2_normal::ready() {
    if (GlobalScript* g = GlobalScript::of(*this)) g->canMove = false;
    if (bgm_) bgm_->finished.connect(life(), [this] { end3(); });
    start();
}

Task p2_normal::start() {
    co_await wait(*this, 0.01);
    Node* battle = bgm_ ? bgm_->parent() : nullptr;
    if (auto* soul = battle ? battle->get<player>("bbc/player") : nullptr) {
        soul->mode = 0;
        soul->fl_speed1 = 1.3;
        soul->fl_speed2 = 1.6;
    }
    if (GlobalScript* g = GlobalScript::of(*this)) g->canMove = true;
    if (bgm_ && bgm_->stream()) bgm_->play(0);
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
