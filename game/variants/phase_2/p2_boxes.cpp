/*
 * Builds boxes out of wall controls, each holding a static body and a white rectangle, and lays
 * the walls out again from the box's current size on every process. Code that resizes a box
 * therefore sets only `size`, and bodies and looks follow.
 */
#include "game/variants/phase_2/p2_boxes.h"

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/nodes/color_rect.h"

namespace qm::game {

namespace {
constexpr double kWall = 5;
constexpr std::uint32_t kWalls = 1u << 0;  // what stops the soul

std::unique_ptr<RectItem> wall_control(const char* name) {
    auto c = std::make_unique<RectItem>(name);
    auto* body = c->make_child<StaticBody2D>("wall");
    body->collision_layer = kWalls;
    // The wall sits on a layer for others to hit; with an empty mask it looks for nothing itself.
    body->collision_mask = 0;
    body->make_child<CollisionShape2D>("collision", Shape2D::rectangle({1, 1}));
    c->make_child<ColorRect>("look", Vec2{1, 1}, Color::white());
    return c;
}
}  // namespace

p2_box::p2_box(std::string name) : RectItem(std::move(name)) {
    size = {155, 155};
    for (const char* w : {"c_left", "c_right", "c_up", "c_down"}) add_child(wall_control(w));
}

inverted_box::inverted_box() : p2_box("inverted_box") { add_child(wall_control("c_center")); }

void p2_box::place_wall(const char* name, Vec2 at, Vec2 wall_size) {
    auto* c = get<RectItem>(name);
    if (!c) return;
    c->position = at;
    c->size = wall_size;
    // The body's unit square, stretched over the control from its middle.
    if (auto* body = c->get<Node2D>("wall")) {
        // A 5 by 155 wall puts its body at (2.5, 77.5) with scale (5, 155).
        body->position = wall_size * 0.5;
        body->scale = wall_size;
    }
    if (auto* look = c->get<ColorRect>("look")) look->size = wall_size;
}

void p2_box::lay_out_walls() {
    place_wall("c_left", {0, 0}, {kWall, size.y});
    // At size 155 the right wall starts at x = 150. Side walls run the full length and overlap at
    // the corners, which leaves no gap there.
    place_wall("c_right", {size.x - kWall, 0}, {kWall, size.y});
    place_wall("c_up", {0, 0}, {size.x, kWall});
    place_wall("c_down", {0, size.y - kWall}, {size.x, kWall});
}

void inverted_box::lay_out_walls() {
    p2_box::lay_out_walls();
    place_wall("c_center", {0, 0}, size);
}

void p2_box::process(double) {
    lay_out_walls();
    if (auto_po) pivot_offset = size * 0.5;
}

}  // namespace qm::game
