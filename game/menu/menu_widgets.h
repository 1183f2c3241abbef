#pragma once
#include <string>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/core/signal.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/label.h"
#include "game/shell/picture_pointer.h"

namespace qm::game {

// A pressable box with a caption: pointer and touch presses inside it emit
// `pressed` unless it is disabled or deaf to the pointer. `focused` marks the
// button the keyboard would press.
class MenuButton : public Node2D {
public:
    MenuButton(std::string name, Vec2 size, std::string caption = "");

    Vec2 size;
    bool disabled = false;
    bool takes_pointer = true;
    bool focused = false;
    Signal<> pressed;
    Signal<> released;  // the pointer let go after a press here
    Signal<> mouse_entered;  // the pointer moved onto the button

    Label* caption() const { return caption_; }
    void set_text(const std::string& t) { caption_->text = t; }
    void press() { if (!disabled) pressed.emit(); }

protected:
    void process(double dt) override;
    void input(const InputEvent& ev) override;

private:
    ColorRect* frame_;
    bool held_ = false;
    bool hovered_ = false;
    Label* caption_;
};

// A slider from 0 to max_value, vertical (top to bottom) or horizontal (left
// to right): drag it, or turn the wheel.
class MenuSlider : public Node2D {
public:
    MenuSlider(std::string name, Vec2 size, double max_value, bool horizontal = false);

    Vec2 size;
    double max_value;
    bool horizontal;
    double value() const { return value_; }
    void set_value(double v);
    void set_value_no_signal(double v);
    Signal<double> value_changed;

protected:
    void input(const InputEvent& ev) override;

private:
    void place_knob();
    ColorRect* knob_;
    double value_ = 0;
    bool dragging_ = false;
};

// The keyboard side of a yes/no panel: "left"/"right" move the focus between
// the two buttons, "confirm" presses the focused one, "cancel" presses "No".
// "No" is focused when the panel opens; keys count from the frame after.
class YesNoKeys : public Node {
public:
    YesNoKeys(std::string name, MenuButton* yes, MenuButton* no);

    void open();
    void close() { active_ = false; yes_->focused = no_->focused = false; }
    bool is_open() const { return active_; }

protected:
    void process(double dt) override;

private:
    MenuButton* yes_;
    MenuButton* no_;
    bool active_ = false;
    std::uint64_t opened_frame_ = 0;
};

// The keyboard side of a screen's buttons: the first button shown (in the
// given order) takes the focus, the arrow keys move it among the shown ones,
// "confirm" presses the focused one. Pointing at a button focuses it too.
// Hidden and disabled buttons are skipped; a focused button that hides hands
// the focus to the first one shown. `moved` tells a key moved it.
class FocusKeys : public Node {
public:
    explicit FocusKeys(std::string name = "focus_keys") : Node(std::move(name)) {}

    void set_buttons(std::vector<MenuButton*> order);
    MenuButton* focused() const { return focused_; }
    void focus(MenuButton* b);
    // While off no key moves or presses anything (a screen that is leaving).
    bool enabled = true;
    Signal<> moved;

protected:
    void process(double dt) override;

private:
    std::vector<MenuButton*> shown() const;
    void mark();
    std::vector<MenuButton*> order_;
    MenuButton* focused_ = nullptr;
};

// A looping wobble of its parent sprite (the bag's "anim_1").
class WobbleAnimation : public Node {
public:
    explicit WobbleAnimation(std::string name) : Node(std::move(name)) {}
    void play(const std::string& anim) { current = anim; playing_ = true; }
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_; }
    std::string current;

protected:
    void process(double dt) override;

private:
    bool playing_ = false;
    double t_ = 0;
};

}  // namespace qm::game
