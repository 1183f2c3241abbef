#pragma once
#include <string>

#include "engine/core/node2d.h"
#include "engine/core/signal.h"
#include "engine/render/nodes/rich_text_label.h"

namespace qm::game::spare {

// Types a label's text out one letter at a time; "cancel" shows the rest at once.
struct Typing {
    int vchar = 0;
    double speed = 3.0;
    bool skipable = true;
    double clock = 0;

    // One frame; returns the number of letters newly shown.
    int step(RichTextLabel& label, double dt, bool cancel_pressed);
    static int letters(const RichTextLabel& label);
};

// A speech bubble: types its text, then on "confirm" removes itself and asks
// for the next step.
class DialogBubble : public Node2D {
public:
    DialogBubble() : Node2D("DialogBubble") {}

    Typing typing;
    bool confirmable = true;
    // The bubble asks its dispatcher for what comes next.
    Signal<> next;

protected:
    void process(double dt) override;
};

// A box text: starts with 99 letters shown and plays its sound for every new
// letter that is not a space.
class BoxText : public RichTextLabel {
public:
    BoxText() : RichTextLabel("BoxText") {
        typing.vchar = 99;
        typing.speed = 4.0;
    }

    Typing typing;

protected:
    void process(double dt) override;
};

}  // namespace qm::game::spare
