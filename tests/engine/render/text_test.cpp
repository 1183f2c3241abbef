// Text: glyphs from the system font, layout, reveal, links, panel styles.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/text/font.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/pixel_face.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/texture.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/common/temp_dir.h"

namespace qm::test {
namespace {

bool have_font() { return Font::default_font()->valid(); }

// Has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper it
// would leave only the helper and the test would run on.
#define REQUIRE_FONT() \
    if (!have_font()) GTEST_SKIP() << "DejaVu Sans (fonts-dejavu-core) is not installed"

// Counts the columns in [x0, x1), cut to the image, that hold at least one lit pixel; the break
// makes a column count once. It looks at the red channel, so it suits light text on a dark
// background.
int ink_columns(const Image& img, int x0, int x1) {
    int n = 0;
    for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x)
        for (int y = 0; y < img.height; ++y)
            if (img.pixel(x, y).r > 0.3) {
                ++n;
                break;
            }
    return n;
}

using TextPixels = GlTest;

TEST_F(TextPixels, CyrillicStringDrawsEveryGlyphAtItsMeasuredWidth) {
    REQUIRE_FONT();
    RenderScene s(gl_backend(), {260, 60});
    const std::string word = "Привет, Жук";
    auto* label = s.root()->make_child<Label>("label", word);
    label->position = {4, 4};
    label->font_size = 32;
    Image img = s.frame();

    const Font& f = *label->font;
    const std::u32string u = utf8_to_u32(word);
    // Follows the pen from the label's x of 4, adding each character's advance, so every glyph but
    // the space must leave ink within its own stretch.
    double x = 4;
    // Starting values for a search that may find nothing: on a blank image right - left + 1 is
    // -260, which fails the width check below.
    int left = img.width, right = -1;
    for (char32_t c : u) {
        double adv = f.advance(c, 32);
        if (c != U' ') {
            EXPECT_GT(ink_columns(img, int(x), int(x + adv)), 0) << "glyph " << int(c) << " is empty";
        }
        x += adv;
    }
    for (int xx = 0; xx < img.width; ++xx)
        if (ink_columns(img, xx, xx + 1)) left = std::min(left, xx), right = std::max(right, xx);
    double measured = f.string_width(word, 32);
    // The ink is not exactly as wide as the advances, since glyphs have blank space at their
    // sides; hence the tolerance of a few pixels.
    EXPECT_NEAR(right - left + 1, measured, 6.0);
    EXPECT_NEAR(left, 4, 3);
}

TEST_F(TextPixels, OutlineShadowAndPanelDrawAroundTheText) {
    REQUIRE_FONT();
    RenderScene s(gl_backend(), {200, 60});
    auto* label = s.root()->make_child<Label>("label", "Ok");
    label->position = {20, 10};
    label->font_size = 24;
    label->font_color = Color(1, 1, 1);
    label->outline_size = 3;
    label->outline_color = Color(0, 0, 1);
    // The panel has to be given a value before its fields are set through the arrow below.
    label->panel = StyleBoxFlat{};
    label->panel->bg_color = Color(1, 0, 0);
    label->panel->expand_margin_left = 8;
    label->panel->set_corner_radius_all(6);
    label->panel->anti_aliasing = false;
    Image img = s.frame();
    EXPECT_GT(count_near(img, Color(0, 0, 1), 60), 10);  // outline
    EXPECT_GT(count_near(img, Color(1, 1, 1), 60), 10);  // glyphs
    // The label starts at x 20 and the panel reaches 8 further left, to 12. So x 14 is panel,
    // while (12, 10) is its very corner, which the radius of 6 cuts away. With anti-aliasing off
    // that corner is plain background.
    EXPECT_TRUE(near(img.pixel(14, 20), Color(1, 0, 0)));  // the expand margin
    EXPECT_TRUE(near(img.pixel(12, 10), Color(0, 0, 0)));  // the rounded corner
}

TEST(TextLayout, LinesBreakAtBreaksAndBetweenWords) {
    REQUIRE_FONT();
    const Font& f = *Font::default_font();
    LayoutParams p;
    p.font = &f;
    p.font_size = 16;
    EXPECT_EQ(layout_text(parse_rich_text("[center]Start\nExtras\nReset"), p).lines.size(), 3u);

    // The same parameters serve the layouts below, so this width applies to them as well.
    p.width = 100;
    TextLayout l = layout_text(parse_rich_text("one two three four five six seven eight"), p);
    EXPECT_GT(l.lines.size(), 2u);
    for (auto& line : l.lines) EXPECT_LE(line.width, 100.0);
    // A word longer than the line is cut rather than left overflowing.
    TextLayout cut = layout_text(parse_rich_text("Abcdefghijklmnopqrstuvwxyz"), p);
    EXPECT_GE(cut.lines.size(), 2u);
    for (auto& line : cut.lines) EXPECT_LE(line.width, 100.0);

    // Centred and right-aligned paragraphs sit inside the width.
    TextLayout c = layout_text(parse_rich_text("[center]ab\n[right]ab"), p);
    ASSERT_EQ(c.lines.size(), 2u);
    double w = c.lines[0].width;
    EXPECT_NEAR(c.glyphs[0].pen.x, (100 - w) / 2, 0.01);
    // Glyph 2 is the "a" of the second line: the line break takes up no glyph. Both lines hold
    // "ab", so the width of the first serves for both.
    EXPECT_NEAR(c.glyphs[2].pen.x, 100 - w, 0.01);
}

TEST(TextLayout, DerivedFontsWidenAndScale) {
    REQUIRE_FONT();
    auto base = Font::default_font();
    auto spaced = Font::variation(base, 1.0);
    auto small = Font::variation(base, 0.0, {0.9, 0.9});
    const std::string line = "Строка lyrics";
    // Counted in characters, not UTF-8 bytes: the line has 13 characters but 19 bytes. The extra
    // pixel is added after each one, the space and the last included.
    double n = double(utf8_to_u32(line).size());
    EXPECT_NEAR(spaced->string_width(line, 20), base->string_width(line, 20) + n, 1e-9);
    EXPECT_NEAR(small->string_width(line, 20), base->string_width(line, 20) * 0.9, 1e-9);
    EXPECT_NEAR(small->metrics(20).height(), base->metrics(20).height() * 0.9, 1e-9);
}

TEST(RichTextLabelBehaviour, RevealCountsAndLineCountAtWidth) {
    REQUIRE_FONT();
    RichTextLabel l("credits", "[center]ab[color=#ff0000]cd[/color]\nef");
    // The line break is not counted, though the parsed text below keeps it. Half of 6 is 3 visible
    // characters, and a ratio of 1 gives -1, which means no limit rather than 6.
    EXPECT_EQ(l.get_total_character_count(), 6);
    EXPECT_EQ(l.get_parsed_text(), "abcd\nef");
    l.set_visible_ratio(0.5);
    EXPECT_EQ(l.visible_characters, 3);
    l.set_visible_ratio(1.0);
    EXPECT_EQ(l.visible_characters, -1);
    EXPECT_EQ(l.get_line_count(), 2);
    // Text and size are plain fields, so the label gets no call when they change; the next query
    // must still answer for the new values.
    l.text = "many words in a row that will not fit in a narrow label";
    l.size = {60, 0};
    int narrow = l.get_line_count();
    l.size = {600, 0};
    EXPECT_GT(narrow, l.get_line_count());
    EXPECT_EQ(l.get_line_count(), 1);
}

TEST(RichTextLabelBehaviour, AnImageAddedAfterTheTextTakesItsPlace) {
    REQUIRE_FONT();
    RichTextLabel l("wins", "w [img]bag[/img]: 1");
    testing::internal::CaptureStderr();  // the picture is unknown at first
    // Asking for the size here makes the label lay out once without the picture, so the check
    // below also shows that a picture added later is taken into account.
    const double without = l.get_content_size().x;
    testing::internal::GetCapturedStderr();
    l.add_image("bag", Texture::from_image(Image(12, 20, Color::white())));
    // The picture is 12 wide and 20 high, and without a size in the tag it takes up its own width.
    EXPECT_NEAR(l.get_content_size().x, without + 12, 1e-9);
    EXPECT_GE(l.get_content_height(), 20);
}

TEST(RichTextLabelBehaviour, ClickOnALinkReportsItsTarget) {
    REQUIRE_FONT();
    RichTextLabel l("credits", "Music: [url=https://example.org/a]Author A[/url]\n[url]https://example.org/b[/url]");
    l.size = {400, 0};
    std::vector<std::string> got;
    l.meta_clicked.connect([&](const std::string& t) { got.push_back(t); });
    const Font& f = *l.font;
    // Five pixels into the linked name, measured with the size of 16 that the label uses when none
    // is set.
    double link_x = f.string_width("Music: ", 16) + 5;
    double line_h = f.metrics(16).height();
    EXPECT_FALSE(l.click({2, line_h / 2}));           // "Music" is no link
    EXPECT_TRUE(l.click({link_x, line_h / 2}));        // "Author A"
    // One and a half line heights down is the middle of the second line. This link has no target
    // in its tag, so its text is the target.
    EXPECT_TRUE(l.click({10, line_h * 1.5}));          // the bare address
    // The label is 400 wide but the line ends well before x 390; the empty space beside a link
    // does not belong to it.
    EXPECT_FALSE(l.click({390, line_h / 2}));          // past the end of the line
    EXPECT_EQ(got, (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
}

TEST(Fonts, AnUnreadableFontIsReportedAndItsTextIsNotDrawn) {
    TempDir dir;
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is opened as a font.
    std::ofstream(dir.path() / "broken.ttf") << "not a font";
    testing::internal::CaptureStderr();
    EXPECT_EQ(FontFace::open(dir.path() / "broken.ttf"), nullptr);
    EXPECT_EQ(FontFace::open(dir.path() / "missing.ttf"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not open the font"), std::string::npos);

    // A label whose font has no face lays out empty lines and draws nothing.
    RenderScene s(std::make_shared<NullRenderer>());
    auto* l = s.root()->make_child<RichTextLabel>("l", "[center]a\nb");
    l->font = std::make_shared<Font>(nullptr);
    // Lines come from the break in the text and not from the glyphs, so there are still two, each
    // of width 0.
    EXPECT_EQ(l->get_line_count(), 2);
    EXPECT_EQ(l->get_content_size().x, 0.0);
    s.tree.step_lockstep();
    EXPECT_EQ(s.server.last_stats().draw_calls, 0);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The number before the rows is the cell row where the drawing starts. With an ascent of 8 at
// scale 1, 'L' starts at row 1 and so has a vertical offset of 1 - 8 = -7, and 'g' one of 3 - 8 =
// -5.
PixelFontDesign tiny_design() {
    PixelFontDesign d;
    d.glyphs[U'L'] = {1, {"#..", "#..", "###"}};
    d.glyphs[U'?'] = {1, {"##", ".#"}};
    d.glyphs[U'g'] = {3, {"##", ".#", "##"}};  // hangs below the baseline
    return d;
}

// Alpha of one atlas texel of a glyph.
int ink(const Glyph& g, int x, int y) {
    // x and y count from the glyph's own corner of the page. The glyph must have a page: a space
    // has page -1 and cannot be looked up here.
    const Texture* page = GlyphAtlas::get().page(g.page);
    return page->image().at(int(g.src.position.x) + x, int(g.src.position.y) + y)[3];
}

}  // namespace

// A pixel face draws whole multiples of its grid: the nearest multiple of the
// unit size, every design pixel a square of ink, the gap after each glyph.
TEST(PixelFaces, SizesTakeTheNearestWholeScaleAndGlyphsKeepTheirGrid) {
    PixelFace face(tiny_design());
    struct Case { int size, k; };
    // One scale step is 10 units: 14 is 1.4 steps and stays at 1, 15 is 1.5 and goes up to 2, 26
    // goes to 3. Size 1 would round to 0 but is held at 1, so text never vanishes.
    for (Case c : {Case{1, 1}, Case{12, 1}, Case{14, 1}, Case{15, 2}, Case{20, 2}, Case{24, 2}, Case{26, 3}, Case{32, 3}}) {
        EXPECT_EQ(face.scale_at(c.size), c.k) << c.size;
        EXPECT_EQ(face.metrics(c.size).ascent, 8 * c.k) << c.size;
        EXPECT_EQ(face.metrics(c.size).descent, 2 * c.k) << c.size;
        EXPECT_EQ(face.advance(U'L', c.size), 4 * c.k) << c.size;  // 3 columns and the gap
        // The design has no drawing for the space; it still advances by 3 units.
        EXPECT_EQ(face.advance(U' ', c.size), 3 * c.k) << c.size;
    }
    const Glyph& g = face.glyph(U'L', 20);
    // Stops here if there is no page, as the ink checks below would look one up.
    ASSERT_GE(g.page, 0);
    EXPECT_EQ(g.src.size, Vec2(6, 6));
    EXPECT_EQ(g.offset, Vec2(0, -14));  // its first row is row 1 of the cell: 7 rows above the baseline, doubled
    // At scale 2 the stem of the 'L' fills columns 0 and 1 and its foot fills rows 4 and 5; the
    // rest must be fully empty, with no soft edges.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(ink(g, x, y), (x < 2 || y >= 4) ? 255 : 0) << x << "," << y;
    EXPECT_EQ(face.glyph(U'g', 10).offset, Vec2(0, -5));
    EXPECT_EQ(face.glyph(U' ', 20).page, -1);
}

TEST(PixelFaces, BoldWidensOutlineGrowsAndMissingSignsFallBack) {
    PixelFace face(tiny_design());
    // Three columns, one more for the doubled stem, and the gap.
    EXPECT_EQ(face.advance(U'L', 10, true), 5);
    const Glyph& bold = face.glyph(U'L', 10, true);
    EXPECT_EQ(bold.src.size, Vec2(4, 3));
    EXPECT_EQ(ink(bold, 1, 0), 255);  // the stem doubled one pixel right
    const Glyph& outlined = face.glyph(U'L', 10, false, 2);
    // An outline of 2 adds 2 on each side: 3 + 4 = 7, and the offset moves from (0, -7) to (-2,
    // -9). The stem is now in column 2 and the foot in row 4, so the outline reaches column 4
    // beside the stem and row 2 above the foot. That leaves (6, 0) empty, while (0, 0), diagonally
    // 2 away from the stem's top, is filled: the outline has square corners.
    EXPECT_EQ(outlined.src.size, Vec2(7, 7));
    EXPECT_EQ(outlined.offset, Vec2(-2, -9));
    EXPECT_EQ(ink(outlined, 0, 0), 255);
    EXPECT_EQ(ink(outlined, 6, 0), 0);  // two pixels right of the stem is beyond the outline

    // Without a fallback an unknown sign is drawn as '?'; with one, by the fallback face.
    EXPECT_EQ(face.advance(U'Ж', 10), face.advance(U'?', 10));
    EXPECT_EQ(face.glyph(U'Ж', 10).src.size, face.glyph(U'?', 10).src.size);
    auto sans = FontFace::sans();
    // Placed after the checks that need no system font, so those still run where it is missing.
    if (!sans) GTEST_SKIP() << "DejaVu Sans (fonts-dejavu-core) is not installed";
    PixelFace with(tiny_design(), sans);
    EXPECT_EQ(with.advance(U'Ж', 20), sans->advance(U'Ж', 20));
    // Compares addresses: the glyph is the fallback face's own object, passed through and not
    // copied. Signs the design does have, such as 'L', still come from the design.
    EXPECT_EQ(&with.glyph(U'Ж', 20), &sans->glyph(U'Ж', 20));
    EXPECT_EQ(with.advance(U'L', 20), 8);
}

// The default face is the program's to choose; the shared default font follows.
TEST(PixelFaces, TheDefaultFaceCanBeHandedToTheEngine) {
    // The default face is shared by the whole program, so it is kept here and put back at the end.
    // The checks are EXPECT and not ASSERT, so a failure does not return before that happens.
    auto before = FontFace::default_face();
    auto mine = std::make_shared<PixelFace>(tiny_design());
    FontFace::set_default(mine);
    EXPECT_EQ(Font::default_font()->face, mine);
    // A font made with no face, and a variation with no base, also take the face that is the
    // default at that moment.
    EXPECT_EQ(Font().face, mine);
    EXPECT_EQ(Font::variation(nullptr, 1)->face, mine);
    // Setting null brings back the built-in choice, so null is passed when the earlier default was
    // the sans face; any other face is set again as it was.
    FontFace::set_default(before == FontFace::sans() ? nullptr : before);
    EXPECT_EQ(Font::default_font()->face, before);
}

}  // namespace qm::test
