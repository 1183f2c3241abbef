#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/render/image.h"

namespace qm {

enum class TextureFilter { Nearest, Linear };

// A picture the renderer can draw. Ordinary textures keep their pixels in
// memory and the backend uploads them when their version changes; a render
// target texture has no pixels here: the backend draws into it.
class Texture {
public:
    static std::shared_ptr<Texture> from_image(Image image, TextureFilter filter = TextureFilter::Nearest);
    static std::shared_ptr<Texture> from_rgba(int width, int height, const std::uint8_t* rgba,
                                              TextureFilter filter = TextureFilter::Nearest);
    static std::shared_ptr<Texture> render_target(int width, int height);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {double(width_), double(height_)}; }
    // Unique for the life of the program; backends key their copies by it.
    std::uint64_t id() const { return id_; }
    // Grows with every change of the pixels or of the size.
    std::uint64_t version() const { return version_; }
    bool is_render_target() const { return render_target_; }

    const Image& image() const { return image_; }
    void set_image(Image image);
    // Edit the pixels in place, then call mark_changed().
    Image& edit_image() { return image_; }
    void mark_changed() {
        ++version_;
        sheet_.reset();  // the sheet keeps the old pixels
    }
    // Render targets only: a new size (the contents are lost).
    void resize_target(int width, int height);

    TextureFilter filter = TextureFilter::Nearest;
    // Sampled with mipmaps (render targets get them made when they are drawn into).
    bool mipmaps = false;

    // A copy of the picture packed into a shared sheet (see TextureSheet), at
    // `sheet_origin()` in the sheet's pixels; null when there is none.
    const Texture* sheet() const { return sheet_.get(); }
    Vec2 sheet_origin() const { return sheet_origin_; }

private:
    friend class TextureSheet;
    Texture() = default;
    std::shared_ptr<Texture> sheet_;
    Vec2 sheet_origin_;
    Image image_;
    int width_ = 0, height_ = 0;
    std::uint64_t id_ = 0;
    std::uint64_t version_ = 1;
    bool render_target_ = false;
};

// Ids of textures destroyed since the last call; backends free their copies.
std::vector<std::uint64_t> take_released_textures();

}  // namespace qm
