/*
 * Simulates a bone bouncing between the box walls and off bones of the opposite mode. Each frame
 * process moves it and tests its wall, while met runs when its hit area touches another one. After
 * the last rebound, stop turns collisions off and sends the bone sideways until process frees it
 * beyond a side wall.
 */
#include "game/attacks/bone_colliding_wyx.h"

#include "engine/physics/area_2d.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

namespace {
constexpr double kRearm = 0.1;  // seconds before a wall contact counts again
}

bone_colliding_wyx::bone_colliding_wyx() : bone_scaling_wyx("bone_colliding_wyx") {
    wait_timer = make_child<Timer>("wait", kRearm, true);
    Hitbox->add_to_group("can_collide");
    Hitbox->set_collision_layer_value(kLayer, true);
    Hitbox->set_collision_mask_value(kLayer, true);
    on(Hitbox->area_entered, *this, [this](Area2D* a) { met(a); });
}

void bone_colliding_wyx::process(double dt) {
    layout();
    speed += acc * dt;
    position += speed * dt;
    spin(dt);
    if (!box) return;  // no box given: no walls to meet
    const Vec2 b = box->position, s = box->size;
    const bool floor_hit = b_mode == 0 && position.y > b.y + s.y / 2 - 5;
    const bool ceiling_hit = b_mode == 1 && position.y < b.y - s.y / 2 + 5;
    // The bone can still be within 5 px of the wall on the next frame; the running timer keeps
    // that from counting as another rebound.
    if ((floor_hit || ceiling_hit) && wait_timer->is_stopped()) {
        if (count == 3) {
            stop();
        } else {
            // A fall at 350 px/s leaves at -100 on the first hit. At count 3 the divisor would be
            // 0.5 and double the speed, which is why that count stops the bone instead.
            speed.y = -speed.y / (3.5 - count);
            ++count;
            wait_timer->start();
        }
    }
    if (position.x > b.x + s.x / 2 + 7 || position.x < b.x - s.x / 2 - 7) queue_free();
}

void bone_colliding_wyx::stop() {
    // Neither wall test matches -1, so stop is not entered again.
    b_mode = -1;
    acc = {};
    speed.y = 0;
    Hitbox->remove_from_group("can_collide");
    Hitbox->set_collision_layer_value(kLayer, false);
    Hitbox->set_collision_mask_value(kLayer, false);
    Hitbox->monitoring = false;
    speed.x = 0;
    // A glide still running from a collision would keep overwriting the sideways speed chosen
    // below.
    if (s_tw) s_tw->kill();
    auto grow = create_tween();
    grow->tween_ref(siz, 40.0, 0.25);
    grow->tween_callback([this] {
        if (is_queued_for_deletion()) return;  // a freed bone draws nothing from the gameplay stream
        speed.x = attack_gameplay_random().chance(0.5) ? -155 : 155;
    });
}

void bone_colliding_wyx::met(Area2D* other) {
    if (!other || !other->is_in_group("can_collide")) return;
    auto* o = dynamic_cast<bone_colliding_wyx*>(other->parent());
    if (!o || o == this || o->b_mode == b_mode) return;
    speed.y = -speed.y / 2;
    speed.x = -135;
    o->speed.y = -o->speed.y;
    o->speed.x = 135;
    ease_speed_x();
    o->ease_speed_x();
}

// Starts from the speed.x just set, so callers assign it first. From 135 px/s the cubic ease
// carries the bone about 34 px in its one second.
void bone_colliding_wyx::ease_speed_x() {
    if (s_tw) s_tw->kill();
    s_tw = create_tween();
    s_tw->tween_ref(speed.x, 0.0, 1.0)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
}

}  // namespace qm::game
