#pragma once
#include <string_view>

namespace qm::game {

// The fragment code of a background effect by its shader name ("screen_noise",
// "blur_shader", ...). Each reads the picture beneath its rectangle
// (SCREEN_TEXTURE) and declares its parameters as uniforms with defaults.
// An unknown name gives a pass-through shader.
const char* effect_shader_code(std::string_view name);

}  // namespace qm::game
