#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/signal.h"
#include "engine/render/nodes/text_block.h"

namespace qm {

class Texture;

// Text with markup (see parse_rich_text): colours, alignment, sizes,
// outlines, moving effects, inline images and links. Lines wrap at the
// label's width. A click on a link emits meta_clicked with its target.
class RichTextLabel : public TextBlock {
public:
    explicit RichTextLabel(std::string name = "RichTextLabel", std::string text = "");

    std::string text;
    // The height follows the text.
    bool fit_content = false;

    void append_text(const std::string& markup) { text += markup; }
    void clear() { text.clear(); }
    // Pictures for [img]name[/img]; a text laid out before its picture came is laid out again.
    void add_image(const std::string& name, std::shared_ptr<Texture> texture) {
        images_[name] = std::move(texture);
        invalidate();
    }
    // The text without its markup.
    std::string get_parsed_text() const;

    // The link under a point in the label's coordinates ("" when none).
    std::string link_at(Vec2 local) const;
    // A click there: emits meta_clicked when it hits a link; true if it did.
    bool click(Vec2 local);
    Signal<std::string> meta_clicked;

    void draw(Canvas& canvas) override;

protected:
    const std::string& source_text() const override { return text; }
    void build_runs(std::vector<RichRun>& out) const override;
    bool wraps() const override { return size.x > 0; }
    const Texture* image_for(const RichRun& r) const override;
    Vec2 image_size_for(const RichRun& r) const override;
    // Pointer presses in content pixels, on a canvas with no camera.
    void input(const InputEvent& ev) override;

private:
    std::map<std::string, std::shared_ptr<Texture>> images_;
    mutable std::set<std::string> missing_;
};

}  // namespace qm
