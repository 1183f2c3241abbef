/*
 * Assembles bones for larger attacks, either as fixed pictures with rectangular hit areas or as
 * scalable bones owned by the parent.
 */
#include "game/attacks/bone_piece.h"

#include "engine/physics/area_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "game/attacks/attack_common.h"
#include "game/attacks/bone_scaling_wyx.h"

namespace qm::game {

NinePatchRect* add_bone_picture(Node& parent, std::string name, Vec2 top, double length, double width) {
    auto* pic = parent.make_child<NinePatchRect>(std::move(name), art::bone());
    pic->patch_margin_top = pic->patch_margin_bottom = art::kBoneKnob;
    pic->position = {top.x - width / 2, top.y};
    pic->size = {width, length};
    return pic;
}

Area2D* add_bone_piece(Node& parent, Vec2 top, double length, std::string name) {
    // The area itself stays at the parent's origin; the offset is in the polygon and in the
    // picture.
    auto* area = add_hit_area(parent, std::move(name), rect_polygon({top.x - 3, top.y}, {6, length}));
    add_bone_picture(*area, "Bone", top, length);
    return area;
}

Area2D* add_bone_row(Node& parent, std::string name, int count, double gap, double length, double top_y) {
    // Five bones 20 apart give half 40: they stand at x -40 to 40 under one rectangle from -43 to
    // 43, so the gaps between them count as hits too.
    const double half = (count - 1) * gap / 2;
    auto* a = add_hit_area(parent, std::move(name), rect_polygon({-half - 3, top_y}, {2 * half + 6, length}));
    for (int i = 0; i < count; ++i) add_bone_picture(*a, "Bone" + std::to_string(i), {-half + i * gap, top_y}, length);
    return a;
}

bone_scaling_wyx* add_part_bone(Node& parent, std::string name, double siz) {
    auto* b = parent.add(std::make_unique<bone_scaling_wyx>());
    b->set_name(std::move(name));
    b->siz = siz;
    b->keep_off_screen();
    // The constructor laid the bone out with length 0, so it would stay hidden until its next
    // layout without this call.
    b->layout();
    return b;
}

}  // namespace qm::game
