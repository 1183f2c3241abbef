#include "tests/support/driver/gl_context.h"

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

int lit_pixels(const Image& img) {
    int lit = 0;
    for (int y = 0; y < img.height; y += 4)
        for (int x = 0; x < img.width; x += 4) {
            const std::uint8_t* p = img.at(x, y);
            if (p[0] > 24 || p[1] > 24 || p[2] > 24) ++lit;
        }
    return lit;
}

}  // namespace qm::test
