/*
 * Emits one burst of dust and removes the whole dust scene when it is spent. make_dust_scene gives
 * the emitter its material before it can become ready, because ready calls start, and start reads
 * the lifetime fraction from that material. A tween then drives the shader's progress and frees
 * the parent as its last step.
 */
#include "game/battle/disintegration.h"

#include <cstring>

#include "engine/render/shader.h"
#include "game/art/battle/battle_art.h"

namespace qm::game {

void disintegration::ready() {
    CPUParticles2D::ready();
    one_shot = true;
    start();
}

void disintegration::start() {
    restart();
    set_emitting(true);
    double frac = material ? material->get_number("particle_lifetime_fraction", 0.0) : 0.0;
    set_progress(0);
    // An earlier tween left running would reach its last step first and free the scene in the
    // middle of the new burst.
    if (tw) tw->kill();
    tw = create_tween();
    // With a lifetime of 2.0 and a fraction of 0.25, progress runs for 1.5 s and the interval
    // holds 0.5 s, so the scene goes after 2.0 s.
    tw->tween_method([this](double v) { set_progress(v); }, 0.0, 1.0, lifetime * (1 - frac));
    tw->tween_interval(lifetime * frac);
    tw->tween_callback([this] {
        if (Node* p = parent()) p->queue_free();
    });
}

void disintegration::set_progress(double value) { set_shader_parameter("progress", value); }

namespace {
// The dust fades from its figure's colours as "progress" runs up.
const char* kDustShader = R"(
uniform float progress = 0.0;
uniform float particle_lifetime_fraction = 0.25;
void fragment() {
    COLOR.a *= clamp(1.0 - progress * 0.6, 0.0, 1.0);
}
)";
}  // namespace

std::unique_ptr<Node> make_dust_scene(const char* figure) {
    bool tall = std::strcmp(figure, "tolv") == 0;
    auto root = std::make_unique<Node2D>(std::string(figure) + "_death");
    auto e = std::make_unique<disintegration>();
    static auto shader = std::make_shared<Shader>(kDustShader, "dust");
    e->material = std::make_shared<ShaderMaterial>(shader);
    e->material->set_shader_parameter("particle_lifetime_fraction", 0.25);
    e->texture = art::dust_texture();
    e->amount = tall ? 220 : 140;
    e->lifetime = 2.0;
    e->explosiveness = 0.6;
    e->emission_shape = CPUParticles2D::EmissionShape::Rectangle;
    e->emission_rect_extents = tall ? Vec2{22, 80} : Vec2{22, 45};
    e->position = {0, tall ? -85.0 : -50.0};
    e->direction = {1, -0.3};
    e->spread_degrees = 25;
    e->gravity = {30, -20};
    e->initial_velocity_min = 20;
    e->initial_velocity_max = 70;
    e->color_ramp = {Color(0.96, 0.96, 0.94, 1), Color(0.7, 0.7, 0.7, 0.6), Color(0.5, 0.5, 0.5, 0)};
    root->add_child(std::move(e));
    return root;
}

}  // namespace qm::game
