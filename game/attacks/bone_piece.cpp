#include "game/attacks/bone_piece.h"

#include "engine/physics/area_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

Area2D* add_bone_piece(Node& parent, Vec2 top, double length, std::string name) {
    auto* area = add_hit_area(parent, std::move(name), rect_polygon({top.x - 3, top.y}, {6, length}));
    auto* pic = area->make_child<NinePatchRect>("Bone", art::bone());
    pic->patch_margin_top = pic->patch_margin_bottom = art::kBoneKnob;
    pic->position = {top.x - art::kBoneWidth / 2.0, top.y};
    pic->size = {double(art::kBoneWidth), length};
    return area;
}

Area2D* add_bone_row(Node& parent, std::string name, int count, double gap, double length, double top_y) {
    const double half = (count - 1) * gap / 2;
    auto* a = add_hit_area(parent, std::move(name), rect_polygon({-half - 3, top_y}, {2 * half + 6, length}));
    for (int i = 0; i < count; ++i) {
        auto* pic = a->make_child<NinePatchRect>("Bone" + std::to_string(i), art::bone());
        pic->patch_margin_top = pic->patch_margin_bottom = art::kBoneKnob;
        pic->position = {-half + i * gap - art::kBoneWidth / 2.0, top_y};
        pic->size = {double(art::kBoneWidth), length};
    }
    return a;
}

}  // namespace qm::game
