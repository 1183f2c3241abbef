#pragma once
#include "engine/core/signal.h"
#include "engine/render/canvas_item.h"

namespace qm {
class Label;
}

namespace qm::game {

// A horizontal slider of the layout editor, with a caption `the_text` and a
// value label `the_num`. Locked, it is drawn at half brightness and the
// pointer passes through it.
class h_slider : public RectItem {
public:
    h_slider(std::string name, double min_value, double max_value, double step, double start);

    double min_value, max_value, step;
    Signal<double> value_changed;
    Label* the_text = nullptr;
    Label* the_num = nullptr;

    double value() const { return value_; }
    // Moves the knob; emits value_changed when asked and the value changed.
    void set_value(double v, bool emit = true);
    bool live() const { return live_; }
    void set_live(bool on);
    // The value at a point in content pixels (clamped and stepped).
    double value_at(Vec2 content_point) const;

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
    void input(const InputEvent& ev) override;

private:
    double value_;
    bool live_ = true;
    int finger_ = -1;
};

}  // namespace qm::game
