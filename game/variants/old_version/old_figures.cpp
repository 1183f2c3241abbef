#include "game/variants/old_version/old_figures.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/polygon_2d.h"
#include "game/variants/old_version/old_figures_art.h"

namespace qm::game {

namespace {
constexpr Color kLegs{0.1, 0.1, 0.14};
constexpr double kStandY = -7;  // feet just above the box's top edge

// Trousers of width w and height h, the top edge first.
std::vector<Vec2> legs_shape(double w, double h) {
    return {{0, 0}, {w, 0}, {w - 6, h}, {w / 2 + 4, h}, {w / 2, 10}, {w / 2 - 4, h}, {6, h}};
}

// Each figure's legs (the top edge meets the bottom of its torso or body, the
// feet are the figure's origin) and its parts' places at rest.
struct Puppet {
    const char* name;
    Vec2 legs_at;
    double legs_w, legs_h;
    std::pair<const char*, Vec2> parts[2];  // a null name: no part
};
constexpr Puppet kPuppets[] = {
    {"kelvo", {-46, -43}, 88, 43, {{"torso", {-2, -43}}, {"head", {-2, -83}}}},
    {"tolv", {-43, -74}, 90, 74, {{"torso", {2, -74}}, {"head", {-1, -149}}}},
    {"veyra", {-32, -48}, 62, 48, {{"body", {-1, -48}}, {nullptr, {}}}},
};
const Puppet& puppet_of(old_figure::Who who) { return kPuppets[static_cast<int>(who)]; }

std::unique_ptr<old_figure> puppet(old_figure::Who who) {
    const Puppet& p = puppet_of(who);
    auto f = std::make_unique<old_figure>(who);
    auto legs = std::make_unique<Polygon2D>("legs");
    legs->polygon = legs_shape(p.legs_w, p.legs_h);
    legs->color = kLegs;
    legs->position = p.legs_at;
    f->add_child(std::move(legs));
    for (const auto& [name, at] : p.parts) {
        if (!name) continue;
        auto s = std::make_unique<AnimatedSprite2D>(name);
        s->set_sprite_frames(art::old_figure_frames(f->name(), name));
        s->position = at;
        // Standing on its node, the middle of its bottom edge.
        if (const SpriteFrame* first = s->sprite_frames()->frame("default", 0); first && first->texture)
            s->offset = {0, -first->texture->height() / 2.0};
        f->add_child(std::move(s));
    }
    return f;
}
}  // namespace

old_figure::old_figure(Who who) : figure(puppet_of(who).name), who_(who) { anim = 0; }

void old_figure::pose(double t, double) {
    if (anim == 0) {
        const Puppet& p = puppet_of(who_);
        set_legs_top({0, 0}, {p.legs_w, 0});
        for (const auto& [name, at] : p.parts)
            if (name) place(name, at);
        return;
    }
    if (anim != 1) return;
    switch (who_) {
    case Who::kelvo: {
        double x = 4 * std::cos(3 * t), y = 2.5 * std::sin(6 * t);
        set_legs_top({x, -y}, {88 + x, -y});
        place("torso", {-2 + x, -43 - y});
        place("head", {-2.5 + x, -84 - 2 * std::sin(6 * t)});
        break;
    }
    case Who::tolv: {
        double x = 2.5 * std::cos(3.5 * t), y = 3 * std::cos(5 * t);
        set_legs_top({x, y}, {90 + x, y});
        place("torso", {2 + x, -74 + y});
        place("head", {-1 + x, -149 + 3.5 * std::cos(5 * t)});
        break;
    }
    case Who::veyra: {
        double x = 3 * std::cos(4 * t), y = 3 * std::sin(8 * t);
        set_legs_top({x, -y}, {62 + x, -y});
        place("body", {-1 + x, -48 - y});
        break;
    }
    }
}

void add_old_figures(Node& battle) {
    auto enemies = std::make_unique<Node2D>("enemies");
    auto* kelvo = enemies->add(puppet(old_figure::Who::kelvo));
    auto* tolv = enemies->add(puppet(old_figure::Who::tolv));
    auto* veyra = enemies->add(puppet(old_figure::Who::veyra));
    // Kelvo fades in alone in the middle; the other two walk in from the sides.
    kelvo->position = {0, kStandY};
    tolv->position = {-260, kStandY};
    veyra->position = {260, kStandY};
    for (Node2D* f : {static_cast<Node2D*>(kelvo), static_cast<Node2D*>(tolv), static_cast<Node2D*>(veyra)})
        f->modulate.a = 0;
    if (auto* head = tolv->get<AnimatedSprite2D>("head")) head->set_frame(1);
    battle.add_child(std::move(enemies));
}

}  // namespace qm::game
