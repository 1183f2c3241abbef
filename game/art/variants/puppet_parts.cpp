/*
 * Builds puppet figures from ellipses, rectangles and lines, with proportions worked out from the
 * width and height given. The paint functions draw over whatever the Painter's image already
 * holds, so the order of calls decides what covers what, and both kinds of head share one eye
 * routine. legs_texture and glow_texture make an image of their own and hand it back as a texture.
 * The two glitch functions return plain images and take their randomness from a local Dice, so
 * nothing carries over between calls.
 */
#include "game/art/variants/puppet_parts.h"

#include <cmath>

namespace qm::game::art {

namespace {

constexpr Color kBoneWhite{0.96, 0.96, 0.94};
constexpr Color kInk{0.05, 0.05, 0.08};

// A tiny fixed random stream, so a picture is the same in every run.
struct Dice {
    std::uint32_t s;
    // The shifts in roll() can never leave a state of zero, so the added constant keeps the plain
    // seed 0 away from it.
    explicit Dice(std::uint32_t seed) : s(seed * 2654435761u + 0x9E3779B9u) {}
    // Gives 0 to n - 1; n is a divisor, so it must be at least 1. Each call moves the stream on:
    // adding or reordering rolls changes everything after them for the same seed.
    int roll(int n) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<int>(s % static_cast<std::uint32_t>(n));
    }
};

// Paints a lid or brow first, then the socket, then the pupil on top. `left` means the eye at the
// smaller x; it mirrors the brows and picks the eye that winks or glows alone.
void eye(Painter& p, int cx, int cy, int r, Gaze g, bool left, Color socket, Color pupil, Color glow) {
    switch (g) {
        case Gaze::Closed: p.rect(cx - r, cy, 2 * r + 1, 2, socket); return;
        case Gaze::Wink:
            if (left) { p.rect(cx - r, cy, 2 * r + 1, 2, socket); return; }
            break;
        // Rows count downward, so sad brows are higher at the nose and angry ones lower: the angry
        // left brow runs from cy - r - 2 down to cy - r.
        case Gaze::Sad: p.line(cx - r, cy - r - (left ? 1 : 2), cx + r, cy - r - (left ? 2 : 1), socket); break;
        case Gaze::Angry: p.line(cx - r, cy - r - (left ? 2 : 0), cx + r, cy - r - (left ? 0 : 2), socket); break;
        default: break;
    }
    p.ellipse(cx + 0.5, cy + 0.5, r + 0.5, r + 0.5, socket);
    switch (g) {
        case Gaze::Empty: break;
        case Gaze::Glow: p.ellipse(cx + 0.5, cy + 0.5, r * 0.7, r * 0.7, glow); break;
        case Gaze::LeftGlow: p.ellipse(cx + 0.5, cy + 0.5, r * 0.7, r * 0.7, left ? glow : pupil); break;
        case Gaze::Wide: p.ellipse(cx + 0.5, cy + 0.5, r * 0.6, r * 0.6, pupil); break;
        case Gaze::Side: p.rect(cx + r / 2, cy - 1, 2, 2, pupil); break;
        default: p.rect(cx, cy - 1, 2, 2, pupil); break;
    }
}

}  // namespace

void paint_skull(Painter& p, int x, int y, int w, int h, Gaze g, Color glow) {
    p.ellipse(x + w / 2.0, y + h * 0.44, w / 2.0 - 0.5, h * 0.44, kBoneWhite);
    // The jaw takes the rows left after truncation, so it ends exactly at the skull's bottom: for
    // h = 36 it starts at row 25 and is 11 rows high.
    p.rect(x + w / 5, y + static_cast<int>(h * 0.7), w * 3 / 5, h - static_cast<int>(h * 0.7), kBoneWhite);
    const int ey = y + static_cast<int>(h * 0.45), r = w / 10 + 1;
    eye(p, x + w * 3 / 10, ey, r, g, true, kInk, Color::white(), glow);
    eye(p, x + w * 7 / 10, ey, r, g, false, kInk, Color::white(), glow);
    p.rect(x + w / 2 - 1, y + static_cast<int>(h * 0.62), 2, 2, kInk);  // the nose
    const int my = y + static_cast<int>(h * 0.8);
    p.rect(x + w / 4, my, w / 2, 1, kInk);
    for (int i = x + w / 4 + 2; i < x + w * 3 / 4; i += 3) p.rect(i, my - 2, 1, 4, kInk);
}

void paint_face(Painter& p, int x, int y, int w, int h, Gaze g, Color skin, Color hair, Color glow) {
    p.ellipse(x + w / 2.0, y + h * 0.56, w / 2.0 - 2, h * 0.42, skin);
    // The hair overlaps the forehead, so it must follow the skin and come before the eyes: at h =
    // 44 it reaches row 25, where the eyes are centred.
    p.ellipse(x + w / 2.0, y + h * 0.3, w / 2.0, h * 0.28, hair);
    p.rect(x, y + h / 4, w / 6, h * 2 / 3, hair);
    p.rect(x + w - w / 6, y + h / 4, w / 6, h * 2 / 3, hair);
    const int ey = y + static_cast<int>(h * 0.58);
    eye(p, x + w / 3, ey, 2, g, true, kInk, kInk, glow);
    eye(p, x + w * 2 / 3, ey, 2, g, false, kInk, kInk, glow);
    p.rect(x + w / 2 - 3, y + static_cast<int>(h * 0.8), 6, 1, Color(0.6, 0.3, 0.3));
}

void paint_body(Painter& p, int x, int y, int w, int h, Color cloth, Color trim, double left_arm, double right_arm) {
    const int arm = std::max(3, w / 6);
    p.rect(x + arm, y, w - 2 * arm, h, cloth);
    p.rect(x + w / 2 - 1, y, 2, h, trim);
    // Each arm is a thick stroke from its shoulder; the left one swings out to the left.
    const int len = h * 3 / 4;
    auto limb = [&](int sx, double deg, int side) {
        const double a = deg * M_PI / 180.0;
        // The angle counts from straight down and `side` mirrors it: at 90 degrees the left arm
        // has dx = -1 and dy = 0, putting its hand `len` px left of the shoulder.
        const double dx = side * std::sin(a), dy = std::cos(a);
        // Squares stamped one pixel apart overlap, so a slanted arm has no holes.
        for (int k = 0; k <= len; ++k) {
            const double px = sx + dx * k, py = y + 3 + dy * k;
            p.rect(static_cast<int>(std::lround(px - arm / 2.0)), static_cast<int>(std::lround(py - arm / 2.0)), arm, arm,
                   cloth);
        }
        p.ellipse(sx + dx * len, y + 3 + dy * len, arm * 0.6 + 0.5, arm * 0.6 + 0.5, kBoneWhite);
    };
    limb(x + arm, left_arm, -1);
    limb(x + w - arm, right_arm, 1);
}

void paint_bone(Painter& p, int x, int y, int thick, int len, Color c) {
    // The shaft spans the distance between the knobs' centres, so `len` has to exceed `thick`.
    // With 10 and 64 it fills rows 5 to 58, and the knobs sit at 5 and 59.
    p.rect(x + thick / 4, y + thick / 2, thick - thick / 2, len - thick, c);
    for (int end : {y + thick / 2, y + len - thick / 2}) {
        p.ellipse(x + thick * 0.3, end, thick * 0.32, thick * 0.4, c);
        p.ellipse(x + thick * 0.7, end, thick * 0.32, thick * 0.4, c);
    }
}

void paint_legs(Painter& p, int x, int y, int w, int h, Color cloth, int spread) {
    const int leg = w / 3;
    for (int side : {0, 1}) {
        const int top = x + (side ? w - leg : 0);
        // Each foot moves out by `spread`, so the gap between the feet grows by twice that.
        const int foot = top + (side ? spread : -spread);
        for (int j = 0; j < h - 3; ++j) {
            // Division truncates toward zero for both signs, which keeps the legs mirror images:
            // with h = 24 and spread 5, row 10 is 2 px out on either side.
            const int at = top + (foot - top) * j / std::max(1, h - 3);
            p.rect(at, y + j, leg, 1, cloth);
        }
        p.rect(foot - 2, y + h - 4, leg + 4, 4, Color::white());
    }
}

std::shared_ptr<Texture> legs_texture(int w, int h, int margin, Color cloth, int spread) {
    Image img(w + 2 * margin, h);
    Painter p{img};
    paint_legs(p, margin, 0, w, h, cloth, spread);
    return Texture::from_image(std::move(img));
}

std::shared_ptr<Texture> glow_texture(int size, Color c) {
    Image img(size, size);
    const double r = size / 2.0;
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            const double d = std::hypot(i + 0.5 - r, j + 0.5 - r) / r;
            if (d >= 1) continue;
            // The tint is whitest in the middle and plain `c` from d = 0.6 outward; the opacity of
            // `c` itself is replaced. At d = 0.5 a pixel is 10% white with opacity 0.25.
            Color k = c.lerp(Color::white(), std::max(0.0, 0.6 - d));
            k.a = (1 - d) * (1 - d);
            img.set_pixel(i, j, k);
        }
    return Texture::from_image(std::move(img));
}

Image glitched(const Image& img, std::uint32_t seed) {
    Dice dice(seed);
    Image out(img.width, img.height);
    int y = 0;
    while (y < img.height) {
        const int band = 2 + dice.roll(6);
        // One band in three stays put on the first roll; the others move by -4 to 4 px, where 0
        // can still come up.
        const int shift = dice.roll(3) == 0 ? 0 : dice.roll(9) - 4;
        const bool split = dice.roll(3) == 0;
        for (int j = y; j < std::min(img.height, y + band); ++j)
            for (int i = 0; i < img.width; ++i) {
                // Reading from i - shift moves the band right for a positive shift. With the
                // colour split the column read can lie 6 px past either side, so Image::pixel has
                // to accept that.
                Color c = img.pixel(i - shift, j);
                if (split) {
                    // Red drifts left and blue right of the rest.
                    c.r = img.pixel(i - shift + 2, j).r;
                    c.b = img.pixel(i - shift - 2, j).b;
                    // Taking the largest opacity keeps the red and blue fringes visible where the
                    // unsplit pixel is transparent.
                    c.a = std::max({c.a, img.pixel(i - shift + 2, j).a, img.pixel(i - shift - 2, j).a});
                }
                out.set_pixel(i, j, c);
            }
        y += band;
    }
    return out;
}

Image glitch_blocks(int w, int h, std::uint32_t seed) {
    Dice dice(seed);
    Image img(w, h);
    Painter p{img};
    const Color colours[] = {Color(1, 0, 1, 0.8), Color(0, 1, 1, 0.8), Color(1, 1, 1, 0.7), Color(0.1, 0.1, 0.1, 0.8)};
    // The bound is rolled again at each check: five blocks are certain and nine the most, since k
    // = 9 fails even against 5 + 4. The width roll needs w of at least 2, as w / 2 is its divisor.
    for (int k = 0; k < 5 + dice.roll(5); ++k)
        p.rect(dice.roll(w), dice.roll(h), 3 + dice.roll(w / 2), 1 + dice.roll(4), colours[dice.roll(4)]);
    return img;
}

}  // namespace qm::game::art
