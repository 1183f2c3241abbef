// The markup the game's texts use, parsed into runs.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/render/text/font.h"
#include "engine/render/text/rich_text.h"

namespace qm {
namespace {

// The colour packs as 0xRRGGBBAA, so shifting right by 8 drops the alpha: 0xff0000ff prints as
// "#ff0000". Two colours that differ in alpha alone therefore look the same in a described run.
std::string hex(Color c) {
    char b[16];
    std::snprintf(b, sizeof b, "#%06x", c.to_rgba8() >> 8);
    return b;
}

// One run as `'text'{attributes}`, runs joined by spaces.
std::string describe(const std::vector<RichRun>& runs) {
    std::string out;
    for (auto& r : runs) {
        if (!out.empty()) out += ' ';
        // Image runs are printed without quotes, so a picture cannot be mistaken for the text of
        // its name.
        out += r.is_image() ? "img:" + r.image : "'" + u32_to_utf8(r.text) + "'";
        std::string a;
        // Puts a comma before an attribute unless it is the first. The checks below fix the order
        // of the attributes, so an expected string follows that order and not the order of the
        // tags: "[center]" around "[color=#ffff00]" reads "color=#ffff00,center".
        auto add = [&](const std::string& s) { a += (a.empty() ? "" : ",") + s; };
        const RichStyle& s = r.style;
        // Only a width above zero counts as a given size: "[img=20x10]" adds "20x10", while a
        // plain "[img]" adds nothing.
        if (r.image_size.x > 0) add(std::to_string(int(r.image_size.x)) + "x" + std::to_string(int(r.image_size.y)));
        if (s.color) add("color=" + hex(*s.color));
        if (s.outline_color) add("outline=" + hex(*s.outline_color));
        // Tests whether a size was set at all, so an explicit outline of 0 would still be listed;
        // the font size below is listed only when it is not 0.
        if (s.outline_size) add("osize=" + std::to_string(*s.outline_size));
        if (s.font_size) add("size=" + std::to_string(s.font_size));
        if (s.bold) add("b");
        if (s.underline) add("u");
        if (s.align) add(*s.align == HAlign::Center ? "center" : *s.align == HAlign::Right ? "right" : "left");
        char buf[64];
        if (s.fx.shake) add("shake");
        if (s.fx.wave) add("wave");
        // The comma operator keeps both calls under the one condition, so the buffer is never read
        // before it is filled. The radius comes first even where the markup gives the frequency
        // first, and %g prints 4.0 as "4".
        if (s.fx.tornado) std::snprintf(buf, sizeof buf, "tornado(%g,%g)", s.fx.tornado_radius, s.fx.tornado_freq), add(buf);
        if (s.fx.pulse) add("pulse");
        if (s.fx.rainbow) std::snprintf(buf, sizeof buf, "rainbow(%g)", s.fx.rainbow_freq), add(buf);
        if (!s.link.empty()) add("link=" + s.link);
        if (!a.empty()) out += "{" + a + "}";
    }
    return out;
}

struct Case {
    const char* markup;
    const char* runs;
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

// Compares the whole description, so a lost, extra or wrongly split run fails as surely as a wrong
// attribute.
TEST_P(RichTextParse, GivesTheRuns) { EXPECT_EQ(describe(parse_rich_text(GetParam().markup)), GetParam().runs); }

// A tag left open lasts to the end of the text, and a closing tag ends its own tag alone: in
// "[b][u]x[/b]y[/u]" the y is still underlined.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        Case{"plain", "'plain'"},
        Case{"[center]Start\nExtras", "'Start\nExtras'{center}"},
        Case{"[center]Start\n[color=#ffff00]Extras[/color]\nReset",
             "'Start\n'{center} 'Extras'{color=#ffff00,center} '\nReset'{center}"},
        Case{"[center][tornado freq=2.0 radius=4.0]Вещи", "'Вещи'{center,tornado(4,2)}"},
        Case{"[color=#ffff00][pulse]20 HP[/pulse][/color]", "'20 HP'{color=#ffff00,pulse}"},
        Case{"[rainbow freq=0.2]x[/rainbow]y", "'x'{rainbow(0.2)} 'y'"},
        Case{"WYX\n[shake]Hardmode[/shake]:", "'WYX\n' 'Hardmode'{shake} ':'"},
        Case{"[wave]effect[/wave]!", "'effect'{wave} '!'"},
        Case{"[color=#000000][outline_color=#ffffff][outline_size=8]a[/outline_size][/outline_color][/color]",
             "'a'{color=#000000,outline=#ffffff,osize=8}"},
        Case{"[font_size=26]big", "'big'{size=26}"},
        Case{"[b]Победы: [/b]3", "'Победы: '{b} '3'"},
        Case{"[u]Mode[/u]:", "'Mode'{u} ':'"},
        Case{"[left]* desc\n\n[/left]Beaten", "'* desc\n\n'{left} 'Beaten'"},
        Case{"[right]r", "'r'{right}"},
        Case{"w [img]bag[/img]: 1", "'w ' img:bag ': 1'"},
        Case{"[img=20x10]bag[/img]", "img:bag{20x10}"},
        Case{"[url=https://a.example]Name[/url] x", "'Name'{link=https://a.example} ' x'"},
        Case{"see [url]https://b.example[/url]", "'see ' 'https://b.example'{link=https://b.example}"},
        Case{"[color=red]named", "'named'{color=#ff0000}"},
        // Whatever is not understood stays as text, and nothing is lost.
        Case{"[foo]x[/foo]", "'[foo]x[/foo]'"},
        Case{"a [color=#ff0000 b", "'a [color=#ff0000 b'"},
        Case{"[color=nonsense]x", "'[color=nonsense]x'"},
        Case{"[font_size=big]x", "'[font_size=big]x'"},
        Case{"x[/b]", "'x[/b]'"},
        Case{"[img]bag", "'[img]bag'"},
        Case{"[[b]x", "'[' 'x'{b}"},
        Case{"[]", "'[]'"},
        Case{"[center]open to the end", "'open to the end'{center}"},
        Case{"[b][u]x[/b]y[/u]", "'x'{b,u} 'y'{u}"}));

// Six digits get full alpha, eight carry their own, and three are doubled, so "#f00" becomes
// ff0000. The '#' may be left out. Four digits or a non-hex letter give no colour, which is how
// "[color=nonsense]" stays text.
TEST(RichTextParse, ColourForms) {
    EXPECT_EQ(parse_color("#ff004d")->to_rgba8(), 0xff004dffu);
    EXPECT_EQ(parse_color("ff004d80")->to_rgba8(), 0xff004d80u);
    EXPECT_EQ(parse_color("#f00")->to_rgba8(), 0xff0000ffu);
    EXPECT_FALSE(parse_color("#ff00"));
    EXPECT_FALSE(parse_color("#gg0000"));
}

}  // namespace
}  // namespace qm
