#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/math/transform2d.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"

namespace qm {

class Canvas;
class Node2D;
class CanvasItem;
class ShaderMaterial;
class SubViewport;

// Draws the scene tree at the end of every frame. Each offscreen picture
// (SubViewport) is drawn first, then the game's own canvas at the content
// size (Viewport::of(tree).size) with its canvas layers, and that picture is
// presented in the window, letterboxed.
//
// Drawing order inside a canvas: layer, then z_index, then tree order
// (parent before children). Colour multipliers multiply down the tree.
class RenderServer : public FrameServer {
public:
    explicit RenderServer(std::shared_ptr<Renderer> backend);
    ~RenderServer() override;

    static RenderServer* of(const SceneTree& tree) { return tree.service<RenderServer>(); }

    Renderer& backend() { return *backend_; }
    void end_frame(SceneTree& tree) override;

    // The two halves of end_frame, for callers that want them apart.
    void draw(SceneTree& tree);
    void present();

    // The picture last drawn, at the content size, top row first (blank with
    // the null backend).
    Image screenshot();
    bool save_screenshot(const std::filesystem::path& path);
    // The backend's counts for the last frame drawn.
    const RenderStats& last_stats() const { return stats_; }
    Texture& screen() { return *screen_; }

    // Window pixels (such as a pointer position) to content pixels.
    Vec2 window_to_content(Vec2 window_point) const;
    void set_window_mode(WindowMode m) { backend_->set_window_mode(m); }
    WindowMode window_mode() const { return backend_->window_mode(); }

    Color clear_color = Color::black();
    // Off: end_frame draws but leaves presenting to the caller.
    bool present_each_frame = true;

private:
    struct Item {
        Node2D* node;
        Transform2D xf;
        Color modulate;
        int z;
        const ShaderMaterial* material;
        BlendMode blend;
        int group;  // index into groups_ for a clip node's children, else -1
    };
    struct Pass {
        int layer;
        int seq;
        Transform2D base;
        std::vector<Item> items;
    };
    struct Ctx;

    void render_viewport(SceneTree& tree, Node* owner, Texture& target, Vec2 size, Color clear);
    void collect(Node* parent, const Ctx& ctx, std::vector<Item>& out, std::vector<Pass>& passes);
    void draw_items(std::vector<Item>& items, Canvas& canvas, const Transform2D& base);
    static void find_viewports(Node* n, std::vector<SubViewport*>& out);

    std::shared_ptr<Renderer> backend_;
    SpriteBatch batch_;
    std::shared_ptr<Texture> screen_;
    std::vector<std::vector<Item>> groups_;
    std::size_t items_high_ = 0;  // most items one picture has held, to size the next
    RenderStats stats_;
    double time_ = 0;
    int seq_ = 0;
    bool screen_read_ = false;  // a material of the picture being collected reads the screen copy
};

}  // namespace qm
