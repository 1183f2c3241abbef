/*
 * Gives the rendering tests one shared hidden GL context, a small scene around any backend, and
 * tolerant colour checks. A scene joins its server to its tree on construction; after that, each
 * frame() steps the tree and then reads the picture, so every read also advances time.
 */
#include "tests/engine/render/render_fixture.h"

#include <cmath>

#include "engine/render/gles3/gles3_renderer.h"

namespace qm::test {

namespace {
std::string g_failure;
}

std::shared_ptr<Renderer> gl_backend() {
    // Kept until the process ends: closing the context would unload the
    // driver, and what it keeps for itself could no longer be told apart.
    static auto* r = new std::shared_ptr<Renderer>([] {
        WindowOptions o;
        o.hidden = true;
        o.width = 64;
        o.height = 48;
        o.vsync = false;
        return std::shared_ptr<Renderer>(Gles3Renderer::create(o, &g_failure));
    }());
    return *r;
}

const std::string& gl_failure() { return g_failure; }

RenderScene::RenderScene(std::shared_ptr<Renderer> backend, Vec2 size) : server(std::move(backend)) {
    Viewport::of(tree).size = size;
    tree.add_server(&server);
    tree.set_service<RenderServer>(&server);
}

// The tree holds a bare pointer to the server, so it must let go before the members are destroyed.
RenderScene::~RenderScene() { tree.remove_server(&server); }

Image RenderScene::frame() {
    tree.step_lockstep();
    return server.screenshot();
}

int count_near(const Image& img, Color c, int tol) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.at(x, y);
            // Here tol counts in byte steps of 0 to 255, while in near() it is a fraction of 1.
            if (std::abs(p[0] - c.r * 255) <= tol && std::abs(p[1] - c.g * 255) <= tol &&
                std::abs(p[2] - c.b * 255) <= tol && std::abs(p[3] - c.a * 255) <= tol)
                ++n;
        }
    return n;
}

bool near(Color a, Color b, double tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

}  // namespace qm::test
