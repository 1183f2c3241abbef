#pragma once
#include <memory>

#include "engine/render/nodes/cpu_particles_2d.h"

namespace qm::game {

// The menu's three weathers.
std::unique_ptr<CPUParticles2D> make_menu_dust();
std::unique_ptr<CPUParticles2D> make_menu_rain();
std::unique_ptr<CPUParticles2D> make_menu_snow();

}  // namespace qm::game
