/*
 * Simulates a fixed pool of particles on the CPU and draws each living one as a textured or plain
 * quad. restart() sizes the pool and opens a cycle; process() then drives simulate(), which ages
 * and moves the living particles before spawn() refills the slots whose moment has come. cycle_ is
 * the time within the current cycle and advances only while emitting. draw() must read positions
 * in the same space spawn() wrote them, as chosen by local_coords.
 */
#include "engine/render/nodes/cpu_particles_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"

namespace qm {

void CPUParticles2D::ready() {
    if (emitting_) restart();
}

void CPUParticles2D::set_emitting(bool on) {
    if (on && (!emitting_ || !cycle_open_)) {
        emitting_ = true;
        // A continuous emitter restarts only the first time; later it resumes with its living
        // particles and cycle time intact.
        if (one_shot || !started_) restart();
        return;
    }
    emitting_ = on;
}

void CPUParticles2D::restart() {
    parts_.assign(static_cast<std::size_t>(std::max(0, amount)), Particle{});
    cycle_ = 0;
    emitting_ = true;
    cycle_open_ = true;
    started_ = true;
    // Pre-simulation in whole frames, so a restart gives the same picture each time.
    for (double t = 0; t + 1e-9 < preprocess; t += 1.0 / 60) simulate(1.0 / 60);
}

int CPUParticles2D::alive_count() const {
    return static_cast<int>(std::count_if(parts_.begin(), parts_.end(), [](const Particle& p) { return p.alive; }));
}

void CPUParticles2D::set_shader_parameter(const std::string& name, ShaderValue v) {
    if (!material) material = std::make_shared<ShaderMaterial>();
    material->set_shader_parameter(name, std::move(v));
}

ShaderValue CPUParticles2D::get_shader_parameter(const std::string& name) const {
    return material ? material->get_shader_parameter(name) : ShaderValue{};
}

void CPUParticles2D::process(double dt) {
    if (!started_) return;
    if (parts_.size() != static_cast<std::size_t>(std::max(0, amount))) restart();  // a new amount starts afresh
    simulate(dt * speed_scale);
}

void CPUParticles2D::spawn(Particle& p) {
    Vec2 local;
    switch (emission_shape) {
        case EmissionShape::Point: break;
        case EmissionShape::Sphere: {
            // The square root spreads points evenly over the disc instead of crowding the centre:
            // a draw of 0.25 lands at half the radius.
            double a = rng_.randf() * 2 * kPi, r = std::sqrt(rng_.randf()) * emission_sphere_radius;
            local = Vec2{std::cos(a), std::sin(a)} * r;
            break;
        }
        case EmissionShape::Rectangle:
            local = {rng_.randf_range(-emission_rect_extents.x, emission_rect_extents.x),
                     rng_.randf_range(-emission_rect_extents.y, emission_rect_extents.y)};
            break;
    }
    double base = direction.angle() + deg_to_rad(rng_.randf_range(-spread_degrees, spread_degrees));
    Vec2 vel = Vec2::from_angle(base) * rng_.randf_range(initial_velocity_min, initial_velocity_max);
    if (local_coords) {
        p.pos = local;
        p.vel = vel;
    } else {
        Transform2D g = global_transform();
        p.pos = g.xform(local);
        // The node's transform turns the direction, but the original speed is put back, so node
        // scale does not change it.
        p.vel = g.basis_xform(vel).normalized() * vel.length();
    }
    p.age = 0;
    p.life = lifetime;
    p.angle = rng_.randf_range(angle_min, angle_max);
    p.spin = rng_.randf_range(angular_velocity_min, angular_velocity_max);
    p.scale = rng_.randf_range(scale_amount_min, scale_amount_max);
    p.alive = true;
}

void CPUParticles2D::simulate(double dt) {
    if (dt <= 0 || lifetime <= 0) return;
    for (auto& p : parts_) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.life) {
            p.alive = false;
            continue;
        }
        p.vel += gravity * dt;
        if (damping > 0) {
            double s = p.vel.length();
            // Damping stops at zero and never reverses the motion: speed 10 with damping 100 over
            // 0.2 seconds gives 0, not -10.
            if (s > 0) p.vel = p.vel * (std::max(0.0, s - damping * dt) / s);
        }
        p.pos += p.vel * dt;
        p.angle += p.spin * dt;
    }
    if (emitting_ && cycle_open_ && !parts_.empty()) {
        // Slot i leaves at its own moment of each cycle.
        double spread = lifetime * (1.0 - std::clamp(explosiveness, 0.0, 1.0));
        double from = cycle_, to = cycle_ + dt;
        std::size_t n = parts_.size();
        // A step may cross the end of a cycle: with lifetime 1, going from 0.9 by 0.2 covers 0.9
        // to 1, then 0 to 0.1. The pass limit bounds the work of a long step.
        for (int wrap = 0; wrap < 4 && from < to; ++wrap) {
            double end = std::min(to, lifetime);
            for (std::size_t i = 0; i < n; ++i) {
                double t = spread * double(i) / double(n);
                // The interval is half-open, so a moment on the border of two steps fires once.
                // With lifetime 1, explosiveness 0 and four slots, the moments are 0, 0.25, 0.5
                // and 0.75; explosiveness 1 puts them all at 0.
                if (t >= from - 1e-12 && t < end - 1e-12) spawn(parts_[i]);
            }
            if (to < lifetime) break;
            if (one_shot) {
                cycle_open_ = false;
                break;
            }
            from = 0;
            to -= lifetime;
        }
        cycle_ = std::fmod(cycle_ + dt, lifetime);
    }
    if (one_shot && emitting_ && !cycle_open_ && alive_count() == 0) {
        // Cleared before the signal, so a listener that restarts the emitter is not overruled
        // afterwards.
        emitting_ = false;
        finished.emit();
    }
}

Color CPUParticles2D::color_at(double t) const {
    if (color_ramp.empty()) return color;
    if (color_ramp.size() == 1) return color * color_ramp[0];
    double f = std::clamp(t, 0.0, 1.0) * double(color_ramp.size() - 1);
    // Capped so that i + 1 stays in range: at t = 1 with three colours, f is 2 and i is 1, which
    // blends fully to the last.
    std::size_t i = std::min(static_cast<std::size_t>(f), color_ramp.size() - 2);
    return color * color_ramp[i].lerp(color_ramp[i + 1], f - double(i));
}

void CPUParticles2D::draw(Canvas& canvas) {
    // Global positions already include the node's transform, so applying it again here would move
    // them twice.
    Transform2D space = local_coords ? canvas.transform() : canvas.base_transform();
    Transform2D saved = canvas.transform();
    Vec2 size = texture ? texture->size() : Vec2{1, 1};
    for (auto& p : parts_) {
        if (!p.alive) continue;
        double t = p.age / p.life;
        double s = p.scale * (1.0 + (scale_end - 1.0) * t);
        canvas.set_transform(space * Transform2D::from_parts(p.pos, deg_to_rad(p.angle), {s, s}));
        Rect2 dst{size * -0.5, size};
        if (texture) canvas.draw_texture_rect(*texture, dst, color_at(t));
        else canvas.draw_rect(dst, color_at(t));
    }
    canvas.set_transform(saved);
}

}  // namespace qm
