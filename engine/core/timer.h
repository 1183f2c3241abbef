#pragma once
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace qm {

// A countdown node. Counted in frame time with a small tolerance, so that
// 1/60-second frames land exactly (4.5 s is frame 270, 0.05 s is frame 3).
class Timer : public Node {
public:
    explicit Timer(std::string name = "Timer", double wait_time = 1.0, bool one_shot = false, bool autostart = false)
        : Node(std::move(name)), wait_time(wait_time), one_shot(one_shot), autostart(autostart) {}

    double wait_time;
    bool one_shot;
    bool autostart;

    void start(double time = -1);
    void stop() { running_ = false; }
    bool is_stopped() const { return !running_; }
    double time_left() const { return running_ ? left_ : 0; }
    void set_paused(bool p) { paused_ = p; }

    Signal<> timeout;

    // Internal: advanced by the scene tree; false once the timer is no longer running.
    bool tick(double dt);

protected:
    void ready() override;
    void enter_tree() override;

private:
    double left_ = 0;
    bool running_ = false;
    bool paused_ = false;
    bool registered_ = false;
};

}  // namespace qm
