#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace qm {

class Texture;

struct Vec3 {
    double x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vec3&) const = default;
};
struct Vec4 {
    double x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

// A value for a shader parameter; converted to the uniform's declared type
// when it is uploaded (a Color fills a vec4, a number fills an int or a float).
using ShaderValue = std::variant<std::monostate, bool, int, double, Vec2, Vec3, Vec4, Color, std::shared_ptr<Texture>>;

enum class UniformType { Bool, Int, Float, Vec2, Vec3, Vec4, Sampler2D };

struct UniformDecl {
    std::string name;
    UniformType type = UniformType::Float;
    ShaderValue default_value;  // from "uniform float power = 0.01;" (monostate when none)
};

// A GLSL ES 3.00 fragment shader for canvas drawing. The code declares its
// uniforms (with optional defaults, which are stripped before compiling) and
// a `void fragment()` that may read UV, SCREEN_UV, VERTEX_COLOR, TIME,
// TEXTURE, SCREEN_TEXTURE, TEXTURE_PIXEL_SIZE, SCREEN_PIXEL_SIZE and writes
// COLOR (which starts as the texture colour times the vertex colour).
class Shader {
public:
    explicit Shader(std::string code = "void fragment() {}", std::string name = "");

    void set_code(std::string code);  // replaces the program at run time
    const std::string& code() const { return code_; }
    const std::string& compiled_body() const { return body_; }
    const std::string& name() const { return name_; }
    const std::vector<UniformDecl>& uniforms() const { return uniforms_; }
    const UniformDecl* uniform(std::string_view name) const;
    // Whether the code samples SCREEN_TEXTURE (the screen copy).
    bool reads_screen() const { return reads_screen_; }
    // Whether every read of it is textureLod(SCREEN_TEXTURE, uv, 0.0): the
    // copy's own pixels only, so no smaller levels need making for it.
    bool reads_screen_base_only() const { return reads_screen_base_only_; }

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

private:
    std::string code_, body_, name_;
    std::vector<UniformDecl> uniforms_;
    std::uint64_t id_;
    std::uint64_t version_ = 0;
    bool reads_screen_ = false;
    bool reads_screen_base_only_ = false;
};

// A shader with its parameter values; the shader can be swapped at run time
// and the values set before it stay.
class ShaderMaterial {
public:
    explicit ShaderMaterial(std::shared_ptr<Shader> shader = nullptr) : shader_(std::move(shader)) {}

    void set_shader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
    const std::shared_ptr<Shader>& shader() const { return shader_; }

    void set_shader_parameter(const std::string& name, ShaderValue value);
    // The value set, else the shader's default, else nothing (monostate).
    ShaderValue get_shader_parameter(const std::string& name) const;
    // Numbers (bool, int or real) as a real; `fallback` for anything else.
    double get_number(const std::string& name, double fallback = 0.0) const;
    const std::map<std::string, ShaderValue>& parameters() const { return params_; }

private:
    std::shared_ptr<Shader> shader_;
    std::map<std::string, ShaderValue> params_;
};

// Parses the uniform declarations of `code`; returns the code with their
// initialisers removed (GLSL ES does not allow them).
std::string strip_uniform_defaults(const std::string& code, std::vector<UniformDecl>& out);

}  // namespace qm
