#pragma once
#include "engine/render/nodes/rich_text_label.h"

namespace qm::game::spare {

// A styled list entry whose tint, set with `minitimer`, fades back to white.
class item : public RichTextLabel {
public:
    item() : RichTextLabel("item") {}
    double minitimer = 0;
    int list = 0;

protected:
    void ready() override;
    void process(double dt) override;
};

// A label that places itself beside the box.
class listitem : public RichTextLabel {
public:
    listitem() : RichTextLabel("listitem") {}

protected:
    void ready() override;
};

// Hold "Esc" for a second to quit; "fullscreen" switches the window once per press.
class Vehod : public RichTextLabel {
public:
    Vehod() : RichTextLabel("Vehod") {}
    bool fullscreen = false;
    double guard = 0;
    double hold = 0;

    static constexpr double kQuitAfter = 1.0;
    static constexpr double kGuard = 0.2;

protected:
    void ready() override;
    void process(double dt) override;
};

}  // namespace qm::game::spare
