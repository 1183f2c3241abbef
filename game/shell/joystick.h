#pragma once
#include "engine/render/nodes/sprite_2d.h"

namespace qm::game {

class j_knob;
class touch_button;

// The base of the game's own touch joystick: holds the output vector, each
// component the knob's offset along that axis over the travel (-1 to 1).
// A button under it passes presses and releases to the knob.
class joystick : public Node2D {
public:
    explicit joystick(std::string name = "joystick_base");

    Vec2 posVector;
    j_knob* knob = nullptr;
    touch_button* button = nullptr;

protected:
    void process(double dt) override;

private:
    bool was_visible_ = true;
};

// The knob: dragged within a circle of `maxLength` around the base, it
// presses and releases the four direction actions by thresholds on the
// base's vector.
class j_knob : public Sprite2D {
public:
    j_knob();

    bool pressing = false;
    double maxLength = 50;  // at the base's scale 1
    double deadzone = 2;

    static constexpr double kThreshold = 0.27;
    static constexpr double kReturnRate = 20;  // of the remaining distance per second

    void on_button_down();
    void on_button_up();
    void on_base_hidden();
    // Where the pointer is, in content pixels (fed by the knob's input handler).
    Vec2 pointer;

protected:
    void ready() override;
    void process(double dt) override;
    void input(const InputEvent& ev) override;

private:
    joystick* base() const;
    void place();
    void update_vector();
    void release_all();
};

}  // namespace qm::game
