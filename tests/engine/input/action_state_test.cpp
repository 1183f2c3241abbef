/*
 * Checks what nodes read when they poll an action, frame by frame. Events are scheduled for
 * numbered frames, a listener in the World turns the state into one letter per process() call, and
 * the resulting string is compared with the expected one. Keys, touch buttons and code can all
 * hold the same action, so the tests also cover how those sources combine. The last test asks
 * about single events and needs no tree.
 */
#include <gtest/gtest.h>

#include "tests/engine/input/input_fixture.h"

using namespace qm;
using namespace qm::test;

namespace {

// What a node reads of "confirm" in its process(): '-' up, 'J' just pressed,
// 'P' held, 'R' just released.
char state_of(const Input& in, const char* action) {
    // A fresh press is looked at first, so a frame that holds both a release and a new press reads
    // 'J'.
    if (in.is_action_just_pressed(action)) return 'J';
    // '?' stands for an action reported as just released while still held. No expected string
    // contains it, so meeting that state fails the test.
    if (in.is_action_just_released(action)) return in.is_action_pressed(action) ? '?' : 'R';
    return in.is_action_pressed(action) ? 'P' : '-';
}

struct World : InputWorld {
    std::string seen;
    World() {
        input.bind_key("confirm", Key::Z);
        input.bind_key("confirm", Key::Enter);
        // One letter is added per frame, so position i of seen belongs to frame i + 1.
        add()->on_process = [this] { seen += state_of(input, "confirm"); };
    }
    // Events per frame; returns what the node read in each frame.
    std::string run(const std::vector<std::vector<InputEvent>>& frames) {
        // The first step is frame 1, so list entry 0 goes to frame 1. The numbers are absolute,
        // which is why run() needs a World that has not been stepped.
        for (std::size_t f = 0; f < frames.size(); ++f)
            for (auto& ev : frames[f]) input.schedule(f + 1, ev);
        for (std::size_t f = 0; f < frames.size(); ++f) tree.step_lockstep();
        return seen;
    }
};

InputEvent down(Key k = Key::Z) { return InputEvent::key_event(k, true); }
InputEvent up(Key k = Key::Z) { return InputEvent::key_event(k, false); }
// The third argument marks the event as an automatic repeat; it is still a pressed event.
InputEvent repeat(Key k = Key::Z) { return InputEvent::key_event(k, true, true); }

struct KeyCase {
    const char* name;
    std::vector<std::vector<InputEvent>> frames;
    const char* expected;
};

}  // namespace

TEST(ActionState, KeyPressesRepeatsAndReleasesByFrame) {
    // A tap within one frame must not vanish: the press reads 'J' at once and the release is shown
    // one frame later, "JR-". If the key is down again by the end of that frame, no release
    // follows and the next frame reads 'P'.
    const KeyCase cases[] = {
        {"held with repeats", {{down()}, {repeat()}, {repeat(), repeat()}, {}, {up()}, {}}, "JPPPR-"},
        {"repeats with no press (focus came with the key held)", {{repeat()}, {repeat()}}, "--"},
        {"press and release in one frame", {{down(), up()}, {}, {}}, "JR-"},
        {"a second press while held (made in code)", {{down()}, {down()}, {up()}}, "JPR"},
        {"two keys of one action", {{down(Key::Z)}, {down(Key::Enter)}, {up(Key::Z)}, {up(Key::Enter)}, {}}, "JPPR-"},
        {"release with no press", {{up()}, {}}, "--"},
        {"release and press again in one frame", {{down()}, {up(), down()}, {}}, "JJP"},
        {"press, release, press in one frame", {{down(), up(), down()}, {}, {up()}}, "JPR"},
        {"a key of no action", {{down(Key::Q)}, {up(Key::Q)}}, "--"},
    };
    for (const auto& c : cases) {
        // A new World for each case, since both the frame count and the string start from nothing.
        World w;
        EXPECT_EQ(w.run(c.frames), c.expected) << c.name;
    }
}

TEST(ActionState, TouchButtonAndKeyboardShareAnAction) {
    World w;
    w.input.schedule(1, down());
    w.input.schedule_action(2, "confirm", true);  // the touch button
    w.input.schedule(3, up());                    // the key goes, the finger stays
    w.input.schedule_action(4, "confirm", false);
    w.input.schedule_action(5, "confirm", true);
    w.input.schedule(6, down());
    w.input.schedule_action(7, "confirm", false);  // the finger goes, the key stays
    w.input.schedule(8, up());
    for (int i = 0; i < 8; ++i) w.tree.step_lockstep();
    // The action is released only when its last source lets go: key and button overlap in frames 2
    // and 3, and the release comes in frame 4. Frames 5 to 8 repeat this with the order turned
    // round.
    EXPECT_EQ(w.seen, "JPPRJPPR");
}

TEST(ActionState, StrengthFollowsTheSourcesThatHoldIt) {
    World w;
    std::vector<double> strength;
    w.add()->on_process = [&] { strength.push_back(w.input.get_action_strength("confirm")); };
    w.input.schedule_action(1, "confirm", true, 0.0);  // a joystick's touch-down press
    w.input.schedule_action(2, "confirm", true, 0.5);  // pressed again: strength only
    w.input.schedule(3, down());
    w.input.schedule(4, up());
    w.input.schedule_action(5, "confirm", false);
    for (int i = 0; i < 5; ++i) w.tree.step_lockstep();
    // The strongest holder counts. The key lifts the value to 1.0 in frame 3, and when it goes the
    // button's 0.5 is back, not 0.
    EXPECT_EQ(strength, (std::vector<double>{0.0, 0.5, 1.0, 0.5, 0.0}));
    EXPECT_EQ(w.seen, "JPPPR");  // held at strength 0 all the same, and no second press
}

TEST(ActionState, CodePressesCountAtOnceInTheInputStepAndNextFrameElsewhere) {
    World w;
    w.input.add_action("left");
    std::string in_frame;
    auto* presser = w.add("Presser");
    // Runs during the input step, before any process() of that frame, so the press is already in
    // place when the reader polls.
    presser->on_event = [&](const InputEvent& ev) {
        if (ev.type == InputEventType::Touch) w.input.action_press("left");  // a touch button
    };
    presser->on_process = [&] {
        if (w.tree.frame_index() == 3) w.input.action_press("confirm");
        // The release follows the same rule as the press: made in frame 4's process, it is read in
        // frame 5.
        if (w.tree.frame_index() == 4) w.input.action_release("confirm");
    };
    auto* reader = w.add("Reader");  // after the presser in tree order
    reader->on_process = [&] { in_frame += state_of(w.input, "left"); };
    w.input.schedule(1, InputEvent::touch(0, {10, 10}, true));
    for (int i = 0; i < 6; ++i) w.tree.step_lockstep();
    EXPECT_EQ(in_frame.substr(0, 2), "JP");  // pressed in frame 1's input step: seen in frame 1
    // Pressed in frame 3's process: every node of frame 3 still reads it up, frame 4 reads it new.
    EXPECT_EQ(w.seen.substr(2), "-JR-");
}

TEST(ActionState, UnknownActionsAreIgnoredNotCreated) {
    World w;
    // The name is misspelt on purpose. Both ways in, the direct call and the scheduled one, have
    // to drop it without registering an action.
    w.input.action_press("confrim");
    w.input.schedule_action(1, "confrim", true);
    w.tree.step_lockstep();
    EXPECT_FALSE(w.input.has_action("confrim"));
    EXPECT_FALSE(w.input.is_action_pressed("confrim"));
    EXPECT_EQ(w.input.get_action_strength("confrim"), 0.0);
}

TEST(ActionState, HandlersTellWhichActionAnEventIs) {
    Input in;
    in.bind_key("confirm", Key::Z);
    in.bind_key("cancel", Key::X);
    EXPECT_TRUE(in.is_action_press(InputEvent::key_event(Key::Z, true), "confirm"));
    EXPECT_FALSE(in.is_action_press(InputEvent::key_event(Key::Z, true, true), "confirm"));  // a repeat
    // The last argument lets repeats count as presses, which they do not by default.
    EXPECT_TRUE(in.is_action_press(InputEvent::key_event(Key::Z, true, true), "confirm", true));
    EXPECT_FALSE(in.is_action_press(InputEvent::key_event(Key::X, true), "confirm"));
    EXPECT_TRUE(in.is_action_release(InputEvent::key_event(Key::X, false), "cancel"));
    // An action event matches by its own name; cancel's key plays no part.
    EXPECT_TRUE(in.is_action_press(InputEvent::action_event("cancel", true), "cancel"));
    EXPECT_TRUE(in.is_action_release(InputEvent::action_event("cancel", false), "cancel"));
    EXPECT_FALSE(in.is_action_event(InputEvent::touch(0, {}, true), "confirm"));
    // Asking about a name that was never bound is a plain no.
    EXPECT_FALSE(in.is_action_event(InputEvent::key_event(Key::Z, true), "menu"));
}
