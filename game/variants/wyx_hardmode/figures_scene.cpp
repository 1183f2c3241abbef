// The WYX figures as scene data: their parts, places and start looks.
#include <vector>

#include "engine/render/nodes/polygon_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/variants/wyx_figures_art.h"
#include "game/variants/figure_parts.h"
#include "game/variants/wyx_hardmode/figures.h"

namespace qm::game {

namespace {

constexpr Color kTrousers{0.12, 0.12, 0.16};
constexpr Color kRobeHem{0.22, 0.1, 0.26};

std::unique_ptr<AnimatedSprite2D> animated(const char* name, const char* part, Vec2 at, Vec2 offset = {}) {
    return animated_part(name, art::wyx_figure_frames(part), at, offset);
}

std::unique_ptr<Sprite2D> picture(const char* name, const char* pic, Vec2 at) {
    return picture_part(name, art::wyx_figure_picture(pic), at);
}

// A held part, hidden and transparent until the figure takes it up.
std::unique_ptr<Sprite2D> held(const char* name, const char* pic, Vec2 at) {
    auto s = picture(name, pic, at);
    s->modulate.a = 0;
    s->hide();
    return s;
}

// Trousers whose first two points are the hips the bob moves.
std::unique_ptr<Polygon2D> trousers(Vec2 at, double w, double h, Color c) {
    auto legs = std::make_unique<Polygon2D>("legs");
    legs->position = at;
    legs->polygon = {{0, 0}, {w, 0}, {w - 1, h}, {w * 0.6, h}, {w / 2, h * 0.4}, {w * 0.4, h}, {1, h}};
    legs->color = c;
    return legs;
}

}  // namespace

std::unique_ptr<wyx_kelvo> make_wyx_kelvo() {
    auto f = std::make_unique<wyx_kelvo>();
    // Textured legs: points 1 and 2 are the right edge that the battle stance narrows to 44.
    auto legs = std::make_unique<Polygon2D>("legs");
    legs->position = {0, -24};
    legs->polygon = {{0, 0}, {45, 0}, {45, 24}, {0, 24}};
    legs->uv = legs->polygon;
    legs->offset = {-22.5, 0};
    legs->texture = art::wyx_figure_picture("kelvo_legs1");
    f->add_child(std::move(legs));
    auto torso = animated("torso", "kelvo/torso", {1, -44}, {0, -13.5});
    torso->add_child(held("bone1", "kelvo/bone", {-52.5, -5}));
    torso->add_child(held("bone2", "kelvo/bone", {-51.5, 7}));
    torso->add_child(held("bone3", "kelvo/bone", {-39, 12}));
    f->add_child(std::move(torso));
    f->add_child(animated("head", "kelvo/head", {1, -85}, {0, -15}));
    return f;
}

std::unique_ptr<wyx_tolv> make_wyx_tolv() {
    auto f = std::make_unique<wyx_tolv>();
    f->add_child(trousers({-31, -45}, 46, 45, kRobeHem));
    auto torso = animated("torso", "tolv/torso", {-8, -78});
    torso->add_child(held("bone", "tolv/bone", {34, -30}));
    f->add_child(std::move(torso));
    f->add_child(animated("head", "tolv/head", {-3, -138}, {0, -8}));
    return f;
}

std::unique_ptr<wyx_veyra> make_wyx_veyra() {
    auto f = std::make_unique<wyx_veyra>();
    f->add_child(trousers({-9, -28}, 30, 28, kTrousers));
    auto torso = picture("torso", "veyra/torso", {6, -55});
    torso->add_child(picture("hand", "veyra/hand", {-24, 22}));
    f->add_child(std::move(torso));
    f->add_child(animated("head", "veyra/head", {4, -120}));
    return f;
}

std::unique_ptr<Node2D> make_wyx_enemies() {
    auto enemies = std::make_unique<Node2D>("enemies");
    // kelvo and veyra dark until the intro fades them to white; tolv walks in from the left at 7.0 s.
    auto tolv = make_wyx_tolv();
    tolv->position = {-470, -14};
    auto kelvo = make_wyx_kelvo();
    kelvo->position = {0, -14};
    kelvo->modulate = Color::black();
    auto veyra = make_wyx_veyra();
    veyra->position = {130, -14};
    veyra->modulate = Color::black();
    enemies->add_child(std::move(tolv));
    enemies->add_child(std::move(kelvo));
    enemies->add_child(std::move(veyra));
    return enemies;
}

void add_wyx_figure_pictures(ResourceTable& table) {
    for (const char* name : {"kelvo_legs1", "kelvo_legs2", "eye1", "eye2", "eye3"})
        table.set<Texture>(name, art::wyx_figure_picture(name));
}

}  // namespace qm::game
