/*
 * Builds three arena nodes and keeps their child nodes matched to the size fields on each physics
 * step. The make_ functions create the children under fixed names, and the step and mc methods
 * find them again by those names. To resize an arena, change asize, krugsize or size; a scale or
 * position set directly on a driven child is overwritten on the next step.
 */
#include "game/battle/spare/arenas.h"

#include <cmath>
#include <numbers>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/nodes/back_buffer_copy.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/battle/battle_art.h"
#include "game/battle/box.h"

namespace qm::game::spare {

namespace {
// One unit wide and centred on the origin, so a node's scale is the size of its shape: a scale of
// 155 reaches from -77.5 to 77.5.
std::vector<Vec2> unit_square() { return {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}; }

std::unique_ptr<StaticBody2D> wall(const char* name) {
    auto w = std::make_unique<StaticBody2D>(name);
    w->add_child(std::make_unique<CollisionPolygon2D>("CollisionPolygon2D", unit_square()));
    w->add_child(std::make_unique<Sprite2D>("Sprite2D", art::pixel_texture()));
    return w;
}

// Passing true turns the collision off. Only direct children are switched, so a shape nested
// deeper keeps its state.
void switch_shapes(Node* n, bool off) {
    if (!n) return;
    for (const auto& c : n->children())
        if (auto* s = dynamic_cast<CollisionShapeNode*>(c.get())) s->disabled = off;
}
}  // namespace

void ArenaMask::mc(bool a) { switch_shapes(get_node("Mask"), a); }

void ArenaMask::physics_process(double dt) {
    place_box_walls(*this, asize.x, asize.y);
    // The cover is 5 smaller than the arena in each direction, 150 for 155, which leaves 2.5 on
    // every side.
    if (auto* m = get<Node2D>("Masker")) m->scale = {asize.x - 5, asize.y - 5};
    if (auto* m = get<Node2D>("Mask")) m->scale = asize;
    // Speed counts in tens of units per second: a speed of 3 drifts 30 units in a second.
    if (speed != Vec2{}) position += speed * 10 * dt;
    if (rotspeed != 0) rotation_degrees += rotspeed * dt;
    // With any other x the seconds in y are left alone and the arena stays until something else
    // removes it.
    if (lifetime.x == 1) {
        lifetime.y -= dt;
        if (lifetime.y <= 0) queue_free();
    }
}

void arenakrug::mc(bool a) { switch_shapes(get_node("aroundcollision"), a); }

void arenakrug::physics_process(double) {
    if (auto* a = get<Node2D>("aroundcollision")) a->scale = krugsize;
    if (auto* k = get<Node2D>("krugarena")) k->scale = krugsize - Vec2{0.05, 0.05};
}

void box_3::physics_process(double) {
    // The size serves as a position here: at 155 by 155 the piece sits at the box's lower right
    // corner.
    if (auto* d = get<Node2D>("bbc/mask/down")) d->position = size;
}

std::unique_ptr<ArenaMask> make_arena_mask() {
    auto a = std::make_unique<ArenaMask>();
    for (const char* w : {"Left", "Right", "Top", "Down"}) a->add_child(wall(w));
    // This name and "Masker" below are the ones physics_process looks up, and mc needs "Mask" too.
    // A missing node is skipped silently, so rename them in both places.
    auto mask = std::make_unique<Area2D>("Mask");
    mask->add_child(std::make_unique<CollisionPolygon2D>("CollisionPolygon2D", unit_square()));
    a->add_child(std::move(mask));
    a->add_child(std::make_unique<Sprite2D>("Masker", art::pixel_texture()));
    return a;
}

std::unique_ptr<arenakrug> make_arenakrug() {
    auto a = std::make_unique<arenakrug>();
    auto around = std::make_unique<StaticBody2D>("aroundcollision");
    // Four thick quarter rings of an arena of radius 100.
    for (int q = 0; q < 4; ++q) {
        std::vector<Vec2> pts;
        // Seven points, 15 degrees apart, span a quarter with both ends included: quarter 1 runs
        // from 90 to 180 degrees. Neighbouring quarters therefore meet along a shared edge without
        // a gap.
        for (int i = 0; i <= 6; ++i) {
            double ang = (q * 90 + i * 15) * std::numbers::pi / 180;
            pts.push_back({100 * std::cos(ang), 100 * std::sin(ang)});
        }
        // The outer arc runs backwards so that the outline goes round the ring piece once; in
        // forward order its sides would cross.
        for (int i = 6; i >= 0; --i) {
            double ang = (q * 90 + i * 15) * std::numbers::pi / 180;
            pts.push_back({110 * std::cos(ang), 110 * std::sin(ang)});
        }
        around->add_child(std::make_unique<CollisionPolygon2D>("CollisionPolygon2D", pts));
    }
    a->add_child(std::move(around));
    auto pic = std::make_unique<Sprite2D>("krugarena", art::heart_texture(false));
    a->add_child(std::move(pic));
    a->add_child(std::make_unique<Sprite2D>("Masker", art::pixel_texture()));
    return a;
}

std::unique_ptr<box_3> make_box_3() {
    auto b = std::make_unique<box_3>();
    b->size = {155, 155};
    auto sprite = std::make_unique<Node2D>("sprite");
    for (const char* w : {"Left", "Right", "Top", "Down"}) sprite->add_child(wall(w));
    b->add_child(std::move(sprite));
    auto bbc = std::make_unique<BackBufferCopy>("bbc");
    auto mask = std::make_unique<Node2D>("mask");
    mask->add_child(std::make_unique<Node2D>("top"));
    mask->add_child(std::make_unique<Node2D>("down"));
    bbc->add_child(std::move(mask));
    b->add_child(std::move(bbc));
    return b;
}

std::unique_ptr<Node> make_mask() { return std::make_unique<BackBufferCopy>("Mask"); }

}  // namespace qm::game::spare
