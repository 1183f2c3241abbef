/*
 * Takes a crystal through a chain of stages, each started by the end of the one before: `tim`
 * calls grow(), the end of the "default" animation calls burst(), and the end of the explosion's
 * growth calls fade_out(), which frees the node. The wall and hit shapes stay disabled until
 * burst().
 */
#include "game/attacks/wyx_crystal.h"

#include "engine/core/wait.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

namespace {
const std::vector<Vec2> kCrystalOutline = {{0, -18}, {18, 0}, {0, 18}, {-18, 0}};
constexpr double kPause = 0.2;
}

wyx_crystal::wyx_crystal() : Node2D("wyx_crystal") {
    add_to_group("crystal");
    sprite = make_child<Sprite2D>("sprite", art::crystal_marker());
    sprite->modulate = Color{1, 0, 0, 1};
    tim = make_child<Timer>("tim", timer, true);
    cl = make_child<Timer>("cl", kFlashPeriod, false, true);
    cryst = make_child<AnimatedSprite2D>("cryst");
    cryst->set_sprite_frames(art::crystal_frames());
    cryst->visible = false;
    wall = cryst->make_child<StaticBody2D>("wall");
    wall_shape = wall->make_child<CollisionPolygon2D>("collision", kCrystalOutline);
    wall_shape->disabled = true;
    Hitbox = add_hit_area(*this, "Hitbox", kCrystalOutline, "collision");
    hbox = hit_shape(*Hitbox);
    hbox->disabled = true;
    explosion = make_child<Sprite2D>("explosion", art::explosion());
    explosion->visible = false;

    // Red stays at 1 while green flips, so the marker alternates between red and yellow.
    on(cl->timeout, *this, [this] { sprite->modulate.g = sprite->modulate.g == 0 ? 1 : 0; });
    on(tim->timeout, *this, [this] { grow(); });
    on(cryst->animation_finished(), *this, [this] {
        // burst() plays "broken" on this same sprite; without the name check, the end of that
        // animation could start the burst again.
        if (cryst->animation() == "default") burst();
    });
}

// Passes `timer` again, so a value set after construction counts.
void wyx_crystal::ready() { start_timer(*tim, timer); }

void wyx_crystal::grow() {
    cl->stop();
    sprite->visible = false;
    cryst->visible = true;
    cryst->play("default", a_speed);
}

void wyx_crystal::burst() {
    cryst->play("broken");
    wall_shape->disabled = false;
    hbox->disabled = false;
    explosion->visible = true;
    auto grow_tw = create_tween();
    // Growth lasts 1.25 times the fade, 0.55 s against 0.44 s by default, so the explosion is
    // already transparent when fade_out() hides it.
    tween_scale(*grow_tw, *explosion, {3.5, 3.5}, ex_timer * 1.25);
    auto fade_tw = create_tween();
    tween_alpha(*fade_tw, *explosion, 0.0, ex_timer)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
    on(grow_tw->finished, *this, [this] { fade_out(); });
}

// The wall shape is not disabled here, so the crystal goes on blocking through the pause and the
// fade until it is freed.
Task wyx_crystal::fade_out() {
    explosion->visible = false;
    co_await qm::wait(*this, kPause);
    auto t = create_tween();
    tween_alpha(*t, *this, 0.0, d_timer)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
    co_await finished(*this, t);
    queue_free();
}

}  // namespace qm::game
