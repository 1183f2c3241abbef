#pragma once
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/render/nodes/sprite_2d.h"

namespace qm::game {

// A picture that holds an input action pressed while a touch rests on it and
// releases it when that touch ends. `position` is its top-left corner; the
// touch area is the picture's rectangle. A hidden button presses nothing.
class touch_button : public Sprite2D {
public:
    touch_button(std::string name, std::shared_ptr<Texture> texture, std::string action = "");

    std::string action;  // empty: only the signals
    Signal<> pressed;
    Signal<> released;

    bool is_pressed() const { return finger_ >= 0; }
    // Running off: input no longer reaches it, and a held touch lets go.
    void set_running(bool on);
    bool running() const { return process_mode != ProcessMode::Disabled; }
    // Lets go of a held touch (releasing the action).
    void release_touch();
    // Does a point in content pixels fall on the button?
    bool hit(Vec2 content_point) const;

protected:
    void ready() override;
    void process(double dt) override;
    void exit_tree() override;
    void input(const InputEvent& ev) override;

private:
    int finger_ = -1;
};

}  // namespace qm::game
