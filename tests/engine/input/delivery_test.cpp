/*
 * Checks which nodes receive an event, in which order and in which frame. The listeners keep every
 * event they are handed, so a test can compare both the count and the types after a step. Events
 * enter through schedule() for a given frame or through parse_input_event() for the coming step,
 * and a handler may feed in further ones itself. The tests also cover touches made from the mouse,
 * finger tracking and the back request.
 */
#include <gtest/gtest.h>

#include "tests/engine/input/input_fixture.h"

using namespace qm;
using namespace qm::test;

namespace {

// Reduces events to their types, so that order can be compared without spelling out every field.
std::vector<InputEventType> types(const std::vector<InputEvent>& evs) {
    std::vector<InputEventType> out;
    for (auto& e : evs) out.push_back(e.type);
    return out;
}

}  // namespace

TEST(InputDelivery, PausedTreeReachesOnlyNodesThatRunWhilePaused) {
    InputWorld w;
    w.input.bind_key("fps", Key::F8);
    auto* layer = w.add("MobileControls");
    layer->process_mode = ProcessMode::Always;
    auto* inside = layer->make_child<Listener>("inside");  // inherits Always
    auto* scene = w.add("scene");
    w.tree.set_paused(true);
    w.input.schedule(1, InputEvent::key_event(Key::F8, true));
    w.tree.step_lockstep();
    EXPECT_EQ(layer->events.size(), 1u);
    EXPECT_EQ(inside->events.size(), 1u);
    EXPECT_TRUE(scene->events.empty());
    EXPECT_TRUE(w.input.is_action_just_pressed("fps"));  // the state moves on while paused

    w.tree.set_paused(false);
    w.input.schedule(2, InputEvent::key_event(Key::F8, false));
    w.tree.step_lockstep();
    // The scene gets the release alone. The press it missed during the pause is not handed over
    // later, while the layer has seen both.
    EXPECT_EQ(scene->events.size(), 1u);
    EXPECT_EQ(layer->events.size(), 2u);
}

TEST(InputDelivery, TouchButtonActionReachesOtherNodesInTheSameFrame) {
    InputWorld w;
    w.input.add_action("confirm");
    auto* button = w.add("bt_z");
    button->on_event = [&](const InputEvent& ev) {
        // Feeding the action in from a handler puts it into the input step that is already
        // running.
        if (ev.type == InputEventType::Touch) w.input.parse_input_event(InputEvent::action_event("confirm", ev.pressed));
    };
    auto* menu = w.add("menu");
    bool polled_in_frame = false;
    // "Just pressed" holds for a single frame, so the result is kept once it has been true.
    menu->on_process = [&] { polled_in_frame = polled_in_frame || w.input.is_action_just_pressed("confirm"); };
    w.input.schedule(3, InputEvent::touch(0, {600, 150}, true));
    w.tree.step_lockstep();
    w.tree.step_lockstep();
    EXPECT_TRUE(menu->events.empty());
    w.tree.step_lockstep();
    // The touch comes first: the action made by the button waits until the touch has gone round
    // all nodes, and still arrives in the same frame.
    ASSERT_EQ(types(menu->events), (std::vector{InputEventType::Touch, InputEventType::Action}));
    EXPECT_TRUE(w.input.is_action_press(menu->events[1], "confirm"));
    EXPECT_TRUE(polled_in_frame);
}

TEST(InputDelivery, HandlerThatFeedsEveryEventCannotHangAFrame) {
    InputWorld w;
    auto* echoer = w.add();
    echoer->on_event = [&](const InputEvent& ev) { w.input.parse_input_event(ev); };
    w.input.parse_input_event(InputEvent::key_event(Key::Q, true));
    w.tree.step_lockstep();
    // Each delivery feeds in one more event, so the chain has no end of its own. The step stops at
    // the cap, and the single starting event counts towards it.
    EXPECT_EQ(echoer->events.size(), Input::kMaxEventsPerStep);
}

TEST(InputDelivery, MouseActsAsOneFingerWhenAsked) {
    // Plays the same five mouse events each time. It returns whether finger 0 was down between
    // press and release, together with all events the listener saw.
    auto run = [](bool emulate, bool from_touch) {
        InputWorld w;
        w.input.emulate_touch_from_mouse = emulate;
        auto* l = w.add();
        // Sets the flag that marks an event as already made from a touch.
        auto mark = [&](InputEvent e) { e.emulated = from_touch; return e; };
        w.input.parse_input_event(mark(InputEvent::mouse_button(MouseButton::Right, {1, 1}, true)));
        w.input.parse_input_event(mark(InputEvent::mouse_motion({12, 20}, {2, 0})));  // no button: no drag
        w.input.parse_input_event(mark(InputEvent::mouse_button(MouseButton::Left, {12, 20}, true)));
        // The mask says that the left button is held, and that turns this motion into a drag.
        w.input.parse_input_event(mark(InputEvent::mouse_motion({17, 21}, {5, 1}, InputEvent::mask_of(MouseButton::Left))));
        w.tree.step_lockstep();
        bool down_mid = w.input.is_touch_down(0);
        w.input.parse_input_event(mark(InputEvent::mouse_button(MouseButton::Left, {17, 21}, false)));
        w.tree.step_lockstep();
        EXPECT_FALSE(w.input.is_touch_down(0));
        // The events are moved out because the listener dies with the World at the end of this
        // call.
        return std::pair{down_mid, std::move(l->events)};
    };

    auto [down, evs] = run(true, false);
    EXPECT_TRUE(down);
    using T = InputEventType;
    // Five mouse events and three made from them. Each made event directly follows its source, and
    // the right button and the free motion produce none.
    ASSERT_EQ(types(evs), (std::vector{T::MouseButton, T::MouseMotion, T::MouseButton, T::Touch, T::MouseMotion, T::Drag,
                                       T::MouseButton, T::Touch}));
    EXPECT_TRUE(evs[3].pressed);
    EXPECT_EQ(evs[3].position, (Vec2{12, 20}));
    EXPECT_EQ(evs[5].index, 0);
    EXPECT_EQ(evs[5].relative, (Vec2{5, 1}));
    EXPECT_GT(evs[5].pressure, 0.0);  // the layout editor drags only with pressure
    EXPECT_FALSE(evs[7].pressed);

    // Two reasons for making no touch: the option is off, or the mouse event itself came from a
    // touch, which would then be counted twice.
    for (auto [emulate, from_touch] : {std::pair{false, false}, std::pair{true, true}}) {
        auto [d, e] = run(emulate, from_touch);
        EXPECT_FALSE(d);
        EXPECT_EQ(e.size(), 5u) << "no touches made with emulate=" << emulate << " from_touch=" << from_touch;
    }
}

TEST(InputDelivery, TouchesAndDragsTrackEachFinger) {
    InputWorld w;
    w.input.parse_input_event(InputEvent::touch(0, {10, 10}, true));
    w.input.parse_input_event(InputEvent::touch(1, {50, 60}, true));
    w.input.parse_input_event(InputEvent::drag(1, {55, 70}, {5, 10}, 0.4));
    w.input.parse_input_event(InputEvent::touch(0, {10, 10}, false));
    w.tree.step_lockstep();
    EXPECT_FALSE(w.input.is_touch_down(0));
    EXPECT_TRUE(w.input.is_touch_down(1));
    // The position is that of the drag and not of the first contact at {50, 60}; lifting finger 0
    // leaves finger 1 alone.
    EXPECT_EQ(w.input.touch_position(1), (Vec2{55, 70}));
}

TEST(InputDelivery, BackRequestIsANoticeAndAnEvent) {
    InputWorld w;
    auto* menu = w.add("main_menu");
    int notices = 0;
    w.input.back_requested.connect(menu->life(), [&] { ++notices; });
    w.input.schedule(2, InputEvent::back_request());
    // The request is set for frame 2, so the first step must pass without a notice.
    w.tree.step_lockstep();
    EXPECT_EQ(notices, 0);
    w.tree.step_lockstep();
    EXPECT_EQ(notices, 1);
    ASSERT_EQ(menu->events.size(), 1u);
    EXPECT_EQ(menu->events[0].type, InputEventType::Back);
    // The request alone does not end the program; that is left to whoever listens.
    EXPECT_FALSE(w.tree.quit_requested());
}
