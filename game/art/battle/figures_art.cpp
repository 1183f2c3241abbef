/*
 * Paints the body parts of the three enemy figures and keeps them by name. A request goes through
 * a cache to build(), which picks the figure and part and calls a drawing helper once per frame to
 * fill a sheet; single pictures take the same path through picture(). The helpers share no state:
 * a frame differs from its neighbours only by the eye look or frame number passed in. Frame
 * numbers are positions in the eye tables or loop counters, so reordering either changes what a
 * number shows.
 */
#include "game/art/battle/figures_art.h"

#include <vector>

#include "game/art/battle/art_cache.h"
#include "game/art/battle/painter.h"

namespace qm::game::art {

namespace {
constexpr Color kBone{0.96, 0.96, 0.94};
constexpr Color kInk{0.05, 0.05, 0.08};
constexpr Color kGlow{1.0, 0.65, 0.2};
constexpr Color kJacket{0.32, 0.34, 0.38};
constexpr Color kJacketDark{0.55, 0.2, 0.25};
constexpr Color kRobe{0.42, 0.26, 0.55};
constexpr Color kSkin{0.95, 0.78, 0.62};
constexpr Color kHair{0.42, 0.25, 0.12};
constexpr Color kTunic{0.62, 0.22, 0.2};
constexpr Color kBelt{0.3, 0.2, 0.12};
constexpr Color kTrousers{0.15, 0.15, 0.2};
constexpr Color kSweat{0.5, 0.8, 1.0};

// The look of the eyes, one entry per head frame.
enum class Eyes { Open, Closed, LeftGlow, Empty, Wink, Sad, BothGlow, Left, Right, Wide, Tiny };
// A head's frame number is the index into its figure's table, and the tables differ: frame 2 is
// LeftGlow for kelvo, Sad for tolv and Closed for veyra. Add new looks at the end to keep the
// existing numbers.
constexpr Eyes kKelvoEyes[] = {Eyes::Open, Eyes::Closed, Eyes::LeftGlow, Eyes::Empty, Eyes::Wink, Eyes::Sad,
                               Eyes::BothGlow, Eyes::Left, Eyes::Right, Eyes::Wide, Eyes::Tiny};
constexpr Eyes kTolvEyes[] = {Eyes::Closed, Eyes::Open, Eyes::Sad, Eyes::Wink, Eyes::Empty, Eyes::Tiny, Eyes::BothGlow};
constexpr Eyes kVeyraEyes[] = {Eyes::Open, Eyes::Left, Eyes::Closed, Eyes::Wide, Eyes::Sad, Eyes::Right,
                               Eyes::Tiny, Eyes::Wink};

// Works in two passes: the first switch draws lids and brows, the second puts the pupil on the
// socket. Closed eyes, and the left eye of a wink, return early with just a lid; the right eye of
// a wink goes on to the ordinary pupil. Here left means the eye with the smaller x.
void eye(Painter& p, int cx, int cy, int r, Eyes e, bool left, Color socket, Color pupil) {
    switch (e) {
    case Eyes::Closed: p.rect(cx - r, cy, 2 * r, 2, socket); return;
    case Eyes::Wink:
        if (left) { p.rect(cx - r, cy, 2 * r, 2, socket); return; }
        break;
    case Eyes::Sad: p.line(cx - r, cy - (left ? 2 : 3), cx + r, cy - (left ? 3 : 2), socket); break;
    default: break;
    }
    p.ellipse(cx, cy, r, r, socket);
    switch (e) {
    case Eyes::Empty: break;
    case Eyes::LeftGlow: p.ellipse(cx, cy, r / 2.0 + 0.5, r / 2.0 + 0.5, left ? kGlow : pupil); break;
    case Eyes::BothGlow: p.ellipse(cx, cy, r / 2.0 + 0.5, r / 2.0 + 0.5, kGlow); break;
    case Eyes::Left: p.rect(cx - r + 1, cy - 1, 2, 2, pupil); break;
    case Eyes::Right: p.rect(cx + r - 3, cy - 1, 2, 2, pupil); break;
    case Eyes::Wide: p.ellipse(cx, cy, r / 2.0 + 1, r / 2.0 + 1, pupil); break;
    case Eyes::Tiny: p.rect(cx, cy, 1, 1, pupil); break;
    default: p.rect(cx - 1, cy - 1, 2, 2, pupil); break;
    }
}

// Proportions follow the size: at 40 by 36 the eyes sit at x 12 and 28, y 16, with radius 40 / 9 +
// 1 = 5, and the mouth line is at y 28. The bone goes in first because the eyes and teeth are
// painted over it.
std::shared_ptr<Texture> skull(int w, int h, Eyes e, bool tall) {
    Image img(w, h);
    Painter p{img};
    p.ellipse(w / 2.0, h * 0.45, w / 2.0 - 1, h * 0.45 - 1, kBone);
    p.rect(w / 5, static_cast<int>(h * 0.7), w * 3 / 5, h / 4, kBone);
    int ey = static_cast<int>(h * (tall ? 0.42 : 0.45));
    eye(p, w * 3 / 10, ey, w / 9 + 1, e, true, kInk, Color::white());
    eye(p, w * 7 / 10, ey, w / 9 + 1, e, false, kInk, Color::white());
    int my = static_cast<int>(h * 0.78);
    p.rect(w / 4, my, w / 2, 1, kInk);
    for (int x = w / 4 + 2; x < w * 3 / 4; x += 3) p.rect(x, my - 2, 1, 5, kInk);
    return Texture::from_image(std::move(img));
}

std::shared_ptr<Texture> human_head(Eyes e) {
    Image img(34, 44);
    Painter p{img};
    p.ellipse(17, 24, 14, 17, kSkin);
    // The hair is painted over the top of the face and ends above the eyes, which are centred at y
    // 25.
    p.ellipse(17, 12, 16, 11, kHair);
    p.rect(2, 12, 5, 18, kHair);
    p.rect(27, 12, 5, 18, kHair);
    eye(p, 11, 25, 2, e, true, kInk, kInk);
    eye(p, 23, 25, 2, e, false, kInk, kInk);
    p.rect(14, 34, 6, 1, Color(0.6, 0.3, 0.3));
    return Texture::from_image(std::move(img));
}

// Torsos: the arms move a little from frame to frame (a shrug, a point, a raised hand).
std::shared_ptr<Texture> torso(int w, int h, Color body, Color trim, int frame, bool belt) {
    Image img(w, h);
    Painter p{img};
    p.rect(w / 5, 0, w * 3 / 5, h, body);
    if (belt)
        p.rect(w / 5, h * 3 / 5, w * 3 / 5, 4, trim);
    else
        p.rect(w / 2 - 1, 0, 2, h, trim);
    int arm = w / 5;
    // A larger lift puts an arm lower. At height 40, frames 0 to 3 give lifts of 0, 5, 10 and 15;
    // the left arm then starts at y 4, 4, 14 and 19, the right one at 4, 9, 4 and 4. Frame 3 also
    // shortens the right arm by a quarter of the height. The remainder makes frame 4 the same
    // picture as frame 0.
    int lift = (frame % 4) * h / 8;
    p.rect(0, 4 + (frame == 1 ? -0 : lift), arm, h * 2 / 3, body);
    p.rect(w - arm, 4 + (frame >= 2 ? 0 : lift), arm, h * 2 / 3 - (frame == 3 ? h / 4 : 0), body);
    p.rect(0, 4 + lift + h * 2 / 3 - 4, arm, 4, kBone);
    return Texture::from_image(std::move(img));
}

std::shared_ptr<Texture> legs(int w, int h, Color cloth, int frame) {
    Image img(w, h);
    Painter p{img};
    // Frame 1 moves each leg 3 pixels outwards. At width 30 the left shoe then starts at 5 - 3 - 2
    // = 0, so a wider stance would cross the edge of the picture.
    int spread = frame == 1 ? 3 : 0;
    p.rect(w / 6 - spread, 0, w / 4, h - 3, cloth);
    p.rect(w * 7 / 12 + spread, 0, w / 4, h - 3, cloth);
    // The shoes start one row above the end of the cloth and are drawn after it, so no gap shows
    // between them.
    p.rect(w / 6 - spread - 2, h - 4, w / 4 + 4, 4, Color::white());
    p.rect(w * 7 / 12 + spread - 2, h - 4, w / 4 + 4, 4, Color::white());
    return Texture::from_image(std::move(img));
}

std::shared_ptr<Texture> sweat(int frame) {
    Image img(6, 9);
    Painter p{img};
    p.ellipse(3, 6 - frame, 2.5, 2.5, kSweat);
    p.rect(2, 1 - frame + 1, 2, 3, kSweat);
    return Texture::from_image(std::move(img));
}

std::shared_ptr<SpriteFrames> build(const std::string& figure, const std::string& part) {
    auto f = std::make_shared<SpriteFrames>();
    f->add_animation("default", 5, true);
    auto add = [&](std::shared_ptr<Texture> t) { f->add_frame("default", std::move(t)); };
    // Tested before the figure, so the drops look the same whoever sweats. A figure and part that
    // match nothing below leave "default" without frames.
    if (part == "sweat") {
        for (int i = 0; i < 2; ++i) add(sweat(i));
    } else if (figure == "kelvo") {
        if (part == "head") for (Eyes e : kKelvoEyes) add(skull(40, 36, e, false));
        if (part == "torso") {
            for (int i = 0; i < 4; ++i) add(torso(50, 40, kJacket, kJacketDark, i, false));
            // The arm swings down: a short animation that stops on its last frame.
            f->add_animation("down", 12, false);
            // Starts on the pose where "up" ends and finishes on frame 0, so the two can follow
            // each other without a jump. "left" and "right" below both begin and end on frame 0.
            for (int i : {3, 2, 1, 0}) f->add_frame("down", torso(50, 40, kJacket, kJacketDark, i, false));
            // The other gestures of the slams, one-shot like "down".
            const std::pair<const char*, std::vector<int>> gestures[] = {
                {"up", {0, 1, 2, 3}}, {"left", {0, 2, 1, 0}}, {"right", {0, 1, 2, 0}}};
            for (const auto& [name, frames] : gestures) {
                f->add_animation(name, 12, false);
                for (int i : frames) f->add_frame(name, torso(50, 40, kJacket, kJacketDark, i, false));
            }
        }
        if (part == "legs") for (int i = 0; i < 2; ++i) add(legs(36, 22, kInk, i));
    } else if (figure == "tolv") {
        if (part == "head") for (Eyes e : kTolvEyes) add(skull(38, 46, e, true));
        if (part == "torso") for (int i = 0; i < 3; ++i) add(torso(60, 90, kRobe, Color(0.3, 0.16, 0.4), i, false));
    } else if (figure == "veyra") {
        if (part == "head") for (Eyes e : kVeyraEyes) add(human_head(e));
        if (part == "torso") for (int i = 0; i < 5; ++i) add(torso(44, 58, kTunic, kBelt, i, true));
        if (part == "legs") for (int i = 0; i < 2; ++i) add(legs(30, 16, kTrousers, i));
    }
    return f;
}

std::shared_ptr<Texture> picture(const std::string& name) {
    if (name == "veyra/hand") {
        Image img(10, 10);
        Painter p{img};
        p.ellipse(5, 5, 4.5, 4.5, kSkin);
        return Texture::from_image(std::move(img));
    }
    if (name == "tolv/legs") return legs(40, 30, kInk, 0);
    if (name == "tolv/ciga") {
        Image img(12, 3);
        Painter p{img};
        p.rect(0, 0, 10, 3, Color::white());
        p.rect(10, 0, 2, 3, Color(1, 0.4, 0.1));
        return Texture::from_image(std::move(img));
    }
    // An unknown name gets a 1 by 1 picture instead of null, so callers still have a texture and
    // the cache keeps it.
    return Texture::from_image(Image(1, 1));
}
}  // namespace

std::shared_ptr<SpriteFrames> figure_frames(const std::string& figure, const std::string& part) {
    static ArtCache<SpriteFrames> cache;
    return cache.get(figure + "/" + part, [&] { return build(figure, part); });
}

// Counting goes through figure_frames(), so the first question about a part draws its whole sheet.
// An unknown part counts 0.
int figure_frame_count(const std::string& figure, const std::string& part) {
    const auto* a = figure_frames(figure, part)->animation("default");
    return a ? static_cast<int>(a->frames.size()) : 0;
}

std::shared_ptr<Texture> figure_picture(const std::string& name) {
    static ArtCache<Texture> cache;
    return cache.get(name, [&] { return picture(name); });
}

}  // namespace qm::game::art
