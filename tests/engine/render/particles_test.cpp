// CPU particle emitters: one-shot and continuous, with shader parameters.
#include <gtest/gtest.h>

#include "engine/render/nodes/cpu_particles_2d.h"
#include "engine/render/null/null_renderer.h"
#include "tests/engine/render/render_fixture.h"

namespace qm::test {
namespace {

TEST(Particles, OneShotBurstEndsWithFinishedOnce) {
    RenderScene s(std::make_shared<NullRenderer>());
    auto* p = s.root()->make_child<CPUParticles2D>("dust");
    p->one_shot = true;
    p->amount = 5;
    p->lifetime = 0.5;
    p->explosiveness = 1.0;
    int finished = 0;
    p->finished.connect([&] { ++finished; });
    s.tree.step_lockstep();
    // With explosiveness 1 the whole amount appears in the first step instead of being spread over
    // the lifetime.
    EXPECT_EQ(p->alive_count(), 5);
    // 40 steps of 1/60 s are about 0.67 s, enough to outlast the 0.5 s lifetime and to show that
    // finished does not fire again afterwards.
    for (int i = 0; i < 40; ++i) s.tree.step_lockstep();
    EXPECT_EQ(p->alive_count(), 0);
    EXPECT_FALSE(p->is_emitting());
    EXPECT_EQ(finished, 1);
    p->restart();  // emits again from empty
    s.tree.step_lockstep();
    EXPECT_EQ(p->alive_count(), 5);
}

TEST(Particles, ContinuousEmitterKeepsItsAmountAliveAndStopsWhenTold) {
    RenderScene s(std::make_shared<NullRenderer>());
    auto* p = s.root()->make_child<CPUParticles2D>("rain");
    p->amount = 30;
    p->lifetime = 1.0;
    p->gravity = {0, 0};
    p->initial_velocity_min = p->initial_velocity_max = 100;
    s.tree.step_lockstep();
    // 30 particles over 1 s means one every two steps, so a single step can release very few.
    EXPECT_LE(p->alive_count(), 2);  // spread over the cycle, not all at once
    for (int i = 0; i < 120; ++i) s.tree.step_lockstep();
    // Two full lifetimes have passed; one particle may be between its end and its rebirth.
    EXPECT_GE(p->alive_count(), 29);
    p->set_emitting(false);
    // One step more than the 1 s lifetime, so even the youngest particle has run out.
    for (int i = 0; i < 61; ++i) s.tree.step_lockstep();
    EXPECT_EQ(p->alive_count(), 0);
}

TEST(Particles, PreprocessStartsFullAndShaderParametersReadBack) {
    RenderScene s(std::make_shared<NullRenderer>());
    auto emitter = std::make_unique<CPUParticles2D>("snow");
    emitter->amount = 20;
    emitter->lifetime = 2.0;
    emitter->preprocess = 2.0;
    emitter->material = std::make_shared<ShaderMaterial>(std::make_shared<Shader>(
        "uniform float progress = 0.0;\nuniform float particle_lifetime_fraction = 0.25;\nvoid fragment() {}"));
    // Added only once configured, because the 2 s of preprocess must already have run when the
    // next line counts, before any step.
    auto* p = s.root()->add(std::move(emitter));
    EXPECT_GE(p->alive_count(), 19);
    // Never set, so the value comes from the default in the shader's source.
    EXPECT_DOUBLE_EQ(std::get<double>(p->get_shader_parameter("particle_lifetime_fraction")), 0.25);
    p->set_shader_parameter("progress", 0.6);
    EXPECT_DOUBLE_EQ(p->material->get_number("progress"), 0.6);
}

}  // namespace
}  // namespace qm::test
