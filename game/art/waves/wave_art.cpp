/*
 * Draws small pictures and short animations, some from character grids and some with shapes on an
 * image. Each public function builds its result when first asked, keeps it in a static of its own
 * and returns that same object from then on. A change made through one returned pointer therefore
 * shows wherever the picture is used. Functions that take a number bring it into range before
 * using it as an index. The animations compute each frame from its index k alone, so frames don't
 * depend on one another.
 */
#include "game/art/waves/wave_art.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/pixel_grid.h"
#include "game/art/battle/painter.h"

namespace qm::game::art {

namespace {
constexpr Color kWhite = Color::white();
constexpr Color kBlack = Color::black();
constexpr Color kRed{1, 0, 0};
constexpr Color kYellow{1, 1, 0};

std::shared_ptr<Texture> from(Image img) { return Texture::from_image(std::move(img)); }

// heart_half() reads this grid together with kCrack by fixed row and column numbers, so it must
// stay 13 rows of 16 characters, with one kCrack entry for each row.
const std::vector<std::string_view> kHeartRows = {
    "..####....####..", ".######..######.", "################", "################",
    "################", "################", ".##############.", "..############..",
    "...##########...", "....########....", ".....######.....", "......####......",
    ".......##.......",
};
// The crack between the halves: the column where the right half starts, per row.
constexpr int kCrack[] = {8, 8, 7, 8, 9, 8, 7, 8, 9, 8, 7, 8, 8};
}  // namespace

std::shared_ptr<Texture> eye_glint(int which) {
    static std::shared_ptr<Texture> t[3];
    // Numbers out of range fall to the nearest end, so -1 gives the first glint and 7 the third.
    which = which < 0 ? 0 : which > 2 ? 2 : which;
    if (!t[which]) {
        // The picture is 2r + 1 wide to give the cross a true middle column and row: 7, 9 or 11
        // px.
        const int r = 3 + which;  // each figure's eye its own size
        Image img(2 * r + 1, 2 * r + 1);
        Painter p{img};
        p.line(0, r, 2 * r, r, kWhite);
        p.line(r, 0, r, 2 * r, kWhite);
        p.ellipse(r + 0.5, r + 0.5, r / 2.0, r / 2.0, kWhite);
        t[which] = from(std::move(img));
    }
    return t[which];
}

std::shared_ptr<Texture> move_hint() {
    static auto t = texture_from_grid(
        {
            ".......#.......", "......###......", ".....#####.....", ".......#.......", ".......#.......",
            "..#.........#..", ".##.........##.", "#######.#######", ".##.........##.", "..#.........#..",
            ".......#.......", ".......#.......", ".....#####.....", "......###......", ".......#.......",
        },
        {{'#', kWhite}});
    return t;
}

std::shared_ptr<Texture> target_board() {
    static std::shared_ptr<Texture> t;
    if (!t) {
        Image img(546, 120);
        Painter p{img};
        p.ellipse(273, 60, 273, 60, kWhite);
        // The black ellipse is 4 px smaller in both radii, which leaves a white rim of the first
        // one showing.
        p.ellipse(273, 60, 269, 56, kBlack);
        // Rings of stripes, narrower toward the centre, where a strike counts most.
        for (int k = 0; k < 6; ++k) {
            // Painted from the largest to the smallest, because each ellipse covers the middle of
            // the one before; in the opposite order only the outermost would remain. The
            // horizontal radii run 250, 208, 166, 124, 82, 40, with green on even k and black on
            // odd.
            const double rx = 250 - k * 42, ry = 52 - k * 8.5;
            p.ellipse(273, 60, rx, ry, k % 2 ? kBlack : Color{0.1, 0.6, 0.2});
        }
        // Four columns from 271 put the line evenly about the centre at 273; it comes last so the
        // rings don't cover it.
        p.rect(271, 4, 4, 112, kWhite);
        t = from(std::move(img));
    }
    return t;
}

std::shared_ptr<Texture> fake_skull() {
    static auto t = texture_from_grid(
        {
            "...########...", "..##########..", ".############.", "##...####...##", "##....##....##",
            "###..####..###", "##############", ".######..####.", "..##.#.##.#.#.", "..#.#.#.#.##..",
            "...########...",
        },
        {{'#', kWhite}});
    return t;
}

std::shared_ptr<Texture> heart_half(int which) {
    static std::shared_ptr<Texture> t[2];
    // Zero picks the left half and any other number the right one.
    which = which == 0 ? 0 : 1;
    if (!t[which]) {
        Image img(16, 13);
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool right = x >= kCrack[y];
                // Each filled cell goes to exactly one half, so the two together make the whole
                // heart with no gap or overlap. In row 2 the crack is at 7: columns 0 to 6 go left
                // and 7 to 15 right. Both pictures keep the full 16 x 13 size, so drawn at the
                // same position they line up.
                if (kHeartRows[y][x] == '#' && right == (which == 1)) img.set_pixel(x, y, kWhite);
            }
        t[which] = from(std::move(img));
    }
    return t[which];
}

std::shared_ptr<SpriteFrames> grin_frames() {
    static std::shared_ptr<SpriteFrames> f;
    if (!f) {
        f = std::make_shared<SpriteFrames>();
        f->add_animation("default", 10, false);
        for (int k = 0; k < 12; ++k) {
            Image img(48, 20);
            Painter p{img};
            const double open = 1 + k * 0.75;  // the mouth opens frame by frame
            p.ellipse(24, 6, 22, open + 1, kWhite);
            p.ellipse(24, 6 - open / 2, 22, 3, Color::transparent());
            // The lines between the teeth lengthen with the mouth: their lower end goes from row 7
            // in the first frame to row 15 in the last, where `open` is 9.25.
            for (int x = 6; x < 44; x += 5) p.line(x, 4, x, int(6 + open), kBlack);
            f->add_frame("default", from(std::move(img)));
        }
    }
    return f;
}

std::shared_ptr<SpriteFrames> cursor_frames() {
    static std::shared_ptr<SpriteFrames> f;
    if (!f) {
        f = std::make_shared<SpriteFrames>();
        f->add_animation("default", 12, false);
        for (int k = 0; k < 6; ++k) {
            Image img(14, 128);
            Painter p{img};
            // Border and core swap colours on each frame, which makes the flash. The inner
            // rectangle is inset by 3 px all round, and the last frame, k = 5, has the white
            // border.
            p.rect(0, 0, 14, 128, k % 2 ? kWhite : kBlack);
            p.rect(3, 3, 8, 122, k % 2 ? kBlack : kWhite);
            f->add_frame("default", from(std::move(img)));
        }
    }
    return f;
}

std::shared_ptr<SpriteFrames> turn_slash_frames() {
    static std::shared_ptr<SpriteFrames> f;
    if (!f) {
        f = std::make_shared<SpriteFrames>();
        f->add_animation("default", 12, false);
        for (int k = 0; k < 6; ++k) {
            Image img(64, 96);
            Painter p{img};
            // A crescent that sweeps down and thins out.
            const double len = std::min(1.0, (k + 1) / 4.0);
            const int w = k < 4 ? 6 : 6 - 2 * (k - 3);
            for (int i = 0; i < int(90 * len); ++i) {
                // Runs from the upper right to the lower left; the sine adds a bulge of up to 6 px
                // to the left at mid-height, and nearly nothing at the ends. Each step is two rows
                // high, so neighbouring steps overlap.
                const int x = 60 - int(56.0 * i / 90 + 6 * std::sin(i / 90.0 * 3.14159));
                p.rect(x - w / 2, i + 3, std::max(1, w), 2, kRed);
            }
            f->add_frame("default", from(std::move(img)));
        }
    }
    return f;
}

std::shared_ptr<SpriteFrames> chainsaw_frames() {
    static std::shared_ptr<SpriteFrames> f;
    if (!f) {
        f = std::make_shared<SpriteFrames>();
        f->add_animation("default", 12, false);
        for (int k = 0; k < 8; ++k) {
            Image img(72, 40);
            Painter p{img};
            const int x0 = 4 + k * 4;  // the blade pushes in
            p.rect(x0, 14, 44, 12, Color{0.7, 0.7, 0.75});
            // Odd frames start the teeth 2 px further along, half of their 4 px spacing, so the
            // chain seems to run as the frames alternate.
            for (int x = x0 + (k % 2) * 2; x < x0 + 44; x += 4) {
                p.rect(x, 11, 2, 3, kWhite);
                p.rect(x + 1, 26, 2, 3, kWhite);
            }
            // Follows the blade and overlaps its first 2 px, so the two stay joined as x0 moves
            // from 4 to 32.
            p.rect(0, 10, x0 + 2, 20, kYellow);
            // Appears in the second half only, and widens from a radius of 10 px at k = 4 to 13 at
            // k = 7.
            if (k >= 4) p.ellipse(x0 + 46, 20, 6 + k, 8, kRed);
            f->add_frame("default", from(std::move(img)));
        }
    }
    return f;
}

}  // namespace qm::game::art
