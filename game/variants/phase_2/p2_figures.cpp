/*
 * Assembles two figures from sprite parts and moves those parts. For veyra, set_anim does the
 * one-time work of a pose, such as frames, offsets and the hand's visibility, and pose then places
 * the parts from the time and speed it is given, adding nothing up between calls. Parts are found
 * by path, so the node names given in add_phase_2_figures must match the ones used in the poses.
 */
#include "game/variants/phase_2/p2_figures.h"

#include <cmath>
#include <memory>

#include "engine/render/image.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/battle/figures_art.h"
#include "game/art/battle/painter.h"

namespace qm::game {

namespace {
// The hand's picture hangs below and beside its pivot, the shoulder it turns about.
constexpr Vec2 kHandOffset{21, 29};

AnimatedSprite2D* sprite_of(const figure& f, const char* part) { return f.get<AnimatedSprite2D>(part); }

// A part that isn't found is skipped, so a figure with fewer parts can still be posed.
void frame_of(const figure& f, const char* part, int frame) {
    if (auto* s = sprite_of(f, part)) s->set_frame(frame);
}

void offset_of(const figure& f, const char* part, Vec2 o) {
    if (auto* s = sprite_of(f, part)) s->offset = o;
}

std::shared_ptr<Texture> hood_texture() {
    // Drawn on the first call and shared by later ones.
    static auto t = [] {
        Image img(34, 14);
        art::Painter p{img};
        p.ellipse(17, 9, 17, 9, Color(0.25, 0.12, 0.3));
        return Texture::from_image(std::move(img));
    }();
    return t;
}

// `name` serves twice: as the node's name, which the poses look up, and as the key of its
// pictures.
std::unique_ptr<AnimatedSprite2D> puppet_part(const char* figure_name, const char* name) {
    auto s = std::make_unique<AnimatedSprite2D>(name);
    s->set_sprite_frames(art::figure_frames(figure_name, name));
    return s;
}
}  // namespace

void p2_veyra::set_anim(int a) {
    auto* hand = get<Sprite2D>("torso/hand");
    switch (a) {
        // Poses 1 and 3 share the legs and the torso's offset. They differ in the torso's frame (0
        // or 2), one pixel of head offset, and the hand, which only pose 1 shows.
        case 1:
        case 3:
            frame_of(*this, "legs", 0);
            frame_of(*this, "torso", a == 1 ? 0 : 2);
            offset_of(*this, "legs", {0, -25});
            offset_of(*this, "torso", {0, -29});
            offset_of(*this, "head", {0, a == 1 ? -31.0 : -30.0});
            if (hand) {
                hand->offset = kHandOffset;
                hand->visible = a == 1;
            }
            break;
        case 2:
            frame_of(*this, "legs", 1);
            frame_of(*this, "torso", 1);
            frame_of(*this, "head", 6);
            offset_of(*this, "legs", {0, -25});
            offset_of(*this, "torso", {0, -29});
            offset_of(*this, "head", {0, -31});
            if (hand) hand->visible = false;
            break;
        // pose has no case for rest, so the parts stay where they are put here. The hand's
        // rotation is zeroed because pose 1 may have left it turned.
        default:
            frame_of(*this, "legs", 0);
            frame_of(*this, "torso", 0);
            offset_of(*this, "legs", {0, -25});
            offset_of(*this, "torso", {0, -29});
            offset_of(*this, "head", {0, -31});
            place("torso", {-3, -42});
            place("head", {-3, -95});
            if (hand) {
                hand->offset = kHandOffset;
                hand->position = {18, -46};
                hand->rotation_degrees = 0;
                hand->visible = true;
            }
            break;
    }
    // Must be set before the call to pose below, which chooses its motion by `anim`.
    anim = a;
    // The one-time placement: the motion's own for poses 1 and 3, the slower sine for 2.
    if (a == 2) {
        place("torso", {-1, -20 + std::sin(3 * speed * timer)});
        place("head", {4, -66 + 2 * std::sin(3 * speed * timer)});
    } else if (a == 1 || a == 3) {
        pose(timer, speed);
    }
}

// Head and torso share one sine, so they rise and fall together, the head by 2 px and the torso by
// 1. With k = 1 a sway lasts 2π/5, about 1.26 s.
void p2_veyra::pose(double t, double k) {
    switch (anim) {
        case 1:
            place("torso", {-3, -43 + std::sin(5 * k * t)});
            place("head", {-3, -96 + 2 * std::sin(5 * k * t)});
            // The slower factor 4 gives the hand a cycle of about 1.57 s, so it drifts in and out
            // of step with the body.
            turn("torso/hand", 3 * std::sin(4 * k * t));
            // The hood is flattest, at 0.98 of its height, when the sine is 1 and the head is at y
            // = -94, its lowest point.
            if (Node2D* hood = part("head/hood")) hood->scale.y = 1 - 0.02 * std::sin(5 * k * t);
            break;
        case 2:
            place("torso", {-1, -20 + std::sin(5 * k * t)});
            place("head", {4, -66 + 2 * std::sin(5 * k * t)});
            break;
        case 3:
            place("torso", {-5, -34 + std::sin(5 * k * t)});
            place("head", {-3, -95.5 + 2 * std::sin(5 * k * t)});
            break;
        default: break;
    }
}

void phase_2_kelvo::pose(double t, double k) {
    if (anim == 0) {
        place("torso", {-2, -43});
        place("head", {-2, -83});
    } else if (anim == 1) {
        // The vertical sine runs at twice the sideways rate, so the parts trace a flat figure of
        // eight: two bobs, about 0.63 s each at k = 1, for one sway. Any `anim` other than 0 or 1
        // leaves them where they were.
        place("torso", {-2 + 2 * std::cos(5 * k * t), -43 + std::sin(10 * k * t)});
        place("head", {-2 + 2 * std::cos(5 * k * t), -83 + 1.6 * std::sin(10 * k * t)});
    }
}

void add_phase_2_figures(Node& battle) {
    auto kelvo = std::make_unique<phase_2_kelvo>();
    kelvo->position = {-130, -20};
    for (const char* p : {"legs", "torso", "head"}) kelvo->add_child(puppet_part("kelvo", p));
    battle.add_child(std::move(kelvo));

    auto veyra = std::make_unique<p2_veyra>();
    veyra->position = {130, -20};
    veyra->add_child(puppet_part("veyra", "legs"));
    auto torso = puppet_part("veyra", "torso");
    // Pivoted at the shoulder: the picture hangs at the torso's side.
    auto hand = std::make_unique<Sprite2D>("hand", art::figure_picture("veyra/hand"));
    hand->position = {0, -50};
    // As a child of the torso the hand follows its sway, and pose adds only the turn; the hood
    // rides on the head in the same way.
    torso->add_child(std::move(hand));
    veyra->add_child(std::move(torso));
    auto head = puppet_part("veyra", "head");
    auto hood = std::make_unique<Sprite2D>("hood", hood_texture());
    hood->position = {0, -14};
    head->add_child(std::move(hood));
    veyra->add_child(std::move(head));
    battle.add_child(std::move(veyra));
}

}  // namespace qm::game
