/*
 * Runs a countdown ticked once per frame by the scene tree: starting it inside a tree, or entering
 * one while running, lists it there once, until tick returns false.
 */
#include "engine/core/timer.h"

#include "engine/core/scene_tree.h"

namespace qm {

void Timer::ready() {
    if (autostart) start();
}

void Timer::enter_tree() {
    if (running_ && !registered_) {
        registered_ = true;
        tree()->add_timer(this);
    }
}

void Timer::start(double time) {
    if (time > 0) wait_time = time;
    left_ = wait_time;
    running_ = true;
    if (tree() && !registered_) {
        registered_ = true;
        tree()->add_timer(this);
    }
}

bool Timer::tick(double dt) {
    if (!running_ || !tree()) { registered_ = false; return false; }
    if (paused_ || !can_process()) return true;
    left_ -= dt;
    if (left_ <= SceneTree::kTimeEpsilon) {
        // The overshoot carries over: wait_time 0.05 with left_ at -0.01 gives 0.04.
        if (one_shot) running_ = false;
        else left_ += wait_time > 0 ? wait_time : 0;
        if (left_ < 0) left_ = 0;
        timeout.emit();
    }
    if (!running_) { registered_ = false; return false; }
    return true;
}

}  // namespace qm
