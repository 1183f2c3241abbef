#pragma once
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/render/canvas_item.h"
#include "engine/render/texture.h"

namespace qm {

// Particles simulated on the CPU: `amount` particles per `lifetime`, spread
// over the cycle (or bursting at its start with explosiveness 1), either
// continuously or once (one_shot, then `finished`). Simulated in process(),
// so they freeze with their node. The material's shader parameters are
// read and written like any canvas item's.
class CPUParticles2D : public CanvasItem {
public:
    enum class EmissionShape { Point, Sphere, Rectangle };

    explicit CPUParticles2D(std::string name = "CPUParticles2D") : CanvasItem(std::move(name)) {}

    bool one_shot = false;
    int amount = 8;
    double lifetime = 1.0;
    double preprocess = 0.0;  // seconds simulated at once when emission starts
    double explosiveness = 0.0;
    double speed_scale = 1.0;
    // Off: particles stay where they were emitted when the node moves.
    bool local_coords = false;
    std::shared_ptr<Texture> texture;

    EmissionShape emission_shape = EmissionShape::Point;
    double emission_sphere_radius = 1.0;
    Vec2 emission_rect_extents{1, 1};

    Vec2 direction{1, 0};
    double spread_degrees = 45.0;
    Vec2 gravity{0, 980};
    double initial_velocity_min = 0, initial_velocity_max = 0;
    double angular_velocity_min = 0, angular_velocity_max = 0;  // degrees per second
    double angle_min = 0, angle_max = 0;                        // degrees
    double damping = 0;                                         // pixels per second per second
    double scale_amount_min = 1, scale_amount_max = 1;
    double scale_end = 1;  // factor on the scale at the end of a particle's life
    Color color = Color::white();
    // Colours over a particle's life, evenly spaced (empty: `color` throughout).
    std::vector<Color> color_ramp;

    void set_emitting(bool on);
    bool is_emitting() const { return emitting_; }
    // Starts a new emission from an empty emitter.
    void restart();
    int alive_count() const;
    void set_seed(std::uint64_t seed) { rng_.seed_with(seed); }

    // Shader parameters of the material (a material without a shader is made on first write).
    void set_shader_parameter(const std::string& name, ShaderValue v);
    ShaderValue get_shader_parameter(const std::string& name) const;

    Signal<> finished;

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
    void process(double dt) override;

private:
    struct Particle {
        Vec2 pos, vel;
        double age = 0, life = 1, angle = 0, spin = 0, scale = 1;
        bool alive = false;
    };
    void simulate(double dt);
    void spawn(Particle& p);
    Color color_at(double t) const;

    std::vector<Particle> parts_;
    Random rng_{0x9a871c1e5};
    double cycle_ = 0;
    bool emitting_ = true;
    bool cycle_open_ = true;  // a one-shot emitter closes its cycle once all are spawned
    bool started_ = false;
};

}  // namespace qm
