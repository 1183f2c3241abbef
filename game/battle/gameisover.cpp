/*
 * Runs the death animation on one clock: the soul trembles, cracks at 1 s, shatters at 2 s, and at
 * 4.5 s the game-over menu is requested. ready freezes the player and starts the fade for the
 * chosen style, so soul, bgm1 and res_preloader must be set before the node enters the tree.
 * process then fires each stage once, guarded by flags, and every way out goes through request,
 * which lets a single scene change pass.
 */
#include "game/battle/gameisover.h"

#include "engine/audio/audio_player.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"

namespace qm::game {

namespace {
// Summed frame times can land just under a mark, so the comparisons below allow this much slack.
constexpr double kEps = SceneTree::kTimeEpsilon;

// All shards draw from this one stream; a generator per shard with the same seed would throw them
// all alike.
Random& shard_stream() {
    static Random r{0x5a4d};
    return r;
}
}  // namespace

int retry_scene_for(int d) {
    // The ranges include both ends and do not overlap: code 5 falls in 4 to 6 and gives scene 2,
    // while 15 matches nothing and gives -1.
    static constexpr struct { int lo, hi, scene; } kRows[] = {
        {0, 3, 1}, {11, 11, 1}, {14, 14, 1}, {4, 6, 2}, {7, 10, 4}, {12, 13, 5},
    };
    for (const auto& r : kRows)
        if (d >= r.lo && d <= r.hi) return r.scene;
    return -1;
}

void gameisover::ready() {
    GlobalScript* g = GlobalScript::of(*this);
    if (!g) return;
    g->canMove = false;
    // Kept here because restore_run writes it back after resetting the run state.
    old_maxhp = g->player.max_hp;
    if (soul) {
        deadpos = soul->position;
        soul->z_index = 501;
        if (Area2D* hb = soul->hitbox())
            if (auto* s = dynamic_cast<CollisionShapeNode*>(hb->child(0))) s->disabled = true;
    }

    tw_1 = create_tween();
    tw_1->set_parallel(true)->set_trans(Trans::Cubic);
    if (soul) {
        tw_1->tween_ref(soul->modulate, Color(1, 0, 0, 1), 1.0)->set_ease(Ease::InOut);
        tw_1->tween_ref(soul->rotation_degrees, 0.0, 1.0)->set_ease(Ease::InOut);
    }
    AudioPlayer* bgm = bgm1;
    // The song slows toward a stop; it is paused before the fade would reach 0.
    auto pitch_fade = [this, bgm] {
        if (!bgm) return;
        tw_1->tween_method([bgm](double v) { if (v > 0) bgm->set_pitch_scale(v); }, bgm->pitch_scale(), 0.0, 2.2)
            ->set_ease(Ease::Out);
    };
    switch (g->s_save.game_over_type) {
    case 0:
        tw_1->tween_ref(color.a, 1.0, 1.0)->set_ease(Ease::Out);
        pitch_fade();
        break;
    case 2:
        // The corner ends at minus half the full size, so the rectangle grows to lie centred on
        // its parent's origin.
        tw_1->tween_ref(size, kFullSize, 1.2)->set_ease(Ease::InOut);
        tw_1->tween_ref(position, kFullCorner, 1.2)->set_ease(Ease::InOut);
        tw_1->tween_ref(color.a, 1.0, 1.3)->set_ease(Ease::InOut);
        pitch_fade();
        break;
    default:
        color.a = 1;
        if (bgm) bgm->set_stream_paused(true);
        break;
    }
}

void gameisover::process(double dt) {
    GlobalScript* g = GlobalScript::of(*this);
    if (!g) return;
    timer += dt;
    // The tremble is always taken from the stored x, so the soul stays within one unit of where it
    // died.
    if (soul && timer + kEps < kCrackAt) soul->position.x = deadpos.x + static_cast<double>(rng.randi_range(-1, 1));

    if (!breaked && timer + kEps >= kCrackAt) {
        AnimatedSprite2D* spr = soul ? soul->sprite() : nullptr;
        // A heart already showing the cracked frame is not cracked again and makes no second
        // sound.
        if (spr && spr->frame() != 1) {
            soul->play_sound("break1");
            spr->set_frame(1);
        }
        breaked = true;
    }
    if (!breaked2 && timer + kEps >= kShatterAt) {
        if (soul) {
            soul->hide();
            soul->play_sound("break2");
        }
        if (bgm1) bgm1->set_stream_paused(true);
        Node* beside = soul ? soul->parent() : nullptr;
        for (int i = 0; beside && res_preloader && i < kShards; ++i) {
            auto shard = res_preloader->instantiate("soul_shard");
            if (!shard) break;
            if (auto* s = dynamic_cast<Node2D*>(shard.get())) {
                s->position = g->death.position;
                s->z_index = 502;
            }
            beside->add_child(std::move(shard));
        }
        breaked2 = true;
    }

    auto* in = tree()->service<Input>();
    if (in && in->is_action_just_pressed("menu")) {
        // Presses add up without a time limit, and menu wins when both actions arrive in the same
        // frame.
        if (++act_1 >= 2) request(0);
    } else if (in && in->is_action_just_pressed("confirm")) {
        if (++act_2 >= 2) {
            // The restore has to come first: once chang has made its request, restore_run does
            // nothing.
            restore_run();
            chang();
        }
    }
    if (timer + kEps >= kMenuAt) {
        restore_run();
        request(3);
    }
}

void gameisover::restore_run() {
    if (requested_) return;
    GlobalScript* g = GlobalScript::of(*this);
    g->reset_run_state();
    g->player.max_hp = old_maxhp;
    g->player.hp = g->player.max_hp;
    g->krhp = g->player.hp;
}

void gameisover::chang() {
    int s = retry_scene_for(GlobalScript::of(*this)->difficulty);
    if (s >= 0) request(s);
}

void gameisover::request(int scene) {
    // One request at most: the scene change frees this animation.
    if (requested_) return;
    requested_ = true;
    GlobalScript::of(*this)->change_scene.emit(scene);
}

SoulParticle::SoulParticle(std::shared_ptr<Texture> tex) : Sprite2D("SoulParticle", std::move(tex)) {
    speedx = shard_stream().randf_range(-15, 15) * 1.5;
    speedy = shard_stream().randf_range(-10, 20) * 1.5;
}

void SoulParticle::process(double dt) {
    timer += dt;
    // Positive speedy moves the shard up, as y grows downward; the steady loss of 30 per second
    // then pulls it back down.
    position += Vec2{10 * speedx * dt, -10 * speedy * dt};
    speedy -= 30 * dt;
    if (timer + kEps >= 1.0 && timer < 4.9) modulate.a -= dt;
    if (timer + kEps >= 4.9) queue_free();
}

}  // namespace qm::game
