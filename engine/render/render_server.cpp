/*
 * Draws a scene tree into textures and shows the result in the window. draw renders each updating
 * SubViewport into its own texture and then the root into screen_. For one picture,
 * render_viewport has collect flatten the nodes into items grouped in passes, sorts the passes and
 * replays them through a Canvas with draw_items. groups_ and screen_read_ describe the picture in
 * progress and are reset for the next, so pictures must be rendered one after another.
 */
#include "engine/render/render_server.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/canvas_item.h"
#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/nodes/clip_rect_2d.h"
#include "engine/render/nodes/sub_viewport.h"
#include "engine/render/png_writer.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/scene/camera2d.h"
#include "engine/scene/viewport.h"

namespace qm {

// What a node hands down to its children in collect. A default Ctx starts a fresh chain, as below
// a viewport, a canvas layer or a plain node.
struct RenderServer::Ctx {
    Transform2D xf;
    Color modulate = Color::white();
    int z = 0;
    const ShaderMaterial* material = nullptr;
};

namespace {

// Never less than 1, so that a size of 0.3 still gives a texture with a pixel in it.
int pixels(double v) { return std::max(1, static_cast<int>(std::lround(v))); }

// The node whose picture a camera moves: its nearest SubViewport, or the root.
const Node* viewport_owner(const Node* n, const Node* root) {
    // The nearest match wins, so a camera inside a SubViewport does not move the root's picture.
    for (const Node* p = n->parent(); p; p = p->parent())
        if (p == root || dynamic_cast<const SubViewport*>(p)) return p;
    return nullptr;
}

}  // namespace

// batch_ is built from *backend_, so backend_ has to be declared before it in the class and must
// not be null.
RenderServer::RenderServer(std::shared_ptr<Renderer> backend)
    : backend_(std::move(backend)), batch_(*backend_), screen_(Texture::render_target(854, 480)) {}

RenderServer::~RenderServer() = default;

void RenderServer::end_frame(SceneTree& tree) {
    draw(tree);
    if (present_each_frame) present();
}

void RenderServer::find_viewports(Node* n, std::vector<SubViewport*>& out) {
    // Children go first, so a SubViewport nested in another is listed, and therefore drawn, before
    // the one around it.
    for (auto& c : n->children()) find_viewports(c.get(), out);
    if (n->is_node2d()) return;  // a picture is never a 2D node
    if (auto* vp = dynamic_cast<SubViewport*>(n)) out.push_back(vp);
}

void RenderServer::draw(SceneTree& tree) {
    time_ = tree.time();
    backend_->begin_frame(time_);
    Vec2 content = Viewport::of(tree).size;

    // Nested pictures first, so every viewer of one shows this frame's picture.
    std::vector<SubViewport*> viewports;
    find_viewports(tree.root(), viewports);
    for (SubViewport* vp : viewports) {
        // A viewport that is not updating keeps its last picture: its texture is neither resized
        // nor cleared.
        if (!vp->update) continue;
        // One side at zero or below drops the whole size: 300 x 0 becomes the content size, not
        // 300 wide.
        Vec2 size = vp->size.x > 0 && vp->size.y > 0 ? vp->size : content;
        vp->texture()->resize_target(pixels(size.x), pixels(size.y));
        Color clear = vp->transparent_bg ? Color::transparent() : vp->clear_color;
        render_viewport(tree, vp, *vp->texture(), vp->texture()->size(), clear);
    }

    screen_->resize_target(pixels(content.x), pixels(content.y));
    render_viewport(tree, tree.root(), *screen_, screen_->size(), clear_color);
    GlyphAtlas::get().release_outgrown();  // every quad that used them is drawn
    stats_ = backend_->stats();
}

void RenderServer::present() {
    backend_->present(*screen_);
    // Read again, so that last_stats takes in what the backend counted while presenting.
    stats_ = backend_->stats();
}

void RenderServer::render_viewport(SceneTree& tree, Node* owner, Texture& target, Vec2 size, Color clear) {
    backend_->set_target(target);
    backend_->clear(clear);
    groups_.clear();

    std::vector<Pass> passes;
    Transform2D camera;
    Camera2D* cam = Camera2D::current_of(&tree);
    // The current camera moves only the picture it belongs to; the others keep the default
    // transform.
    if (cam && cam->is_inside_tree() && viewport_owner(cam, tree.root()) == owner) camera = cam->canvas_transform(size);
    // Pushed before collect runs, so the canvas's own pass has the lowest seq of the picture: it
    // is drawn below a CanvasLayer numbered 0 but above one numbered -1.
    passes.push_back(Pass{0, seq_++, camera, {}});
    std::vector<Item> items;
    items.reserve(items_high_);  // one allocation, not a regrowth per doubling
    screen_read_ = false;
    collect(owner, Ctx{}, items, passes);
    items_high_ = std::max(items_high_, items.size());
    // The items join their pass only now because collect appends to passes and may move its
    // elements. It has to happen before the sort, after which index 0 may be another pass.
    passes[0].items = std::move(items);
    std::stable_sort(passes.begin(), passes.end(), [](const Pass& a, const Pass& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.seq < b.seq;
    });

    Canvas canvas(batch_, size, time_);
    // A screen copy that no shader of this picture reads is a whole-target
    // copy (and its mipmaps) for nothing.
    canvas.set_copies_read(screen_read_);
    for (Pass& p : passes) {
        canvas.set_base_transform(p.base);
        draw_items(p.items, canvas, p.base);
    }
    // Sends what the batch still holds while this target is set.
    batch_.flush();
}

void RenderServer::collect(Node* parent, const Ctx& ctx, std::vector<Item>& out, std::vector<Pass>& passes) {
    for (auto& up : parent->children()) {
        Node* c = up.get();
        auto* n2 = Node2D::as_node2d(c);
        if (!n2) {
            if (dynamic_cast<SubViewport*>(c)) continue;  // drawn into its own picture
            if (auto* layer = dynamic_cast<CanvasLayer*>(c)) {
                if (!layer->visible) continue;
                // Taken before descending, so a layer sorts ahead of an equally numbered one
                // nested in it, although its pass is pushed later.
                int seq = seq_++;
                std::vector<Item> items;
                collect(layer, Ctx{}, items, passes);
                passes.push_back(Pass{layer->layer, seq, layer->transform(), std::move(items)});
            } else {
                collect(c, Ctx{}, out, passes);  // a plain node breaks the chain of transforms
            }
            continue;
        }
        // Skips the whole subtree, canvas layers below it included.
        if (!n2->visible) continue;
        auto* ci = CanvasItem::as_canvas_item(n2);
        Transform2D local = ci ? ci->draw_transform() : n2->transform();
        Item it;
        it.node = n2;
        // top_level drops only the inherited transform; colour and z still come down from the
        // parent.
        it.xf = n2->top_level ? local : ctx.xf * local;
        Color inherited = ctx.modulate * n2->modulate;
        // self_modulate colours this node alone, since the children receive inherited.
        it.modulate = inherited * n2->self_modulate;
        // Under a parent at z 2, a z_index of 3 gives 5 when relative and 3 when not.
        it.z = n2->z_as_relative ? ctx.z + n2->z_index : n2->z_index;
        // A Node2D that is no CanvasItem hands down a null material, so use_parent_material below
        // it finds none.
        it.material = ci ? (ci->use_parent_material ? ctx.material : ci->material.get()) : nullptr;
        if (it.material && it.material->shader() && it.material->shader()->reads_screen()) screen_read_ = true;
        it.blend = ci ? ci->blend_mode : BlendMode::Mix;
        it.group = -1;
        Ctx child{it.xf, inherited, it.z, it.material};
        auto* clip = ci && ci->is_clip() ? static_cast<ClipRect2D*>(ci) : nullptr;
        if (clip && clip->enabled) {
            it.group = static_cast<int>(groups_.size());
            groups_.emplace_back();
            out.push_back(it);
            // Filled apart and stored by index, because a nested clip grows groups_ and would
            // invalidate a reference into it.
            std::vector<Item> inner;
            collect(c, child, inner, passes);
            groups_[it.group] = std::move(inner);
        } else {
            out.push_back(it);
            collect(c, child, out, passes);
        }
    }
}

void RenderServer::draw_items(std::vector<Item>& items, Canvas& canvas, const Transform2D& base) {
    auto by_z = [](const Item& a, const Item& b) { return a.z < b.z; };
    // The stable sort keeps tree order among equal z. A clip's children are sorted only among
    // themselves: one at z 10 inside a clip at z 0 is still drawn before an outside item at z 1.
    if (!std::is_sorted(items.begin(), items.end(), by_z)) std::stable_sort(items.begin(), items.end(), by_z);
    for (const Item& it : items) {
        canvas.set_transform(base * it.xf);
        canvas.set_modulate(it.modulate);
        canvas.set_material(it.material);
        canvas.set_blend(it.blend);
        // The node draws before its clip is pushed, so the clip limits its children and not its
        // own drawing.
        it.node->draw(canvas);
        if (it.group >= 0) {
            auto* clip = static_cast<ClipRect2D*>(it.node);
            canvas.set_transform(base * it.xf * clip->rect_transform);
            canvas.push_clip(clip->rect);
            std::vector<Item> inner = std::move(groups_[it.group]);
            draw_items(inner, canvas, base);
            canvas.pop_clip();
        }
    }
}

Image RenderServer::screenshot() { return backend_->read_pixels(*screen_); }

bool RenderServer::save_screenshot(const std::filesystem::path& path) { return write_png(path, screenshot()); }

// Undoes the letterboxing. With content 800 x 600 in a 1600 x 900 window the picture is 1200 x 900
// at (200, 0), so the point (800, 450) maps to (400, 300). Points on the bars are not clamped and
// land outside the content.
Vec2 RenderServer::window_to_content(Vec2 p) const {
    Vec2 content = screen_->size();
    Vec2 window = backend_->window_size();
    if (window.x <= 0 || window.y <= 0) return p;
    Rect2 r = letterbox(content, window);
    return Vec2{(p.x - r.position.x) / r.size.x * content.x, (p.y - r.position.y) / r.size.y * content.y};
}

}  // namespace qm
