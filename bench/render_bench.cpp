/*
 * Measures the cost of drawing one fixed, crowded scene through two renderers. build() fills an
 * offscreen target and a view that shows it, and run() attaches a render server to a fresh tree
 * and times step after step. Both benchmarks share that path and differ only in the backend they
 * pass, so their figures can be compared.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/render/gles3/gles3_renderer.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/nodes/sub_viewport.h"
#include "engine/render/nodes/texture_rect.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/pixel_grid.h"
#include "engine/render/render_server.h"
#include "engine/scene/viewport.h"

namespace {

using namespace qm;

// A busy battle frame: 2,000 sprites of one texture, 200 turned colour
// rectangles and 20 lines of rich text, drawn into the 854x480 game target,
// which the window then shows.
void build(Node* root) {
    auto* target = root->make_child<SubViewport>("game_target");
    target->size = {854, 480};
    auto bone = texture_from_grid({"..ww..", ".wwww.", "wwwwww", "wwwwww", ".wwww.", "..ww.."},
                                  {{'w', Color(1, 1, 1)}});
    for (int i = 0; i < 2000; ++i) {
        auto* s = target->make_child<Sprite2D>("bone", bone);
        // Multiplying and wrapping scatters the sprites without a random source: sprite 100 lands
        // at (284, 20). Each frame and each backend gets the same layout.
        s->position = {double(i * 37 % 854), double(i * 53 % 480)};
        s->rotation_degrees = i * 7.0;
        s->scale = {2, 2};
    }
    for (int i = 0; i < 200; ++i) {
        // The hue runs once round the colour wheel over the 200 boxes, and the alpha of 0.8 makes
        // them blend with what lies below.
        auto* r = target->make_child<ColorRect>("box", Vec2{24, 10}, Color::from_hsv(i / 200.0, 0.7, 0.9, 0.8));
        r->position = {double(i * 41 % 830), double(i * 29 % 470)};
        r->rotation_degrees = i * 3.0;
    }
    for (int i = 0; i < 20; ++i) {
        auto* t = target->make_child<RichTextLabel>(
            "line", i % 2 ? "[color=#ffff00]Время[/color] : [wave]3-2[/wave] [shake]Сложный режим[/shake]"
                          : "[center]Best Time: [tornado radius=2.0 freq=2.0]3:25[/tornado] [rainbow]Extreme[/rainbow]");
        // The last line starts at 10 + 19 * 23 = 447, still inside the 480 high target.
        t->position = {10, 10 + i * 23.0};
        t->size = {600, 0};
    }
    auto* view = root->make_child<TextureRect>("view", target->texture());
    view->size = {854, 480};
}

void run(benchmark::State& state, std::shared_ptr<Renderer> backend) {
    SceneTree tree;
    RenderServer server(backend);
    Viewport::of(tree).size = {854, 480};
    tree.add_server(&server);
    build(tree.root());
    tree.step_lockstep();  // glyphs and textures uploaded once
    for (auto _ : state) {
        tree.step_lockstep();
        // Waits for the backend to complete the frame, so that its drawing is counted in the
        // iteration that submitted it.
        backend->finish();
    }
    state.counters["draw_calls"] = server.last_stats().draw_calls;
    state.counters["vertices"] = server.last_stats().vertices;
    // The server is declared after the tree and so is destroyed first; the tree must let go of it
    // before that.
    tree.remove_server(&server);
}

void BM_BusyFrameGles3(benchmark::State& state) {
    // Created once and kept for all repetitions, a failed attempt included. Vsync is off so that
    // waiting for the display does not enter the timing.
    static std::shared_ptr<Renderer> gl = [] {
        WindowOptions o;
        o.hidden = true;
        o.vsync = false;
        std::string err;
        std::shared_ptr<Renderer> r = Gles3Renderer::create(o, &err);
        return r;
    }();
    if (!gl) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    run(state, gl);
}
// Real time is used because waiting on the GPU may take little CPU time.
BENCHMARK(BM_BusyFrameGles3)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame with the null backend: the CPU side alone (traversal, batching, text layout).
void BM_BusyFrameNull(benchmark::State& state) { run(state, std::make_shared<NullRenderer>()); }
BENCHMARK(BM_BusyFrameNull)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
