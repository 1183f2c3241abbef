#pragma once
#include <array>
#include <memory>

#include "engine/core/node2d.h"

namespace qm {
class Texture;
}

namespace qm::game {

// The touch joystick of the touch layer: a base with a knob in a rectangle
// [0, size]. At rest the base sits in the middle; a touch within
// `touch_radius` of the middle brings the base there and dragging moves the
// knob, which presses
// "left", "right", "up" and "down" by its direction. A joystick that does
// not run, or is hidden, presses nothing.
class touch_joystick : public Node2D {
public:
    explicit touch_joystick(std::string name = "joystick");

    Vec2 size{1020, 980};
    double opacity_idle = 50;     // percent, at rest
    double opacity_pressed = 55;  // percent, while touched
    double radius = 128;          // the knob's travel
    double touch_radius = 210;    // where a touch takes the joystick, around the middle
    double deadzone = 0.2;        // fraction of the travel
    double threshold = 0.3;       // a component this large presses its direction

    Vec2 output() const { return output_; }
    bool is_pressed() const { return finger_ >= 0; }
    Vec2 base_position() const { return base_; }

    void set_running(bool on);
    bool running() const { return process_mode != ProcessMode::Disabled; }

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
    void process(double dt) override;
    void exit_tree() override;
    void input(const InputEvent& ev) override;

private:
    void follow(Vec2 content_point);
    void press_directions();
    void let_go();

    int finger_ = -1;
    Vec2 base_, knob_, output_;
    std::array<bool, 4> held_{};  // left, right, up, down
    std::shared_ptr<Texture> base_tex_, knob_tex_;  // looked up once, not every draw
};

}  // namespace qm::game
