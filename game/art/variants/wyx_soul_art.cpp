#include "game/art/variants/wyx_soul_art.h"

#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "engine/render/pixel_grid.h"
#include "game/art/battle/battle_art.h"

namespace qm::game::art {

namespace {

// How far inside the heart shape a point of the unit square lies (> 0 inside).
double heart_field(double x, double y) {
    // The classic implicit heart, turned point down.
    const double px = x * 1.25, py = -y * 1.25 + 0.25;
    const double a = px * px + py * py - 1;
    return -(a * a * a - px * px * py * py * py);
}

// The smallest heart, from `inner` up to full size, that holds the point; 0 for none.
double first_scale(double x, double y, double inner) {
    for (double k = inner; k <= 1.0001; k += 0.025)
        if (heart_field(x / k, y / k) > 0) return k;
    return 0;
}

// A white heart of `size` pixels: solid in the middle and fading out to its
// edge beyond `inner` (soft), or hollow inside `inner`.
Image heart_image(int size, double inner, bool soft) {
    Image img(size, size);
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            const double x = (i + 0.5) / size * 2 - 1, y = (j + 0.5) / size * 2 - 1;
            const double k = first_scale(x, y, inner);
            if (k == 0 || (!soft && k == inner)) continue;
            img.set_pixel(i, j, Color(1, 1, 1, soft ? 1 - (k - inner) / (1 - inner) : 1));
        }
    return img;
}

// The bouncing soul's heart: the battle heart's outline with a grey rim.
const std::vector<std::string_view> kWhiteHeart = {
    "................",
    "..++++....++++..",
    ".+####+..+####+.",
    "+##@@##++######+",
    "+#@@###########+",
    "+#@############+",
    "+##############+",
    ".+############+.",
    "..+##########+..",
    "...+########+...",
    "....+######+....",
    ".....+####+.....",
    "......+##+......",
    ".......++.......",
};

}  // namespace

std::shared_ptr<SpriteFrames> wyx_heart_frames() {
    static auto f = [] {
        auto s = std::make_shared<SpriteFrames>();
        s->add_animation("default", 5, false);
        s->add_frame("default", heart_texture(false));
        s->add_frame("default", heart_texture(true));
        const std::map<char, Color> ink = {
            {'#', Color::white()}, {'+', Color(0.62, 0.62, 0.7)}, {'@', Color(0.85, 0.95, 1.0)}};
        s->add_frame("default", texture_from_grid(kWhiteHeart, ink));
        return s;
    }();
    return f;
}

std::shared_ptr<Texture> bounce_glow_texture() {
    static auto t = Texture::from_image(heart_image(32, 0.45, true));
    return t;
}

std::shared_ptr<Texture> bounce_afterimage_texture() {
    static auto t = Texture::from_image(heart_image(16, 0.6, false));
    return t;
}

}  // namespace qm::game::art
