#include "game/attacks/bullet1_wyx.h"

#include "game/art/attacks/attack_art.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

namespace {
constexpr double kFadeTime = 0.5;
}

bullet1_wyx::bullet1_wyx(std::string name) : straight_bullet(std::move(name), art::knife(), 4, 1) {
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
