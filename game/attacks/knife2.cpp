#include "game/attacks/knife2.h"

#include "engine/render/nodes/sprite_2d.h"
#include "engine/scene/visible_on_screen_notifier_2d.h"
#include "game/attacks/attack_common.h"
#include "game/attacks/knife.h"
#include "game/attacks/knife_parts.h"

namespace qm::game {

knife2::knife2() : Node2D("knife2") {
    add_to_group("Bullet");
    add_to_group("Knife2");
    warning = add_knife_warning(*this);
    warning->visible = true;
    sprite = add_knife_sprite(*this);
    Hitbox = add_knife_hitbox(*this);
    notifier = make_child<VisibleOnScreenNotifier2D>("VisibleOnScreenNotifier2D");
    // The whole picture, grip included: the knife must not vanish while part
    // of it still shows at the screen's edge.
    notifier->rect = sprite->rect().grow(2);
    on(notifier->screen_exited, *this, [this] {
        if (VOSN) queue_free();
    });
}

void knife2::process(double dt) {
    timer += dt;
    position += speed * (dt * 10);
    if (aspeed != 0) modulate.a += aspeed * dt * 10;
    flash_warning(*warning, ochered, dt);
    if (lifetime > kClockEps) lifetime -= dt;
    else queue_free();
}

}  // namespace qm::game
