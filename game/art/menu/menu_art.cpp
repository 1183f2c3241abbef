/*
 * Draws the menus' pictures by name. menu_texture() looks in its cache first and otherwise asks
 * make(), which matches the name and calls a drawing helper or paints a small picture on the spot.
 * The helpers mostly work on a Pen, which owns its image until done() turns it into a texture.
 * Later shapes cover earlier ones, so the order of the drawing calls is part of each picture. A
 * name make() does not know comes back as null, and menu_texture() puts a bright placeholder in
 * its place.
 */
#include "game/art/menu/menu_art.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "engine/render/pixel_grid.h"
#include "game/art/battle/pixel_font.h"

namespace qm::game {
namespace {

// Small drawing kit on an Image.
struct Pen {
    Image img;
    Pen(int w, int h) : img(w, h) {}
    void rect(int x, int y, int w, int h, Color c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) img.set_pixel(i, j, c);
    }
    // Distances run from whole pixel positions, not pixel middles, so a disc with a whole-number
    // centre is symmetric about that pixel and an odd number of pixels wide.
    void disc(double cx, double cy, double r, Color c) {
        for (int j = static_cast<int>(cy - r); j <= static_cast<int>(cy + r); ++j)
            for (int i = static_cast<int>(cx - r); i <= static_cast<int>(cx + r); ++i)
                if ((i - cx) * (i - cx) + (j - cy) * (j - cy) <= r * r) img.set_pixel(i, j, c);
    }
    void ring(double cx, double cy, double r, double w, Color c) {
        for (int j = static_cast<int>(cy - r); j <= static_cast<int>(cy + r); ++j)
            for (int i = static_cast<int>(cx - r); i <= static_cast<int>(cx + r); ++i) {
                double d = std::sqrt((i - cx) * (i - cx) + (j - cy) * (j - cy));
                // The width w is measured inwards from r: r 6 and w 2 fill the distances 4 to 6.
                if (d <= r && d >= r - w) img.set_pixel(i, j, c);
            }
    }
    void frame(int x, int y, int w, int h, Color c) {
        rect(x, y, w, 1, c);
        rect(x, y + h - 1, w, 1, c);
        rect(x, y, 1, h, c);
        rect(x + w - 1, y, 1, h, c);
    }
    // Moves the image out, so this must be the last call on a Pen.
    std::shared_ptr<Texture> done() { return Texture::from_image(std::move(img)); }
};

constexpr Color kWhite{1, 1, 1}, kYellow{1, 1, 0}, kRed{0.9, 0.1, 0.15}, kDark{0.08, 0.06, 0.12};

// Three hooded figures side by side on a ridge: the menu art. It fits
// between the main list and the bottom edge, and beside the mode chooser.
std::shared_ptr<Texture> trio(bool fenwold) {
    Pen p(kTrioWidth, kTrioHeight);
    const Color sky = fenwold ? Color(0.10, 0.14, 0.10) : Color(0.07, 0.05, 0.14);
    // The sky starts about a fifth of the way to black and is half way there at y 80, since (80 +
    // 50) / 260 = 0.5.
    for (int y = 0; y < kTrioHeight; ++y) p.rect(0, y, kTrioWidth, 1, sky.lerp(Color::black(), (y + 50) / 260.0));
    p.disc(80, 180, 130, fenwold ? Color(0.12, 0.2, 0.1) : Color(0.12, 0.1, 0.2));
    const double xs[] = {24, 80, 136};
    const Color cloaks[] = {Color(0.55, 0.2, 0.2), Color(0.3, 0.3, 0.6), Color(0.25, 0.5, 0.3)};
    // Each figure is layered from back to front: cloak, hood, dark face, eyes. The middle one
    // stands 12 pixels higher, and the cloaks, 44 wide and 56 apart, leave 12 pixels between them.
    for (int k = 0; k < 3; ++k) {
        const double x = xs[k], top = k == 1 ? 10 : 22;
        p.rect(static_cast<int>(x - 22), static_cast<int>(top + 30), 44, 100, cloaks[k]);
        p.disc(x, top + 16, 20, cloaks[k]);
        p.disc(x, top + 20, 12, kDark);
        p.rect(static_cast<int>(x - 7), static_cast<int>(top + 18), 4, 3, fenwold ? kYellow : kWhite);
        p.rect(static_cast<int>(x + 3), static_cast<int>(top + 18), 4, 3, fenwold ? kYellow : kWhite);
    }
    return p.done();
}

std::shared_ptr<Texture> glyph_piece(const std::vector<std::string_view>& rows, Color c) {
    return texture_from_grid(rows, {{'#', c}, {'o', Color(c.r * 0.5, c.g * 0.5, c.b * 0.5)}});
}

// The title in a blocky 5 by 7 letter set, with a darker drop below each letter.
std::shared_ptr<Texture> title_piece(std::string_view letters) {
    // Widens the letters byte by byte, which is right for ASCII only.
    const std::u32string word(letters.begin(), letters.end());
    Pen p(art::pixel_text_width(word) + 1, 8);
    // The darker copy goes in first, one row lower, so the white letters cover all but its lower
    // edge; the eighth row of the picture is for this drop.
    art::draw_pixel_text(p.img, 0, 1, word, Color(0.45, 0.1, 0.15));
    art::draw_pixel_text(p.img, 0, 0, word, kWhite);
    return p.done();
}

// kind is the position in make()'s icon_names, so the cases and that list must keep the same
// order.
std::shared_ptr<Texture> icon(int kind) {
    Pen p(16, 16);
    switch (kind) {
        case 0:  // start: a heart
            p.disc(5, 6, 3.5, kRed);
            p.disc(10, 6, 3.5, kRed);
            // Each row loses a pixel on both sides: 12 wide at y 7, 2 wide at y 12, and nothing at
            // y 13.
            for (int y = 7; y < 14; ++y) p.rect(2 + (y - 7), y, 12 - 2 * (y - 7), 1, kRed);
            break;
        case 1:  // extras: a scroll
            p.rect(3, 3, 10, 10, Color(0.9, 0.85, 0.6));
            for (int y = 5; y < 12; y += 2) p.rect(5, y, 6, 1, Color(0.4, 0.3, 0.2));
            break;
        case 2:  // reset: a circular arrow
            p.ring(8, 8, 6, 2, kWhite);
            // Clears a gap in the ring for the arrow head, which therefore has to be drawn
            // afterwards.
            p.rect(8, 0, 5, 4, Color::transparent());
            p.rect(11, 1, 3, 3, kWhite);
            break;
        case 3:  // the bag
            p.disc(8, 10, 5.5, Color(0.75, 0.5, 0.25));
            p.rect(6, 2, 4, 3, Color(0.6, 0.4, 0.2));
            p.rect(5, 5, 6, 1, Color(0.4, 0.25, 0.1));
            break;
        case 4:  // settings: a cog
            p.disc(8, 8, 6, Color(0.7, 0.7, 0.75));
            for (int a = 0; a < 8; ++a) {
                double ang = a * 3.14159265 / 4;
                p.disc(8 + 6.5 * std::cos(ang), 8 + 6.5 * std::sin(ang), 1.5, Color(0.7, 0.7, 0.75));
            }
            // The hole comes last, or the body of the cog would fill it.
            p.disc(8, 8, 2.5, Color::transparent());
            break;
        default:  // achievements: a medal
            p.rect(5, 0, 2, 6, Color(0.2, 0.4, 0.9));
            p.rect(9, 0, 2, 6, Color(0.9, 0.2, 0.2));
            p.disc(8, 10, 5, Color(1, 0.8, 0.2));
            p.disc(8, 10, 2.5, Color(1, 0.95, 0.6));
            break;
    }
    return p.done();
}

std::shared_ptr<Texture> trophy() {
    Pen p(24, 28);
    const Color gold{1, 0.8, 0.2}, shade{0.75, 0.55, 0.1};
    p.rect(4, 2, 16, 10, gold);
    p.disc(12, 11, 8, gold);
    p.ring(3, 8, 4, 2, shade);
    p.ring(21, 8, 4, 2, shade);
    p.rect(10, 18, 4, 4, shade);
    p.rect(6, 22, 12, 4, gold);
    p.rect(6, 2, 2, 8, Color(1, 1, 0.8));
    return p.done();
}

std::shared_ptr<Texture> star() {
    return glyph_piece({"...#...", "...#...", "#######", ".#####.", "..###..", ".##.##.", "##...##"}, kYellow);
}

std::shared_ptr<Texture> cake() {
    Pen p(16, 16);
    p.rect(2, 8, 12, 6, Color(0.95, 0.85, 0.7));
    p.rect(2, 8, 12, 2, Color(1, 0.6, 0.75));
    p.rect(7, 3, 2, 5, kWhite);
    p.rect(7, 1, 2, 2, Color(1, 0.6, 0));
    p.rect(3, 11, 10, 1, kRed);
    return p.done();
}

// The gallery: six pictures of our own, large for the first four (drawn at 0.31).
std::shared_ptr<Texture> gallery(int k) {
    if (k >= 4) {
        Pen p(96, 96);
        const Color bg = k == 4 ? Color(0.1, 0.1, 0.3) : Color(0.05, 0.05, 0.05);
        p.rect(0, 0, 96, 96, bg);
        p.frame(0, 0, 96, 96, kWhite);
        p.disc(36, 40, 16, kRed);
        p.disc(60, 40, 16, kRed);
        // The heart narrows from 56 pixels at y 44 to 2 at y 71; from y 72 the width is zero or
        // less and rect() draws nothing.
        for (int y = 44; y < 80; ++y) p.rect(20 + (y - 44), y, 56 - 2 * (y - 44), 1, kRed);
        if (k == 5) p.rect(10, 84, 76, 4, kYellow);
        return p.done();
    }
    const int n = 512;
    Pen p(n, n);
    // Four skies and four figure colours: k is 0 to 3 here because the larger numbers have already
    // returned.
    const Color skies[] = {Color(0.35, 0.1, 0.3), Color(0.1, 0.15, 0.35), Color(0.1, 0.25, 0.15), Color(0.3, 0.25, 0.1)};
    for (int y = 0; y < n; ++y) p.rect(0, y, n, 1, skies[k].lerp(Color::black(), y / double(n) * 0.8));
    // Multiplying and taking the remainder scatters the stars without random numbers, so each run
    // gets the same sky. Star 4 lands at 548 % 512 = 36, 284 % 256 = 28, with radius 3.
    for (int i = 0; i < 40; ++i) p.disc((i * 137) % n, (i * 71) % (n / 2), 2 + i % 3, Color(1, 1, 1, 0.7));
    // A disc centred below the picture makes the curved ground: 640 - 409.6 puts its top near y
    // 230, over the lowest stars.
    p.disc(n / 2.0, n * 1.25, n * 0.8, Color(0.05, 0.05, 0.08));
    const Color figure[] = {Color(0.8, 0.3, 0.5), Color(0.6, 0.6, 0.9), Color(0.5, 0.8, 0.5), Color(0.9, 0.7, 0.3)};
    const int figures = k == 2 ? 3 : 1;
    for (int f = 0; f < figures; ++f) {
        // A lone figure stands at x 256; the three of picture 2 stand at 128, 256 and 384. The
        // remainder in the colour index wraps, giving them colours 2, 3 and 0.
        const double x = n * (figures == 1 ? 0.5 : 0.25 + 0.25 * f);
        p.rect(static_cast<int>(x - 50), n / 2, 100, n / 2, figure[(k + f) % 4]);
        p.disc(x, n / 2.0 - 10, 55, figure[(k + f) % 4]);
        p.disc(x, n / 2.0, 32, kDark);
        p.disc(x - 12, n / 2.0 - 4, 5, kWhite);
        p.disc(x + 12, n / 2.0 - 4, 5, kWhite);
    }
    p.frame(0, 0, n, n, kWhite);
    return p.done();
}

std::shared_ptr<Texture> make(std::string_view name) {
    if (name == "trio_1") return trio(false);
    if (name == "trio_2") return trio(true);
    if (name == "eye_glow") {
        Pen p(12, 12);
        // The half-transparent halo goes in before the solid core, which would otherwise be
        // covered.
        p.disc(6, 6, 5.5, Color(1, 1, 0.4, 0.5));
        p.disc(6, 6, 3, Color(1, 1, 0.7, 1));
        return p.done();
    }
    if (name == "title_1") return title_piece("QUE");
    if (name == "title_2") return title_piece("LLM");
    if (name == "title_3") return title_piece("ARK");
    if (name == "androd") {
        Pen p(120, 3);
        p.rect(0, 1, 120, 1, kRed);
        p.rect(55, 0, 10, 3, kRed);
        return p.done();
    }
    // The loop below passes the position in this list to icon(), and its limit of 6 must match the
    // length.
    static const char* icon_names[] = {"icon_start", "icon_extras", "icon_reset", "bag", "icon_settings", "icon_achievements"};
    for (int i = 0; i < 6; ++i)
        if (name == icon_names[i]) return icon(i);
    if (name == "trophy") return trophy();
    if (name == "star") return star();
    if (name == "line") {
        Pen p(60, 2);
        p.rect(0, 0, 60, 2, kYellow);
        return p.done();
    }
    if (name == "arrow") return glyph_piece({"#...", "##..", "###.", "####", "###.", "##..", "#..."}, kWhite);
    if (name == "link_game" || name == "link_channel") {
        Pen p(32, 32);
        p.rect(2, 2, 28, 28, name == "link_game" ? Color(0.85, 0.3, 0.3) : Color(0.9, 0.15, 0.15));
        if (name == "link_game") {
            p.rect(8, 12, 16, 8, kWhite);
            p.rect(11, 9, 3, 14, kWhite);
        } else {
            // The rows grow from 1 to 6 pixels and shrink back to 1, a triangle pointing right.
            for (int y = 10; y < 22; ++y) p.rect(12, y, 1 + (y < 16 ? y - 10 : 21 - y), 1, kWhite);
        }
        return p.done();
    }
    if (name == "cake") return cake();
    if (name == "dust") {
        Pen p(3, 3);
        p.rect(0, 1, 3, 1, kWhite);
        p.rect(1, 0, 1, 3, kWhite);
        return p.done();
    }
    if (name == "rain") {
        Pen p(1, 10);
        p.rect(0, 0, 1, 10, kWhite);
        return p.done();
    }
    if (name == "snow_particle" || name == "snow_particle_2") {
        Pen p(5, 5);
        // Radius 1.5 fills a 3 by 3 block; 2.2 adds one pixel at the middle of each side.
        p.disc(2, 2, name == "snow_particle" ? 1.5 : 2.2, kWhite);
        return p.done();
    }
    // The length is tested first so that name[8] exists; "gallery_3" gives 3.
    if (name.size() == 9 && name.substr(0, 8) == "gallery_" && name[8] >= '0' && name[8] <= '5') return gallery(name[8] - '0');
    return nullptr;
}

}  // namespace

std::shared_ptr<Texture> menu_texture(std::string_view name) {
    // std::less<> lets find() take the string_view directly, so a string is made only when a new
    // picture is stored.
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto t = make(name);
    if (!t) {
        // A string_view need not end in a zero byte, so the length is passed along with the text.
        std::fprintf(stderr, "menu art: no picture named \"%.*s\"\n", static_cast<int>(name.size()), name.data());
        Pen p(4, 4);
        p.rect(0, 0, 4, 4, Color(1, 0, 1));
        t = p.done();
    }
    // The placeholder is stored too, so an unknown name is reported once and not on each request.
    cache.emplace(std::string(name), t);
    return t;
}

}  // namespace qm::game
