#pragma once
#include <memory>
#include <vector>

#include "engine/math/rect2.h"

#include "engine/core/node2d.h"
#include "engine/render/texture.h"

namespace qm {
class Area2D;
class Sprite2D;
class VisibleOnScreenNotifier2D;
}

namespace qm::game {

// What the straight bullets share: a picture, a hit area `Hitbox`, and an
// on-screen notifier that frees the bullet once it has left the screen.
// `unit` is 10 for the scripts that count speed in tens of px/s.
class straight_bullet : public Node2D {
public:
    Vec2 speed;

    Sprite2D* sprite = nullptr;
    Area2D* Hitbox = nullptr;
    VisibleOnScreenNotifier2D* notifier = nullptr;

protected:
    // A round bullet of `radius`.
    straight_bullet(std::string name, std::shared_ptr<Texture> picture, double radius, double unit);
    // A bullet of any outline, freed once `extent` (the whole picture) has left the screen.
    straight_bullet(std::string name, std::shared_ptr<Texture> picture, std::vector<Vec2> outline, Rect2 extent,
                    double unit);
    void process(double dt) override { fly(dt); }
    void fly(double dt) { position += speed * (unit_ * dt); }

private:
    double unit_;
};

// The main battle's bullet; `speed` counts tens of px/s.
class bullet1 : public straight_bullet {
public:
    bullet1();
};

// The Ostreva battle's straight fireball, px/s.
class fireball1 : public straight_bullet {
public:
    fireball1();
};

}  // namespace qm::game
