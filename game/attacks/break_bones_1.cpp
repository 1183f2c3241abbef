/*
 * Runs a bone that falls, splits when it passes the box floor, and goes away when its halves fall
 * back past it. process moves the node and compares its height with the floor, and coll_count
 * decides what a crossing means. All three bones exist from the start; the break only swaps which
 * of them show and can hit.
 */
#include "game/attacks/break_bones_1.h"

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/attacks/attack_common.h"
#include "game/attacks/bone_piece.h"
#include "game/attacks/bone_scaling_wyx.h"

namespace qm::game {

namespace {
constexpr double kBreakingTime = 0.3;

// Parts of this scene, so the soul judges them by this object's groups.
bone_scaling_wyx* part(Node& parent, const char* name, double siz, Vec2 at, bool whole) {
    auto* b = add_part_bone(parent, name, siz);
    b->position = at;
    b->visible = whole;
    b->coll->disabled = !whole;
    return b;
}
}  // namespace

break_bones_1::break_bones_1() : Node2D("break_bones_1") {
    add_to_group("Bullet");
    add_to_group("Cyan");
    modulate = Color::rgb8(0, 147, 255);
    bone1 = part(*this, "bone1", 40, {0, 0}, true);
    bone2 = part(*this, "bone2", 20, {0, -10}, false);
    bone3 = part(*this, "bone3", 20, {0, 10}, false);
}

void break_bones_1::process(double dt) {
    position += vel * dt;
    vel += acc * dt;
    if (!box) return;  // no box given: no floor to break on
    // y grows downward, so the floor is half a box height below the centre plus 8: centre 300 and
    // height 140 give 378.
    const double floor = box->position.y + box->size.y / 2 + 8;
    if (position.y > floor && coll_count == 0) break_apart();
    else if (position.y > floor && coll_count >= 1) queue_free();
}

void break_bones_1::break_apart() {
    // The value -1 matches neither branch in process, so the node can stay below the floor for
    // these 0.3 s without breaking twice or being freed.
    coll_count = -1;
    auto t = create_tween();
    t->tween_interval(kBreakingTime);
    t->tween_callback([this] { coll_count = 1; });
    vel = after;
    remove_from_group("Cyan");
    modulate = Color::white();
    bone1->coll->disabled = true;
    bone1->visible = false;
    for (bone_scaling_wyx* b : {bone2, bone3}) {
        b->coll->disabled = false;
        b->visible = true;
    }
    bone2->speed.x = -10;
    bone2->acc.x = -150;
    bone3->speed.x = 10;
    bone3->acc.x = 150;
    // With the defaults, gravity goes from 260 to 520, so a leap at -355 is back at its starting
    // height after about 1.4 s, well after coll_count has become 1.
    acc.y *= 2;
}

}  // namespace qm::game
