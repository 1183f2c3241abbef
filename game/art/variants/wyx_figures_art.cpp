/*
 * Composes the heads, torsos, legs and small props of three puppet figures from the shared
 * painting pieces. A request by name goes to one of two caches, for frame sets or for single
 * pictures, together with a function that draws the named part. Frames are numbered in the order
 * they are added, so the lists of gazes and arm angles must keep their order for callers that pick
 * a frame by number. An unknown name gives a frame set whose "default" animation is empty, but a
 * null pointer for a single picture.
 */
#include "game/art/variants/wyx_figures_art.h"

#include "game/art/battle/art_cache.h"
#include "game/art/variants/puppet_parts.h"

namespace qm::game::art {

namespace {

constexpr Color kJacket{0.2, 0.22, 0.3};
constexpr Color kJacketTrim{0.75, 0.15, 0.2};
constexpr Color kRobe{0.3, 0.12, 0.36};
constexpr Color kRobeTrim{0.85, 0.7, 0.2};
constexpr Color kTunic{0.16, 0.16, 0.2};
constexpr Color kTunicTrim{0.7, 0.1, 0.1};
constexpr Color kSkin{0.95, 0.78, 0.62};
constexpr Color kHair{0.85, 0.85, 0.9};
constexpr Color kInk{0.05, 0.05, 0.08};
constexpr Color kBone{0.96, 0.96, 0.94};
constexpr Color kKelvoGlow{1.0, 0.55, 0.1};
constexpr Color kTolvGlow{0.2, 0.8, 1.0};
constexpr Color kVeyraGlow{1.0, 0.15, 0.15};

std::shared_ptr<Texture> skull_frame(int w, int h, Gaze g, Color glow) {
    Image img(w, h);
    Painter p{img};
    paint_skull(p, 0, 0, w, h, g, glow);
    return Texture::from_image(std::move(img));
}

// A body in a wider picture, so arms held out stay inside it.
std::shared_ptr<Texture> body_frame(int w, int h, int body_w, Color cloth, Color trim, double left, double right) {
    // Centres the body sideways and leaves two rows free above and below it: a 40 px body in an 84
    // px picture starts at column 22.
    Image img(w, h);
    Painter p{img};
    paint_body(p, (w - body_w) / 2, 2, body_w, h - 4, cloth, trim, left, right);
    return Texture::from_image(std::move(img));
}

std::shared_ptr<SpriteFrames> build(const std::string& part) {
    auto f = std::make_shared<SpriteFrames>();
    f->add_animation("default", 5, true);
    auto add = [&](std::shared_ptr<Texture> t) { f->add_frame("default", std::move(t)); };
    if (part == "kelvo/head") {
        for (Gaze g : {Gaze::Open, Gaze::Glow, Gaze::LeftGlow, Gaze::Empty, Gaze::Closed})
            add(skull_frame(40, 36, g, kKelvoGlow));
        // The flare: the glowing eye pulses between its two colours.
        f->add_animation("power", 12, true);
        // LeftGlow confines the change to the left eye; the right one keeps its white pupil
        // throughout. The blue stands twice so the loop passes through it both on the way to white
        // and on the way back.
        for (Color c : {kKelvoGlow, Color(0.3, 0.9, 1.0), Color::white(), Color(0.3, 0.9, 1.0)})
            f->add_frame("power", skull_frame(40, 36, Gaze::LeftGlow, c));
    } else if (part == "kelvo/torso") {
        // Arm angles (left, right) for frames 0 to 8.
        const double arms[][2] = {{8, 8},   {35, 35},  {10, 85},  {10, 120}, {25, 70},
                                  {25, 130}, {90, 90}, {160, 160}, {40, 40}};
        // Angles count from hanging straight down, so frame 3, {10, 120}, has the left arm nearly
        // at rest and the right one 30 degrees above level.
        for (const auto& a : arms) add(body_frame(84, 46, 40, kJacket, kJacketTrim, a[0], a[1]));
    } else if (part == "tolv/head") {
        for (Gaze g : {Gaze::Closed, Gaze::Glow, Gaze::Open, Gaze::Wink, Gaze::Empty})
            add(skull_frame(38, 44, g, kTolvGlow));
    } else if (part == "tolv/torso") {
        add(body_frame(96, 80, 46, kRobe, kRobeTrim, 6, 6));
        // Only the right arm differs from frame 0: 150 degrees lifts it 60 above level.
        add(body_frame(96, 80, 46, kRobe, kRobeTrim, 6, 150));
    } else if (part == "veyra/head") {
        // Only frame 1 shows kVeyraGlow, because the eye routine ignores the glow colour for the
        // other gazes listed here.
        for (Gaze g : {Gaze::Open, Gaze::Glow, Gaze::Angry, Gaze::Wide, Gaze::Sad, Gaze::Side, Gaze::Closed}) {
            Image img(34, 44);
            Painter p{img};
            paint_face(p, 0, 0, 34, 44, g, kSkin, kHair, kVeyraGlow);
            add(Texture::from_image(std::move(img)));
        }
    }
    return f;
}

std::shared_ptr<Texture> picture(const std::string& name) {
    if (name == "veyra/torso") return body_frame(64, 76, 34, kTunic, kTunicTrim, 12, 12);
    if (name == "veyra/hand") {
        // A knife held in the hand.
        Image img(8, 26);
        Painter p{img};
        p.rect(3, 0, 2, 16, Color(0.85, 0.85, 0.9));
        p.rect(1, 16, 6, 2, kTunicTrim);
        p.rect(3, 18, 2, 6, kInk);
        // The hand comes last so that it closes over the handle, hiding its lower part.
        p.ellipse(4, 22, 3.5, 3.5, kSkin);
        return Texture::from_image(std::move(img));
    }
    if (name == "tolv/bone" || name == "kelvo/bone") {
        const bool tall = name == "tolv/bone";
        // The bone is painted to the full size of its picture, so these numbers alone set its
        // shape: 10 x 64 or 7 x 30.
        Image img(tall ? 10 : 7, tall ? 64 : 30);
        Painter p{img};
        paint_bone(p, 0, 0, img.width, img.height, kBone);
        return Texture::from_image(std::move(img));
    }
    // The margin of 6 is added on both sides, so the pictures are 33 + 12 = 45 and 32 + 12 = 44 px
    // wide.
    if (name == "kelvo_legs1") return legs_texture(33, 24, 6, kInk, 0);
    if (name == "kelvo_legs2") return legs_texture(32, 24, 6, kInk, 5);  // the battle stance
    if (name == "eye1") return glow_texture(16, kKelvoGlow);
    if (name == "eye2") return glow_texture(16, kTolvGlow);
    if (name == "eye3") return glow_texture(16, kVeyraGlow);
    return nullptr;
}

}  // namespace

std::shared_ptr<SpriteFrames> wyx_figure_frames(const std::string& part) {
    static ArtCache<SpriteFrames> cache;
    // The function refers to `part` by reference, so get() has to call it before returning and
    // must not keep it for later.
    return cache.get(part, [&] { return build(part); });
}

std::shared_ptr<Texture> wyx_figure_picture(const std::string& name) {
    static ArtCache<Texture> cache;
    return cache.get(name, [&] { return picture(name); });
}

}  // namespace qm::game::art
