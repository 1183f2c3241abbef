// The Ostreva figures as scene data: their parts, places and start looks.
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/variants/ostreva_figures_art.h"
#include "game/variants/figure_parts.h"
#include "game/variants/ostreva/figures.h"

namespace qm::game {

namespace {

std::unique_ptr<AnimatedSprite2D> animated(const char* name, const char* part, Vec2 at, Vec2 offset = {}) {
    return animated_part(name, art::ostreva_figure_frames(part), at, offset);
}

// A picture whose bottom edge sits on its node, so a vertical scale breathes from the feet.
std::unique_ptr<Sprite2D> standing(const char* name, const char* pic, Vec2 at) {
    auto s = picture_part(name, art::ostreva_figure_picture(pic), at);
    if (s->texture) s->offset = {0, -s->texture->height() / 2.0};
    return s;
}

// The overlay that the glitched poses fade in, over the figure's middle.
std::unique_ptr<AnimatedSprite2D> glitch(const char* part, Vec2 at) {
    auto g = animated("glitch", part, at);
    g->autoplay = "default";
    g->self_modulate.a = 0;
    g->hide();
    return g;
}

std::unique_ptr<Sprite2D> picture(const char* name, const char* pic, Vec2 at) {
    return picture_part(name, art::ostreva_figure_picture(pic), at);
}

std::unique_ptr<Sprite2D> laser(const char* name, Vec2 hand, double rotation) {
    auto l = picture(name, "starvel_veyra/laser", hand);
    // The beam runs from the hand along its +y: the shot stretches it to 1200 px.
    l->centered = false;
    l->offset = {-3, 0};
    l->rotation_degrees = rotation;
    l->hide();
    return l;
}

}  // namespace

std::unique_ptr<Node2D> make_ostreva_enemies(Node2D* darkness) {
    auto enemies = std::make_unique<Node2D>("enemies");

    auto t = std::make_unique<tollvek>();
    t->position = {-140, -7};
    t->add_child(animated("sprite", "tollvek/sprite", {}, {0, -75}));
    t->add_child(glitch("tollvek/glitch", {0, -75}));

    auto k = std::make_unique<obrelle_kelvo>();
    k->position = {0, -7};
    k->add_child(standing("legs", "obrelle_kelvo/legs", {0, 0}));
    k->add_child(picture("torso", "obrelle_kelvo/torso", {-3, -47}));
    k->add_child(animated("head", "obrelle_kelvo/head", {2, -87}, {0, -8}));
    k->add_child(glitch("obrelle_kelvo/glitch", {0, -55}));
    k->hide();

    auto o = std::make_unique<starvel_orvane>();
    o->position = {0, -7};
    o->add_child(standing("legs", "starvel_orvane/legs", {0, 0}));
    o->add_child(animated("body", "starvel_orvane/body", {0, -28}));
    o->add_child(glitch("starvel_orvane/glitch", {0, -26}));
    o->hide();

    auto v = std::make_unique<starvel_veyra>();
    v->position = {0, -65};
    v->darkness = darkness;
    auto body = animated("body", "starvel_veyra/body", {});
    // One laser from each hand.
    body->add_child(laser("laser1", {-22, 14}, -45));
    body->add_child(laser("laser2", {22, 14}, 45));
    v->add_child(std::move(body));
    v->modulate.a = 0;
    v->hide();

    enemies->add_child(std::move(t));
    enemies->add_child(std::move(k));
    enemies->add_child(std::move(o));
    enemies->add_child(std::move(v));
    return enemies;
}

}  // namespace qm::game
