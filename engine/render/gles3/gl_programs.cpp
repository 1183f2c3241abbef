/*
 * Builds the GL programs the canvas draws with: one shared vertex shader linked to a fragment
 * shader per user Shader, plus two built-in programs, plain and colour. A body goes through build,
 * which wraps it in a fixed head and tail, and link, which compiles it and looks up the uniforms;
 * get keeps the result under the shader's id until its version changes. Failures fall back to the
 * plain program, so a bad body costs its effect and not the drawing. Construction, get and
 * destruction all call GL and need the context to be current.
 */
#include "engine/render/gles3/gl_programs.h"

#include <cstdio>
#include <vector>

#include "engine/render/shader.h"

namespace qm {

namespace {

// The three locations must agree with the attribute pointers the renderer sets up: two floats of
// position, two of texture coordinates, four of colour. A position of 0 maps to -1 and one equal
// to u_target_size to 1.
const char* kVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_target_size;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    // Target pixels, y down; row 0 of every target is the top of its picture.
    gl_Position = vec4(a_pos / u_target_size * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragmentHead = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D TEXTURE;
uniform sampler2D SCREEN_TEXTURE;
uniform float TIME;
uniform vec2 TEXTURE_PIXEL_SIZE;
uniform vec2 SCREEN_PIXEL_SIZE;
out vec4 qm_out_color;
vec2 UV;
vec2 SCREEN_UV;
vec4 VERTEX_COLOR;
vec4 COLOR;
)";

// COLOR is filled before fragment() runs, so an empty body draws texture times vertex colour,
// which is how the plain program is made.
const char* kFragmentTail = R"(
void main() {
    UV = v_uv;
    VERTEX_COLOR = v_color;
    SCREEN_UV = gl_FragCoord.xy * SCREEN_PIXEL_SIZE;
    COLOR = texture(TEXTURE, UV) * v_color;
    fragment();
    qm_out_color = COLOR;
}
)";

// Plain drawing without a texture: the white texel times the colour is the
// colour itself, and the software driver fills far faster without the fetch.
const char* kColourOnly = R"(#version 300 es
precision highp float;
in vec4 v_color;
out vec4 qm_out_color;
void main() { qm_out_color = v_color; }
)";

std::string info_log(GLuint obj, bool program) {
    GLint len = 0;
    if (program) glGetProgramiv(obj, GL_INFO_LOG_LENGTH, &len);
    else glGetShaderiv(obj, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed byte, so an empty log still reads as a terminated string.
    std::vector<char> buf(static_cast<std::size_t>(std::max(1, len)));
    if (program) glGetProgramInfoLog(obj, len, nullptr, buf.data());
    else glGetShaderInfoLog(obj, len, nullptr, buf.data());
    return std::string(buf.data());
}

GLuint compile(GLenum kind, const std::string& src, std::string& log) {
    GLuint s = glCreateShader(kind);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log = info_log(s, false);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// A user's own "#version" line would clash with ours.
std::string without_version(const std::string& body) {
    std::size_t v = body.find("#version");
    if (v == std::string::npos) return body;
    std::size_t e = body.find('\n', v);
    std::string out = body;
    // The newline stays, so the lines after it keep their numbers in an error log.
    out.replace(v, (e == std::string::npos ? body.size() : e) - v, "");
    return out;
}

}  // namespace

GlProgramCache::GlProgramCache() {
    std::string log;
    vertex_ = compile(GL_VERTEX_SHADER, kVertex, log);
    if (!vertex_) {
        std::fprintf(stderr, "quellmark: the canvas vertex shader did not compile:\n%s\n", log.c_str());
        return;
    }
    if (!build("void fragment() {}", "plain", plain_)) plain_ = {};
    // Sharing the plain program's id here is why the destructor compares the two before deleting.
    if (!link(std::string(kColourOnly), "colour", colour_)) colour_ = plain_;
}

GlProgramCache::~GlProgramCache() {
    for (auto& [id, e] : programs_)
        if (e.program.id) glDeleteProgram(e.program.id);
    if (colour_.id && colour_.id != plain_.id) glDeleteProgram(colour_.id);
    if (plain_.id) glDeleteProgram(plain_.id);
    if (vertex_) glDeleteShader(vertex_);
}

bool GlProgramCache::build(const std::string& body, const std::string& name, GlProgram& out) {
    // The #line makes error logs count lines from the start of the body.
    return link(std::string(kFragmentHead) + "#line 1\n" + without_version(body) + kFragmentTail, name, out);
}

bool GlProgramCache::link(const std::string& src, const std::string& name, GlProgram& out) {
    std::string log;
    GLuint fs = compile(GL_FRAGMENT_SHADER, src, log);
    if (!fs) {
        std::fprintf(stderr, "quellmark: shader \"%s\" did not compile; drawn without it:\n%s\n", name.c_str(),
                     log.c_str());
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vertex_);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Only marked for deletion while attached; GL frees it along with the program.
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::fprintf(stderr, "quellmark: shader \"%s\" did not link; drawn without it:\n%s\n", name.c_str(),
                     info_log(p, true).c_str());
        glDeleteProgram(p);
        return false;
    }
    out.id = p;
    // A uniform the program does not use gets -1, and GL ignores a glUniform call on that, so
    // callers can set them unconditionally.
    out.target_size = glGetUniformLocation(p, "u_target_size");
    out.time = glGetUniformLocation(p, "TIME");
    out.texture = glGetUniformLocation(p, "TEXTURE");
    out.screen_texture = glGetUniformLocation(p, "SCREEN_TEXTURE");
    out.texture_pixel_size = glGetUniformLocation(p, "TEXTURE_PIXEL_SIZE");
    out.screen_pixel_size = glGetUniformLocation(p, "SCREEN_PIXEL_SIZE");
    return true;
}

const GlProgram& GlProgramCache::get(const Shader* shader, bool* compiled) {
    if (compiled) *compiled = false;
    if (!shader || !ok()) return plain_;
    Entry& e = programs_[shader->id()];
    if (e.version != shader->version()) {
        if (e.program.id) glDeleteProgram(e.program.id);
        e = Entry{};
        // Stored before the build, so a body that fails is not compiled again until its version
        // changes.
        e.version = shader->version();
        std::string name = shader->name().empty() ? "shader " + std::to_string(shader->id()) : shader->name();
        e.failed = !build(shader->compiled_body(), name, e.program);
        if (!e.failed)
            for (auto& u : shader->uniforms()) e.program.user[u.name] = glGetUniformLocation(e.program.id, u.name.c_str());
    }
    if (e.failed) return plain_;
    if (compiled) *compiled = true;
    return e.program;
}

}  // namespace qm
