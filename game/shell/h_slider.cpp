/*
 * Turns a touch on a horizontal track into a stepped value and draws the track and knob. The first
 * finger to land owns the slider until it lifts, and its drags go through the same point-to-value
 * conversion as the press. Listeners hear only real changes.
 */
#include "game/shell/h_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/render/nodes/label.h"

namespace qm::game {

h_slider::h_slider(std::string name, double lo, double hi, double st, double start)
    : RectItem(std::move(name)), min_value(lo), max_value(hi), step(st), value_(start) {
    size = {220, 16};
    the_text = make_child<Label>("the_text");
    the_text->position = {0, -18};
    the_text->font_size = 12;
    the_num = make_child<Label>("the_num");
    the_num->position = {size.x + 8, 0};
    the_num->font_size = 12;
}

void h_slider::ready() { set_process_input(true); }

void h_slider::set_live(bool on) {
    live_ = on;
    // Input is ignored while locked, so the finger's release would go unseen; forgetting it here
    // lets a new touch take hold after unlocking.
    if (!on) finger_ = -1;
    modulate = on ? Color::white() : Color(0.5, 0.5, 0.5, 1);
}

double h_slider::value_at(Vec2 p) const {
    double f = size.x > 0 ? std::clamp(to_local(p).x / size.x, 0.0, 1.0) : 0.0;
    double v = min_value + f * (max_value - min_value);
    if (step > 0) v = min_value + std::round((v - min_value) / step) * step;
    // Rounding can pass the end: with range 0 to 10 and step 4, the right edge gives round(2.5) *
    // 4 = 12, cut back to 10.
    return std::clamp(v, min_value, max_value);
}

// Clamps to the range but does not snap to `step`; only value_at does that.
void h_slider::set_value(double v, bool emit) {
    v = std::clamp(v, min_value, max_value);
    bool changed = v != value_;
    value_ = v;
    if (emit && changed) value_changed.emit(v);
}

void h_slider::input(const InputEvent& ev) {
    if (!live_ || !is_visible_in_tree()) return;
    if (ev.type == InputEventType::Touch) {
        if (ev.pressed && finger_ < 0) {
            Vec2 l = to_local(ev.position);
            // A 6-pixel margin eases grabbing; value_at clamps such a touch to the track's end.
            if (l.x < -6 || l.y < -6 || l.x > size.x + 6 || l.y > size.y + 6) return;
            finger_ = ev.index;
            set_value(value_at(ev.position));
        } else if (!ev.pressed && ev.index == finger_) {
            finger_ = -1;
        }
    } else if (ev.type == InputEventType::Drag && ev.index == finger_) {
        set_value(value_at(ev.position));
    }
}

void h_slider::draw(Canvas& canvas) {
    canvas.draw_rect({{0, size.y * 0.5 - 2}, {size.x, 4}}, Color(1, 1, 1, 0.6));
    double f = max_value > min_value ? (value_ - min_value) / (max_value - min_value) : 0;
    canvas.draw_rect({{f * size.x - 4, 0}, {8, size.y}}, Color::white());
}

}  // namespace qm::game
