#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/input/input_event.h"

namespace qm {

// Named actions bound to keys, their state, the touch points, and the queue of
// input events. It is the tree's input server: in every frame's input step it
// applies the queued events to the state and hands each one to the nodes'
// input() (SceneTree::deliver_input_event). Nodes reach it as
// tree()->service<Input>().
//
// Timing of the polled state:
//  - State changes only in the input step. A press or release from code made
//    during the input step (from a node's input()) counts at once; one made
//    anywhere else (process, a task, between frames) waits for the next
//    frame's input step. So the state a node reads is the same for the whole
//    rest of the frame, whatever the tree order.
//  - "just pressed" / "just released" hold for exactly the frame whose input
//    step made the change.
//  - A press and a release in one frame: the press holds for that frame and
//    the release is carried to the next one, so no reader misses the press.
//    A release and a new press in one frame read as a new press.
//  - Key repeats (echo) never change the state; they still reach input().
//  - An action is held while any of its keys is held or code holds it: a
//    touch button and a keyboard key on the same action do not cancel out.
class Input : public FrameServer {
public:
    // --- bindings
    void add_action(const std::string& action);
    void bind_key(const std::string& action, Key key);
    void erase_action(const std::string& action);
    bool has_action(std::string_view action) const;
    std::vector<Key> keys_of(std::string_view action) const;

    // --- polled state
    bool is_action_pressed(std::string_view action) const;
    bool is_action_just_pressed(std::string_view action) const;
    bool is_action_just_released(std::string_view action) const;
    // 0 when released; a key gives 1, code gives what it pressed with.
    double get_action_strength(std::string_view action) const;
    bool is_key_pressed(Key k) const { return keys_down_.count(k) > 0; }

    // --- actions from code (touch buttons, joysticks). No event reaches the
    // nodes; send action_event() through parse_input_event for that.
    void action_press(const std::string& action, double strength = 1.0);
    void action_release(const std::string& action);

    // --- handlers: what an event means for an action
    bool is_action_event(const InputEvent& ev, std::string_view action) const;
    bool is_action_press(const InputEvent& ev, std::string_view action, bool allow_echo = false) const;
    bool is_action_release(const InputEvent& ev, std::string_view action) const;

    // --- events
    // Feeds an event as if a device had sent it (a key event made in code, an
    // action of a touch button). Delivered in the next input step, or in the
    // running one when called from a node's input().
    void parse_input_event(InputEvent ev);
    // Tests: deliver an event in the input step of tree frame `frame` (the
    // first frame a tree runs is 1); a frame already past means the next step.
    void schedule(std::uint64_t frame, InputEvent ev);
    void schedule_action(std::uint64_t frame, const std::string& action, bool down, double strength = 1.0);

    // --- pointers
    // On a desktop without a touchscreen the mouse acts as finger 0: the left
    // button makes touch down and up, motion while it is held makes drags.
    bool emulate_touch_from_mouse = false;
    bool is_touch_down(int finger) const;
    Vec2 touch_position(int finger) const;
    Vec2 mouse_position() const { return mouse_pos_; }
    bool is_mouse_button_pressed(MouseButton b) const { return (mouse_mask_ & InputEvent::mask_of(b)) != 0; }

    // The system back request of a phone; emitted after the event reached the nodes.
    Signal<> back_requested;

    // Most events handled in one input step; the rest wait for the next frame
    // (a handler that feeds an event for every event it gets cannot hang a frame).
    static constexpr std::size_t kMaxEventsPerStep = 4096;

    void deliver_input(SceneTree& tree) override;

private:
    struct ActionState {
        std::vector<Key> keys;
        bool code_held = false;
        double code_strength = 0;
        bool pressed = false;
        bool release_pending = false;
        std::uint64_t press_step = 0;
        std::uint64_t release_step = 0;
    };
    struct CodeChange {
        std::string action;
        bool down;
        double strength;
    };
    struct Finger {
        bool down = false;
        Vec2 position;
    };

    const ActionState* find(std::string_view action) const;
    ActionState* find(std::string_view action);
    bool held_by_keys(const ActionState& a) const;
    void refresh(ActionState& a);
    void apply_code(const std::string& action, bool down, double strength);
    void apply(const InputEvent& ev);
    void emulate_touch(const InputEvent& ev, std::vector<InputEvent>& out) const;
    void warn_unknown(const std::string& action);

    std::map<std::string, ActionState, std::less<>> actions_;
    std::set<Key> keys_down_;
    std::map<int, Finger> fingers_;
    Vec2 mouse_pos_;
    unsigned mouse_mask_ = 0;

    std::deque<InputEvent> queue_;
    std::multimap<std::uint64_t, InputEvent> scheduled_;
    std::vector<CodeChange> code_changes_;
    std::set<std::string, std::less<>> warned_;
    std::uint64_t step_ = 0;  // input steps run so far; the current one while delivering
    bool delivering_ = false;
};

}  // namespace qm
