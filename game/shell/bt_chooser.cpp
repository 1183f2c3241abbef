/*
 * Passes a touch inside its rectangle to the_owner and marks that rectangle in faint yellow.
 */
#include "game/shell/bt_chooser.h"

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "game/shell/mobile_controls.h"

namespace qm::game {

void bt_chooser::input(const InputEvent& ev) {
    if (ev.type != InputEventType::Touch || !ev.pressed || !the_owner || !is_visible_in_tree()) return;
    Vec2 l = to_local(ev.position);
    if (l.x < 0 || l.y < 0 || l.x >= size.x || l.y >= size.y) return;
    // The control is chosen before the grab, so that this same touch takes hold of the new target.
    the_owner->choose_bt(ind);
    the_owner->grab_at(ev.position);
}

void bt_chooser::draw(Canvas& canvas) {
    canvas.draw_rect({{0, 0}, size}, Color(1, 1, 0, 0.15));
    canvas.draw_rect_outline({{0, 0}, size}, Color(1, 1, 0, 0.8), 1);
}

}  // namespace qm::game
