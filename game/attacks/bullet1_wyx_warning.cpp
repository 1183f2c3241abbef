/*
 * Keeps a bullet in place under a flashing square, then launches it. process moves only by
 * speed_real, which stays zero until the tween started in ready copies speed into it.
 */
#include "game/attacks/bullet1_wyx_warning.h"

#include "engine/render/nodes/color_rect.h"
#include "game/attacks/attack_common.h"

namespace qm::game {

bullet1_wyx_warning::bullet1_wyx_warning() : bullet1_wyx("bullet1_wyx_warning") {
    warn = make_child<ColorRect>("warn", Vec2{12, 12}, Color{1, 0, 0, 0.7});
    warn->position = {-6, -6};
    w_timer = warn->make_child<Timer>("w_timer", kFlashPeriod, false);
    // Red stays at 1, so switching green between 0 and 1 gives red and yellow.
    on(w_timer->timeout, *this, [this] { warn->color.g = warn->color.g == 0 ? 1 : 0; });
}

void bullet1_wyx_warning::ready() {
    w_timer->start();
    auto t = create_tween();
    t->tween_interval(tim);
    t->tween_callback([this] {
        w_timer->stop();
        speed_real = speed;
        warn->visible = false;
    });
}

void bullet1_wyx_warning::process(double dt) {
    // This replaces the base movement, so changing speed after the launch has no effect;
    // speed_real must be changed instead.
    position += speed_real * dt;
    // `acc` belongs to the plain bullet; this one flies straight once launched.
}

}  // namespace qm::game
