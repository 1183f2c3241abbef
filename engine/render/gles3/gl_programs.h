#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace qm {

class Shader;

// A linked canvas program and where its uniforms are.
struct GlProgram {
    GLuint id = 0;
    GLint target_size = -1, time = -1, texture = -1, screen_texture = -1, texture_pixel_size = -1,
          screen_pixel_size = -1;
    std::unordered_map<std::string, GLint> user;  // declared uniforms by name
};

// Compiles canvas shaders on first use and again when their code changes. A
// shader that does not compile is reported once on stderr and drawn with
// the plain program instead.
class GlProgramCache {
public:
    GlProgramCache();
    ~GlProgramCache();
    GlProgramCache(const GlProgramCache&) = delete;
    GlProgramCache& operator=(const GlProgramCache&) = delete;

    bool ok() const { return plain_.id != 0; }
    const GlProgram& plain() const { return plain_; }
    // The plain program for drawing without a texture.
    const GlProgram& colour() const { return colour_; }
    // The program for a shader (the plain one for null or a failed shader);
    // `compiled` tells whether the shader's own program is used.
    const GlProgram& get(const Shader* shader, bool* compiled = nullptr);

private:
    struct Entry {
        std::uint64_t version = 0;
        GlProgram program;
        bool failed = false;
    };
    bool build(const std::string& body, const std::string& name, GlProgram& out);
    bool link(const std::string& fragment_source, const std::string& name, GlProgram& out);

    GLuint vertex_ = 0;
    GlProgram plain_, colour_;
    std::unordered_map<std::uint64_t, Entry> programs_;
};

}  // namespace qm
