/*
 * Turns pointer events into signals and numbers into plain rectangles. The controls that take
 * input switch it on in their constructors, bring the event's point into their own space and
 * compare it with their size; the bar changes only through its setters. A value is stored before
 * its signal goes out and an unchanged one is not announced, so a listener on the slider may write
 * the same value back without starting a loop.
 */
#include "game/screens/settings/settings_widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "game/shell/picture_pointer.h"

namespace qm::game {

// Releases pass as well as presses, so callers must look at ev.pressed themselves.
bool is_pointer_press_event(const InputEvent& ev) {
    return !ev.emulated && ((ev.type == InputEventType::MouseButton && ev.button == MouseButton::Left) ||
                            ev.type == InputEventType::Touch);
}

namespace {

// The right and bottom edges are outside: in a rectangle 100 wide, x = 0 hits and x = 100 misses,
// so two rectangles side by side never both claim the shared edge.
bool inside(const RectItem& r, Vec2 content_point) {
    const Vec2 p = r.to_local(pointer_in_world(r, content_point));
    return p.x >= 0 && p.y >= 0 && p.x < r.size.x && p.y < r.size.y;
}

}  // namespace

// --- value_bar

value_bar::value_bar(std::string name, Vec2 sz, double lo, double hi, double st)
    : RectItem(std::move(name)), min_value(lo), max_value(hi), step(st), value_(lo) {
    size = sz;
}

// Rounding comes before the clamp, so a limit that is off the grid can still be returned. With
// step 0.05 there are 20 steps to 1: 0.87 becomes 17.4, then 17, then 0.85. NaN and infinities
// count as min_value.
double value_bar::fit(double v) const {
    if (!std::isfinite(v)) v = min_value;
    if (step > 0) {
        // Whole steps counted from 0, divided back so that 0.86 comes out as 0.86.
        const double per = std::round(1.0 / step);
        v = std::round(v * per) / per;
    }
    return std::clamp(v, min_value, max_value);
}

// An empty range gives 0 rather than a division by zero.
double value_bar::ratio() const { return max_value > min_value ? (value_ - min_value) / (max_value - min_value) : 0.0; }

// The comparison is made after fit, so a move smaller than the grid can tell apart emits nothing.
void value_bar::set_value(double v) {
    const double old = value_;
    value_ = fit(v);
    if (value_ != old) value_changed.emit(value_);
}

void value_bar::draw(Canvas& canvas) {
    canvas.draw_rect(rect(), back_colour);
    canvas.draw_rect({{0, 0}, {size.x * ratio(), size.y}}, fill_colour);
}

// --- seek_slider

seek_slider::seek_slider(std::string name, Vec2 sz) : RectItem(std::move(name)) {
    size = sz;
    set_process_input(true);
}

void seek_slider::set_value(double v) {
    v = std::clamp(v, 0.0, 100.0);
    if (v == value_) return;
    value_ = v;
    value_changed.emit(value_);
}

// May lie outside 0 to 100 when the pointer is beyond the ends; set_value clamps it, so a drag
// past an end stays at that end. On a slider 200 wide, x = 50 gives 25.
double seek_slider::value_at(Vec2 content_point) const {
    const Vec2 p = to_local(pointer_in_world(*this, content_point));
    return size.x > 0 ? p.x / size.x * 100.0 : 0.0;
}

void seek_slider::input(const InputEvent& ev) {
    // A slider hidden in mid-drag forgets the drag at the next event, so it does not follow the
    // pointer when shown again.
    if (!is_visible_in_tree()) {
        dragging_ = false;
        return;
    }
    if (is_pointer_press_event(ev)) {
        // A release ends the drag wherever it happens, since the pointer may have left the slider
        // by then.
        if (!ev.pressed) {
            dragging_ = false;
        } else if (inside(*this, ev.position)) {
            dragging_ = true;
            set_value(value_at(ev.position));
        }
        return;
    }
    const bool moved = (ev.type == InputEventType::MouseMotion && !ev.emulated) ||
                       (ev.type == InputEventType::Drag && !ev.emulated);
    if (dragging_ && moved) set_value(value_at(ev.position));
}

void seek_slider::draw(Canvas& canvas) {
    // The groove and the grabber; the progress bar beneath shows the music.
    canvas.draw_rect({{0, size.y * 0.5 - 1}, {size.x, 2}}, Color(1, 1, 1, 0.5));
    canvas.draw_rect({{size.x * value_ / 100.0 - 3, 0}, {6, size.y}}, Color::white());
}

// --- pointer_button

pointer_button::pointer_button(std::string name, Vec2 sz) : RectItem(std::move(name)) {
    size = sz;
    set_process_input(true);
}

void pointer_button::input(const InputEvent& ev) {
    if (is_pointer_press_event(ev) && ev.pressed && is_visible_in_tree() && inside(*this, ev.position)) pressed.emit();
}

// --- hover_frame

hover_frame::hover_frame(std::string name, Vec2 sz) : RectItem(std::move(name)) {
    size = sz;
    set_process_input(true);
}

void hover_frame::input(const InputEvent& ev) {
    if (ev.type != InputEventType::MouseMotion) return;
    // A hidden frame counts as left, but mouse_exited waits for the next mouse motion.
    const bool now = is_visible_in_tree() && inside(*this, ev.position);
    if (now == hovered_) return;
    hovered_ = now;
    (now ? mouse_entered : mouse_exited).emit();
}

void hover_frame::draw(Canvas& canvas) {
    if (border_width > 0) canvas.draw_rect_outline(rect(), border_colour, border_width);
}

}  // namespace qm::game
