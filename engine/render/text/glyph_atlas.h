#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "engine/math/rect2.h"
#include "engine/render/texture.h"

namespace qm {

// Pages of glyph pictures (white, coverage in alpha) shared by every font,
// packed in shelves; a full page starts the next one. Text drawn from one
// page is one draw call.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static GlyphAtlas& get();

    // Copies a w x h coverage bitmap in; false when it cannot fit a page at all.
    bool insert(const std::vector<std::uint8_t>& alpha, int w, int h, int& page, Rect2& where);
    const Texture* page(int i) const;
    int page_count() const;

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        int shelf_y = 0, shelf_h = 0, x = 0;
    };
    std::vector<Page> pages_;
    mutable std::mutex mu_;
};

}  // namespace qm
