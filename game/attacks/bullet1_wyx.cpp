#include "game/attacks/bullet1_wyx.h"

#include "engine/render/nodes/sprite_2d.h"
#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

namespace {
constexpr double kFadeTime = 0.5;
// The knife picture is 12 x 40 about its centre: the hit area is its blade
// and grip, a little narrower than the picture, so a graze does not count.
constexpr Vec2 kKnifeHalf{6, 20};
constexpr Vec2 kHitHalf{3.5, 18};
}  // namespace

bullet1_wyx::bullet1_wyx(std::string name)
    : straight_bullet(std::move(name), art::knife(), rect_polygon(kHitHalf * -1, kHitHalf * 2),
                      {kKnifeHalf * -1, kKnifeHalf * 2}, 1) {
    // The WYX timeline turns its knives as pictures whose tip is up, like
    // its scalable knife; the shared picture has the tip down.
    sprite->flip_v = true;
    lt = make_child<Timer>("lifetime", 1.0, true);
    on(lt->timeout, *this, [this] { lifetime_over(); });
}

void bullet1_wyx::process(double dt) {
    fly(dt);
    speed += acc * dt;
}

void bullet1_wyx::lifetime_over() {
    if (!fade) {
        queue_free();
        return;
    }
    auto t = create_tween();
    tween_alpha(*t, *this, 0.0, kFadeTime);
    t->tween_callback([this] { queue_free(); });
}

}  // namespace qm::game
