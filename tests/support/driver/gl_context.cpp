#include "tests/support/driver/gl_context.h"

#include <algorithm>

#include "engine/render/gles3/gles3_renderer.h"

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
