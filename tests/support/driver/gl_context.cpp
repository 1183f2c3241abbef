#include "tests/support/driver/gl_context.h"

#include <algorithm>

#include "engine/render/gles3/gles3_renderer.h"

// The GL driver is loaded at run time, so the main thread's thread-local
// data for it lives in blocks on the heap. At exit the leak checker of the
// sanitizer runtime (GCC 12) scans those blocks and guesses their bounds:
// for a block that happens to start 16 bytes into a page it takes the
// allocator's header in front of it for the bounds, scans from a small bogus
// address and dies ("Tracer caught signal 11"), in about one run in fifty.
// Programs that draw with the driver have those blocks left out of the scan;
// nothing of ours lives there.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace qm::test {

namespace {
std::string& failure() {
    static std::string why;
    return why;
}
}  // namespace

std::shared_ptr<Renderer> shared_gl_renderer() {
    static auto* r = new std::shared_ptr<Renderer>([] {
        WindowOptions o;
        o.hidden = true;
        o.vsync = false;
        return std::shared_ptr<Renderer>(Gles3Renderer::create(o, &failure()));
    }());
    return *r;
}

const std::string& gl_failure() { return failure(); }

std::optional<game::GameOptions> gl_game_options() {
    std::shared_ptr<Renderer> r = shared_gl_renderer();
    if (!r) return std::nullopt;
    game::GameOptions o;
    o.headless = false;
    o.renderer = std::move(r);
    return o;
}

int lit_pixels(const Image& img) { return lit_pixels(img, 0, 0, img.width, img.height, 4); }

int lit_pixels(const Image& img, int x0, int y0, int x1, int y1, int step) {
    int lit = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, img.height); y += step)
        for (int x = std::max(x0, 0); x < std::min(x1, img.width); x += step) {
            const std::uint8_t* p = img.at(x, y);
            if (p[0] > 24 || p[1] > 24 || p[2] > 24) ++lit;
        }
    return lit;
}

}  // namespace qm::test
