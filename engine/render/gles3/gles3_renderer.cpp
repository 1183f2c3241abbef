/*
 * Draws textured triangles through OpenGL ES 3 into offscreen targets and shows one of them in an
 * SDL window. A frame runs begin_frame, set_target, then clear, draws, clips and screen copies on
 * that target, and present at the end, after which drawing is ignored until the next set_target.
 * Impl holds the shared state: GL objects by texture id, the target being drawn, the stack of open
 * clips and a record of the GL state last set. Colour clears are put off until something needs the
 * picture, so code that reads a target must settle its clear first.
 */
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

// GL copy of an image texture. bind uploads the pixels again when version differs from the
// texture's, and repeat at -1 matches neither wrap mode, so the next bind sets it.
struct GlTexture {
    GLuint id = 0;
    std::uint64_t version = 0;
    int repeat = -1;  // wrap mode last set
    bool opaque = false;  // every pixel's alpha is 1
};

// An offscreen target: colour texture plus stencil, and the screen copy that
// shaders read back (made on first use, its mipmaps when a shader first reads it).
struct GlTarget {
    GLuint fbo = 0, color = 0, stencil = 0;
    int w = 0, h = 0;
    GLuint copy_fbo = 0, copy = 0;
    int copy_w = 0, copy_h = 0;
    bool mips_dirty = false;
    bool copy_mips_dirty = false;
    int copy_min = 0;  // the copy's minifying filter as last set
    int repeat = -1;
    // Every pixel's alpha is 1: cleared opaque, and no blend mode of ours
    // lowers the alpha of an opaque pixel.
    bool opaque = false;
    // The stencil may hold other values than zero (a clip left open, or a new
    // buffer); cleared before the next clip. Balanced clips leave it zero.
    bool stencil_dirty = false;
    // A colour clear not made yet: a first draw that covers the whole picture makes it needless.
    bool clear_pending = false;
    Color clear_colour;
};

// Where a quad of four corners (drawn 0-1-2, 0-2-3) lies, when it is an
// upright rectangle in target pixels with its texture upright too.
struct Upright {
    float x0, y0, x1, y1;  // target pixels
    float u0, v0, u1, v1;  // texture coordinates
};

// Corners 0 and 2 give the rectangle and corners 1 and 3 must match it exactly, with x and y
// growing from 0 to 2. The texture coordinates may still run backwards, so a mirrored picture
// passes here and callers that care must check.
bool upright_quad(std::span<const Vertex> v, std::span<const std::uint32_t> idx, Upright& q) {
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (v.size() != 4 || idx.size() != 6 || !std::equal(idx.begin(), idx.end(), kQuad)) return false;
    q = {v[0].x, v[0].y, v[2].x, v[2].y, v[0].u, v[0].v, v[2].u, v[2].v};
    return v[1].x == q.x1 && v[1].y == q.y0 && v[3].x == q.x0 && v[3].y == q.y1 && v[1].u == q.u1 &&
           v[1].v == q.v0 && v[3].u == q.u0 && v[3].v == q.v1 && q.x0 < q.x1 && q.y0 < q.y1;
}

bool whole(float f) { return f == std::floor(f); }
bool near_whole(double d) { return std::abs(d - std::round(d)) < 1e-3; }
bool white_vertices(std::span<const Vertex> v) {
    for (const Vertex& x : v)
        if (x.r != 1.0f || x.g != 1.0f || x.b != 1.0f || x.a != 1.0f) return false;
    return true;
}

// Zero handles are skipped, so a half-made or already freed target is fine. The reset also puts
// size and flags back to their defaults, which makes target_for build everything anew.
void free_target(GlTarget& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.stencil) glDeleteRenderbuffers(1, &t.stencil);
    if (t.copy_fbo) glDeleteFramebuffers(1, &t.copy_fbo);
    if (t.copy) glDeleteTextures(1, &t.copy);
    t = {};
}

// Render targets are kept as BGRA where the driver can: the software
// rasteriser has fast paths (plain fills, copies to the window) for that layout only.
constexpr GLenum kBgra = 0x80E1;  // GL_BGRA_EXT of GL_EXT_texture_format_BGRA8888

// Works on the texture bound to GL_TEXTURE_2D. Null pixels only reserve storage. In the BGRA case
// the bytes are taken as blue first, which the one caller with pixels may ignore, its single texel
// being white.
void image_2d(bool bgra, int w, int h, const void* pixels) {
    if (bgra) glTexImage2D(GL_TEXTURE_2D, 0, kBgra, w, h, 0, kBgra, GL_UNSIGNED_BYTE, pixels);
    else glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// The colour of every vertex is opaque (the fragment's alpha is at least the texture's).
bool opaque_vertices(std::span<const Vertex> v) {
    for (const Vertex& x : v)
        if (!(x.a >= 1.0f)) return false;
    return true;
}

void set_wrap(bool repeat) {
    GLint w = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

}  // namespace

// current is null or points at an element of targets, which stays put while the map grows, or
// briefly at a local target in present. clips holds the triangles of each open clip, and its size
// is the stencil value of pixels inside them all. While a target is current, its framebuffer is
// the one bound for drawing between calls.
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
    bool bgra = false;
    // GL state as last set, so a draw changes only what differs.
    GLuint program = 0;
    int blend_state = -1;  // a BlendMode, or -2 for none

    // GL objects must go while their context is current, so programs is reset by hand here; left
    // to the member destructors it would delete programs after the context was gone. Each step
    // tests its own handle, because open can fail at any stage and leave the rest unset.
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
        // The attributes are only a request, so what came back is checked: an ES context carries
        // "OpenGL ES" in its version string, a desktop one does not.
        if (major < 3 || !version || std::string_view(version).find("OpenGL ES") == std::string_view::npos) {
            error = std::string("the context is not OpenGL ES 3 (") + (version ? version : "unknown") + ")";
            return false;
        }
        if (o.vsync && SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
        if (!o.vsync) SDL_GL_SetSwapInterval(0);
        bgra = has_extension("GL_EXT_texture_format_BGRA8888");
        programs = std::make_unique<GlProgramCache>();
        if (!programs->ok()) {
            error = "the canvas shaders did not compile";
            return false;
        }
        setup();
        return true;
    }

    static bool has_extension(std::string_view name) {
        GLint n = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &n);
        for (GLint i = 0; i < n; ++i) {
            const char* e = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
            if (e && name == e) return true;
        }
        return false;
    }

    // The vertex array and both buffers stay bound from here on, which is why the draws can call
    // glBufferData and glDrawElements without binding anything. Vertex must begin with eight
    // floats in the order x, y, u, v, r, g, b, a: with four-byte floats the attributes start at
    // bytes 0, 8 and 16.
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
        image_2d(bgra, 1, 1, px);
        // The default minifying filter wants mipmaps, and without them this one-level texture
        // would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        blend_state = -1;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
    }

    // Finds or builds the GL side of a render target. One of the right size is returned as it is,
    // with its picture and without being bound; after a size change everything is freed and
    // remade, and the old picture is lost.
    GlTarget& target_for(Texture& t) {
        GlTarget& g = targets[t.id()];
        if (g.fbo && g.w == t.width() && g.h == t.height()) return g;
        free_target(g);
        g.w = t.width();
        g.h = t.height();
        glGenTextures(1, &g.color);
        glBindTexture(GL_TEXTURE_2D, g.color);
        // Level 0 only: glGenerateMipmap makes the others of a mipmapped target.
        image_2d(bgra, g.w, g.h, nullptr);
        set_wrap(false);
        // Every target has its stencil, even one that never clips: without
        // one the software driver takes a path that samples pixel art a
        // texel off where texels meet pixel centres. Stencil alone, no depth
        // (never used): a byte a pixel where depth and stencil took four.
        glGenRenderbuffers(1, &g.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, g.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, g.w, g.h);
        glGenFramebuffers(1, &g.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, g.stencil);
        g.stencil_dirty = true;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            std::fprintf(stderr, "quellmark: a %dx%d render target is incomplete\n", g.w, g.h);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        if (current) glBindFramebuffer(GL_FRAMEBUFFER, current->fbo);
        return g;
    }

    // The current target's stencil, all zero for the first clip.
    void ready_stencil() {
        // Called for the first of a nest of clips only; clearing under an open clip would wipe the
        // levels that the others count on.
        GlTarget& g = *current;
        if (!g.stencil_dirty) return;
        glDisable(GL_STENCIL_TEST);
        glClearStencil(0);
        glStencilMask(0xff);
        glClear(GL_STENCIL_BUFFER_BIT);
        g.stencil_dirty = false;
    }

    // Makes the colour clear a target still owes (before its picture is used).
    void settle_clear(GlTarget& g) {
        // glClear takes no notice of the viewport or the stencil test, so it fills the whole
        // picture even under an open clip. It does honour the colour mask, hence no settling of
        // the current target during a stencil pass. Another target is bound for the clear and the
        // current one bound again after it.
        if (!g.clear_pending) return;
        g.clear_pending = false;
        if (&g != current) glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
        glClearColor(float(g.clear_colour.r), float(g.clear_colour.g), float(g.clear_colour.b),
                     float(g.clear_colour.a));
        glClear(GL_COLOR_BUFFER_BIT);
        if (&g != current) glBindFramebuffer(GL_FRAMEBUFFER, current ? current->fbo : 0);
    }

    // Draws a quad that shows an opaque render target one texel to a pixel,
    // in white, at whole pixels and unclipped, as a framebuffer copy: the
    // same pixels as the textured quad (each pixel centre falls on a texel
    // centre), far cheaper to make in software.
    bool draw_as_copy(const DrawState& s, std::span<const Vertex> v, std::span<const std::uint32_t> idx) {
        // A blit knows nothing of shaders, blending or the stencil, so any of these rules it out.
        // On false nothing has been changed and draw carries on the usual way.
        if (!s.texture || !s.texture->is_render_target() || s.material || s.blend != BlendMode::Mix || !clips.empty())
            return false;
        auto it = targets.find(s.texture->id());
        if (it == targets.end() || &it->second == current || !it->second.opaque) return false;
        Upright q;
        if (!upright_quad(v, idx, q) || !whole(q.x0) || !whole(q.y0) || !whole(q.x1) || !whole(q.y1) ||
            !white_vertices(v))
            return false;
        GlTarget& src = it->second;
        // Texture coordinates to texels: u0 = 0.25 on a source 320 wide is texel 80. The rectangle
        // must then span as many texels as pixels, which also turns down mirrored pictures, their
        // width being negative.
        const double sx0 = double(q.u0) * src.w, sy0 = double(q.v0) * src.h;
        const double sx1 = double(q.u1) * src.w, sy1 = double(q.v1) * src.h;
        if (!near_whole(sx0) || !near_whole(sy0) || std::abs(sx1 - sx0 - (q.x1 - q.x0)) > 1e-3 ||
            std::abs(sy1 - sy0 - (q.y1 - q.y0)) > 1e-3)
            return false;
        const int ix0 = int(std::lround(sx0)), iy0 = int(std::lround(sy0));
        const int ix1 = ix0 + int(q.x1 - q.x0), iy1 = iy0 + int(q.y1 - q.y0);
        // Outside the source the textured quad would clamp or repeat, which a blit does not do.
        if (ix0 < 0 || iy0 < 0 || ix1 > src.w || iy1 > src.h) return false;
        settle_clear(src);
        // When the copy hides the whole target, the clear it still owes is dropped instead of
        // made, and the target becomes opaque like the source.
        const bool covers = q.x0 <= 0 && q.y0 <= 0 && q.x1 >= current->w && q.y1 >= current->h;
        if (covers) current->clear_pending = false;
        else settle_clear(*current);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, src.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, current->fbo);
        glBlitFramebuffer(ix0, iy0, ix1, iy1, int(q.x0), int(q.y0), int(q.x1), int(q.y1), GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, current->fbo);
        if (covers) current->opaque = true;
        ++stats.draw_calls;
        stats.vertices += static_cast<int>(v.size());
        return true;
    }

    // Whether a texture's every pixel is opaque (a target being drawn reads as white).
    bool texture_opaque(const Texture* t) const {
        // Answers for the texture that bind would really bind, white included. An image counts
        // only once it is uploaded in its present version, so draw asks after bind.
        if (!t) return true;
        if (t->is_render_target()) {
            auto it = targets.find(t->id());
            return it == targets.end() || &it->second == current || it->second.opaque;
        }
        auto it = textures.find(t->id());
        return it != textures.end() && it->second.opaque && it->second.version == t->version();
    }

    // Pictures stay RGBA: sampled between texels, the driver's BGRA path
    // rounds differently and would move the edges of scaled pixel art.
    static void upload_image(GlTexture& g, const Image& img) {
        // Uploads to the bound texture. An empty image still gets storage of at least 1x1, with no
        // pixels and not counted as opaque.
        const std::uint8_t* px = img.empty() ? nullptr : img.rgba.data();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(1, img.width), std::max(1, img.height), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, px);
        std::uint8_t alpha = px ? 255 : 0;
        // ANDing the alphas leaves 255 only if each one is 255: 255 & 254 is 254.
        for (std::size_t i = 3; px && i < img.rgba.size(); i += 4) alpha &= px[i];
        g.opaque = alpha == 255;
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
            // The clear has to land before the mipmaps are made, or they would show the old
            // picture.
            settle_clear(g);
            glBindTexture(GL_TEXTURE_2D, g.color);
            if (g.mips_dirty && t->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
            g.mips_dirty = false;
            GLint mag = t->filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
            GLint min = t->mipmaps ? GL_LINEAR_MIPMAP_LINEAR : mag;
            // Set on each bind, not just on change, because draw_picture alters the filters of the
            // same texture.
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
            upload_image(g, t->image());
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

    // Converts a stored value to the uniform's declared type instead of demanding a match. A
    // number or bool fills all four parts of a vector, a Vec3 gets 1 as its fourth, a Vec2 gets
    // zeros, and a value of no fitting type counts as 0. So true given to a vec3 uniform sends (1,
    // 1, 1).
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
            // Rounded to the nearest, halves away from zero: 2.5 is sent as 3, and a bool given
            // 0.4 becomes false.
            case UniformType::Int: glUniform1i(loc, static_cast<GLint>(std::lround(num(0)))); break;
            case UniformType::Float: glUniform1f(loc, float(num(0))); break;
            case UniformType::Vec2: vec4(f); glUniform2f(loc, f[0], f[1]); break;
            case UniformType::Vec3: vec4(f); glUniform3f(loc, f[0], f[1], f[2]); break;
            case UniformType::Vec4: vec4(f); glUniform4f(loc, f[0], f[1], f[2], f[3]); break;
            case UniformType::Sampler2D: {
                // draw starts at unit 2, so units 2 to 14 serve up to 13 samplers; later ones are
                // left unset. bind works on the active unit, which must be 0 again afterwards for
                // the next draw's main texture.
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

    // `opaque`: every fragment replaces what is there (the same pixels as
    // mixing with an alpha of 1), which the software driver draws far faster.
    void blend(BlendMode m, bool opaque) {
        // Blending off is one state, -2, whatever the mode, so a run of opaque draws changes
        // nothing after the first.
        const int want = opaque ? -2 : int(m);
        if (want == blend_state) return;
        if (opaque) glDisable(GL_BLEND);
        else if (blend_state == -2 || blend_state == -1) glEnable(GL_BLEND);
        blend_state = want;
        if (opaque) return;
        switch (m) {
            // Colour is mixed by source alpha; alpha itself adds up as a + d * (1 - a), so 0.5
            // over 0.5 gives 0.75 and anything over 1 stays 1. Add and Multiply leave the target's
            // alpha alone. GlTarget::opaque depends on all three.
            case BlendMode::Mix: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
            case BlendMode::Add: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
            case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
        }
    }

    void use_program(const GlProgram& p) {
        if (p.id == program) return;
        glUseProgram(p.id);
        program = p.id;
    }

    // `stencil_only`: a clip's stencil pass, which writes no colour.
    void draw(const DrawState& s, std::span<const Vertex> v, std::span<const std::uint32_t> idx,
              bool stencil_only = false) {
        if (!current || v.empty() || idx.empty()) return;
        if (!stencil_only && draw_as_copy(s, v, idx)) return;
        const Shader* shader = s.material ? s.material->shader().get() : nullptr;
        bool own = false;
        const GlProgram& shaded = programs->get(shader, &own);
        const GlProgram& p = !own && !s.texture ? programs->colour() : shaded;
        use_program(p);
        glUniform2f(p.target_size, float(current->w), float(current->h));
        glUniform1f(p.time, float(time));
        glUniform2f(p.screen_pixel_size, 1.0f / current->w, 1.0f / current->h);
        // The location is -1 unless the program reads the screen, which saves the mipmap work for
        // the others. Before the first copy_screen on this target such a shader sees white.
        if (p.screen_texture >= 0) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, current->copy ? current->copy : white);
            if (current->copy) {
                // A shader that reads only the copy's own pixels samples it
                // without its smaller levels, and none are made for it.
                const bool base = shader && shader->reads_screen_base_only();
                if (!base && current->copy_mips_dirty) {
                    glGenerateMipmap(GL_TEXTURE_2D);
                    current->copy_mips_dirty = false;
                }
                const GLint min = base ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
                if (current->copy_min != min) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
                current->copy_min = min;
            }
            glUniform1i(p.screen_texture, 1);
            glActiveTexture(GL_TEXTURE0);
        }
        bind(s.texture, s.repeat);
        glUniform1i(p.texture, 0);
        float tw = s.texture ? float(std::max(1, s.texture->width())) : 1.0f;
        float th = s.texture ? float(std::max(1, s.texture->height())) : 1.0f;
        glUniform2f(p.texture_pixel_size, 1.0f / tw, 1.0f / th);
        if (own) {
            // Units 0 and 1 belong to the main texture and the screen copy.
            int unit = 2;
            for (const UniformDecl& u : shader->uniforms()) {
                auto it = p.user.find(u.name);
                if (it == p.user.end() || it->second < 0) continue;
                upload_uniform(u, it->second, s.material->get_shader_parameter(u.name), unit);
            }
        }
        // Blending can be skipped only if each fragment ends with alpha 1. A user shader may write
        // any alpha, so its own program rules this out.
        const bool opaque = !stencil_only && !own && s.blend == BlendMode::Mix && texture_opaque(s.texture) &&
                            opaque_vertices(v);
        blend(s.blend, opaque);
        Upright q;
        // An opaque quad over the whole target, such as (0, 0) to (320, 180) on a 320x180 one,
        // makes the owed clear pointless. Under a clip some pixels could be left undrawn, so the
        // clear is made as usual.
        if (opaque && clips.empty() && upright_quad(v, idx, q) && q.x0 <= 0 && q.y0 <= 0 && q.x1 >= current->w &&
            q.y1 >= current->h) {
            current->clear_pending = false;  // every pixel is drawn over
            current->opaque = true;
        } else if (!stencil_only) {
            // Not in a stencil pass: colour writes are masked then, so the clear would do nothing
            // and yet be marked as done.
            settle_clear(*current);
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size_bytes()), v.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size_bytes()), idx.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(idx.size()), GL_UNSIGNED_INT, nullptr);
        ++stats.draw_calls;
        stats.vertices += static_cast<int>(v.size());
    }

    // Draws a target's picture for present with the plain program, blending off, so its alpha does
    // not let the window show through. The target must have had its clear settled, and current
    // must give the size of the surface drawn to.
    void draw_picture(GlTarget& src, std::span<const Vertex> v, std::span<const std::uint32_t> idx, bool nearest) {
        const GlProgram& p = programs->plain();
        use_program(p);
        glUniform2f(p.target_size, float(current->w), float(current->h));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, src.color);
        GLint f = nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
        glUniform1i(p.texture, 0);
        blend(BlendMode::Mix, true);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size_bytes()), v.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size_bytes()), idx.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(idx.size()), GL_UNSIGNED_INT, nullptr);
        ++stats.draw_calls;
    }

    // Raises or lowers the stencil by one under the given triangles. The test compares with the
    // level before the change, so a pixel covered by two overlapping triangles changes once: after
    // the first it no longer matches. Pushing a second clip compares with 1 and leaves 2; popping
    // it compares with 2 and leaves 1.
    void stencil_pass(const std::vector<Vertex>& tris, GLenum op) {
        std::vector<std::uint32_t> idx(tris.size());
        for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<std::uint32_t>(i);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        // On a push the new clip is already in clips, on a pop the old one still is, hence the one
        // taken off for GL_INCR only.
        glStencilFunc(GL_EQUAL, static_cast<GLint>(clips.size() - (op == GL_INCR ? 1 : 0)), 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, op);
        // A clip without triangles returns early in draw and marks no pixel, so nothing passes the
        // test until it is popped.
        draw(DrawState{}, tris, idx, true);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    // Limits later draws to pixels whose stencil equals the number of open clips, that is those
    // inside all of them, and leaves the stencil itself unchanged.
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
    // The failed Impl has to go first: its destructor closes SDL video, and a driver hint counts
    // only when video starts anew.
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

// Makes the context current for the calls that follow, starts the counters anew and frees the GL
// objects of textures released since the last frame; deleting them here means a context is there
// to do it.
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
            // Dropped before the erase, which would leave it dangling; draws are then ignored
            // until set_target.
            if (&it->second == m.current) m.current = nullptr;
            free_target(it->second);
            m.targets.erase(it);
        }
    }
}

void Gles3Renderer::set_target(Texture& target) {
    Impl& m = *impl_;
    if (m.current && !m.clips.empty()) m.current->stencil_dirty = true;
    m.current = nullptr;  // target_for must not rebind a target that may be moving
    GlTarget& g = m.target_for(target);
    m.current = &g;
    m.current_id = target.id();
    g.mips_dirty = true;
    // target_for binds only when it builds, so the target is bound here in either case.
    glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
    glViewport(0, 0, g.w, g.h);
    m.clips.clear();
    glDisable(GL_STENCIL_TEST);
    ++m.stats.target_changes;
}

// Only notes the colour; settle_clear or a covering draw deals with it. Open clips are dropped, so
// the clear is for the whole target and later draws are unclipped.
void Gles3Renderer::clear(Color c) {
    Impl& m = *impl_;
    if (!m.current) return;
    glDisable(GL_STENCIL_TEST);
    m.current->clear_pending = true;
    m.current->clear_colour = c;
    m.current->opaque = c.a >= 1.0;
    if (!m.clips.empty()) m.current->stencil_dirty = true;
    m.clips.clear();
}

void Gles3Renderer::draw_triangles(const DrawState& state, std::span<const Vertex> vertices,
                                   std::span<const std::uint32_t> indices) {
    impl_->draw(state, vertices, indices);
}

// Narrows drawing to these triangles, within the clips already open. The triangles are copied
// because pop_clip has to draw them again to undo their mark.
void Gles3Renderer::push_clip(std::span<const Vertex> triangles) {
    Impl& m = *impl_;
    if (!m.current) return;
    if (m.clips.empty()) m.ready_stencil();
    m.clips.emplace_back(triangles.begin(), triangles.end());
    m.stencil_pass(m.clips.back(), GL_INCR);
    m.stencil_level();
}

void Gles3Renderer::pop_clip() {
    Impl& m = *impl_;
    if (!m.current || m.clips.empty()) return;
    // Moving leaves an emptied entry in the list, so size() still counts this clip while its level
    // is taken off; the entry goes after the pass.
    std::vector<Vertex> tris = std::move(m.clips.back());
    m.stencil_pass(tris, GL_DECR);
    m.clips.pop_back();
    m.stencil_level();
}

// Refreshes part of the copy of the current target that shaders read as SCREEN_TEXTURE. Pixels go
// to the same place in the copy, so SCREEN_UV fits both, and outside the rectangle an existing
// copy keeps what it had.
void Gles3Renderer::copy_screen(Rect2 rect) {
    Impl& m = *impl_;
    if (!m.current) return;
    GlTarget& g = *m.current;
    m.settle_clear(g);
    if (!g.copy || g.copy_w != g.w || g.copy_h != g.h) {
        if (g.copy_fbo) glDeleteFramebuffers(1, &g.copy_fbo);
        if (g.copy) glDeleteTextures(1, &g.copy);
        g.copy_w = g.w;
        g.copy_h = g.h;
        glGenTextures(1, &g.copy);
        glBindTexture(GL_TEXTURE_2D, g.copy);
        image_2d(m.bgra, g.w, g.h, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        g.copy_min = GL_LINEAR_MIPMAP_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        set_wrap(false);
        glGenFramebuffers(1, &g.copy_fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, g.copy_fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.copy, 0);
    }
    // Rounded outwards and cut to the target: x from 10.4 to 20.2 copies columns 10 to 20, x1
    // being 21. A rectangle wholly outside becomes empty and nothing is copied.
    int x0 = std::clamp(static_cast<int>(std::floor(rect.position.x)), 0, g.w);
    int y0 = std::clamp(static_cast<int>(std::floor(rect.position.y)), 0, g.h);
    int x1 = std::clamp(static_cast<int>(std::ceil(rect.end().x)), 0, g.w);
    int y1 = std::clamp(static_cast<int>(std::ceil(rect.end().y)), 0, g.h);
    if (x1 > x0 && y1 > y0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, g.copy_fbo);
        glDisable(GL_STENCIL_TEST);
        glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        g.copy_mips_dirty = true;  // made when a shader first reads the copy
    }
    glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
    m.stencil_level();
}

// Shows a target in the window and swaps. An unknown target leaves the window black, but the swap
// is made all the same. No target is current afterwards, and open clips are dropped.
void Gles3Renderer::present(Texture& target) {
    Impl& m = *impl_;
    auto it = m.targets.find(target.id());
    if (it != m.targets.end()) m.settle_clear(it->second);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m.window, &w, &h);
    if (m.current && !m.clips.empty()) m.current->stencil_dirty = true;
    m.clips.clear();
    m.current = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glDisable(GL_STENCIL_TEST);
    const bool whole = it != m.targets.end() && it->second.w == w && it->second.h == h;
    if (!whole) {  // bars around the picture (a picture that fills the window covers all)
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (it != m.targets.end() && w > 0 && h > 0) {
        // The picture as a textured quad. The window counts rows from the
        // bottom, the target from the top.
        GlTarget& g = it->second;
        Rect2 r = letterbox({double(g.w), double(g.h)}, {double(w), double(h)});
        float x0 = float(std::round(r.position.x)), x1 = float(std::round(r.end().x));
        // Flips y: in a window 1080 high, a picture from y = 60 to 1020 gets top = 1020 and bottom
        // = 60, so row 0 of the target ends up highest.
        float top = float(h - std::round(r.position.y)), bottom = float(h - std::round(r.end().y));
        const Vertex quad[4] = {{x0, top, 0, 0, 1, 1, 1, 1},
                                {x1, top, 1, 0, 1, 1, 1, 1},
                                {x1, bottom, 1, 1, 1, 1, 1, 1},
                                {x0, bottom, 0, 1, 1, 1, 1, 1}};
        const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
        bool exact = x1 - x0 == float(g.w) && top - bottom == float(g.h);
        if (exact) {  // one pixel to a pixel: a copy, turned upside down
            glBindFramebuffer(GL_READ_FRAMEBUFFER, g.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, g.w, g.h, int(x0), int(top), int(x1), int(bottom), GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            ++m.stats.draw_calls;
            SDL_GL_SwapWindow(m.window);
            return;
        }
        // Carries only the window's size, which draw_picture needs for u_target_size. It lives on
        // the stack, so current must be null again before this block ends.
        GlTarget window;
        window.w = w;
        window.h = h;
        m.current = &window;
        m.draw_picture(g, quad, idx, exact);
        m.current = nullptr;
    }
    SDL_GL_SwapWindow(m.window);
}

// Reads a target back into an image, first row at the top since targets are stored that way. A
// texture that was never set as a target yields a new image of its size.
Image Gles3Renderer::read_pixels(Texture& target) {
    Impl& m = *impl_;
    auto it = m.targets.find(target.id());
    if (it == m.targets.end()) return Image(target.width(), target.height());
    GlTarget& g = it->second;
    m.settle_clear(g);
    Image img(g.w, g.h);
    // Mesa's software driver can hand back an older picture after a swap unless the queue is drained.
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.fbo);
    // GL converts to RGBA here even if the target is kept as BGRA.
    glReadPixels(0, 0, g.w, g.h, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.current ? m.current->fbo : 0);
    return img;
}

RenderStats Gles3Renderer::stats() const { return impl_->stats; }

void Gles3Renderer::finish() { glFinish(); }

void Gles3Renderer::set_window_mode(WindowMode mode) {
    SDL_Window* w = impl_->window;
    // Passing 0 leaves fullscreen first, so the other modes start from an ordinary window. If the
    // switch fails the rest is skipped.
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
    // Fullscreen is tested first because a window can carry several of these flags at once; the
    // desktop kind includes this bit.
    if (f & SDL_WINDOW_FULLSCREEN) return WindowMode::Fullscreen;
    if (f & SDL_WINDOW_MINIMIZED) return WindowMode::Minimized;
    if (f & SDL_WINDOW_MAXIMIZED) return WindowMode::Maximized;
    return WindowMode::Windowed;
}

// In drawable pixels, the same measure present scales to, not in SDL's window units.
Vec2 Gles3Renderer::window_size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return {double(w), double(h)};
}

}  // namespace qm
