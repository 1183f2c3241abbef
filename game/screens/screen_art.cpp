/*
 * Draws small pictures in code and hands them out as shared textures. screen_texture() draws on a
 * cache miss only, while enlarged() builds a new texture at each call.
 */
#include "game/screens/screen_art.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "engine/math/color.h"

namespace qm::game {
namespace {

// A white eight-toothed gear with a hole, 24 px across.
std::shared_ptr<Texture> gear() {
    constexpr int kSize = 24;
    Image img(kSize, kSize);
    // The centre falls between pixels, at 11.5 of 0..23, which keeps the gear symmetric.
    const double c = (kSize - 1) / 2.0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double dx = x - c, dy = y - c, r = std::sqrt(dx * dx + dy * dy);
            const double a = std::atan2(dy, dx);
            // cos(8a) peaks eight times a turn, once per tooth.
            const bool tooth = std::cos(a * 8) > 0.3;
            if (r >= 3.5 && (r <= 8.0 || (tooth && r <= 11.5))) img.set_pixel(x, y, Color::white());
        }
    return Texture::from_image(std::move(img));
}

}  // namespace

std::shared_ptr<Texture> enlarged(const Texture& picture, int factor) {
    const Image& from = picture.image();
    Image img(from.width * factor, from.height * factor);
    // With factor 3, columns 0..2 read source column 0 and columns 3..5 read column 1.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) img.set_pixel(x, y, from.pixel(x / factor, y / factor));
    return Texture::from_image(std::move(img));
}

std::shared_ptr<Texture> screen_texture(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<Texture> t;
    if (name == "gear") t = gear();
    if (!t) {
        std::fprintf(stderr, "quellmark: the screens have no picture \"%.*s\"\n", int(name.size()), name.data());
        Image img(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) img.set_pixel(x, y, Color(1, 0, 1));
        t = Texture::from_image(std::move(img));
    }
    // The magenta placeholder is cached too, so an unknown name is reported once.
    cache.emplace(std::string(name), t);
    return t;
}

}  // namespace qm::game
