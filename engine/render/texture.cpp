/*
 * Creates textures and tracks the ids and versions by which a backend keeps its copies in step.
 * Ids come from an atomic counter; the destructor queues its id under a mutex, and
 * take_released_textures empties that queue.
 */
#include "engine/render/texture.h"

#include <atomic>
#include <mutex>

namespace qm {

namespace {
std::atomic<std::uint64_t> g_next_id{1};
std::mutex g_released_mutex;
// Never destroyed: textures held by other statics (the glyph atlas) die at exit after it would.
std::vector<std::uint64_t>& released() {
    static auto* r = new std::vector<std::uint64_t>();
    return *r;
}
}  // namespace

std::shared_ptr<Texture> Texture::from_image(Image image, TextureFilter filter) {
    std::shared_ptr<Texture> t(new Texture());
    t->id_ = g_next_id++;
    t->filter = filter;
    t->set_image(std::move(image));
    return t;
}

std::shared_ptr<Texture> Texture::from_rgba(int width, int height, const std::uint8_t* rgba, TextureFilter filter) {
    Image img(width, height);
    // The source must hold as many bytes as the new image; with null the image stays as
    // constructed.
    if (rgba) std::copy(rgba, rgba + img.rgba.size(), img.rgba.begin());
    return from_image(std::move(img), filter);
}

std::shared_ptr<Texture> Texture::render_target(int width, int height) {
    std::shared_ptr<Texture> t(new Texture());
    t->id_ = g_next_id++;
    t->render_target_ = true;
    t->filter = TextureFilter::Linear;
    t->resize_target(width, height);
    return t;
}

Texture::~Texture() {
    std::lock_guard lock(g_released_mutex);
    released().push_back(id_);
}

void Texture::set_image(Image image) {
    // Cleared on every new picture, so a sheet copy has to be attached after this call.
    sheet_.reset();
    image_ = std::move(image);
    width_ = image_.width;
    height_ = image_.height;
    ++version_;
}

void Texture::resize_target(int width, int height) {
    // A side is never below 1, so 0 x 5 becomes 1 x 5. An unchanged size returns early and leaves
    // the version alone.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    ++version_;
}

std::vector<std::uint64_t> take_released_textures() {
    std::lock_guard lock(g_released_mutex);
    std::vector<std::uint64_t> out;
    // Swapping hands out each id once and leaves the queue empty.
    out.swap(released());
    return out;
}

}  // namespace qm
