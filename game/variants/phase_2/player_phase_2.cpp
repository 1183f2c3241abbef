/*
 * Puts the mode's colour on the heart sprite: apply_mode runs the shared mode change untinted,
 * then colours the sprite. mode_glow reads the colour back from there, so a glow made before the
 * tint carries the previous colour.
 */
#include "game/variants/phase_2/player_phase_2.h"

#include "engine/core/tween.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/battle/soul_modes.h"
#include "game/battle/soul_motion.h"

namespace qm::game {

player_phase_2::player_phase_2() {
    set_name("player");
    sprite_name = "sprite";
    hitbox_name = "hitbox";
}

void player_phase_2::changemode(int a, bool b, bool c, bool d) {
    player::changemode(a, b, c);
    if (d) fall_speed = 0;
}

void player_phase_2::apply_mode(int a, bool tint) {
    apply_soul_mode(*this, a, false);
    const SoulMode* m = soul_mode(a);
    // Only the colour changes; the sprite keeps its alpha, so a half-faded heart stays half faded.
    if (AnimatedSprite2D* spr = sprite(); spr && m && tint)
        spr->modulate = Color(m->tint.r, m->tint.g, m->tint.b, spr->modulate.a);
}

void player_phase_2::mode_glow() {
    AnimatedSprite2D* spr = sprite();
    auto* glow = make_child<Sprite2D>("glow", res_preloader ? res_preloader->get<Texture>("heart") : nullptr);
    if (spr) glow->modulate = Color(spr->modulate.r, spr->modulate.g, spr->modulate.b, 1);
    auto tw = glow->create_tween();
    tw->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    tw->tween_ref(glow->modulate.a, 0.0, 1.0);
    tw->tween_ref(glow->scale, Vec2{8, 8}, 1.0);
    // The fade and the growth run in parallel for 1 s; chain() makes the callback wait for both
    // before the glow is freed.
    tw->chain()->tween_callback([glow] { glow->queue_free(); });
}

}  // namespace qm::game
