#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/canvas_item.h"
#include "engine/render/style_box_flat.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"

namespace qm {

class Texture;

// What Label and RichTextLabel share: the font and its looks, alignment,
// the panel style behind the text, the reveal, and a layout kept until
// something it depends on changes.
class TextBlock : public RectItem {
public:
    using RectItem::RectItem;

    std::shared_ptr<Font> font = Font::default_font();
    int font_size = 16;
    Color font_color = Color::white();
    Color outline_color = Color::black();
    int outline_size = 0;
    Color shadow_color = Color::transparent();
    Vec2 shadow_offset{1, 1};
    int shadow_outline_size = 0;
    HAlign horizontal_alignment = HAlign::Left;
    VAlign vertical_alignment = VAlign::Top;
    double line_spacing = 0;
    // How many characters show (-1: all); line breaks do not count.
    int visible_characters = -1;
    // The "normal" panel style, drawn behind the text.
    std::optional<StyleBoxFlat> panel;

    void set_visible_ratio(double r);
    double visible_ratio() const;
    int get_total_character_count() const { return layout().char_count; }
    // Lines as laid out at the current width.
    int get_line_count() const { return static_cast<int>(layout().lines.size()); }
    double get_content_height() const { return layout().size.y; }
    Vec2 get_content_size() const { return layout().size; }

    void draw(Canvas& canvas) override;

protected:
    virtual const std::string& source_text() const = 0;
    virtual void build_runs(std::vector<RichRun>& out) const = 0;
    virtual bool wraps() const = 0;
    virtual const Texture* image_for(const RichRun&) const { return nullptr; }
    virtual Vec2 image_size_for(const RichRun&) const { return {}; }

    const TextLayout& layout() const;
    const std::vector<RichRun>& runs() const {
        layout();
        return runs_;
    }
    // Where the layout's top-left corner is drawn.
    Vec2 text_origin() const;
    void invalidate() { cached_ = false; }

private:
    // What the layout depends on besides the text (kept apart, so a check
    // compares the text in place instead of copying it every frame).
    struct Key {
        const Font* font = nullptr;
        double spacing = 0;
        Vec2 scale;
        int size = 0;
        double width = 0;
        HAlign align = HAlign::Left;
        double line_spacing = 0;
        bool operator==(const Key&) const = default;
    };
    Key key() const;

    mutable bool cached_ = false;
    mutable Key key_;
    mutable std::string key_text_;
    mutable std::vector<RichRun> runs_;
    mutable TextLayout layout_;
};

}  // namespace qm
