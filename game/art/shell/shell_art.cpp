/*
 * Paints the shell's small pictures in code and keeps each one as a shared texture. A request
 * first looks in a cache keyed by name; on a miss the name is matched against the known pictures,
 * a helper paints an Image pixel by pixel, and the texture made from it is stored for later calls.
 * Tiles are laid out so that their patterns join across the edges. Buttons and icons share two
 * frame painters that draw the background first and then run a callback for the symbol, so the
 * symbol always lies on top.
 */
#include "game/art/shell/shell_art.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "game/art/battle/painter.h"
#include "game/art/battle/pixel_font.h"
#include "game/shell/border_modes.h"

namespace qm::game {
namespace {

using art::Painter;

// Line themes 0-12 in their own colours, 13-16 in greys for the rainbow
// tint. A 4x4 tile, the same both ways, so it runs along every edge.
Image line_theme(int t) {
    // Needs one entry for each theme below kFirstRainbowTheme, because the index is checked
    // against that constant and not against the array. Themes 0 and 3 are both white and differ
    // only by the checks that 3 gets below.
    static constexpr Color kSolid[] = {
        Color::rgb8(255, 255, 255), Color::rgb8(200, 200, 200), Color::rgb8(255, 60, 60), Color::rgb8(255, 255, 255),
        Color::rgb8(255, 160, 40),  Color::rgb8(255, 230, 60),  Color::rgb8(80, 220, 90),  Color::rgb8(60, 200, 255),
        Color::rgb8(70, 90, 255),   Color::rgb8(190, 80, 255),  Color::rgb8(255, 120, 200), Color::rgb8(120, 80, 40),
        Color::rgb8(40, 40, 40),
    };
    Image img(kLineCell, kLineCell);
    Painter p{img};
    // The greys darken in steps of 0.12: with the first rainbow theme at 13, theme 16 gets 1 -
    // 0.12 * 3 = 0.64.
    Color c = t < kFirstRainbowTheme ? kSolid[t] : Color::white() * (1.0 - 0.12 * (t - kFirstRainbowTheme));
    // Full alpha whichever branch chose the colour, so scaling the grey cannot leave the tile
    // partly see-through.
    c.a = 1;
    p.rect(0, 0, kLineCell, kLineCell, c);
    // Some themes are checked with a darker shade, some dotted with black.
    Color second = t % 4 == 1 ? Color::black() : c * Color(0.55, 0.55, 0.55, 1);
    // Themes 1, 5, 9 and 13 get black squares, 3, 7, 11, 15 and 16 the darker shade, and the rest
    // stay plain. Two 2x2 squares on the diagonal of a 4x4 tile continue as an even checkerboard
    // when it repeats.
    if (t % 4 == 1 || t % 4 == 3 || t >= 15) {
        p.rect(0, 0, 2, 2, second);
        p.rect(2, 2, 2, 2, second);
    }
    return img;
}

// One tile per picture frame, drawn in shades of that frame's blend colour.
Image border_frame(int f) {
    Image img(kFrameCell, kFrameCell);
    Painter p{img};
    // `f` must be a valid index here; the range check is done by numbered() before the call.
    Color base = kBlendColors[f];
    Color light = base.lerp(Color::white(), 0.45), dark = base * Color(0.45, 0.45, 0.45, 1);
    p.rect(0, 0, kFrameCell, kFrameCell, base);
    // Four patterns shared by sixteen frames: frames 1, 5, 9 and 13 are all diamonds and differ
    // only in colour.
    switch (f % 4) {
        case 0:  // bricks
            for (int y = 0; y < kFrameCell; y += 4) p.rect(0, y, kFrameCell, 1, dark);
            // One upright joint per row, at x 12 in even rows and x 4 in odd ones. Each brick is
            // thus 16 wide, wraps over the tile's edge and sits half a brick off its neighbours.
            for (int y = 0; y < kFrameCell; y += 4) p.rect((y / 4) % 2 ? 4 : 12, y, 1, 4, dark);
            break;
        case 1:  // diamonds
            // Each pass sets one pixel on each of the four sides. The outline reaches all four
            // edges of the tile, so repeated tiles join into a lattice.
            for (int i = 0; i < 8; ++i) {
                p.rect(8 - i, i, 1, 1, light);
                p.rect(8 + i, i, 1, 1, light);
                p.rect(i, 8 + i, 1, 1, light);
                p.rect(15 - i, 8 + i, 1, 1, light);
            }
            break;
        case 2:  // checks
            // Odd rows start 4 pixels in. The pattern repeats every 8 pixels, which divides the
            // 16-pixel tile, so the checks run on across the seam.
            for (int y = 0; y < kFrameCell; y += 4)
                for (int x = (y / 4) % 2 * 4; x < kFrameCell; x += 8) p.rect(x, y, 4, 4, dark);
            break;
        default:  // dots and stars
            p.ellipse(4, 4, 1.6, 1.6, light);
            p.ellipse(12, 12, 1.6, 1.6, light);
            p.rect(11, 3, 3, 1, light);
            p.rect(12, 2, 1, 3, light);
            break;
    }
    return img;
}

// "name_<n>" with n in [0, count): n, else -1.
int numbered(std::string_view name, std::string_view prefix, int count) {
    // This test has to come first: substr(0, n) accepts a name shorter than the prefix, while the
    // substr below would throw for one.
    if (name.substr(0, prefix.size()) != prefix) return -1;
    std::string_view rest = name.substr(prefix.size());
    // At most two digits, so `n` stays below 100 and cannot overflow. A leading zero is accepted:
    // "line_theme_07" gives 7.
    if (rest.empty() || rest.size() > 2) return -1;
    int n = 0;
    for (char ch : rest) {
        if (ch < '0' || ch > '9') return -1;
        n = n * 10 + (ch - '0');
    }
    return n < count ? n : -1;
}

// Paints a touch button and then lets `glyph` draw on it. The two rim rectangles overlap in a
// cross that leaves the 2x2 corners unpainted, which rounds the button; the face sits 2 pixels
// inside the rim.
Image button(Color face, const std::function<void(Painter&)>& glyph) {
    Image img(kButtonW, kButtonH);
    Painter p{img};
    Color rim = Color(1, 1, 1, 1);
    p.rect(2, 0, kButtonW - 4, kButtonH, rim);
    p.rect(0, 2, kButtonW, kButtonH - 4, rim);
    p.rect(2, 2, kButtonW - 4, kButtonH - 4, face);
    glyph(p);
    return img;
}

// `dir` is 0 for right, 1 for left, 2 for up and 3 for down.
Image arrow(int dir) {
    return button(Color(0.12, 0.12, 0.12), [dir](Painter& p) {
        // A triangle pointing right, turned for the other directions.
        for (int i = 0; i < 7; ++i)
            for (int j = -i; j <= i; ++j) {
                // Column i is 2i + 1 pixels tall, from the tip at (17, 14) to the base at x 11,
                // rows 8 to 20. Left mirrors x as 26 - a, putting the tip at x 9. Up and down swap
                // the axes; b - 1 moves the middle from row 14 of 29 to column 13 of 27, so the
                // tips land at (13, 11) and (13, 17).
                int a = 17 - i, b = 14 + j;  // tip at x 17
                int x = a, y = b;
                if (dir == 1) { x = 26 - a; }
                if (dir == 2) { x = b - 1; y = 28 - a; }
                if (dir == 3) { x = b - 1; y = a; }
                p.img.set_pixel(x, y, Color::white());
            }
    });
}

// 5x7 letters the buttons and icons need beyond the pixel font.
const char* const* glyph(char ch) {
    static const char* const kZ[] = {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"};
    static const char* const kX[] = {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"};
    static const char* const kC[] = {".####", "#....", "#....", "#....", "#....", "#....", ".####"};
    static const char* const kD[] = {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."};
    static const char* const kS[] = {".####", "#....", "#....", ".###.", "....#", "....#", "####."};
    static const char* const k1[] = {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."};
    switch (ch) {
        case 'Z': return kZ;
        case 'X': return kX;
        case 'D': return kD;
        case 'S': return kS;
        case '1': return k1;
        // 'C' has no case of its own and comes from here, so any letter missing above is drawn as
        // a C too.
        default: return kC;
    }
}

// The action buttons' letters, drawn at twice their size.
Image letter_button(char ch) {
    // At double size a letter is 10 wide and 14 tall, so it starts at x (27 - 10) / 2 = 8 and
    // fills rows 8 to 21.
    return button(Color(0.12, 0.12, 0.12), [ch](Painter& p) { p.grid((kButtonW - 10) / 2, 8, glyph(ch), 7, Color::white(), 2); });
}

// Paints a ring, or a full disc when `r_in` is 0. Distances run from pixel centres, hence the 0.5,
// which keeps the shape symmetric for even sizes. For the joystick base, radii 63 and 56 in a 128
// picture give a ring 7 pixels thick with 1 pixel to spare at the edge.
Image circle(int size, double r_out, double r_in, Color c) {
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0);
            if (d <= r_out && d >= r_in) img.set_pixel(x, y, c);
        }
    return img;
}

// The callback runs before this returns, so callers may capture locals by reference. The border
// takes the outermost pixel, which leaves 1 to 20 free for the symbol.
Image icon(const std::function<void(Painter&)>& glyph) {
    Image img(22, 22);
    Painter p{img};
    p.rect(0, 0, 22, 22, Color(0, 0, 0, 0.55));
    p.rect(0, 0, 22, 1, Color::white());
    p.rect(0, 21, 22, 1, Color::white());
    p.rect(0, 0, 1, 22, Color::white());
    p.rect(21, 0, 1, 22, Color::white());
    glyph(p);
    return img;
}

Image glyph_icon(char ch) {
    return icon([ch](Painter& p) { p.grid(9, 8, glyph(ch), 7, Color::white()); });
}

Image text_icon(std::u32string_view s) {
    return icon([s](Painter& p) {
        // Measured first because the width depends on the text; a width of 9 would start at (22 -
        // 9) / 2 = 6.
        int w = art::pixel_text_width(s);
        art::draw_pixel_text(p.img, (22 - w) / 2, 8, s, Color::white());
    });
}

Image heart() {
    static const char* const rows[] = {
        "................", "..####....####..", ".######..######.", "################",
        "################", "################", "################", ".##############.",
        "..############..", "...##########...", "....########....", ".....######.....",
        "......####......", ".......##.......", "................", "................",
    };
    Image img(16, 16);
    Painter p{img};
    // The 16 is the number of rows to read, so it has to match the array.
    p.grid(0, 0, rows, 16, Color::white());
    return img;
}

// Paints the picture anew on each call; only shell_texture() remembers the result. A numbered name
// that is out of range, such as "border_frame_16", falls through to the unknown-name case at the
// end.
Image make(std::string_view name) {
    const Color w = Color::white();
    if (name == "pixel") return Image(1, 1, w);
    if (int t = numbered(name, "line_theme_", kLineThemeCount); t >= 0) return line_theme(t);
    if (int f = numbered(name, "border_frame_", 16); f >= 0) return border_frame(f);
    if (name == "arrow_right") return arrow(0);
    if (name == "arrow_left") return arrow(1);
    if (name == "arrow_up") return arrow(2);
    if (name == "arrow_down") return arrow(3);
    if (name == "btn_z") return letter_button('Z');
    if (name == "btn_x") return letter_button('X');
    if (name == "btn_c") return letter_button('C');
    if (name == "joy_base") return circle(128, 63, 56, Color(1, 1, 1, 0.8));
    if (name == "joy_knob") return circle(48, 23, 0, Color(1, 1, 1, 0.9));
    if (name == "soul") return heart();
    if (name == "icon_settings") return icon([&](Painter& p) {
        p.ellipse(11, 11, 6, 6, w);
        p.ellipse(11, 11, 2.5, 2.5, Color(0, 0, 0, 1));
        for (int i = 0; i < 4; ++i) p.rect(i % 2 ? 3 : 10, i % 2 ? 10 : 3, i % 2 ? 16 : 2, i % 2 ? 2 : 16, w);
        // The bars have just crossed the hub, so the hole is painted again; otherwise the middle
        // would stay white.
        p.ellipse(11, 11, 2.5, 2.5, Color(0, 0, 0, 1));
    });
    if (name == "icon_debug") return glyph_icon('D');
    if (name == "icon_nastroyki") return icon([&](Painter& p) {
        p.rect(5, 6, 12, 2, w);
        p.rect(5, 11, 12, 2, w);
        p.rect(5, 16, 12, 2, w);
        // Each knob starts one pixel above its bar and is 4 tall, so it sticks out by one pixel on
        // both sides of the 2-pixel bar.
        p.rect(8, 5, 2, 4, w);
        p.rect(13, 10, 2, 4, w);
        p.rect(9, 15, 2, 4, w);
    });
    if (name == "icon_border") return icon([&](Painter& p) {
        p.rect(4, 6, 14, 1, w);
        p.rect(4, 15, 14, 1, w);
        p.rect(4, 6, 1, 10, w);
        p.rect(17, 6, 1, 10, w);
        p.rect(7, 9, 8, 4, w);
    });
    if (name == "icon_plus") return icon([&](Painter& p) { p.rect(6, 10, 10, 2, w); p.rect(10, 6, 2, 10, w); });
    if (name == "icon_minus") return icon([&](Painter& p) { p.rect(6, 10, 10, 2, w); });
    if (name == "icon_restart") return icon([&](Painter& p) {
        // Steps from 30 to 324 degrees, leaving the ring open on the right. With y growing
        // downwards the last dot lands at (16, 7), where the arrowhead below joins it.
        for (int a = 30; a < 330; a += 6) {
            double r = a * 3.14159265 / 180;
            // lround rounds evenly on both sides of zero; a bare cast would pull the dots towards
            // the centre and distort the ring.
            p.rect(11 + static_cast<int>(std::lround(6 * std::cos(r))), 11 + static_cast<int>(std::lround(6 * std::sin(r))), 2, 2, w);
        }
        p.rect(15, 4, 4, 2, w);
        p.rect(17, 4, 2, 4, w);
    });
    if (name == "icon_quit") return icon([&](Painter& p) {
        // Each stroke is two lines one row apart, which makes it thicker than a single line.
        p.line(6, 6, 15, 15, w);
        p.line(6, 7, 14, 15, w);
        p.line(15, 6, 6, 15, w);
        p.line(15, 7, 7, 15, w);
    });
    // Goes through the pixel font because glyph() has no R and would give a C.
    if (name == "icon_reset_all") return text_icon(U"R");
    if (name == "icon_reset_one") return glyph_icon('1');
    if (name == "icon_save") return glyph_icon('S');
    if (name == "icon_unfocus") return text_icon(U"OK");
    if (name == "icon_side") return icon([&](Painter& p) {
        p.rect(5, 8, 12, 1, w);
        p.rect(5, 13, 12, 1, w);
        p.line(5, 8, 8, 5, w);
        p.line(16, 13, 13, 16, w);
    });
    if (name == "icon_top_hider") return icon([&](Painter& p) { p.rect(4, 4, 14, 4, w); p.rect(8, 12, 6, 2, w); });
    // A string_view need not end in a zero, so the length is passed along. The fallback picture is
    // cached like any other, so the line appears once for each unknown name.
    std::fprintf(stderr, "shell art: no picture named \"%.*s\"\n", static_cast<int>(name.size()), name.data());
    return Image(4, 4, Color(1, 0, 1));
}

}  // namespace

// The map lives until the program ends and holds a reference to each texture, so none is released
// when its users let go. It has no lock, so calls must not overlap between threads. All callers of
// one name share one texture.
std::shared_ptr<Texture> shell_texture(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
    // std::less<> lets the map compare against the string_view directly, so a hit builds no
    // std::string.
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    auto t = Texture::from_image(make(name));
    cache.emplace(std::string(name), t);
    return t;
}

}  // namespace qm::game
