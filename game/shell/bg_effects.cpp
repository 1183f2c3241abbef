/*
 * Looks up background effects in the kBgEffects table and puts them on a material.
 * add_effect_shaders must have filled the resource table first, because apply_bg_effect fetches
 * each shader by the same name.
 */
#include "game/shell/bg_effects.h"

#include "engine/core/random.h"
#include "engine/core/resource_table.h"
#include "engine/render/shader.h"
#include "game/art/shell/effect_shaders.h"

namespace qm::game {

// Any language other than 1 gets the English name.
const char* bg_effect_name(int e, int language) {
    if (e < 0 || e >= kBgEffectCount) return "?";
    return language == 1 ? kBgEffects[e].ru : kBgEffects[e].en;
}

void add_effect_shaders(ResourceTable& rp) {
    for (const BgEffect& fx : kBgEffects)
        if (fx.shader) rp.set<Shader>(fx.shader, std::make_shared<Shader>(effect_shader_code(fx.shader), fx.shader));
}

void apply_bg_effect(int e, ShaderMaterial& material, const ResourceTable& rp, Random& rng) {
    // The early return leaves the material's previous shader in place, so a caller that wants
    // effect 0 must hide or clear it itself.
    if (e <= 0 || e >= kBgEffectCount) return;
    const BgEffect& fx = kBgEffects[e];
    material.set_shader(rp.get<Shader>(fx.shader));
    for (int i = 0; i < fx.param_count; ++i) {
        const EffectParam& p = fx.params[i];
        switch (p.kind) {
            case FxKind::Real: material.set_shader_parameter(p.name, p.lo); break;
            case FxKind::Int: material.set_shader_parameter(p.name, static_cast<int>(p.lo)); break;
            case FxKind::Bool: material.set_shader_parameter(p.name, p.lo != 0); break;
            // Random parameters are drawn in table order, so reordering them changes what a given
            // seed yields.
            case FxKind::RandomInt:
                material.set_shader_parameter(p.name, static_cast<int>(rng.randi_range(static_cast<int>(p.lo), static_cast<int>(p.hi))));
                break;
            case FxKind::RandomReal: material.set_shader_parameter(p.name, rng.randf_range(p.lo, p.hi)); break;
        }
    }
}

}  // namespace qm::game
