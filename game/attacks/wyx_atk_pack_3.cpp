/*
 * Builds a ring of knives, two crossed bones, a flashing frame and four wall bars. ready() starts
 * the flash and the run() coroutine, which waits out the warning, removes the frame, drives the
 * walls outward in two stages and frees them. Meanwhile process() places the knives anew from
 * `k_radius` and `k_special`, so changing those radii is enough to move the ring.
 */
#include "game/attacks/wyx_atk_pack_3.h"

#include <cmath>

#include "engine/core/wait.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"
#include "game/attacks/bone_piece.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/knife_parts.h"

namespace qm::game {

namespace {
constexpr double kWarnTime = 0.33;
constexpr double kWallLength = 160, kWallThickness = 8;

bone_scaling_wyx* cross_bone(Node& parent, const char* name, double rotation) {
    auto* b = add_part_bone(parent, name, 0);
    b->rotation_degrees = rotation;
    return b;
}

// `across` gives a lying 160 x 8 bar, otherwise an upright 8 x 160 one. The picture is shifted by
// half its size, (-80, -4) for a lying bar, to cover a shape that is centred on its node.
CollisionShape2D* wall(Area2D& area, const char* name, bool across) {
    const Vec2 size = across ? Vec2{kWallLength, kWallThickness} : Vec2{kWallThickness, kWallLength};
    auto* s = area.make_child<CollisionShape2D>(name, Shape2D::rectangle(size));
    auto* pic = s->make_child<ColorRect>("ColorRect", size, Color::white());
    pic->position = size * -0.5;
    return s;
}
}  // namespace

wyx_atk_pack_3::wyx_atk_pack_3() : Node2D("wyx_atk_pack_3") {
    add_to_group("Bullet");
    bone_1 = cross_bone(*this, "bone_1", 0);
    bone_2 = cross_bone(*this, "bone_2", 90);
    warning = make_child<NinePatchRect>("warning", art::flash_frame());
    warning->set_margins(art::kWarningMargin);
    warning->modulate = Color{1, 0, 0, 1};  // the flash starts from red
    warning->position = {-80, -80};
    warning->size = {160, 160};
    spams = make_child<Area2D>("spams");
    spam[0] = wall(*spams, "spam_1", true);
    spam[1] = wall(*spams, "spam_2", true);
    spam[2] = wall(*spams, "spam_3", false);
    spam[3] = wall(*spams, "spam_4", false);
    knifes = make_child<Node2D>("knifes");
    for (int i = 0; i < kKnives; ++i) {
        auto* k = knifes->make_child<Node2D>("knife" + std::to_string(i));
        // The knives stand 45 degrees apart; the odd ones, at 45, 135, 225 and 315, form the
        // "special" group.
        k->rotation_degrees = i * 360.0 / kKnives;
        if (i % 2 == 1) k->add_to_group("special");
        // Turned so that the blade points along the knife's x axis, toward the centre.
        auto* face = k->make_child<Node2D>("face");
        face->rotation_degrees = -90;
        add_knife_sprite(*face);
        add_knife_hitbox(*face);
    }
    place_knives();
}

void wyx_atk_pack_3::ready() {
    tw_1 = create_tween();
    tw_1->set_loops(0);
    tw_1->tween_ref(warning->modulate, Color::rgb8(255, 255, 0), 0.04);
    tw_1->tween_ref(warning->modulate, Color::rgb8(127, 0, 0), 0.04);
    place_knives();
    run();
}

Task wyx_atk_pack_3::run() {
    co_await qm::wait(*this, kWarnTime);
    // The looping flash writes into the frame's colour, so it has to be killed before the frame is
    // freed.
    tw_1->kill();
    warning->queue_free();
    warning = nullptr;
    auto walls = create_tween();
    const double out1[4] = {-62, 62, -62, 62}, out2[4] = {-121, 121, -121, 121};
    // Walls 0 and 1 move along y, 2 and 3 along x. The lambda returns a reference because the
    // tween writes straight into the coordinate.
    auto coord = [this](int i) -> double& { return i < 2 ? spam[i]->position.y : spam[i]->position.x; };
    walls->set_parallel(true);
    for (int i = 0; i < 4; ++i)
        walls->tween_ref(coord(i), out1[i], 0.33)->set_trans(Trans::Elastic)->set_ease(Ease::InOut);
    // Leaving parallel mode makes the next tween wait for the whole first stage; parallel() then
    // joins walls 1 to 3 to wall 0. The two stages take 0.33 + 0.133 = 0.463 s.
    walls->set_parallel(false);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) walls->parallel();
        walls->tween_ref(coord(i), out2[i], 0.133)->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
    }
    co_await finished(*this, walls);
    spams->queue_free();
    spams = nullptr;
}

void wyx_atk_pack_3::process(double) { place_knives(); }

void wyx_atk_pack_3::place_knives() {
    for (const auto& c : knifes->children()) {
        auto* k = dynamic_cast<Node2D*>(c.get());
        if (!k) continue;
        const double r = k->is_in_group("special") ? k_special : k_radius;
        const double a = deg_to_rad(k->rotation_degrees);
        // The minus signs put a knife opposite its own angle, so its x axis runs through the
        // centre: at 0 degrees and radius 140 it sits at (-140, 0) and points right.
        k->position = {-r * std::cos(a), -r * std::sin(a)};
    }
}

}  // namespace qm::game
