#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace qm {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Moving and colour effects of rich text, with their parameters.
struct TextEffects {
    bool shake = false;
    double shake_rate = 20, shake_level = 5;
    bool wave = false;
    double wave_amp = 50, wave_freq = 5;
    bool tornado = false;
    double tornado_radius = 10, tornado_freq = 1;
    bool pulse = false;
    double pulse_freq = 1, pulse_ease = -2;
    Color pulse_color{1, 1, 1, 0.25};
    bool rainbow = false;
    double rainbow_freq = 1, rainbow_sat = 0.8, rainbow_val = 0.8;
    bool operator==(const TextEffects&) const = default;
    bool any() const { return shake || wave || tornado || pulse || rainbow; }
};

// The look of a stretch of rich text; unset fields take the label's values.
struct RichStyle {
    std::optional<Color> color;
    std::optional<Color> outline_color;
    std::optional<int> outline_size;
    int font_size = 0;  // 0: the label's size
    bool bold = false;
    bool underline = false;
    std::optional<HAlign> align;
    TextEffects fx;
    std::string link;  // [url] target
    bool operator==(const RichStyle&) const = default;
};

// A stretch of text in one style, or an inline image.
struct RichRun {
    std::u32string text;
    RichStyle style;
    std::string image;  // [img] name; text is empty then
    Vec2 image_size;    // 0: the picture's own size (one given side keeps the aspect)
    bool is_image() const { return !image.empty(); }
};

// Splits markup into runs. Tags: [color=#rrggbb|name], [center], [right],
// [left], [font_size=n], [outline_color=c], [outline_size=n], [shake rate=
// level=], [wave amp= freq=], [tornado radius= freq=], [pulse freq= color=
// ease=], [rainbow freq= sat= val=], [img]name[/img] (also [img=w] and
// [img=wxh]), [url]target[/url] and [url=target]text[/url], [u], [b].
// A tag left open lasts to the end. Anything else in brackets (unknown tags,
// bad values, a closing tag with no opening one, a "[" with no "]") is text.
std::vector<RichRun> parse_rich_text(std::string_view markup);
// The text without its tags (images left out).
std::u32string plain_text(const std::vector<RichRun>& runs);
// "#rgb", "#rrggbb", "#rrggbbaa" (the '#' may be left out) or a colour name.
std::optional<Color> parse_color(std::string_view s);

}  // namespace qm
