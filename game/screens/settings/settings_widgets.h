#pragma once
#include "engine/core/signal.h"
#include "engine/render/canvas_item.h"

namespace qm::game {

// A bar filled from its left edge in proportion to its value. The value stays
// within [min_value, max_value] and on the grid of `step` (a fraction 1/n,
// counted from 0; 0: no grid);
// set_value emits value_changed when the value really changed.
class value_bar : public RectItem {
public:
    value_bar(std::string name, Vec2 size, double min_value, double max_value, double step = 0);

    double min_value, max_value, step;
    Color back_colour{1, 1, 1, 0.2};
    Color fill_colour{1, 1, 1, 1};
    Signal<double> value_changed;

    double value() const { return value_; }
    double ratio() const;
    void set_value(double v);
    void set_value_no_signal(double v) { value_ = fit(v); }
    double fit(double v) const;

    void draw(Canvas& canvas) override;

private:
    double value_;
};

// A horizontal slider from 0 to 100 for the pointer: pressing on it and
// dragging sets its value (value_changed on every change). Nothing else
// moves it.
class seek_slider : public RectItem {
public:
    seek_slider(std::string name, Vec2 size);

    Signal<double> value_changed;
    double value() const { return value_; }
    void set_value(double v);
    bool dragging() const { return dragging_; }

    void draw(Canvas& canvas) override;

protected:
    void input(const InputEvent& ev) override;

private:
    double value_at(Vec2 content_point) const;
    double value_ = 0;
    bool dragging_ = false;
};

// A rectangle that takes pointer presses (the mouse or a finger).
class pointer_button : public RectItem {
public:
    pointer_button(std::string name, Vec2 size);
    Signal<> pressed;

protected:
    void input(const InputEvent& ev) override;
};

// A frame whose border shows `border_width` pixels wide (0 hides it); tells
// when the mouse pointer enters and leaves its rectangle.
class hover_frame : public RectItem {
public:
    hover_frame(std::string name, Vec2 size);

    double border_width = 0;
    Color border_colour{1, 1, 1, 1};
    Signal<> mouse_entered;
    Signal<> mouse_exited;
    bool hovered() const { return hovered_; }

    void draw(Canvas& canvas) override;

protected:
    void input(const InputEvent& ev) override;

private:
    bool hovered_ = false;
};

// Whether a pointer event is a press or release of the left mouse button or
// of a finger (a touch made from the mouse, or the other way round, is left
// out: it is the same press).
bool is_pointer_press_event(const InputEvent& ev);

}  // namespace qm::game
