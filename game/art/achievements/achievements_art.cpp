/*
 * Paints the room's pictures pixel by pixel and hands them out by name. achievements_texture looks
 * in its cache first; on a miss make picks the drawing function, and the result is kept for the
 * rest of the run. Shapes are either Painter calls or tests on pixel centres run through
 * fill_where, and both write into the same image, so later shapes cover earlier ones. Several
 * pictures are drawn on a small grid and enlarged fourfold as the last step, so their coordinates
 * are in small pixels.
 */
#include "game/art/achievements/achievements_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include "game/art/battle/painter.h"
#include "game/art/menu/menu_art.h"

namespace qm::game {
namespace {

using art::Painter;
constexpr double kPi = std::numbers::pi;
constexpr Color kWhite{1, 1, 1}, kBone{0.95, 0.93, 0.86}, kRed{0.9, 0.1, 0.15}, kDark{0.05, 0.04, 0.08};

// Pixel art drawn small and shown big: every pixel becomes a k x k block.
Image upscale(const Image& src, int k) {
    // Integer division picks the source pixel: with k = 4, columns 4 to 7 all read source column
    // 1.
    Image out(src.width * k, src.height * k);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.set_pixel(x, y, src.pixel(x / k, y / k));
    return out;
}

// Fills the pixels whose centres pass a test.
void fill_where(Image& img, Color c, const std::function<bool(double, double)>& inside) {
    // Pixels that fail the test keep what they had, which lets shapes be layered. Coordinates are
    // in pixels with y growing downwards, and pixel (0, 0) is tested at (0.5, 0.5).
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (inside(x + 0.5, y + 0.5)) img.set_pixel(x, y, c);
}

void heart(Image& img, double cx, double cy, double size, Color c) {
    fill_where(img, c, [=](double x, double y) {
        // v is flipped because image rows grow downwards. On the middle column the shape runs from
        // v = 1 to v = -1, so with cy = 13 and size = 6.5 the notch is at y = 8.1 and the tip at y
        // = 21.1; cy is not the midpoint of the shape.
        const double u = (x - cx) / size, v = (cy - y) / size + 0.25;  // the classic implicit heart
        const double a = u * u + v * v - 1;
        return a * a * a - u * u * v * v * v <= 0;
    });
}

// A bone from (x0, y0) to (x1, y1) with a knob at each end.
void bone(Painter& p, double x0, double y0, double x1, double y1, Color c) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    fill_where(p.img, c, [=](double x, double y) {
        // t is the nearest point of the segment, 0 at one end and 1 at the other; the clamp rounds
        // off the ends. The two ends must differ, since the squared length is the divisor.
        const double t = std::clamp(((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / (len * len), 0.0, 1.0);
        return std::hypot(x - (x0 + t * (x1 - x0)), y - (y0 + t * (y1 - y0))) <= 1.0;
    });
    // The unit normal of the shaft, which sets two knobs side by side at each end. For the upright
    // bone from (5, 3) to (5, 45) it is (-1, 0), so the knobs sit at x = 3.8 and 6.2.
    const double nx = -(y1 - y0) / len, ny = (x1 - x0) / len;
    for (double s : {-1.2, 1.2}) {
        p.ellipse(x0 + nx * s, y0 + ny * s, 1.4, 1.4, c);
        p.ellipse(x1 + nx * s, y1 + ny * s, 1.4, 1.4, c);
    }
}

// The tile every icon stands on: a square with cut corners and a lighter rim.
Image icon_tile(Color base) {
    Image img(24, 24);
    Painter p{img};
    // The two overlapping rectangles leave just the four corner pixels unset.
    p.rect(1, 0, 22, 24, base);
    p.rect(0, 1, 24, 22, base);
    const Color rim = base.lerp(kWhite, 0.25);
    p.rect(1, 1, 22, 1, rim);
    p.rect(1, 22, 22, 1, base.lerp(Color::black(), 0.4));
    return img;
}

std::shared_ptr<Texture> icon(int section) {
    static const Color bases[] = {{0.28, 0.05, 0.08}, {0.06, 0.1, 0.28}, {0.05, 0.2, 0.2}, {0.24, 0.17, 0.08},
                                  {0.17, 0.04, 0.24}};
    // section indexes the five base colours, so it must be 0 to 4; make lets no other digit
    // through. Section 4 is drawn by the default case.
    Image img = icon_tile(bases[section]);
    Painter p{img};
    switch (section) {
        case 0:  // the first hell: the soul over crossed bones
            bone(p, 5, 5, 19, 19, kBone);
            bone(p, 19, 5, 5, 19, kBone);
            // Drawn after the bones so that it covers their crossing.
            heart(img, 12, 13, 6.5, kRed);
            break;
        case 1: {  // the added modes: a star and a plus
            fill_where(img, Color(1, 0.85, 0.2), [](double x, double y) {
                // The quarter turn puts angle 0 straight up, where the cosine peaks, so one of the
                // five points stands upright. The reach swings from 0.85 to 8.5, and the floor of
                // 3.8 below fills the middle into a solid core.
                const double dx = x - 11, dy = y - 13, a = std::atan2(dy, dx) + kPi / 2;
                const double r = 8.5 * (0.55 + 0.45 * std::cos(5 * a)) / 1.0;
                return std::hypot(dx, dy) <= std::max(r, 3.8);
            });
            p.rect(18, 3, 2, 6, kWhite);
            p.rect(16, 5, 6, 2, kWhite);
            break;
        }
        case 2:  // the four brothers: hooded heads in a square
            for (int k = 0; k < 4; ++k) {
                // The low bit of k picks the column and the high bit the row: k = 2 gives the
                // lower left head at (7.5, 17).
                const double cx = k % 2 ? 16.5 : 7.5, cy = k / 2 ? 17 : 8;
                p.ellipse(cx, cy, 4.2, 4.5, Color(0.55, 0.62, 0.68));
                p.ellipse(cx, cy + 0.8, 2.6, 2.8, kDark);
                p.rect(static_cast<int>(cx) - 2, static_cast<int>(cy), 1, 1, kWhite);
                p.rect(static_cast<int>(cx) + 1, static_cast<int>(cy), 1, 1, kWhite);
            }
            break;
        case 3:  // the old one: a faded soul with a crack
            heart(img, 12, 12, 8, Color(0.8, 0.62, 0.38));
            p.line(12, 6, 10, 10, Color(0.3, 0.2, 0.1));
            p.line(10, 10, 13, 13, Color(0.3, 0.2, 0.1));
            p.line(13, 13, 11, 18, Color(0.3, 0.2, 0.1));
            break;
        default:  // the second hell: a crystal and a knife
            // Scaled distances that add up to at most 1 make a rhombus, here with half-widths 6
            // and 9.5. The lighter one after it lies wholly inside and reads as a facet.
            fill_where(img, Color(0.72, 0.38, 1), [](double x, double y) {
                return std::abs(x - 10) / 6.0 + std::abs(y - 12) / 9.5 <= 1;
            });
            fill_where(img, Color(0.9, 0.75, 1), [](double x, double y) {
                return std::abs(x - 8.5) / 2.0 + std::abs(y - 9) / 4.0 <= 1;
            });
            p.line(16, 19, 21, 4, Color(0.85, 0.85, 0.9));
            p.line(17, 19, 22, 4, Color(0.6, 0.6, 0.7));
            p.rect(15, 18, 4, 2, Color(0.5, 0.2, 0.2));
            break;
    }
    return Texture::from_image(upscale(img, 4));
}

// A white frame a little larger than an icon; its tint gives the colour.
std::shared_ptr<Texture> outline() {
    // One small pixel wider than the 24-pixel icon on each side, so after enlarging it is 104
    // pixels against 96.
    Image img(26, 26);
    Painter p{img};
    p.rect(0, 0, 26, 1, kWhite);
    p.rect(0, 25, 26, 1, kWhite);
    p.rect(0, 0, 1, 26, kWhite);
    p.rect(25, 0, 1, 26, kWhite);
    for (int x : {0, 23})
        for (int y : {0, 23}) p.rect(x, y, 3, 3, kWhite);
    return Texture::from_image(upscale(img, 4));
}

// The cup's empty place: a plinth under the dotted edge of the menu's cup.
std::shared_ptr<Texture> trophy_place() {
    const Image& cup = menu_texture("trophy")->image();
    Image img(cup.width, cup.height);
    auto solid = [&](int x, int y) { return cup.pixel(x, y).a > 0.5; };
    for (int y = 0; y < cup.height; ++y)
        for (int x = 0; x < cup.width; ++x) {
            // An edge pixel is solid itself and has at least one of its four direct neighbours not
            // solid. The parity test below then keeps every second pixel along a straight run.
            const bool edge = solid(x, y) && (!solid(x - 1, y) || !solid(x + 1, y) || !solid(x, y - 1) || !solid(x, y + 1));
            if (edge && (x + y) % 2 == 0) img.set_pixel(x, y, Color(0.55, 0.55, 0.62, 0.9));
        }
    Painter p{img};
    // Painted after the dots, so the plinth hides those that fall behind it.
    p.rect(4, 24, 16, 4, Color(0.35, 0.33, 0.4));
    p.rect(4, 24, 16, 1, Color(0.5, 0.48, 0.56));
    return Texture::from_image(upscale(img, 4));
}

std::shared_ptr<Texture> backdrop() {
    Image img(854, 480);
    const Color top{0.04, 0.03, 0.1}, bottom{0.13, 0.04, 0.15};
    for (int y = 0; y < img.height; ++y) {
        // Dividing by 479, not 480, makes the last row reach the bottom colour exactly.
        const Color row = top.lerp(bottom, y / 479.0);
        for (int x = 0; x < img.width; ++x) {
            // A faint glow behind the window, and scattered specks.
            const double dx = (x - 427) / 380.0, dy = (y - 200) / 170.0;
            // Strongest at (427, 200) and zero from the ellipse outwards; without the max, the far
            // corners would be darkened.
            const double glow = std::max(0.0, 1 - dx * dx - dy * dy) * 0.08;
            Color c = row + Color(glow, glow * 0.6, glow * 1.2, 0);
            // A hash of the position instead of a random number, so the specks fall in the same
            // places on every run. The unsigned products wrap by design of the type, and about one
            // pixel in 397 is hit.
            const unsigned h = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
            if (h % 397 == 0) c = c.lerp(kWhite, 0.5);
            img.set_pixel(x, y, c);
        }
    }
    return Texture::from_image(std::move(img));
}

// One tile of the window's lines: thin diagonals, repeated.
std::shared_ptr<Texture> lines() {
    // The size must stay a multiple of the 16-pixel period, or the diagonals would break where
    // tiles meet.
    Image img(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x + y) % 16 < 2) img.set_pixel(x, y, kWhite);
    return Texture::from_image(std::move(img));
}

// Soft rays about a centre, white: the tint gives the colour.
std::shared_ptr<Texture> light() {
    Image img(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const double dx = x + 0.5 - 64, dy = y + 0.5 - 64, r = std::hypot(dx, dy) / 64;
            if (r >= 1) continue;
            // cos(6 * angle) gives six rays and the power of 6 makes them narrow. The cubic term
            // adds a round glow between them. Halfway out on a ray the alpha is 0.25 + 0.35 *
            // 0.125 = 0.29; the two terms can total up to 1.35, hence the cap.
            const double fall = 1 - r, ray = std::pow(0.5 + 0.5 * std::cos(6 * std::atan2(dy, dx)), 6);
            img.set_pixel(x, y, Color(1, 1, 1, std::min(1.0, ray * fall * fall + 0.35 * fall * fall * fall)));
        }
    return Texture::from_image(std::move(img), TextureFilter::Linear);
}

std::shared_ptr<Texture> krug() {
    Image img(64, 64);
    fill_where(img, Color(0.9, 0.9, 1), [](double x, double y) {
        const double r = std::hypot(x - 32, y - 32);
        return r <= 30 && r >= 26;
    });
    // Eight dots, 45 degrees apart, on a circle of radius 21 inside the ring, whose inner edge is
    // at 26.
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        Painter{img}.ellipse(32 + 21 * std::cos(a), 32 + 21 * std::sin(a), 2.2, 2.2, Color(0.7, 0.7, 0.85));
    }
    return Texture::from_image(std::move(img));
}

std::shared_ptr<Texture> bone_picture() {
    Image img(10, 48);
    Painter p{img};
    bone(p, 5, 3, 5, 45, kBone);
    return Texture::from_image(std::move(img));
}

std::shared_ptr<Texture> layer_bar() {
    Image img(16, 64);
    Painter p{img};
    p.rect(1, 0, 14, 64, kWhite);
    p.rect(0, 1, 16, 62, kWhite);
    return Texture::from_image(std::move(img));
}

// A small metronome: a wooden body and its arm.
std::shared_ptr<Texture> metronome() {
    Image img(24, 32);
    Painter p{img};
    fill_where(img, Color(0.55, 0.32, 0.15), [](double x, double y) {
        // The half-width grows by 0.3 a row, from 3 at the top to 10.8 at y = 30.
        return y >= 4 && y <= 30 && std::abs(x - 12) <= 3 + (y - 4) * 0.3;
    });
    p.rect(4, 28, 16, 3, Color(0.35, 0.2, 0.1));
    p.line(12, 26, 15, 3, Color(0.9, 0.9, 0.9));
    p.rect(13, 10, 3, 3, Color(1, 0.8, 0.2));
    return Texture::from_image(upscale(img, 4));
}

std::shared_ptr<Texture> make(std::string_view name) {
    // The length is tested first, so name[5] exists when it is read. A name such as "icon_5" falls
    // through to the map and ends as an unknown picture.
    if (name.size() == 6 && name.substr(0, 5) == "icon_" && name[5] >= '0' && name[5] <= '4') return icon(name[5] - '0');
    static const std::map<std::string, std::shared_ptr<Texture> (*)(), std::less<>> makers = {
        {"backdrop", backdrop}, {"lines", lines},       {"light", light},
        {"krug", krug},         {"bone", bone_picture}, {"outline", outline},
        {"trophy", [] { return Texture::from_image(upscale(menu_texture("trophy")->image(), 4)); }},
        {"trophy_place", trophy_place}, {"layer_bar", layer_bar}, {"metronome", metronome},
    };
    if (auto it = makers.find(name); it != makers.end()) return it->second();
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "art: the achievements room has no picture named \"%.*s\"\n", static_cast<int>(name.size()),
                 name.data());
    Image img(8, 8, Color(1, 0, 1));
    return Texture::from_image(std::move(img));
}

}  // namespace

std::shared_ptr<Texture> achievements_texture(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    auto t = make(name);
    // The fallback square is kept as well, so an unknown name is reported once, not on each
    // request. The key is copied into a string because the caller's view may not last.
    made.emplace(std::string(name), t);
    return t;
}

}  // namespace qm::game
