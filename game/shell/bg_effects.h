#pragma once
#include <iterator>
#include <memory>

namespace qm {
class Random;
class ShaderMaterial;
class ResourceTable;
}  // namespace qm

namespace qm::game {

// One shader parameter an effect sets when it is applied: a fixed value, or
// a random draw in [lo, hi] made anew each time.
struct EffectParam {
    enum class Kind { Real, Int, Bool, RandomInt, RandomReal };
    const char* name;
    Kind kind;
    double lo;
    double hi = 0;
};

// A background effect of the screen copy: its names, its shader in the
// border layer's resource table and the parameters it sets.
struct BgEffect {
    const char* en;
    const char* ru;
    const char* shader;  // null for effect 0 (off)
    EffectParam params[3];
    int param_count;
};

using FxKind = EffectParam::Kind;
inline constexpr BgEffect kBgEffects[] = {
    {"none", "нет", nullptr, {}, 0},
    {"noise", "шум", "screen_noise", {{"power", FxKind::Real, 0.01}, {"speed", FxKind::Real, 1}}, 2},
    {"blur", "размытие", "blur_shader", {{"lod", FxKind::Real, 2.0}}, 1},
    {"underwater", "под водой", "water_2d", {{"wave_freq", FxKind::Real, 12.0}}, 1},
    {"pixelation", "пикселизация", "pixelate_shader", {{"amount", FxKind::Real, 18.0}}, 1},
    {"kaleidoscope", "калейдоскоп", "kaleidoscope_shader",
     {{"segments", FxKind::RandomInt, 6, 12}, {"polarAngle", FxKind::RandomReal, 0, 360}, {"sourceAngle", FxKind::RandomReal, 0, 360}}, 3},
    {"water circles", "круги на воде", "rainier_mood", {}, 0},
    {"VHS and CRT", "VHS и ЭЛТ", "vhs_and_crt_shader", {{"overlay", FxKind::Bool, 1}}, 1},
    {"panorama", "панорама", "zunt_panorama", {{"zoom", FxKind::Real, 120}}, 1},
    {"VHS glitch", "VHS-помехи", "vhs_glitch", {}, 0},
    {"radial blur", "радиальное размытие", "radial_blur",
     {{"sampling_count", FxKind::Int, 16}, {"blur_power", FxKind::Real, 0.005}}, 2},
};
inline constexpr int kBgEffectCount = static_cast<int>(std::size(kBgEffects));

// The name of effect e in the given language (0 English, 1 Russian); "?" outside 0-10.
const char* bg_effect_name(int e, int language);

// Fills a resource table with the ten effect shaders under their names.
void add_effect_shaders(ResourceTable& rp);

// Gives the material effect e's shader from `rp` and sets its parameters
// (random ones drawn from `rng`). Effect 0 and codes outside 1-10 change nothing.
void apply_bg_effect(int e, ShaderMaterial& material, const ResourceTable& rp, Random& rng);

}  // namespace qm::game
