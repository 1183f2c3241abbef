#pragma once
#include <memory>

#include "engine/core/tween.h"
#include "engine/render/nodes/cpu_particles_2d.h"

namespace qm::game {

// The dust effect: a one-shot emitter whose shader reads "progress" (0 to 1
// over the first part of the particles' lifetime) and
// "particle_lifetime_fraction"; at the end it frees the dust scene.
class disintegration : public CPUParticles2D {
public:
    disintegration() : CPUParticles2D("disintegration") {}

    std::shared_ptr<Tween> tw;

    void start();
    void set_progress(double value);

protected:
    void ready() override;
};

// A dust scene for a figure ("kelvo_death", "tolv_death"): a node with the
// emitter, shaped and coloured like the figure that turns to dust.
std::unique_ptr<Node> make_dust_scene(const char* figure);

}  // namespace qm::game
