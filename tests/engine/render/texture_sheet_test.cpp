// Pictures packed on one sheet: where they lie, that sprites of different
// pictures share a draw call, where a picture is drawn alone after all, and
// that the sheet shows the same pixels as the pictures alone.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "engine/render/nodes/polygon_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/pixel_grid.h"
#include "engine/render/texture_sheet.h"
#include "tests/engine/render/render_fixture.h"

namespace qm::test {
namespace {

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1};

// One string per row and one letter per pixel, so {"rg", "bw"} is a 2x2 picture with blue at x 0,
// y 1.
Image grid(const std::vector<std::string_view>& rows) {
    return image_from_grid(rows, {{'r', kRed}, {'g', kGreen}, {'b', kBlue}, {'w', kWhite}});
}

// Compares the four bytes of a pixel with no tolerance. Both positions must lie inside their
// pictures.
bool same_pixel(const Image& a, int ax, int ay, const Image& b, int bx, int by) {
    return std::memcmp(a.at(ax, ay), b.at(bx, by), 4) == 0;
}

TEST(TextureSheet, PacksEachPictureFramedByItsEdgesAndKeepsPlacesAsItGrows) {
    // A narrow sheet: 32 px lets the loop below force it to grow, and lets a 40 px picture be too
    // wide for it.
    TextureSheet sheet(32);
    const Image a = grid({"rg", "bw"});
    auto ta = sheet.add(a);
    ASSERT_NE(ta->sheet(), nullptr);
    EXPECT_EQ(ta->size(), Vec2(2, 2));
    EXPECT_EQ(ta->image().rgba, a.rgba);  // its own pixels stay readable
    std::vector<std::shared_ptr<Texture>> more;
    // With a one pixel frame a 5x7 picture takes 7x9. At most four of those stand side by side in
    // 32 px, so forty need at least ten rows, 90 px, which is more than the 64 checked below.
    for (int i = 0; i < 40; ++i) more.push_back(sheet.add(Image(5, 7, Color(0, 0, 0.1 * (i % 10)))));
    const Image& px = sheet.texture()->image();
    EXPECT_GT(px.height, 64);  // grown, and the first picture where it was
    // Read after the sheet has grown. The origin is the picture's own first pixel, not the corner
    // of its frame, which is why the loop starts at -1.
    const Vec2 o = ta->sheet_origin();
    const int x = int(o.x), y = int(o.y);
    // Walks the 2x2 picture and the ring around it. The clamp names the nearest edge pixel: at dx
    // -1, dy 2 the sheet must repeat the picture's pixel 0,1.
    for (int dy = -1; dy <= 2; ++dy)
        for (int dx = -1; dx <= 2; ++dx)
            EXPECT_TRUE(same_pixel(px, x + dx, y + dy, a, std::clamp(dx, 0, 1), std::clamp(dy, 0, 1))) << dx << "," << dy;
    // No two pictures (with their frames) overlap.
    for (std::size_t i = 0; i < more.size(); ++i)
        for (std::size_t j = i + 1; j < more.size(); ++j) {
            // Origins are compared instead of frame corners; both are shifted by the same pixel,
            // so the distances are the same.
            Vec2 p = more[i]->sheet_origin(), q = more[j]->sheet_origin();
            // 7 and 9 are the framed width and height. Being that far apart on one axis is enough,
            // since pictures in the same row share their y.
            EXPECT_TRUE(std::abs(p.x - q.x) >= 7 || std::abs(p.y - q.y) >= 9) << i << " " << j;
        }
    // A picture that does not fit still gives a usable texture, only one without a sheet.
    EXPECT_EQ(sheet.add(Image(40, 2, kRed))->sheet(), nullptr);  // wider than the sheet
}

TEST(TextureSheet, AChangedPictureLeavesTheSheet) {
    TextureSheet sheet;
    auto t = sheet.add(Image(2, 2, kRed));
    // Editing in place needs mark_changed afterwards. The other way to change a picture, set_image
    // below, needs no such call, even when the size changes.
    t->edit_image().set_pixel(0, 0, kGreen);
    t->mark_changed();
    EXPECT_EQ(t->sheet(), nullptr);
    auto u = sheet.add(Image(2, 2, kRed));
    u->set_image(Image(3, 3, kBlue));
    EXPECT_EQ(u->sheet(), nullptr);
}

// Draw calls of 200 sprites alternating between two pictures.
int draw_calls(const std::function<void(Sprite2D&)>& dress, bool on_sheet) {
    TextureSheet sheet;
    std::shared_ptr<Texture> t[2];
    // Both ways give the same white pixels, so a different count can only come from where the
    // pictures live.
    for (auto& p : t) p = on_sheet ? sheet.add(Image(4, 4, kWhite)) : Texture::from_image(Image(4, 4, kWhite));
    RenderScene s(std::make_shared<NullRenderer>(), {854, 480});
    for (int i = 0; i < 200; ++i) {
        // Neighbours in draw order use different pictures, so a batch broken at a change of
        // texture ends after one sprite.
        auto* spr = s.root()->make_child<Sprite2D>("s", t[i % 2]);
        spr->position = {double(i * 4 % 800), double(i % 400)};
        spr->rotation_degrees = i;
        if (dress) dress(*spr);
    }
    // One step draws one frame, and the statistics read next are those of that frame.
    s.tree.step_lockstep();
    return s.server.last_stats().draw_calls;
}

TEST(TextureSheet, SpritesOfDifferentPicturesShareADrawCallUnlessTiledOrShaded) {
    EXPECT_EQ(draw_calls(nullptr, false), 200);
    EXPECT_EQ(draw_calls(nullptr, true), 1);
    auto tiled = [](Sprite2D& s) {
        s.region_enabled = true;
        // The region is 8 px wide on a 4 px picture, so the picture has to repeat within it.
        // Texture wrapping repeats a whole texture, not a part of a sheet.
        s.region_rect = {{0, 0}, {8, 4}};
        s.texture_repeat = true;
    };
    EXPECT_EQ(draw_calls(tiled, true), 200);
    auto shader = std::make_shared<Shader>("void fragment() { COLOR = texture(TEXTURE, UV); }");
    // A new material for each sprite over one shared shader.
    auto shaded = [&](Sprite2D& s) { s.material = std::make_shared<ShaderMaterial>(shader); };
    EXPECT_EQ(draw_calls(shaded, true), 200);
    // The filter belongs to the texture, so the sprites set it again and again on the same two
    // pictures.
    auto smooth = [](Sprite2D& s) { s.texture->filter = TextureFilter::Linear; };
    EXPECT_EQ(draw_calls(smooth, true), 200);
}

using SheetPixels = GlTest;

// The same scene drawn from pictures alone and from their copies on a sheet.
Image draw_scene(bool on_sheet) {
    // Declared before the textures and the scene, so it is destroyed after them. When on_sheet is
    // false it still takes the two filler pictures, but nothing drawn comes from it.
    TextureSheet sheet;
    auto make = [&](Image img) { return on_sheet ? sheet.add(std::move(img)) : Texture::from_image(std::move(img)); };
    sheet.add(Image(3, 3, kBlue));  // a neighbour on the sheet that must not bleed in
    // Left and right differ in this picture, so a wrong flip or turn changes pixels.
    auto arrow = make(grid({"rrw.", "gbbw", "rrw."}));
    auto patch = make(grid({"rgr", "gbg", "rgr"}));
    sheet.add(Image(5, 1, kGreen));
    RenderScene s(gl_backend(), {64, 48});
    s.root()->make_child<ColorRect>("back", Vec2{64, 48}, Color(0.2, 0.2, 0.2));
    auto* a = s.root()->make_child<Sprite2D>("a", arrow);
    a->position = {10, 10};
    a->scale = {3, 2};
    auto* b = s.root()->make_child<Sprite2D>("b", arrow);
    b->position = {30, 8};
    b->flip_h = true;
    b->region_enabled = true;
    // Leaves out the first column and the last row. Two edges of the region therefore lie inside
    // the picture, next to its own pixels and not its frame.
    b->region_rect = {{1, 0}, {3, 2}};
    b->scale = {2, 2};
    auto* c = s.root()->make_child<Sprite2D>("c", arrow);
    c->position = {50, 12};
    c->rotation_degrees = 90;
    c->scale = {3, 3};
    auto* n = s.root()->make_child<NinePatchRect>("n", patch);
    n->position = {4, 24};
    // With margins of 1 the patch has one pixel for each column, while its middle row is stretched
    // over 18 pixels.
    n->size = {3, 20};
    n->set_margins(1);
    auto* p = s.root()->make_child<Polygon2D>("p");
    p->texture = arrow;
    p->polygon = {{20, 24}, {44, 24}, {44, 42}, {20, 42}};
    // The coordinates are in picture pixels, not 0 to 1: 4x3 of them over 24x18 on screen, six
    // screen pixels for each.
    p->uv = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    return s.frame();
}

TEST_F(SheetPixels, TheSheetShowsThePicturesPixelForPixel) {
    const Image alone = draw_scene(false), sheet = draw_scene(true);
    // Must hold before the loop, which uses one picture's size to read both.
    ASSERT_EQ(alone.rgba.size(), sheet.rgba.size());
    // Counted over the whole picture, so a failure gives one number instead of a message per
    // pixel.
    int differ = 0;
    for (int y = 0; y < alone.height; ++y)
        for (int x = 0; x < alone.width; ++x) differ += !same_pixel(alone, x, y, sheet, x, y);
    EXPECT_EQ(differ, 0);
    // Two empty pictures would also be equal; these counts rule that out.
    EXPECT_GT(count_near(alone, kRed), 20);  // the scene shows its pictures
    EXPECT_GT(count_near(alone, kBlue), 10);
}

}  // namespace
}  // namespace qm::test
