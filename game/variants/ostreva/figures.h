#pragma once
#include <memory>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/battle/figure.h"

namespace qm::game {

// The Ostreva battle's four enemies: decoration without hit areas that
// breathe by a small periodic motion of their parts. Their `timer` counts
// from the scene's start, also while they are hidden. Each of the first three
// has a `glitch` overlay, hidden and with its own alpha (self_modulate) at 0.

// A tall skeleton drawn whole: `sprite` (animations "default", frame 0
// normal and 1 glitched, and "down", "up", "left", "right").
class tollvek : public figure {
public:
    tollvek() : figure("tollvek") {}
    AnimatedSprite2D* sprite() const { return get<AnimatedSprite2D>("sprite"); }

protected:
    void pose(double t, double s) override;
};

// A short skeleton: `legs`, `torso` and `head` (frame 1 the glitched pose).
class obrelle_kelvo : public figure {
public:
    obrelle_kelvo() : figure("obrelle_kelvo") {}
    AnimatedSprite2D* head() const { return get<AnimatedSprite2D>("head"); }

protected:
    void pose(double t, double s) override;
};

// A round shell on small legs: `legs` and `body` (frame 1 the glitched pose).
class starvel_orvane : public figure {
public:
    starvel_orvane() : figure("starvel_orvane") {}
    AnimatedSprite2D* body() const { return get<AnimatedSprite2D>("body"); }

protected:
    void pose(double t, double s) override;
};

// A floating cloaked figure: `body` (frames 0 and 1) holding two lasers,
// `body/laser1` and `body/laser2`, plain sprites without hit areas that stay
// hidden until the shot. `anim` 0 floats, 1 floats and shakes.
class starvel_veyra : public figure {
public:
    starvel_veyra() : figure("starvel_veyra") { anim = 0; }
    AnimatedSprite2D* body() const { return get<AnimatedSprite2D>("body"); }

    // The battle's full-screen overlay `darkness`, set by the scene; the
    // shot turns it red.
    Node2D* darkness = nullptr;

    // The shot: the two lasers spin up over 1.5 s while the darkness turns
    // from clear to full red over 1.3 s; when it is red the lasers vanish and
    // the player's LV and HP are raised for the rest of the battle by the
    // mode's row (easy: LV 8, HP x3 up to 48 of 48; normal: LV -1, HP x2 up
    // to 16 of 16; hard: LV -3, 1 of 1). Returns at once. The red stays
    // until the wave takes it away.
    void shoot();

protected:
    void pose(double t, double s) override;

private:
    void level_up();
};

// The four figures as the Ostreva battle's scene holds them: a node
// "enemies" with "tollvek" (shown, off-centre at x -140, to slide to the
// middle), "obrelle_kelvo" and "starvel_orvane" (hidden, at y -7) and
// "starvel_veyra" (hidden and transparent, at (0, -65)). `darkness` is the
// battle's overlay that starvel_veyra's shot turns red (it may be set later).
std::unique_ptr<Node2D> make_ostreva_enemies(Node2D* darkness = nullptr);

}  // namespace qm::game
