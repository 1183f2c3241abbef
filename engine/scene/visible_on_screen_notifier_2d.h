#pragma once
#include "engine/core/node2d.h"
#include "engine/core/signal.h"
#include "engine/math/rect2.h"

namespace qm {

// Tells when its rectangle (local to this node, under its full transform)
// comes onto the game picture and when, having been on it, it leaves it
// wholly. The picture is the current camera's view, or the plain viewport
// rectangle when the tree has no camera. Checked once per frame in process,
// after the parents have moved.
class VisibleOnScreenNotifier2D : public Node2D {
public:
    explicit VisibleOnScreenNotifier2D(std::string name = "VisibleOnScreenNotifier2D")
        : Node2D(std::move(name)) {}

    Rect2 rect{-10, -10, 20, 20};

    bool is_on_screen() const { return on_screen_; }
    // The rectangle's bounds in viewport pixels, as the last check saw them.
    Rect2 screen_bounds() const;

    Signal<> screen_entered;
    Signal<> screen_exited;

protected:
    void process(double dt) override;
    void exit_tree() override { on_screen_ = false; }

private:
    bool on_screen_ = false;
};

}  // namespace qm
