#include "engine/render/gles3/gles3_renderer.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "engine/render/gles3/gl_programs.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace qm {

namespace {

struct GlTexture {
    GLuint id = 0;
    std::uint64_t version = 0;
    int repeat = -1;  // wrap mode last set
};

// An offscreen target: colour texture plus stencil, and the screen copy
// that shaders read back (made on first use).
struct GlTarget {
    GLuint fbo = 0, color = 0, stencil = 0;
    int w = 0, h = 0;
    GLuint copy_fbo = 0, copy = 0;
    int copy_w = 0, copy_h = 0;
    bool mips_dirty = false;
    int repeat = -1;
};

int mip_levels(int w, int h) { return 1 + static_cast<int>(std::floor(std::log2(std::max(1, std::max(w, h))))); }

void free_target(GlTarget& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.stencil) glDeleteRenderbuffers(1, &t.stencil);
    if (t.copy_fbo) glDeleteFramebuffers(1, &t.copy_fbo);
    if (t.copy) glDeleteTextures(1, &t.copy);
    t = {};
}

void set_wrap(bool repeat) {
    GLint w = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

}  // namespace

struct Gles3Renderer::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool video_started = false;
    std::unique_ptr<GlProgramCache> programs;
    GLuint vao = 0, vbo = 0, ibo = 0, white = 0;
    std::unordered_map<std::uint64_t, GlTexture> textures;
    std::unordered_map<std::uint64_t, GlTarget> targets;
    GlTarget* current = nullptr;
    std::uint64_t current_id = 0;
    std::vector<std::vector<Vertex>> clips;
    RenderStats stats;
    double time = 0;

    ~Impl() {
        if (context) {
            SDL_GL_MakeCurrent(window, context);
            programs.reset();
            for (auto& [id, t] : textures) glDeleteTextures(1, &t.id);
            for (auto& [id, t] : targets) free_target(t);
            if (white) glDeleteTextures(1, &white);
            if (vbo) glDeleteBuffers(1, &vbo);
            if (ibo) glDeleteBuffers(1, &ibo);
            if (vao) glDeleteVertexArrays(1, &vao);
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        if (video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool open(const WindowOptions& o, const char* driver, std::string& error) {
        if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no video: ") + SDL_GetError();
            return false;
        }
        video_started = true;
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
        if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
        window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, o.width),
                                  std::max(1, o.height), flags);
        if (!window) {
            error = std::string("no window: ") + SDL_GetError();
            return false;
        }
        context = SDL_GL_CreateContext(window);
        if (!context) {
            error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
            return false;
        }
        GLint major = 0;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        if (major < 3 || !version || std::string_view(version).find("OpenGL ES") == std::string_view::npos) {
            error = std::string("the context is not OpenGL ES 3 (") + (version ? version : "unknown") + ")";
            return false;
        }
        if (o.vsync && SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
        if (!o.vsync) SDL_GL_SetSwapInterval(0);
        programs = std::make_unique<GlProgramCache>();
        if (!programs->ok()) {
            error = "the canvas shaders did not compile";
            return false;
        }
        setup();
        return true;
    }

    void setup() {
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
        const std::uint8_t px[4] = {255, 255, 255, 255};
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
    }

    GlTarget& target_for(Texture& t) {
        GlTarget& g = targets[t.id()];
        if (g.fbo && g.w == t.width() && g.h == t.height()) return g;
        free_target(g);
        g.w = t.width();
        g.h = t.height();
        glGenTextures(1, &g.color);
        glBindTexture(GL_TEXTURE_2D, g.color);
        glTexStorage2D(GL_TEXTURE_2D, t.mipmaps ? mip_levels(g.w, g.h) : 1, GL_RGBA8, g.w, g.h);
        set_wrap(false);
        glGenRenderbuffers(1, &g.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, g.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, g.w, g.h);
        glGenFramebuffers(1, &g.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, g.stencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            std::fprintf(stderr, "quellmark: a %dx%d render target is incomplete\n", g.w, g.h);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        if (current) glBindFramebuffer(GL_FRAMEBUFFER, current->fbo);
        return g;
    }

    // Binds a texture to the active unit; render targets give their picture.
    void bind(const Texture* t, bool repeat) {
        if (!t) {
            glBindTexture(GL_TEXTURE_2D, white);
            return;
        }
        if (t->is_render_target()) {
            auto it = targets.find(t->id());
            if (it == targets.end() || &it->second == current) {  // never sample the target being drawn
                glBindTexture(GL_TEXTURE_2D, white);
                return;
            }
            GlTarget& g = it->second;
            glBindTexture(GL_TEXTURE_2D, g.color);
            if (g.mips_dirty && t->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
            g.mips_dirty = false;
            GLint mag = t->filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
            GLint min = t->mipmaps ? GL_LINEAR_MIPMAP_LINEAR : mag;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
            if (g.repeat != int(repeat)) set_wrap(repeat);
            g.repeat = repeat;
            return;
        }
        GlTexture& g = textures[t->id()];
        if (!g.id) glGenTextures(1, &g.id);
        glBindTexture(GL_TEXTURE_2D, g.id);
        if (g.version != t->version()) {
            const Image& img = t->image();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(1, img.width), std::max(1, img.height), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, img.empty() ? nullptr : img.rgba.data());
            GLint mag = t->filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
            GLint min = mag;
            if (t->mipmaps) {
                glGenerateMipmap(GL_TEXTURE_2D);
                min = t->filter == TextureFilter::Linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
            }
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
            g.version = t->version();
            g.repeat = -1;
            ++stats.texture_uploads;
        }
        if (g.repeat != int(repeat)) set_wrap(repeat);
        g.repeat = repeat;
    }

    void upload_uniform(const UniformDecl& u, GLint loc, const ShaderValue& v, int& unit) {
        auto num = [&](double fallback) {
            if (auto* d = std::get_if<double>(&v)) return *d;
            if (auto* i = std::get_if<int>(&v)) return double(*i);
            if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
            return fallback;
        };
        auto vec4 = [&](float out[4]) {
            if (auto* c = std::get_if<Color>(&v)) {
                out[0] = float(c->r), out[1] = float(c->g), out[2] = float(c->b), out[3] = float(c->a);
            } else if (auto* q = std::get_if<Vec4>(&v)) {
                out[0] = float(q->x), out[1] = float(q->y), out[2] = float(q->z), out[3] = float(q->w);
            } else if (auto* t = std::get_if<Vec3>(&v)) {
                out[0] = float(t->x), out[1] = float(t->y), out[2] = float(t->z), out[3] = 1;
            } else if (auto* p = std::get_if<Vec2>(&v)) {
                out[0] = float(p->x), out[1] = float(p->y), out[2] = 0, out[3] = 0;
            } else {
                float n = float(num(0));
                out[0] = out[1] = out[2] = out[3] = n;
            }
        };
        float f[4];
        switch (u.type) {
            case UniformType::Bool:
            case UniformType::Int: glUniform1i(loc, static_cast<GLint>(std::lround(num(0)))); break;
            case UniformType::Float: glUniform1f(loc, float(num(0))); break;
            case UniformType::Vec2: vec4(f); glUniform2f(loc, f[0], f[1]); break;
            case UniformType::Vec3: vec4(f); glUniform3f(loc, f[0], f[1], f[2]); break;
            case UniformType::Vec4: vec4(f); glUniform4f(loc, f[0], f[1], f[2], f[3]); break;
            case UniformType::Sampler2D: {
                if (unit >= 15) break;
                glActiveTexture(GL_TEXTURE0 + unit);
                auto* t = std::get_if<std::shared_ptr<Texture>>(&v);
                bind(t && *t ? t->get() : nullptr, false);
                glUniform1i(loc, unit);
                ++unit;
                glActiveTexture(GL_TEXTURE0);
                break;
            }
        }
    }

    void blend(BlendMode m) {
        switch (m) {
            case BlendMode::Mix: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
            case BlendMode::Add: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
            case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
        }
    }

    void draw(const DrawState& s, std::span<const Vertex> v, std::span<const std::uint32_t> idx) {
        if (!current || v.empty() || idx.empty()) return;
        const Shader* shader = s.material ? s.material->shader().get() : nullptr;
        bool own = false;
        const GlProgram& p = programs->get(shader, &own);
        glUseProgram(p.id);
        glUniform2f(p.target_size, float(current->w), float(current->h));
        glUniform1f(p.time, float(time));
        glUniform2f(p.screen_pixel_size, 1.0f / current->w, 1.0f / current->h);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, current->copy ? current->copy : white);
        glUniform1i(p.screen_texture, 1);
        glActiveTexture(GL_TEXTURE0);
        bind(s.texture, s.repeat);
        glUniform1i(p.texture, 0);
        float tw = s.texture ? float(std::max(1, s.texture->width())) : 1.0f;
        float th = s.texture ? float(std::max(1, s.texture->height())) : 1.0f;
        glUniform2f(p.texture_pixel_size, 1.0f / tw, 1.0f / th);
        if (own) {
            int unit = 2;
            for (const UniformDecl& u : shader->uniforms()) {
                auto it = p.user.find(u.name);
                if (it == p.user.end() || it->second < 0) continue;
                upload_uniform(u, it->second, s.material->get_shader_parameter(u.name), unit);
            }
        }
        blend(s.blend);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size_bytes()), v.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size_bytes()), idx.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(idx.size()), GL_UNSIGNED_INT, nullptr);
        ++stats.draw_calls;
        stats.vertices += static_cast<int>(v.size());
    }

    void draw_picture(GlTarget& src, std::span<const Vertex> v, std::span<const std::uint32_t> idx, bool nearest) {
        const GlProgram& p = programs->plain();
        glUseProgram(p.id);
        glUniform2f(p.target_size, float(current->w), float(current->h));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, src.color);
        GLint f = nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
        glUniform1i(p.texture, 0);
        glDisable(GL_BLEND);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size_bytes()), v.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size_bytes()), idx.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(idx.size()), GL_UNSIGNED_INT, nullptr);
        glEnable(GL_BLEND);
        ++stats.draw_calls;
    }

    void stencil_pass(const std::vector<Vertex>& tris, GLenum op) {
        std::vector<std::uint32_t> idx(tris.size());
        for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<std::uint32_t>(i);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(clips.size() - (op == GL_INCR ? 1 : 0)), 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, op);
        draw(DrawState{}, tris, idx);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    void stencil_level() {
        if (clips.empty()) {
            glDisable(GL_STENCIL_TEST);
            return;
        }
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(clips.size()), 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
};

std::unique_ptr<Gles3Renderer> Gles3Renderer::create(const WindowOptions& options, std::string* error) {
    std::string why;
    auto impl = std::make_unique<Impl>();
    bool ok = impl->open(options, nullptr, why);
    if (!ok && options.hidden) {
        // No display here: a hidden window can live on the offscreen driver.
        impl = std::make_unique<Impl>();
        std::string why2;
        ok = impl->open(options, "offscreen", why2);
        if (!ok) why += "; offscreen: " + why2;
    }
    if (!ok) {
        if (error) *error = why;
        return nullptr;
    }
    return std::unique_ptr<Gles3Renderer>(new Gles3Renderer(std::move(impl)));
}

Gles3Renderer::Gles3Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Gles3Renderer::~Gles3Renderer() = default;

SDL_Window* Gles3Renderer::window() const { return impl_->window; }

std::string Gles3Renderer::gl_version() const {
    const char* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(v ? v : "?") + " / " + (r ? r : "?");
}

void Gles3Renderer::begin_frame(double time) {
    Impl& m = *impl_;
    SDL_GL_MakeCurrent(m.window, m.context);
    m.time = time;
    m.stats = {};
    for (std::uint64_t id : take_released_textures()) {
        if (auto it = m.textures.find(id); it != m.textures.end()) {
            glDeleteTextures(1, &it->second.id);
            m.textures.erase(it);
        }
        if (auto it = m.targets.find(id); it != m.targets.end()) {
            if (&it->second == m.current) m.current = nullptr;
            free_target(it->second);
            m.targets.erase(it);
        }
    }
}

void Gles3Renderer::set_target(Texture& target) {
    Impl& m = *impl_;
    m.current = nullptr;  // target_for must not rebind a target that may be moving
    GlTarget& g = m.target_for(target);
    m.current = &g;
    m.current_id = target.id();
    g.mips_dirty = true;
    glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
    glViewport(0, 0, g.w, g.h);
    m.clips.clear();
    glDisable(GL_STENCIL_TEST);
    ++m.stats.target_changes;
}

void Gles3Renderer::clear(Color c) {
    Impl& m = *impl_;
    if (!m.current) return;
    glClearColor(float(c.r), float(c.g), float(c.b), float(c.a));
    glClearStencil(0);
    glClearDepthf(1.0f);
    glStencilMask(0xff);
    // Depth and stencil share one buffer: clearing both is the software driver's fast path.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    m.clips.clear();
    glDisable(GL_STENCIL_TEST);
}

void Gles3Renderer::draw_triangles(const DrawState& state, std::span<const Vertex> vertices,
                                   std::span<const std::uint32_t> indices) {
    impl_->draw(state, vertices, indices);
}

void Gles3Renderer::push_clip(std::span<const Vertex> triangles) {
    Impl& m = *impl_;
    if (!m.current) return;
    m.clips.emplace_back(triangles.begin(), triangles.end());
    m.stencil_pass(m.clips.back(), GL_INCR);
    m.stencil_level();
}

void Gles3Renderer::pop_clip() {
    Impl& m = *impl_;
    if (!m.current || m.clips.empty()) return;
    std::vector<Vertex> tris = std::move(m.clips.back());
    m.stencil_pass(tris, GL_DECR);
    m.clips.pop_back();
    m.stencil_level();
}

void Gles3Renderer::copy_screen(Rect2 rect) {
    Impl& m = *impl_;
    if (!m.current) return;
    GlTarget& g = *m.current;
    if (!g.copy || g.copy_w != g.w || g.copy_h != g.h) {
        if (g.copy_fbo) glDeleteFramebuffers(1, &g.copy_fbo);
        if (g.copy) glDeleteTextures(1, &g.copy);
        g.copy_w = g.w;
        g.copy_h = g.h;
        glGenTextures(1, &g.copy);
        glBindTexture(GL_TEXTURE_2D, g.copy);
        glTexStorage2D(GL_TEXTURE_2D, mip_levels(g.w, g.h), GL_RGBA8, g.w, g.h);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        set_wrap(false);
        glGenFramebuffers(1, &g.copy_fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, g.copy_fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.copy, 0);
    }
    int x0 = std::clamp(static_cast<int>(std::floor(rect.position.x)), 0, g.w);
    int y0 = std::clamp(static_cast<int>(std::floor(rect.position.y)), 0, g.h);
    int x1 = std::clamp(static_cast<int>(std::ceil(rect.end().x)), 0, g.w);
    int y1 = std::clamp(static_cast<int>(std::ceil(rect.end().y)), 0, g.h);
    if (x1 > x0 && y1 > y0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, g.copy_fbo);
        glDisable(GL_STENCIL_TEST);
        glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, g.copy);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
    m.stencil_level();
}

void Gles3Renderer::present(Texture& target) {
    Impl& m = *impl_;
    auto it = m.targets.find(target.id());
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m.window, &w, &h);
    m.current = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glDisable(GL_STENCIL_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (it != m.targets.end() && w > 0 && h > 0) {
        // The picture as a textured quad (a framebuffer blit to the window
        // left later drawing into the target unseen on Mesa). The window
        // counts rows from the bottom, the target from the top.
        GlTarget& g = it->second;
        Rect2 r = letterbox({double(g.w), double(g.h)}, {double(w), double(h)});
        float x0 = float(std::round(r.position.x)), x1 = float(std::round(r.end().x));
        float top = float(h - std::round(r.position.y)), bottom = float(h - std::round(r.end().y));
        const Vertex quad[4] = {{x0, top, 0, 0, 1, 1, 1, 1},
                                {x1, top, 1, 0, 1, 1, 1, 1},
                                {x1, bottom, 1, 1, 1, 1, 1, 1},
                                {x0, bottom, 0, 1, 1, 1, 1, 1}};
        const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
        bool exact = x1 - x0 == float(g.w) && top - bottom == float(g.h);
        GlTarget window;
        window.w = w;
        window.h = h;
        m.current = &window;
        m.draw_picture(g, quad, idx, exact);
        m.current = nullptr;
    }
    SDL_GL_SwapWindow(m.window);
}

Image Gles3Renderer::read_pixels(Texture& target) {
    Impl& m = *impl_;
    auto it = m.targets.find(target.id());
    if (it == m.targets.end()) return Image(target.width(), target.height());
    GlTarget& g = it->second;
    Image img(g.w, g.h);
    // Mesa's software driver can hand back an older picture after a swap unless the queue is drained.
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.fbo);
    glReadPixels(0, 0, g.w, g.h, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.current ? m.current->fbo : 0);
    return img;
}

RenderStats Gles3Renderer::stats() const { return impl_->stats; }

void Gles3Renderer::finish() { glFinish(); }

void Gles3Renderer::set_window_mode(WindowMode mode) {
    SDL_Window* w = impl_->window;
    if (SDL_SetWindowFullscreen(w, mode == WindowMode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::fprintf(stderr, "quellmark: could not change the window mode: %s\n", SDL_GetError());
        return;
    }
    if (mode == WindowMode::Maximized) SDL_MaximizeWindow(w);
    else if (mode == WindowMode::Minimized) SDL_MinimizeWindow(w);
    else if (mode == WindowMode::Windowed) SDL_RestoreWindow(w);
}

// Read from the window each time: the player can maximise or minimise it from outside.
WindowMode Gles3Renderer::window_mode() const {
    const Uint32 f = SDL_GetWindowFlags(impl_->window);
    if (f & SDL_WINDOW_FULLSCREEN) return WindowMode::Fullscreen;
    if (f & SDL_WINDOW_MINIMIZED) return WindowMode::Minimized;
    if (f & SDL_WINDOW_MAXIMIZED) return WindowMode::Maximized;
    return WindowMode::Windowed;
}

Vec2 Gles3Renderer::window_size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return {double(w), double(h)};
}

}  // namespace qm
