/*
 * Assembles the common parts of straight-flying bullets and defines two concrete ones. The round
 * constructor turns a radius into an outline and an extent, then hands over to the general one,
 * which creates the children.
 */
#include "game/attacks/straight_bullet.h"

#include "engine/render/nodes/sprite_2d.h"
#include "engine/scene/visible_on_screen_notifier_2d.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

namespace {
// An octagon around the centre: round enough for a small bullet.
std::vector<Vec2> round_polygon(double r) {
    std::vector<Vec2> p;
    // Corners lie 45 degrees apart at distance r: for r 3 they start at (3, 0) and (2.12, 2.12).
    for (int i = 0; i < 8; ++i) p.push_back(Vec2::from_angle(i * kPi / 4) * r);
    return p;
}
}  // namespace

// The extent is a square with 2 px to spare on each side: radius 3 gives a 10 px square starting
// at -5.
straight_bullet::straight_bullet(std::string name, std::shared_ptr<Texture> picture, double radius, double unit)
    : straight_bullet(std::move(name), std::move(picture), round_polygon(radius),
                      {-radius - 2, -radius - 2, 2 * radius + 4, 2 * radius + 4}, unit) {}

straight_bullet::straight_bullet(std::string name, std::shared_ptr<Texture> picture, std::vector<Vec2> outline,
                                 Rect2 extent, double unit)
    : Node2D(std::move(name)), unit_(unit) {
    add_to_group("Bullet");
    sprite = make_child<Sprite2D>("Sprite2D", std::move(picture));
    Hitbox = add_hit_area(*this, "Hitbox", std::move(outline));
    notifier = add_exit_notifier(*this, *this, extent);
}

// With unit 10, a speed of 20 means 200 px/s; the fireball below has unit 1 and takes px/s
// directly.
bullet1::bullet1() : straight_bullet("bullet1", art::bullet(), 3, 10) {}

fireball1::fireball1() : straight_bullet("fireball1", art::fireball(), 5, 1) {}

}  // namespace qm::game
