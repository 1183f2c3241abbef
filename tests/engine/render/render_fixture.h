#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/render/render_server.h"
#include "engine/scene/viewport.h"

namespace qm::test {

// The offscreen GL ES 3 backend, made once for the whole test program; null
// (and the reason kept) when this machine cannot make one.
std::shared_ptr<Renderer> gl_backend();
const std::string& gl_failure();

// A scene tree drawn by a render server at a small content size.
class RenderScene {
public:
    RenderScene(std::shared_ptr<Renderer> backend, Vec2 size = {64, 48});
    ~RenderScene();

    SceneTree tree;
    RenderServer server;

    Node* root() { return tree.root(); }
    // One lockstep frame (drawn and presented) and its picture.
    Image frame();
};

// A test that needs pixels: skipped, saying why, where GL cannot run.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!gl_backend()) GTEST_SKIP() << "no offscreen OpenGL ES 3 context: " << gl_failure();
    }
};

// Counts pixels of an image close to a colour (each channel within `tol` of 255).
int count_near(const Image& img, Color c, int tol = 8);
bool near(Color a, Color b, double tol = 0.04);

}  // namespace qm::test
