#include "game/art/variants/ostreva_figures_art.h"

#include "game/art/battle/art_cache.h"
#include "game/art/variants/puppet_parts.h"

namespace qm::game::art {

namespace {

constexpr Color kInk{0.05, 0.05, 0.08};
constexpr Color kCoat{0.14, 0.3, 0.28};
constexpr Color kCoatTrim{0.4, 0.9, 0.7};
constexpr Color kScarf{0.8, 0.2, 0.5};
constexpr Color kHoodie{0.35, 0.3, 0.15};
constexpr Color kHoodieTrim{0.95, 0.85, 0.3};
constexpr Color kShell{0.55, 0.35, 0.8};
constexpr Color kShellDark{0.3, 0.15, 0.5};
constexpr Color kCloak{0.12, 0.06, 0.1};
constexpr Color kCloakTrim{0.9, 0.1, 0.2};
constexpr Color kSkin{0.93, 0.8, 0.7};
constexpr Color kHair{0.1, 0.1, 0.12};
constexpr Color kGreenGlow{0.3, 1.0, 0.6};
constexpr Color kRedGlow{1.0, 0.1, 0.2};

std::shared_ptr<Texture> tex(Image img) { return Texture::from_image(std::move(img)); }

// The timeline parks the first three figures at x -450 and +450, 23 px past
// the 854 px view's edges: what they show there (every picture and glitch
// overlay, with the breathing's sway) stays within 22 px of their middle.
constexpr int kOffStageWidth = 44;

// Tollvek whole: a tall skeleton in a long coat, its arms at the given angles,
// in a picture `w` wide (the swings hold the arms out past the resting width).
Image tollvek(double left, double right, int w = kOffStageWidth) {
    Image img(w, 150);
    Painter p{img};
    const int x = (w - kOffStageWidth) / 2;
    paint_legs(p, x + 8, 118, 28, 32, kInk, 2);
    paint_body(p, x + 6, 48, 32, 74, kCoat, kCoatTrim, left, right);
    p.rect(x + 12, 44, 20, 6, kScarf);
    paint_skull(p, x + 4, 4, 36, 42, Gaze::LeftGlow, kGreenGlow);
    return img;
}

Image obrelle_head() {
    Image img(36, 36);
    Painter p{img};
    paint_skull(p, 0, 0, 36, 36, Gaze::Wink, kGreenGlow);
    return img;
}

// Orvane: a round shell with a face and two small arms.
Image orvane_body() {
    Image img(kOffStageWidth, 48);
    Painter p{img};
    p.ellipse(22, 25, 21, 22, kShellDark);
    p.ellipse(22, 23, 19, 20, kShell);
    p.rect(1, 24, 5, 10, kShellDark);
    p.rect(38, 24, 5, 10, kShellDark);
    paint_face(p, 10, 8, 24, 26, Gaze::Wide, Color(0.95, 0.9, 1.0), kShellDark, kGreenGlow);
    return img;
}

// Veyra's starved twin: a floating cloaked figure.
Image veyra_body(bool lit) {
    Image img(64, 80);
    Painter p{img};
    paint_body(p, 14, 28, 36, 50, kCloak, kCloakTrim, lit ? 100 : 12, lit ? 100 : 12);
    for (int j = 0; j < 12; ++j) p.rect(16 + j, 66 + j, 32 - 2 * j, 1, kCloak);  // the hem tapers away
    paint_face(p, 18, 0, 28, 34, lit ? Gaze::Glow : Gaze::Closed, kSkin, kHair, kRedGlow);
    return img;
}

void add_glitch_overlay(SpriteFrames& f, int w, int h, std::uint32_t seed) {
    f.add_animation("default", 12, true);
    for (std::uint32_t k = 0; k < 6; ++k) f.add_frame("default", tex(glitch_blocks(w, h, seed * 31 + k)));
}

std::shared_ptr<SpriteFrames> build(const std::string& part) {
    auto f = std::make_shared<SpriteFrames>();
    auto pair = [&](const Image& normal, const Image& second) {
        f->add_animation("default", 5, true);
        f->add_frame("default", tex(normal));
        f->add_frame("default", tex(second));
    };
    if (part == "tollvek/sprite") {
        const Image rest = tollvek(6, 6);
        pair(rest, glitched(rest, 7));
        // Each slam: the arms swing toward the wall the soul is thrown at.
        struct Swing {
            const char* name;
            double arms[3][2];
        };
        const Swing swings[] = {
            {"down", {{150, 150}, {90, 90}, {20, 20}}},
            {"up", {{20, 20}, {90, 90}, {165, 165}}},
            {"left", {{10, 10}, {60, 10}, {100, 20}}},
            {"right", {{10, 10}, {10, 60}, {20, 100}}},
        };
        for (const auto& [name, arms] : swings) {
            f->add_animation(name, 12, false);
            for (const auto& a : arms) f->add_frame(name, tex(tollvek(a[0], a[1], 96)));
        }
    } else if (part == "obrelle_kelvo/head") {
        const Image head = obrelle_head();
        pair(head, glitched(head, 11));
    } else if (part == "starvel_orvane/body") {
        const Image body = orvane_body();
        pair(body, glitched(body, 13));
    } else if (part == "starvel_veyra/body") {
        pair(veyra_body(false), veyra_body(true));
    } else if (part == "tollvek/glitch") {
        add_glitch_overlay(*f, kOffStageWidth, 150, 1);
    } else if (part == "obrelle_kelvo/glitch") {
        add_glitch_overlay(*f, kOffStageWidth, 100, 2);
    } else if (part == "starvel_orvane/glitch") {
        add_glitch_overlay(*f, kOffStageWidth, 64, 3);
    }
    return f;
}

std::shared_ptr<Texture> picture(const std::string& name) {
    if (name == "obrelle_kelvo/legs") return legs_texture(32, 24, 4, kInk, 1);
    if (name == "obrelle_kelvo/torso") {
        // Narrower still: the torso sways up to 5 px to the side.
        Image img(34, 46);
        Painter p{img};
        paint_body(p, 4, 2, 26, 42, kHoodie, kHoodieTrim, 8, 8);
        return tex(std::move(img));
    }
    if (name == "starvel_orvane/legs") return legs_texture(28, 16, 4, kShellDark, 2);
    if (name == "starvel_veyra/laser") {
        Image img(6, 1);
        Painter p{img};
        p.rect(0, 0, 6, 1, Color(1, 0.2, 0.3));
        p.rect(2, 0, 2, 1, Color(1, 0.9, 0.9));
        return tex(std::move(img));
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<SpriteFrames> ostreva_figure_frames(const std::string& part) {
    static ArtCache<SpriteFrames> cache;
    return cache.get(part, [&] { return build(part); });
}

std::shared_ptr<Texture> ostreva_figure_picture(const std::string& name) {
    static ArtCache<Texture> cache;
    return cache.get(name, [&] { return picture(name); });
}

}  // namespace qm::game::art
