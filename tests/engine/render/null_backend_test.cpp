// The null backend runs the same scenes without a GPU, and batching keeps
// draw calls to the number of texture and shader changes.
#include <gtest/gtest.h>

#include "engine/render/nodes/back_buffer_copy.h"
#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/nodes/clip_rect_2d.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/nodes/sub_viewport.h"
#include "engine/render/nodes/texture_rect.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera2d.h"
#include "tests/engine/render/render_fixture.h"

namespace qm::test {
namespace {

// Each call makes a separate texture, even for the same colour, which draw_calls relies on to
// force texture changes.
std::shared_ptr<Texture> tex(Color c) { return Texture::from_image(Image(8, 8, c)); }

// A bit of everything: a render target shown twice, a clip, a screen copy
// with a shader, text, a layer over it all, and a camera.
void build_mixed_scene(Node* root) {
    auto* vp = root->make_child<SubViewport>("target");
    auto* clip = vp->make_child<ClipRect2D>("Mask");
    clip->rect = {{-10, -10}, {20, 20}};
    clip->rotation_degrees = 30;
    clip->make_child<Sprite2D>("s", tex(Color(1, 0, 0)))->scale = {10, 10};
    // The mirrored camera belongs to the render target, so it turns the clipped sprite around and
    // leaves the main canvas alone.
    vp->make_child<Camera2D>("cam")->zoom = {-1, 1};
    root->make_child<TextureRect>("view", vp->texture());
    auto* copy = root->make_child<BackBufferCopy>("copy");
    auto* fx = copy->make_child<ColorRect>("fx", Vec2{50, 50});
    fx->material = std::make_shared<ShaderMaterial>(std::make_shared<Shader>("void fragment() {}"));
    auto* layer = root->make_child<CanvasLayer>("ui", 2);
    // Letters outside ASCII and nested tags send the text through more than the plain path that
    // the Label below takes.
    layer->make_child<RichTextLabel>("t", "[center][wave]Привет[/wave] [url=https://x.example]x[/url]");
    layer->make_child<Label>("l", "hello");
}

TEST(NullBackend, RunsTheSameScenesWithoutAContext) {
    RenderScene s(std::make_shared<NullRenderer>(), {854, 480});
    build_mixed_scene(s.root());
    // More than one step, so that state carried from one frame into the next is exercised too.
    for (int i = 0; i < 3; ++i) s.tree.step_lockstep();
    // Nothing reaches a GPU, yet the calls are still counted; the batching tests below depend on
    // that.
    EXPECT_GT(s.server.last_stats().draw_calls, 0);
    Image img = s.server.screenshot();
    EXPECT_EQ(img.width, 854);
    EXPECT_EQ(img.height, 480);
    EXPECT_EQ(s.server.backend().window_size(), Vec2(854, 480));
    s.server.set_window_mode(WindowMode::Fullscreen);
    EXPECT_EQ(s.server.window_mode(), WindowMode::Fullscreen);
}

TEST(NullBackend, ClipsAreBalanced) {
    auto backend = std::make_shared<NullRenderer>();
    RenderScene s(backend);
    auto* a = s.root()->make_child<ClipRect2D>("a");
    a->make_child<ClipRect2D>("b")->make_child<ColorRect>("r", Vec2{4, 4});
    s.tree.step_lockstep();
    // Two nested clips were opened during the frame. If one stayed open, it would carry over into
    // whatever is drawn next.
    EXPECT_EQ(backend->clip_depth(), 0);
}

// Draw calls for n sprites, cycling through `textures` textures.
int draw_calls(int n, int textures) {
    RenderScene s(std::make_shared<NullRenderer>(), {854, 480});
    std::vector<std::shared_ptr<Texture>> t;
    for (int i = 0; i < textures; ++i) t.push_back(tex(Color(1, 1, 1)));
    for (int i = 0; i < n; ++i) {
        auto* spr = s.root()->make_child<Sprite2D>("s", t[i % textures]);
        // The wrapping keeps every sprite's position within the 854 by 480 view, however large n
        // is.
        spr->position = {double(i % 800), double(i % 400)};
        // Each sprite gets its own turn, so the single call expected for one texture shows that a
        // changed transform does not split a batch.
        spr->rotation_degrees = i;
    }
    s.tree.step_lockstep();
    return s.server.last_stats().draw_calls;
}

TEST(NullBackend, DrawCallsFollowTextureChangesNotSpriteCount) {
    EXPECT_EQ(draw_calls(10, 1), 1);
    EXPECT_EQ(draw_calls(2000, 1), 1);
    // Neighbours alternate between two textures. Grouping them by texture would need far fewer
    // calls but would change which sprite lies on top.
    EXPECT_EQ(draw_calls(2000, 2), 2000);  // every sprite switches texture
}

TEST(Letterbox, FitsTheContentKeepingItsAspect) {
    struct Row {
        Vec2 content, window;
        Rect2 expect;
    };
    // The smaller of the two ratios sets the scale and the spare room is halved. For a 1000 by 480
    // window the scale is 1 and (1000 - 854) / 2 = 73; for 960 by 1080 it is (1080 - 540) / 2 =
    // 270. An empty window must give an empty rectangle, not a division by zero.
    for (const Row& r : {Row{{854, 480}, {854, 480}, {{0, 0}, {854, 480}}},
                         Row{{854, 480}, {1708, 960}, {{0, 0}, {1708, 960}}},
                         Row{{854, 480}, {1000, 480}, {{73, 0}, {854, 480}}},
                         Row{{960, 540}, {960, 1080}, {{0, 270}, {960, 540}}},
                         Row{{854, 480}, {0, 0}, {{0, 0}, {0, 0}}}}) {
        Rect2 got = letterbox(r.content, r.window);
        EXPECT_NEAR(got.position.x, r.expect.position.x, 1e-9);
        EXPECT_NEAR(got.position.y, r.expect.position.y, 1e-9);
        EXPECT_NEAR(got.size.x, r.expect.size.x, 1e-9);
        EXPECT_NEAR(got.size.y, r.expect.size.y, 1e-9);
    }
}

}  // namespace
}  // namespace qm::test
