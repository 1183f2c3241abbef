/*
 * Builds three particle emitters for the menu, each handed to the caller as a node it owns. All
 * three emit from a wide, thin rectangle and differ in direction, speed, gravity and texture.
 */
#include "game/menu/menu_particles.h"

#include "game/art/menu/menu_art.h"

namespace qm::game {

std::unique_ptr<CPUParticles2D> make_menu_dust() {
    auto p = std::make_unique<CPUParticles2D>("menu_dust");
    p->texture = menu_texture("dust");
    p->amount = 40;
    p->lifetime = 6;
    // Running ahead by one full lifetime means the dust is already spread out when it first
    // appears. Keep this equal to lifetime; the rain and snow do the same.
    p->preprocess = 6;
    p->emission_shape = CPUParticles2D::EmissionShape::Rectangle;
    p->emission_rect_extents = {427, 10};
    p->direction = {0, -1};
    p->spread_degrees = 20;
    p->gravity = {0, -8};
    p->initial_velocity_min = 10;
    p->initial_velocity_max = 30;
    // Alpha runs 0, 0.6, 0, so a particle fades in and out instead of popping.
    p->color_ramp = {Color(1, 1, 1, 0), Color(1, 1, 1, 0.6), Color(1, 1, 1, 0)};
    return p;
}

std::unique_ptr<CPUParticles2D> make_menu_rain() {
    auto p = std::make_unique<CPUParticles2D>("menu_rain");
    p->texture = menu_texture("rain");
    p->amount = 120;
    p->lifetime = 1.2;
    p->preprocess = 1.2;
    p->emission_shape = CPUParticles2D::EmissionShape::Rectangle;
    p->emission_rect_extents = {520, 4};
    p->direction = {-0.25, 1};
    p->spread_degrees = 2;
    p->gravity = {0, 300};
    p->initial_velocity_min = 500;
    p->initial_velocity_max = 620;
    // The direction leans by atan(0.25), about 14 degrees, so the streaks tilt along their path.
    // Change both together.
    p->angle_min = p->angle_max = 14;
    p->color = Color(0.7, 0.8, 1, 0.5);
    return p;
}

std::unique_ptr<CPUParticles2D> make_menu_snow() {
    auto p = std::make_unique<CPUParticles2D>("menu_snow");
    p->position = {0, -260};
    p->texture = menu_texture("snow_particle");
    p->amount = 70;
    p->lifetime = 9;
    p->preprocess = 9;
    p->emission_shape = CPUParticles2D::EmissionShape::Rectangle;
    p->emission_rect_extents = {460, 4};
    p->direction = {0.1, 1};
    p->spread_degrees = 25;
    p->gravity = {0, 6};
    p->initial_velocity_min = 25;
    p->initial_velocity_max = 45;
    p->angular_velocity_min = -40;
    p->angular_velocity_max = 40;
    p->scale_amount_min = 0.6;
    p->scale_amount_max = 1.4;
    return p;
}

}  // namespace qm::game
