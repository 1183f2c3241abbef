/*
 * Moves the three WYX battle figures in two layers that write different values. process() drives
 * pose(), which sets part positions from sines of one shared timer, while kelvo's gestures are
 * coroutines that walk constant tables and set sprite offsets and torso frames. The value of anim
 * switches the bob on, and change() and change_legs() set it along with the frames and held bones
 * that go with it. Parts that get() or part() cannot find are skipped.
 */
#include "game/variants/wyx_hardmode/figures.h"

#include <cmath>
#include <numbers>

#include "engine/core/wait.h"
#include "engine/render/nodes/polygon_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/variants/wyx_figures_art.h"

namespace qm::game {

void wyx_figure::process(double dt) {
    if (!bobs()) return;
    pose(timer, speed);
    timer += dt;
}

// The fade starts from the part's present alpha, so a half-faded part goes on from there. The
// handle must belong to this one part: its old tween is killed first, since two tweens would write
// the same alpha.
void wyx_figure::fade_in(const char* path, std::shared_ptr<Tween>& handle) {
    Node2D* n = part(path);
    if (!n) return;
    n->show();
    if (handle) handle->kill();
    handle = create_tween();
    handle->tween_ref(n->modulate.a, 1.0, 2.0)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
}

// ---- the bobs: c = cos 4.5T and s = sin 9T in every figure

void wyx_veyra::pose(double t, double) {
    // The sway repeats about every 1.4 s and the rise every 0.7 s, so the body goes up and down
    // twice per sway. Up is negative: at s = 1 the torso stands at -57, two above its start place
    // of -55.
    const double c = std::cos(4.5 * t), s = std::sin(9 * t);
    set_legs_top({0.5 * c, -s}, {30 + 0.5 * c, -s});
    place("torso", {6 + c, -55 - 2 * s});
    place("head", {4 + c, -120 - 2 * s});
    turn("torso/hand", -2.5 * c);
}

void wyx_tolv::pose(double t, double) {
    const double c = std::cos(4.5 * t), s = std::sin(9 * t);
    set_legs_top({c, -1.5 * s}, {46 + c, -1.5 * s});
    place("torso", {-8 + 2 * c, -78 - 3 * s});
    place("head", {-3 + 2 * c, -138 - 3 * s});
    // The bone shares the bob's timer: 444 at t = 0.5, back to 0 at t = 1, -444 at t = 1.5. Its
    // first angle therefore depends on the timer when anim becomes 2.
    if (anim == 2) turn("torso/bone", 444 * std::sin(std::numbers::pi * t));
}

void wyx_kelvo::pose(double t, double) {
    const double c = std::cos(4.5 * t), s = std::sin(9 * t);
    set_legs_top({1.5 * c, -s}, {45 + 1.5 * c, -s});
    place("torso", {1 + 3 * c, -44 - 2.5 * s});
    place("head", {1 + 3 * c, -85 - 2 * s});
    if (anim != 1) return;
    // The bones are children of the torso, so these places are relative to it and the torso's own
    // bob is added on top.
    place("torso/bone1", {-52.5 + std::sin(5 * t), -5 + 2 * std::sin(4 * t)});
    place("torso/bone2", {-51.5 + std::cos(5 * t), 7 + std::cos(4 * t)});
    place("torso/bone3", {-39 + std::sin(5 * t), 12 + 2 * std::cos(4 * t)});
}

// ---- tolv's bone

void wyx_tolv::change(bool a) {
    auto* torso = get<AnimatedSprite2D>("torso");
    if (a) {
        if (torso) torso->set_frame(1);
        if (auto* h = head()) h->set_frame(2);
        fade_in("torso/bone", bone_tw_);
        anim = 2;
        return;
    }
    if (torso) torso->set_frame(0);
    // Killed before the alpha is cleared, or a running fade would raise it again. The zero lets
    // the next fade_in() start from clear.
    if (bone_tw_) bone_tw_->kill();
    if (Node2D* bone = part("torso/bone")) {
        bone->modulate.a = 0;
        bone->hide();
    }
    anim = 1;
}

// ---- kelvo's stances

void wyx_kelvo::legs_texture(const char* name) const {
    auto* legs = get<Polygon2D>("legs");
    if (!legs) return;
    std::shared_ptr<Texture> t = res_preloader ? res_preloader->get<Texture>(name) : nullptr;
    // Without the battle's table (or the name in it) the legs keep to the figure's own pictures.
    legs->texture = t ? t : art::wyx_figure_picture(name);
}

void wyx_kelvo::change_legs() {
    if (auto* legs = get<Polygon2D>("legs")) {
        for (int i : {1, 2}) {
            if (i < static_cast<int>(legs->uv.size())) legs->uv[i].x = 44;
            if (i < static_cast<int>(legs->polygon.size())) legs->polygon[i].x = 44;
        }
        // Half of the new width of 44, which keeps the legs centred; idle() goes back to half of
        // 45.
        legs->offset.x = -22;
    }
    legs_texture("kelvo_legs2");
    if (auto* torso = get<AnimatedSprite2D>("torso")) torso->set_frame(1);
    if (auto* h = head()) h->set_frame(2);
    // Placed once on a slower beat; the bob takes over from the next frame.
    const double t = timer;
    place("torso", {1 + 3 * std::cos(3.5 * t), -44 + 2.5 * std::sin(7 * t)});
    place("head", {1 + 3 * std::cos(3.5 * t), -85 + 2 * std::sin(7 * t)});
    anim = 1;
    const char* bones[] = {"torso/bone1", "torso/bone2", "torso/bone3"};
    for (int i = 0; i < 3; ++i) fade_in(bones[i], bone_tw_[i]);
}

void wyx_kelvo::idle() {
    for (const char* b : {"torso/bone1", "torso/bone2", "torso/bone3"})
        if (Node2D* n = part(b)) n->hide();
    if (auto* legs = get<Polygon2D>("legs")) legs->offset.x = -22.5;
    legs_texture("kelvo_legs1");
    if (auto* torso = get<AnimatedSprite2D>("torso")) torso->set_frame(0);
    if (auto* h = head()) h->set_frame(0);
}

// ---- kelvo's gestures, as their tables give them

namespace {
using Step = wyx_kelvo::GestureStep;
using W = wyx_kelvo::Wait;

constexpr Step kTRight[] = {
    {.torso_y = -12, .frame = 2},
    {.wait = W::Step, .torso_y = -14.5},
    {.wait = W::Step, .torso_y = -13.5, .frame = 3},
};
constexpr Step kToDef1[] = {
    {.frame = 2},
    {.wait = W::Step, .frame = 1},
};
// i_right(0.066, 0.1) takes five steps and one hold, 5 * 0.066 + 0.1 = 0.43 s, and brings both x
// offsets back to 0.
constexpr Step kIRight[] = {
    {.torso_x = -2.5},
    {.wait = W::Step, .torso_x = -4, .head_x = -2},
    {.wait = W::Step, .torso_x = 1, .frame = 5},
    {.wait = W::Step, .torso_x = 2.5, .head_x = 2.5},
    {.wait = W::Step, .head_x = 3.5, .frame = 4},
    {.wait = W::Hold, .torso_x = 0, .head_x = 1.5, .frame = 5},
    {.wait = W::Step, .head_x = 0, .frame = 0},
};
constexpr Step kILeft[] = {
    {.torso_x = 2.5, .frame = 5},
    {.wait = W::Step, .torso_x = 4, .head_x = 2, .frame = 4},
    {.wait = W::Step, .torso_x = -1, .frame = 5},
    {.wait = W::Step, .torso_x = -2.5, .head_x = -2.5},
    {.wait = W::Step, .torso_x = -1, .head_x = -1, .frame = 0},
    {.wait = W::Step, .torso_x = 0, .head_x = 0, .frame = 0},
};
// Dips before it rises: the torso goes from its start offset of -13.5 down to -10, up to -15.5,
// then back to -13.5.
constexpr Step kIUp[] = {
    {.torso_y = -10, .head_y = -13, .frame = 7},
    {.wait = W::Step, .torso_y = -13.5, .head_y = -15, .frame = 6},
    {.wait = W::Step, .torso_y = -15.5, .frame = 8},
    {.wait = W::Hold, .torso_y = -14.5, .head_y = -16.5, .frame = 6},
    {.wait = W::Step, .torso_y = -13.5, .head_y = -15, .frame = 0},
};
constexpr Step kIDown[] = {
    {.torso_y = -16, .frame = 8},
    {.wait = W::Step, .torso_y = -13.5, .frame = 6},
    {.wait = W::Step, .torso_y = -11.5, .head_y = -13, .frame = 7},
    {.wait = W::Hold, .torso_y = -12, .head_y = -14, .frame = 6},
    {.wait = W::Step, .torso_y = -13.5, .head_y = -15, .frame = 0},
};
}  // namespace

void wyx_kelvo::t_right(double t) { gesture(kTRight, t, 0); }
void wyx_kelvo::to_def1(double t) { gesture(kToDef1, t, 0); }
void wyx_kelvo::i_right(double t, double a) { gesture(kIRight, t, a); }
void wyx_kelvo::i_left(double t) { gesture(kILeft, t, 0); }
void wyx_kelvo::i_up(double t, double a) { gesture(kIUp, t, a); }
void wyx_kelvo::i_down(double t, double a) { gesture(kIDown, t, a); }

// The coroutine keeps only a view of the rows, so they must outlive its waits. The constant tables
// above do; an array local to the caller would not.
Task wyx_kelvo::gesture(std::span<const GestureStep> steps, double t, double a) {
    for (const GestureStep& s : steps) {
        if (s.wait != Wait::None) co_await wait(*this, s.wait == Wait::Step ? t : a);
        // The offsets, not the positions: the bob owns those.
        auto* torso = get<AnimatedSprite2D>("torso");
        auto* h = head();
        if (torso) {
            // An unset field leaves the offset from the step before, while a set 0 really moves
            // the part back to 0.
            if (s.torso_x) torso->offset.x = *s.torso_x;
            if (s.torso_y) torso->offset.y = *s.torso_y;
            if (s.frame >= 0) torso->set_frame(s.frame);
        }
        if (h) {
            if (s.head_x) h->offset.x = *s.head_x;
            if (s.head_y) h->offset.y = *s.head_y;
        }
    }
}

}  // namespace qm::game
