/*
 * Flashes a warning frame, then lets one timeout start strike() for the bones and cross_knives()
 * for the knives, which run side by side. ready() draws the bone pattern and the knife heights
 * beforehand, and strike() only reads the pattern. The knives decide the node's end:
 * cross_knives() frees it about 0.66 s after the timeout, so the bone tweens have to fit within
 * that time.
 */
#include "game/attacks/wyx_warning.h"

#include "engine/core/wait.h"
#include "engine/physics/area_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"
#include "game/attacks/bone_piece.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/knife_parts.h"

namespace qm::game {

namespace {
constexpr double kKnifeY = -75;
constexpr double kRisingLength = 76;

// The knife starts fully transparent; cross_knives() fades it in while it moves.
Node2D* crossing_knife(Node& parent, const char* name, double x, bool points_right) {
    auto* k = parent.make_child<Node2D>(name);
    k->position = {x, kKnifeY};
    k->rotation_degrees = points_right ? -90 : 90;
    k->modulate.a = 0;
    add_knife_sprite(*k);
    add_knife_hitbox(*k);
    return k;
}
}  // namespace

wyx_warning::wyx_warning() : Node2D("wyx_warning") {
    add_to_group("Bullet");
    life_timer = make_child<Timer>("life_timer", lt, true);
    flash = make_child<Timer>("Timer", kFlashPeriod, false, true);
    spr = make_child<NinePatchRect>("spr", art::flash_frame());
    spr->set_margins(art::kWarningMargin);
    spr->modulate = Color{1, 0, 0, 1};  // red until the first flash
    spr->position = {-78, -12};
    spr->size = {156, 24};
    // The bone row hides below the frame at y 40 and pokes up to y 0.
    bones = add_bone_row(*this, "bones", 9, 18, 30, -20);
    bones->position.y = 40;
    bones_2 = make_child<Node2D>("bones_2");
    bones_2->position.y = 60;
    for (int i = 0; i < 4; ++i) {
        auto* b = add_part_bone(*bones_2, "bone" + std::to_string(i), kRisingLength);
        b->mode = 2;
        // Spaces the four bones evenly about the centre, at -57, -19, 19 and 57.
        b->position.x = -57 + i * 38.0;
        b->layout();
        rising[i] = b;
    }
    knife_1 = crossing_knife(*this, "knife_1", -200, true);
    knife_2 = crossing_knife(*this, "knife_2", 200, false);

    on(flash->timeout, *this, [this] {
        spr->modulate = mode ? Color::rgb8(255, 255, 0) : Color::rgb8(127, 0, 0);
        mode = !mode;
    });
    on(life_timer->timeout, *this, [this] {
        strike();
        cross_knives();
    });
}

void wyx_warning::ready() {
    start_timer(*life_timer, lt);
    // The generator is held by reference, so these draws advance its state for later users: two
    // draws in all, or four when case 1 also picks the heights.
    Random& r = attack_gameplay_random();
    random_1 = static_cast<int>(r.randi_range(0, 2));
    switch (r.randi_range(0, 3)) {
        case 0: break;  // the scene's heights
        case 1:
            knife_1->position.y = r.randf_range(-95, -65);
            knife_2->position.y = r.randf_range(-95, -65);
            break;
        // The last two cases put one knife 30 px above the default height of -75 and the other 30
        // px below it.
        case 2: knife_1->position.y = -45; knife_2->position.y = -105; break;
        default: knife_1->position.y = -105; knife_2->position.y = -45; break;
    }
}

void wyx_warning::strike() {
    flash->stop();
    spr->visible = false;
    tw_1 = create_tween();
    tw_1->set_parallel(true);
    tw_1->tween_ref(bones_2->position.y, 3.0, 0.36);
    if (random_1 != 0) {
        // Pattern 1 shortens the left pair to 40 and lengthens the right pair to 112; pattern 2
        // does the reverse. Pattern 0 skips this, and all four keep their length of 76.
        const bool first_short = random_1 == 1;
        for (int i = 0; i < 4; ++i) {
            const bool short_one = (i < 2) == first_short;
            tw_1->tween_ref(rising[i]->siz, short_one ? 40.0 : 112.0, 0.24)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
        }
    }
    tw_2 = create_tween();
    // These steps run in sequence: wait 0.03 s, rise, hold, sink. The row is hidden again after
    // 0.03 + 3 * 0.077 = 0.261 s.
    tw_2->tween_interval(0.03);
    tw_2->tween_ref(bones->position.y, 0.0, 0.077);
    tw_2->tween_interval(0.077);
    tw_2->tween_ref(bones->position.y, 40.0, 0.077);
}

Task wyx_warning::cross_knives() {
    tw_3 = create_tween();
    tw_3->set_parallel(true);
    tw_3->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
    tw_3->tween_ref(knife_1->position.x, -100.0, 0.4);
    tw_3->tween_ref(knife_2->position.x, 100.0, 0.4);
    tw_3->tween_ref(knife_1->modulate.a, 1.0, 0.33);
    tw_3->tween_ref(knife_2->modulate.a, 1.0, 0.33);
    co_await qm::wait(*this, 0.33);
    // The approach is planned for 0.4 s but is cut at 0.33 s. Killing it keeps two tweens from
    // writing the same x at once, and the next one carries on from wherever the knives are.
    tw_3->kill();
    // The fade may be cut just short of its end, so full opacity is set by hand.
    knife_1->modulate.a = knife_2->modulate.a = 1;
    tw_4 = create_tween();
    tw_4->set_parallel(true);
    tw_4->set_trans(Trans::Quad)->set_ease(Ease::InOut);
    tw_4->tween_ref(knife_1->position.x, 400.0, 0.33);
    tw_4->tween_ref(knife_2->position.x, -400.0, 0.33);
    co_await qm::wait(*this, 0.33);
    queue_free();
}

}  // namespace qm::game
