/*
 * Plays the death on two tracks: the tweens started in ready() and the coroutine run(), which
 * waits out the beats of the breaking soul. process() shakes the soul while `intro1` runs and
 * counts key presses. The keys and the end of run() all go through leave(), where `left_` lets the
 * first of them win. c_pos, taken before the shaking starts, is the still point for the tremble,
 * the crack and the shards.
 */
#include "game/variants/old_version/game_over_script2.h"

#include <algorithm>

#include "engine/audio/audio_player.h"
#include "engine/input/input.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"

namespace qm::game {

void game_over_script2::ready() {
    GlobalScript* g = GlobalScript::of(*this);
    if (!g) return;
    if (player) c_pos = player->position;
    old_maxhp = g->player.max_hp;
    // The hitbox's first child is switched off if it is a collision shape, so the dying soul takes
    // no further part in hits.
    if (player)
        if (Area2D* hb = player->hitbox())
            if (auto* s = dynamic_cast<CollisionShapeNode*>(hb->child(0))) s->disabled = true;

    intro1 = create_tween();
    intro2 = create_tween();
    intro3 = create_tween();
    intro4 = create_tween();
    darken(g->s_save.game_over_type);
    if (player) {
        intro3->tween_ref(player->modulate, Color(1, 0, 0, 1), 1.5)->set_trans(Trans::Expo)->set_ease(Ease::Out);
        intro4->tween_ref(player->rotation_degrees, 0.0, 1.5)->set_trans(Trans::Expo)->set_ease(Ease::Out);
    }
    run();
}

void game_over_script2::darken(int game_over_type) {
    AudioPlayer* song = bgm;
    auto pitch_fall = [this, song] {
        // Falling from the song's current rate avoids a jump if it was already slowed. From 1.0
        // the values sink towards 0, and those below 0.02 are set as 0.02.
        double from = song ? song->pitch_scale() : 1.0;
        intro1->tween_method([song](double v) { if (song) song->set_pitch_scale(std::max(v, kPitchFloor)); },
                             from, 0.0, kPitchFall);
        intro1->tween_callback([song] { if (song) song->set_stream_paused(true); });
    };
    switch (game_over_type) {
        case 0:
            pitch_fall();
            if (darkness) intro2->tween_ref(darkness->modulate.a, 1.0, 1.5)->set_trans(Trans::Expo)->set_ease(Ease::Out);
            break;
        case 2:
            pitch_fall();
            if (darkness) {
                // Parallel, so fade, move and stretch start together: the darkness is in place at
                // 1.2 s and opaque at 1.5 s.
                intro2->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
                intro2->tween_ref(darkness->modulate.a, 1.0, 1.5);
                intro2->tween_ref(darkness->position, Vec2{0, 0}, 1.2);
                intro2->tween_ref(darkness->scale, Vec2{700, 540}, 1.2);
            }
            break;
        default:
            if (song) song->set_stream_paused(true);
            if (darkness) darkness->modulate.a = 1;
            // The interval changes nothing itself, but it keeps `intro1` running, and so the soul
            // trembling, until the crack at 1.0 s.
            intro1->tween_interval(1.0);
            break;
    }
}

Task game_over_script2::run() {
    co_await wait(*this, 1.0);
    if (player) {
        player->position = c_pos;
        if (AnimatedSprite2D* spr = player->sprite()) spr->set_frame(1);
        player->play_sound("break1");
    }
    co_await wait(*this, 1.0);
    if (player) {
        player->hide();
        player->play_sound("break2");
        Node* beside = player->parent();
        for (int i = 0; beside && res_preloader && i < 6; ++i) {
            auto shard = res_preloader->instantiate("soul_shard");
            if (!shard) break;
            if (auto* s = dynamic_cast<Node2D*>(shard.get())) {
                // c_pos keeps the tremble's offset of up to 2 px out of the shards' start.
                s->position = c_pos;
                s->z_index = 998;
            }
            beside->add_child(std::move(shard));
        }
    }
    co_await wait(*this, 2.5);
    leave(last_scene());
}

void game_over_script2::process(double) {
    if (player && intro1 && intro1->is_running()) player->position.x = c_pos.x + rng.randf_range(-2, 2);
    auto* in = tree()->service<Input>();
    if (!in || !reads_keys()) return;
    if (in->is_action_just_pressed("menu")) {
        // The keys are counted apart, so one "menu" and one "confirm" leave nowhere. With both
        // pressed in one frame, "menu" is taken.
        if (act_1 < 1) act_1 += 1;
        else leave(0);
    } else if (in->is_action_just_pressed("confirm")) {
        if (act_2 < 1) act_2 += 1;
        else leave(retry_scene);
    }
}

void game_over_script2::leave(int scene) {
    GlobalScript* g = GlobalScript::of(*this);
    if (left_ || !g) return;
    left_ = true;
    g->reset_run_state();
    // Set after the reset, so the reset cannot overwrite the saved maximum; hp and krhp then copy
    // it.
    g->player.max_hp = old_maxhp;
    g->player.hp = g->player.max_hp;
    g->krhp = g->player.hp;
    g->change_scene.emit(scene);
}

}  // namespace qm::game
