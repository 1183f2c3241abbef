/*
 * Draws the attack pictures in code and hands each out as a shared texture or a set of frames. A
 * picture is built on the first call of its function, placed on one common sheet, and kept in a
 * static there, so later calls return the same object. Shapes are tests on pixel centres run
 * through paint, with disc and box as the usual ones; later shapes overwrite earlier ones, so the
 * order of the calls in a picture matters.
 */
#include "game/art/attacks/attack_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/pixel_grid.h"
#include "engine/render/texture_sheet.h"

namespace qm::game::art {

namespace {

const Color kWhite = Color::white();

// Sets every pixel whose centre passes the test.
void paint(Image& img, const std::function<bool(double, double)>& inside, Color c) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (inside(x + 0.5, y + 0.5)) img.set_pixel(x, y, c);
}

void disc(Image& img, double cx, double cy, double r, Color c) {
    // Compares squares, so no root is needed. With radius 4 about (4, 4), the corner pixel gives
    // 12.25 + 12.25 = 24.5 > 16 and stays unset.
    paint(img, [&](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, c);
}

void box(Image& img, double x0, double y0, double x1, double y1, Color c) {
    // The far sides are excluded, so boxes that share a border never overlap, and a box four wide
    // covers four columns even when it starts on a half: 4.5 to 8.5 takes columns 4 to 7.
    paint(img, [&](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, c);
}

// The attack pictures share one sheet: a wave of skulls and their beams, or
// knives and their warnings, then goes to the GPU in one call instead of one
// per sprite.
TextureSheet& sheet() {
    // Allocated and never deleted, so the sheet is still there while the static textures are
    // destroyed at exit, whatever their order.
    static auto* s = new TextureSheet();
    return *s;
}

std::shared_ptr<Texture> on_sheet(Image img) { return sheet().add(std::move(img)); }

std::shared_ptr<Texture> once(std::shared_ptr<Texture>& slot, const std::function<Image()>& make) {
    // slot is the caller's own static. make runs only while it is empty, so the drawing and the
    // place on the sheet are paid for once.
    if (!slot) slot = on_sheet(make());
    return slot;
}

// The skull, 40 x 44: a round head with two eye holes and a jaw that drops
// `open` pixels; a glowing look for the firing frames.
Image skull(int open, bool glow) {
    Image img(40, 44);
    Color bone = kWhite, hole = Color::black();
    // Back to front: head, eye holes, then the glow inside the holes. Another order would bury the
    // smaller shapes.
    disc(img, 20, 16, 15, bone);
    box(img, 9, 16, 31, 26, bone);
    disc(img, 13, 16, 4.5, hole);
    disc(img, 27, 16, 4.5, hole);
    if (glow) {
        disc(img, 13, 16, 2, Color{0.4, 0.9, 1, 1});
        disc(img, 27, 16, 2, Color{0.4, 0.9, 1, 1});
    }
    box(img, 18, 22, 22, 25, hole);  // nose
    // Teeth row of the upper jaw, then the lower jaw below the gap.
    box(img, 10, 26, 30, 29, bone);
    // Five dark notches, at columns 12, 16, 20, 24 and 28, split the bar into teeth.
    for (int x = 12; x < 30; x += 4) box(img, x, 28, x + 1, 29, hole);
    // The top of the lower jaw. It is six rows high but cut at the picture's end: with open = 12
    // it starts at 41 and only three rows are left. With open = 0 it touches the upper jaw and no
    // mouth is drawn.
    const double jaw = 29 + open;
    box(img, 11, jaw, 29, std::min(jaw + 6, 44.0), bone);
    if (open > 0) box(img, 13, 29, 27, jaw, hole);
    return img;
}

std::shared_ptr<SpriteFrames> skull_frames(const char* opening, const char* firing, int opening_frames,
                                           double opening_fps, bool firing_loops) {
    auto f = std::make_shared<SpriteFrames>();
    f->add_animation(opening, opening_fps, false);
    // Spreads the drop from 0 to 10 pixels over the frames: six frames give 0, 2, 4, 6, 8 and 10.
    // The max avoids a division by zero for a single frame.
    for (int i = 0; i < opening_frames; ++i)
        f->add_frame(opening, on_sheet(skull(i * 10 / std::max(1, opening_frames - 1), false)));
    f->add_animation(firing, 20, firing_loops);
    // Two frames with the jaw one pixel apart and the glow on and off, so the skull shakes and
    // flickers while it fires.
    f->add_frame(firing, on_sheet(skull(12, true)));
    f->add_frame(firing, on_sheet(skull(11, false)));
    return f;
}

}  // namespace

std::shared_ptr<Texture> bone() {
    static std::shared_ptr<Texture> t;
    if (!t)
        t = on_sheet(image_from_grid({".WWW..WWW.",
                                       "WWWWWWWWWW",
                                       "WWWWWWWWWW",
                                       ".WWWWWWWW.",
                                       "...WWWW...",
                                       "...WWWW...",
                                       "...WWWW...",
                                       "...WWWW...",
                                       ".WWWWWWWW.",
                                       "WWWWWWWWWW",
                                       "WWWWWWWWWW",
                                       ".WWW..WWW."},
                                     {{'W', kWhite}}));
    return t;
}

std::shared_ptr<Texture> bone_floor_tile() {
    static std::shared_ptr<Texture> t;
    return once(t, [] {
        Image img(10, 100);
        box(img, 3, 4, 7, 96, kWhite);
        // Two knobs of radius 2.5 side by side fill the width of 10 exactly. Their centres at rows
        // 3 and 97 lie equally far from the middle, so both ends look alike.
        disc(img, 2.5, 3, 2.5, kWhite);
        disc(img, 7.5, 3, 2.5, kWhite);
        disc(img, 2.5, 97, 2.5, kWhite);
        disc(img, 7.5, 97, 2.5, kWhite);
        return img;
    });
}

std::shared_ptr<Texture> bone_row() {
    static std::shared_ptr<Texture> t;
    return once(t, [] {
        Image img(400, 64);
        for (int i = 0; i < 32; ++i) {
            // A pitch of 12.5 puts 32 bones into exactly 400 pixels, so the spacing carries on
            // evenly if the picture is repeated sideways. Changing the count or the pitch means
            // changing the width too.
            const double x = 2.5 + i * 12.5;
            box(img, x + 2, 4, x + 6, 60, kWhite);
            for (double y : {3.0, 61.0}) {
                disc(img, x + 1.8, y, 2.2, kWhite);
                disc(img, x + 6.2, y, 2.2, kWhite);
            }
        }
        return img;
    });
}

namespace {
Image frame_image(Color c) {
    Image img(6, 6);
    // Columns and rows 0, 1, 4 and 5 pass, which leaves a hole of 2 x 2 pixels in the middle of
    // the 6 x 6 picture.
    paint(img, [](double x, double y) { return x < 2 || x > 4 || y < 2 || y > 4; }, c);
    return img;
}
}  // namespace

std::shared_ptr<Texture> warning_frame() {
    static std::shared_ptr<Texture> t;
    return once(t, [] { return frame_image(Color{1, 0, 0, 1}); });
}

std::shared_ptr<Texture> flash_frame() {
    static std::shared_ptr<Texture> t;
    return once(t, [] { return frame_image(kWhite); });
}

std::shared_ptr<SpriteFrames> vblaster_frames() {
    // The initialiser of the static runs once. Whoever plays these frames needs the two names as
    // spelt here; the set below has other names, and its firing animation loops.
    static std::shared_ptr<SpriteFrames> f = skull_frames("default", "onBlast", 6, 30, false);
    return f;
}

std::shared_ptr<SpriteFrames> vuld_blaster_frames() {
    static std::shared_ptr<SpriteFrames> f = skull_frames("spawn", "blast_loop", 6, 30, true);
    return f;
}

std::shared_ptr<Texture> beam() {
    static std::shared_ptr<Texture> t;
    return once(t, [] {
        Image img(64, 32);
        for (int y = 0; y < 32; ++y) {
            double d = std::abs(y + 0.5 - 16) / 16;  // 0 in the middle, 1 at the edge
            // Solid over the inner 70 percent, then a linear fade. Rows 5 to 26 are opaque, row 4
            // has alpha 0.94 and row 0 about 0.10. All columns are alike, so stretching the beam
            // lengthwise does not change its look.
            double a = d < 0.7 ? 1.0 : std::max(0.0, (1 - d) / 0.3);
            for (int x = 0; x < 64; ++x) img.set_pixel(x, y, Color{1, 1, 1, a});
        }
        return img;
    });
}

std::shared_ptr<Texture> knife() {
    static std::shared_ptr<Texture> t;
    if (!t) {
        std::vector<std::string_view> rows = {
            "....GGGG....", "...GGGGGG...", "....GGGG....", "....GGGG....", "....GGGG....",
            "....GGGG....", "....GGGG....", "..YYYYYYYY..", "YYYYYYYYYYYY", "..YYYYYYYY..",
        };
        // The blade narrows over 30 rows to its tip.
        static std::vector<std::string> blade;
        // rows holds only views, so the blade's strings need an owner that lives until the image
        // is built.
        blade.clear();
        for (int i = 0; i < 30; ++i) {
            // Loses one pixel on each side every six rows: 10 wide at i = 0, 8 at i = 6 and 2 from
            // i = 24 on. The leftmost pixel of each row gets the darker 'S' as an edge.
            int half = std::max(1, 5 - i * 5 / 30);
            std::string row(12, '.');
            for (int x = 6 - half; x < 6 + half; ++x) row[x] = (x == 6 - half) ? 'S' : 'W';
            blade.push_back(row);
        }
        // Done only after the blade is complete: a push_back can move the strings and leave views
        // taken earlier dangling.
        for (const auto& r : blade) rows.push_back(r);
        t = on_sheet(image_from_grid(rows, {{'G', Color{0.45, 0.3, 0.2, 1}},
                                            {'Y', Color{0.85, 0.75, 0.3, 1}},
                                            {'W', kWhite},
                                            {'S', Color{0.7, 0.75, 0.8, 1}}}));
    }
    return t;
}

std::shared_ptr<Texture> white_pixel() {
    static std::shared_ptr<Texture> t;
    return once(t, [] { return Image(1, 1, kWhite); });
}

std::shared_ptr<Texture> knife_strip_tile() {
    static std::shared_ptr<Texture> t;
    return once(t, [] {
        Image img(10, 16);
        // The tip points up here, whereas in knife() the handle is on top. The blade is 2 pixels
        // wide in row 1 and widens to 8 in row 11; the guard and handle follow from row 12.
        paint(img, [](double x, double y) { return std::abs(x - 5) <= (y - 1) * 0.3 + 0.5 && y < 12; }, kWhite);
        box(img, 2, 12, 8, 13, Color{0.85, 0.75, 0.3, 1});
        box(img, 4, 13, 6, 16, Color{0.45, 0.3, 0.2, 1});
        return img;
    });
}

std::shared_ptr<Texture> bullet() {
    static std::shared_ptr<Texture> t;
    return once(t, [] {
        Image img(8, 8);
        disc(img, 4, 4, 4, kWhite);
        return img;
    });
}

std::shared_ptr<Texture> fireball() {
    static std::shared_ptr<Texture> t;
    return once(t, [] {
        Image img(14, 14);
        // Largest disc first, so that each hotter colour lies on top of the one before.
        disc(img, 7, 7, 7, Color{1, 0.35, 0, 1});
        disc(img, 7, 7, 4.5, Color{1, 0.75, 0.1, 1});
        disc(img, 7, 7, 2, Color{1, 1, 0.8, 1});
        return img;
    });
}

std::shared_ptr<Texture> star() {
    static std::shared_ptr<Texture> t;
    return once(t, [] {
        Image img(16, 16);
        paint(img, [](double x, double y) {
            double dx = x - 8, dy = y - 8;
            // Angle 0 points right, and one of the five points lies there. Because of the abs,
            // |cos(2.5 a)| repeats every 72 degrees; without it the star would have a seam where
            // atan2 jumps from pi to -pi. The cube makes the points slimmer.
            double a = std::atan2(dy, dx), r = std::sqrt(dx * dx + dy * dy);
            // Five points: the reach swings between 3.5 and 8 px with the angle.
            double reach = 3.5 + 4.5 * std::pow(std::abs(std::cos(a * 2.5)), 3);
            return r <= reach;
        }, kWhite);
        return img;
    });
}

std::shared_ptr<Texture> bomb() {
    static std::shared_ptr<Texture> t;
    return once(t, [] {
        Image img(20, 20);
        disc(img, 10, 11, 8, kWhite);
        disc(img, 7, 8, 2, Color{0.6, 0.6, 0.6, 1});
        box(img, 9, 0, 11, 4, Color{0.8, 0.8, 0.8, 1});
        return img;
    });
}

std::shared_ptr<Texture> platform() {
    static std::shared_ptr<Texture> t;
    return once(t, [] {
        Image img(6, 6);
        // A bright top edge two pixels high and bright sides one pixel wide around a dark body;
        // the bottom has no edge line.
        box(img, 0, 0, 6, 2, Color{0.2, 1, 0.2, 1});
        box(img, 0, 2, 6, 6, Color{0.1, 0.5, 0.1, 1});
        box(img, 0, 2, 1, 6, Color{0.2, 1, 0.2, 1});
        box(img, 5, 2, 6, 6, Color{0.2, 1, 0.2, 1});
        return img;
    });
}

std::shared_ptr<Texture> crystal_marker() {
    static std::shared_ptr<Texture> t;
    return once(t, [] {
        Image img(24, 24);
        paint(img, [](double x, double y) {
            double r = std::hypot(x - 12, y - 12);
            // A ring between radii 8 and 10.5, crossed by four ticks two pixels wide that run from
            // the picture's edge to 6 pixels from the centre.
            return (r > 8 && r < 10.5) || (std::abs(x - 12) < 1 && (y < 6 || y > 18)) ||
                   (std::abs(y - 12) < 1 && (x < 6 || x > 18));
        }, kWhite);
        return img;
    });
}

std::shared_ptr<SpriteFrames> crystal_frames() {
    static std::shared_ptr<SpriteFrames> f;
    if (f) return f;
    f = std::make_shared<SpriteFrames>();
    auto diamond = [](double reach, bool cracked) {
        Image img(40, 40);
        Color body{0.55, 0.85, 1, 1}, edge{0.9, 1, 1, 1};
        // The pale shape goes first and the body, 2 less in reach, over it, so that a rim remains.
        paint(img, [&](double x, double y) { return std::abs(x - 20) + std::abs(y - 20) <= reach; }, edge);
        paint(img, [&](double x, double y) { return std::abs(x - 20) + std::abs(y - 20) <= reach - 2; }, body);
        if (cracked)
            paint(img, [](double x, double y) { return std::abs((x - 20) - (y - 20) * 0.5) < 0.8; }, Color{0.1, 0.2, 0.4, 1});
        return on_sheet(img);
    };
    f->add_animation("default", 10, false);
    // The reach grows 4, 8, 12, 16, 20 on a canvas of fixed size, so the crystal grows about a
    // centre that stays put, and the last frame touches all four sides.
    for (int i = 1; i <= 5; ++i) f->add_frame("default", diamond(4.0 * i, false));
    f->add_animation("broken", 5, false);
    f->add_frame("broken", diamond(20, true));
    return f;
}

std::shared_ptr<Texture> explosion() {
    static std::shared_ptr<Texture> t;
    return once(t, [] {
        Image img(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                double r = std::hypot(x + 0.5 - 16, y + 0.5 - 16) / 16;
                // Alpha falls with the square of the distance: 1 at the centre, 0.75 halfway out
                // and 0 at the rim, so the circle has no hard edge.
                if (r <= 1) img.set_pixel(x, y, Color{1, 1, 1, 1 - r * r});
            }
        return img;
    });
}

}  // namespace qm::game::art
