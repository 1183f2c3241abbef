/*
 * Plays a fixed sequence: the warning fades while tim runs, then rise_and_sink starts two tweens
 * side by side. One lifts the hit area and jolts the picture, the other waits, lowers the hit area
 * and frees the node.
 */
#include "game/attacks/bone_floor_tollvek.h"

#include "engine/physics/area_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

namespace {
constexpr double kJolt = 0.08;
constexpr double kGlide = 0.3;
}

bone_floor_tollvek::bone_floor_tollvek() : Node2D("bone_floor_tollvek") {
    add_to_group("Bullet");
    warning = make_child<NinePatchRect>("warning", art::warning_frame());
    warning->set_margins(art::kWarningMargin);
    warning->position = {-101, -50};
    warning->size = {202, 100};
    warning->visible = false;
    Hitbox = add_hit_area(*this, "Hitbox", rect_polygon({-101, -50}, {202, 100}));
    // Lowered by 110, the hit area's top edge lies at y 60, 10 px beneath the warning frame's
    // bottom edge.
    Hitbox->position.y = kLowered;
    // As a child of Hitbox the picture rises and sinks with it, while a jolt of the sprite alone
    // leaves the hit area still.
    sprite = Hitbox->make_child<Sprite2D>("sprite", art::bone_floor_tile());
    sprite->region_enabled = true;
    sprite->texture_repeat = true;
    sprite->region_rect = {0, 0, 202, 100};
    tim = make_child<Timer>("tim", wait1, true);
    on(tim->timeout, *this, [this] { rise_and_sink(); });
}

void bone_floor_tollvek::ready() {
    start_timer(*tim, wait1);
    if (!warn) return;
    warning->visible = true;
    auto t = create_tween();
    tween_alpha(*t, *warning, 0.0, wait_warn)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
}

void bone_floor_tollvek::rise_and_sink() {
    auto rise = create_tween();
    rise->tween_ref(Hitbox->position.y, 0.0, wait2)
        ->set_trans(Trans::Quad)
        ->set_ease(Ease::InOut);
    // The rise ends 0.8 s after spawn, so the jolts come at 0.8, 0.88 and 0.96 s.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) rise->tween_interval(kJolt);
        rise->tween_callback([this] {
            Random& r = attack_cosmetic_random();
            sprite->position = {r.randf_range(-4, 4), r.randf_range(-4, 4)};
        });
    }
    rise->tween_interval(kJolt);
    tween_position(*rise, *sprite, {0, 0}, kGlide)->set_trans(Trans::Quad)->set_ease(Ease::InOut);

    // Sinking begins 1.0 s after spawn, before the glide back ends at 1.34 s. The overlap does no
    // harm, because the glide moves the sprite's own position and the sink moves Hitbox.
    auto sink = create_tween();
    sink->tween_interval(wait3);
    sink->tween_ref(Hitbox->position.y, kLowered, wait3)
        ->set_trans(Trans::Quad)
        ->set_ease(Ease::InOut);
    sink->tween_callback([this] { queue_free(); });
}

}  // namespace qm::game
