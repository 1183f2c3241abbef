#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "engine/math/rect2.h"
#include "engine/render/shelves.h"
#include "engine/render/texture.h"

namespace qm {

// Pages of glyph pictures (white, coverage in alpha) shared by every font,
// packed in shelves; a full page starts the next one. Text drawn from one
// page is one draw call.
//
// A page's picture holds only the rows its shelves reach, doubling as they
// grow (a game's few sizes of text fill a sliver of a page, and every row is
// held twice: here and in the driver). A glyph keeps its place when its page
// grows; the grown page is a new texture, so quads already queued with the
// old one still draw it right until release_outgrown().
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kFirstRows = 64;
    static GlyphAtlas& get();

    // Copies a w x h coverage bitmap in; false when it cannot fit a page at all.
    bool insert(const std::vector<std::uint8_t>& alpha, int w, int h, int& page, Rect2& where);
    const Texture* page(int i) const;
    int page_count() const;
    // Lets go of the pictures pages have outgrown; called once the frame's drawing is done.
    void release_outgrown();

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        Shelves shelves{kPageSize};
    };
    void grow(Page& p, int rows);
    std::vector<Page> pages_;
    std::vector<std::shared_ptr<Texture>> outgrown_;
    mutable std::mutex mu_;
};

}  // namespace qm
