/*
 * Paints the puppets' frames and the eye flashes from rectangles and ellipses on small images.
 * Both public functions ask a static cache for a picture by key and hand it the code that paints
 * it; build() picks the figure's part and appends its frames in order. That order and the eye
 * coordinates are a contract with old_normal.cpp, which selects frames by number and places the
 * flashes by offset.
 */
#include "game/variants/old_version/old_figures_art.h"

#include "game/art/battle/art_cache.h"
#include "game/art/battle/painter.h"

namespace qm::game::art {

namespace {
constexpr Color kBone{0.93, 0.93, 0.88};
constexpr Color kInk{0.04, 0.04, 0.06};
constexpr Color kCoat{0.2, 0.32, 0.55};
constexpr Color kCoatDark{0.12, 0.2, 0.36};
constexpr Color kRobe{0.85, 0.45, 0.15};
constexpr Color kRobeDark{0.55, 0.26, 0.08};
constexpr Color kSkin{0.93, 0.76, 0.6};
constexpr Color kHair{0.3, 0.18, 0.1};
constexpr Color kDress{0.2, 0.5, 0.3};
// The eye flashes' colours: kelvo blue, tolv orange, veyra red.
constexpr Color kKelvoGlow{0.3, 0.75, 1.0};
constexpr Color kTolvGlow{1.0, 0.6, 0.1};
constexpr Color kVeyraGlow{1.0, 0.2, 0.2};

enum class Look { Open, Closed, Aside, Glow };

// Two eyes at (lx, y) and (rx, y); `glow_left` picks the one that lights up.
void eyes(Painter& p, int lx, int rx, int y, int r, Look look, Color glow, bool glow_left) {
    for (int cx : {lx, rx}) {
        if (look == Look::Closed) {
            // A shut eye is a bar two pixels high over the eye's full width: 9 px for radius 4.
            p.rect(cx - r, y, 2 * r + 1, 2, kInk);
            continue;
        }
        p.ellipse(cx, y, r, r, kInk);
        if (look == Look::Open) p.rect(cx - 1, y - 1, 2, 2, Color::white());
        if (look == Look::Aside) p.rect(cx + r - 2, y - 1, 2, 2, Color::white());
        // The comparison picks one side: with glow_left false it holds for the eye at rx. The disc
        // is one pixel smaller in radius than the ink, which remains as a rim; the other eye stays
        // black.
        if (look == Look::Glow && (cx == lx) == glow_left) p.ellipse(cx, y, r - 1, r - 1, glow);
    }
}

// A skull w x h with its eyes at (lx, ey) and (rx, ey).
std::shared_ptr<Texture> skull(int w, int h, int lx, int rx, int ey, Look look, Color glow, bool glow_left) {
    Image img(w, h);
    Painter p{img};
    // At 44 x 44 the cranium reaches down to y 35 and the jaw starts at y 26, so the two overlap
    // without a gap.
    p.ellipse(w / 2.0, h * 0.4, w / 2.0 - 1, h * 0.4, kBone);
    p.rect(w / 5, static_cast<int>(h * 0.6), w * 3 / 5, h * 2 / 5, kBone);
    eyes(p, lx, rx, ey, 4, look, glow, glow_left);
    int my = h - 7;
    p.rect(w / 4 + 1, my, w / 2 - 2, 1, kInk);
    // Teeth stand every 3 px along the mouth line: for width 44 at x 14, 17 and so on up to 29.
    for (int x = w / 4 + 3; x < w * 3 / 4 - 1; x += 3) p.rect(x, my - 2, 1, 4, kInk);
    return Texture::from_image(std::move(img));
}

std::shared_ptr<Texture> torso(int w, int h, Color cloth, Color trim) {
    Image img(w, h);
    Painter p{img};
    // Integer division sets the seams: at width 80 the body covers 53 px from x 13, and the right
    // sleeve starts where it ends, at x 66.
    p.rect(w / 6, 0, w * 2 / 3, h, cloth);
    p.rect(0, 3, w / 6, h * 3 / 4, cloth);
    p.rect(w * 5 / 6, 3, w / 6, h * 3 / 4, cloth);
    p.rect(w / 2 - 1, 0, 2, h, trim);
    // The hands cover the last three rows of the sleeves, so they are painted after them.
    p.rect(0, 3 + h * 3 / 4 - 3, w / 6, 3, kBone);
    p.rect(w * 5 / 6, 3 + h * 3 / 4 - 3, w / 6, 3, kBone);
    return Texture::from_image(std::move(img));
}

// Veyra's one-piece body, head to hem, 44 x 90; frame 2 raises the arms.
std::shared_ptr<Texture> veyra_body(Look look, bool ready) {
    Image img(44, 90);
    Painter p{img};
    p.rect(12, 24, 20, 66, kDress);
    p.rect(ready ? 4 : 6, ready ? 20 : 26, 6, ready ? 16 : 26, kDress);
    p.rect(ready ? 34 : 32, ready ? 20 : 26, 6, ready ? 16 : 26, kDress);
    p.ellipse(22, 11, 11, 11, kSkin);
    p.ellipse(22, 3, 12, 5, kHair);
    p.rect(10, 2, 3, 18, kHair);
    p.rect(31, 2, 3, 18, kHair);
    // Painted last, because the side strands of hair overlap the outer edges of both eyes.
    eyes(p, 14, 30, 10, 2, look, kVeyraGlow, false);
    return Texture::from_image(std::move(img));
}

std::shared_ptr<Texture> flash(Color c) {
    Image img(6, 6);
    Painter p{img};
    p.ellipse(3, 3, 2.5, 2.5, c);
    return Texture::from_image(std::move(img));
}

std::shared_ptr<SpriteFrames> build(const std::string& figure, const std::string& part) {
    // A figure or part that build() does not know ends up with an empty "default" animation, not a
    // null pointer.
    auto f = std::make_shared<SpriteFrames>();
    f->add_animation("default", 5, false);
    auto add = [&](std::shared_ptr<Texture> t) { f->add_frame("default", std::move(t)); };
    // Moving an eye means moving its flash in old_normal.cpp too. Kelvo's right eye at (37, 11) on
    // a 44 x 44 picture is 15 px right of the middle and 33 px above the bottom edge, hence the
    // flash at (15, -33).
    if (figure == "kelvo" && part == "head")
        for (Look l : {Look::Open, Look::Closed, Look::Aside, Look::Glow})
            add(skull(44, 44, 7, 37, 11, l, kKelvoGlow, false));
    else if (figure == "kelvo" && part == "torso")
        add(torso(80, 40, kCoat, kCoatDark));
    else if (figure == "tolv" && part == "head")
        for (Look l : {Look::Closed, Look::Open, Look::Glow}) add(skull(36, 50, 7, 29, 16, l, kTolvGlow, true));
    else if (figure == "tolv" && part == "torso")
        add(torso(80, 75, kRobe, kRobeDark));
    else if (figure == "veyra" && part == "body")
        for (auto [l, ready] : {std::pair{Look::Open, false}, std::pair{Look::Glow, false}, std::pair{Look::Open, true}})
            add(veyra_body(l, ready));
    return f;
}
}  // namespace

std::shared_ptr<SpriteFrames> old_figure_frames(const std::string& figure, const std::string& part) {
    static ArtCache<SpriteFrames> cache;
    return cache.get(figure + "/" + part, [&] { return build(figure, part); });
}

std::shared_ptr<Texture> old_eye_flash(const std::string& name) {
    static ArtCache<Texture> cache;
    return cache.get(name, [&] {
        // Any name other than the first two gets veyra's red.
        return flash(name == "kelvo_effect" ? kKelvoGlow : name == "tolv_effect" ? kTolvGlow : kVeyraGlow);
    });
}

}  // namespace qm::game::art
