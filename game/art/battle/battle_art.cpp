/*
 * Draws the main battle's small white pictures from character grids, painted shapes and pixel-font
 * words, and hands out shared pointers to them. A fixed picture sits in a function-local static,
 * so the first call builds it and later calls return the same object. The caption and button
 * sheets are chosen by name and sit in a map inside their function. Frame order matters, because
 * the header gives the frame numbers their meaning.
 */
#include "game/art/battle/battle_art.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/render/pixel_grid.h"
#include "engine/render/text/font.h"
#include "game/art/battle/painter.h"
#include "game/art/battle/pixel_font.h"

namespace qm::game::art {

namespace {
// Both hearts are 16 by 14 with the same outline, so switching from whole to cracked does not move
// the picture.
const std::vector<std::string_view> kHeart = {
    "................",
    "..####....####..",
    ".######..######.",
    "################",
    "################",
    "################",
    "################",
    ".##############.",
    "..############..",
    "...##########...",
    "....########....",
    ".....######.....",
    "......####......",
    ".......##.......",
};
// The crack runs down the middle in a zigzag.
const std::vector<std::string_view> kCracked = {
    "................",
    "..####....####..",
    ".######..######.",
    "#######.########",
    "########.#######",
    "#######.########",
    "######.#########",
    ".######.#######.",
    "..######.#####..",
    "...####.#####...",
    "....####.###....",
    ".....##.###.....",
    "......#.##......",
    ".......##.......",
};
const std::vector<std::string_view> kShard = {
    ".##.",
    "###.",
    ".###",
    "..#.",
};
// The grids and this palette are filled at program start, so a static initialiser in another file
// must not ask for these pictures.
const std::map<char, Color> kWhite = {{'#', Color::white()}};
}  // namespace

std::shared_ptr<Texture> pixel_texture() {
    static auto t = texture_from_grid({"#"}, kWhite);
    return t;
}

// The first call builds both pictures, whichever is asked for; heart_frames() reuses these same
// two textures.
std::shared_ptr<Texture> heart_texture(bool cracked) {
    static auto whole = texture_from_grid(kHeart, kWhite);
    static auto broken = texture_from_grid(kCracked, kWhite);
    return cracked ? broken : whole;
}

std::shared_ptr<SpriteFrames> heart_frames() {
    static auto f = [] {
        auto s = std::make_shared<SpriteFrames>();
        s->add_animation("default", 5, false);
        s->add_frame("default", heart_texture(false));
        s->add_frame("default", heart_texture(true));
        return s;
    }();
    return f;
}

std::shared_ptr<Texture> shard_texture() {
    static auto t = texture_from_grid(kShard, kWhite);
    return t;
}

std::shared_ptr<Texture> dust_texture() {
    static auto t = texture_from_grid({"##", "##"}, kWhite);
    return t;
}

std::shared_ptr<SpriteFrames> caption_frames(const std::string& which) {
    static std::map<std::string, std::shared_ptr<SpriteFrames>> cache;
    // A reference into a std::map stays valid, so the sheet assigned to f below is the one later
    // calls find.
    auto& f = cache[which];
    if (f) return f;
    static const std::map<std::string, std::pair<std::u32string, std::u32string>> kWords = {
        {"hp", {U"HP", U"ОЗ"}}, {"kr", {U"KR", U"КР"}}};
    auto it = kWords.find(which);
    auto words = it != kWords.end() ? it->second : std::pair<std::u32string, std::u32string>{};
    f = std::make_shared<SpriteFrames>();
    f->add_animation("default", 5, false);
    for (const auto& w : {words.first, words.second}) {
        Image img(pixel_text_width(w), 7);
        draw_pixel_text(img, 0, 0, w, Color::white());
        f->add_frame("default", Texture::from_image(std::move(img)));
    }
    return f;
}

std::shared_ptr<SpriteFrames> button_frames(const std::string& which) {
    static std::map<std::string, std::shared_ptr<SpriteFrames>> cache;
    auto& f = cache[which];
    if (f) return f;
    static const std::map<std::string, std::pair<std::u32string, std::u32string>> kWords = {
        {"Fight", {U"FIGHT", U"БОЙ"}},
        {"Act", {U"ACT", U"ДЕЙСТВ"}},
        {"Item", {U"ITEM", U"ВЕЩИ"}},
        {"Mercy", {U"MERCY", U"ПОЩАДА"}},
    };
    auto it = kWords.find(which);
    // An unknown name gets two empty words, so both animations still exist with their idle and lit
    // frames.
    auto words = it != kWords.end() ? it->second : std::pair<std::u32string, std::u32string>{};
    f = std::make_shared<SpriteFrames>();
    // A framed button, 110 by 42: the word in the middle; the lit frame has a heart in place of the mark.
    auto draw = [](const std::u32string& word, bool lit) {
        Image img(110, 42);
        Painter p{img};
        Color c = Color::white();
        p.rect(0, 0, 110, 3, c);
        p.rect(0, 39, 110, 3, c);
        p.rect(0, 0, 3, 42, c);
        p.rect(107, 0, 3, 42, c);
        int w = pixel_text_width(word, 2);
        // Centres the word in the 74 pixels from x 30 to 104, clear of the mark on the left: a
        // width of 58 starts at 30 + 8 = 38.
        int x = 30 + (74 - w) / 2;
        draw_pixel_text(img, x, 14, word, c, 2);
        // Five dots at 3 pixels each span x 8 to 22. The count of 7 must match the rows in the
        // array.
        if (lit) p.grid(8, 14, std::array<const char*, 7>{"##.##", "#####", "#####", ".###.", "..#..", ".....", "....."}.data(), 7, c, 3);
        else p.rect(10, 15, 14, 12, c);
        return Texture::from_image(std::move(img));
    };
    for (const auto& [anim, word] : {std::pair{"default", words.first}, std::pair{"rus", words.second}}) {
        f->add_animation(anim, 5, false);
        f->add_frame(anim, draw(word, false));
        f->add_frame(anim, draw(word, true));
    }
    return f;
}



std::shared_ptr<SpriteFrames> slash_frames() {
    static auto f = [] {
        auto s = std::make_shared<SpriteFrames>();
        s->add_animation("default", 10, false);
        for (int i = 0; i < 6; ++i) {
            // The cut grows down the picture, then thins out.
            Image img(24, 96);
            Painter p{img};
            // Frames 0 to 3 are 24, 48, 72 and 96 rows long and 4 wide; frames 4 and 5 keep the
            // full length at widths 2 and 1.
            int len = std::min(96, (i + 1) * 24);
            int w = i < 4 ? 4 : 6 - i;
            // y * 8 / 96 moves the cut one pixel right every 12 rows, so it leans 7 pixels from
            // top to bottom.
            for (int y = 0; y < len; ++y) p.rect(12 - w / 2 + (y * 8) / 96 - 4, y, std::max(1, w), 1, Color::white());
            s->add_frame("default", Texture::from_image(std::move(img)));
        }
        return s;
    }();
    return f;
}

}  // namespace qm::game::art
