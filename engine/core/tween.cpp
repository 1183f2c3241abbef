/*
 * Plays a sequence of step groups over frame time: groups run one after another, and the steps
 * within a group run side by side. Building calls go through push, which decides whether a step
 * joins the last group or opens a new one. Each advance spends the frame's time on the current
 * group and hands what is left to the next, so short steps do not lose time at frame borders.
 * Finishing resumes the waiting tasks, while killing drops them.
 */
#include "engine/core/tween.h"

#include "engine/core/node.h"

namespace qm {
namespace {

class IntervalStep : public Tween::Step {
public:
    explicit IntervalStep(double d) : duration_(d) {}
    bool advance(double dt, double& left) override {
        elapsed += dt;
        if (elapsed + kTweenEpsilon >= duration_) { left = std::max(0.0, elapsed - duration_); return true; }
        left = 0;
        return false;
    }
private:
    double duration_;
};

class CallbackStep : public Tween::Step {
public:
    explicit CallbackStep(std::function<void()> fn) : fn_(std::move(fn)) {}
    bool advance(double dt, double& left) override {
        elapsed += dt;
        if (elapsed + kTweenEpsilon < delay) { left = 0; return false; }
        // Time past the delay goes on to the next group: delay 0.2 reached at elapsed 0.25 leaves
        // 0.05.
        left = std::max(0.0, elapsed - delay);
        fn_();
        return true;
    }
private:
    std::function<void()> fn_;
};

class MethodStep : public Tween::Step {
public:
    MethodStep(std::function<void(double)> fn, double a, double b, double d) : fn_(std::move(fn)), a_(a), b_(b), d_(d) {}
    bool advance(double dt, double& left) override {
        elapsed += dt;
        double t = elapsed - delay;
        if (t < 0) { left = 0; return false; }
        // Ends on b_ itself rather than an eased value. With d_ = 0.5 and t = 0.55, 0.05 is left
        // over; without a duration, all of t is.
        if (d_ <= 0 || t + kTweenEpsilon >= d_) { fn_(b_); left = d_ <= 0 ? t : std::max(0.0, t - d_); return true; }
        fn_(a_ + (b_ - a_) * eased(t / d_));
        left = 0;
        return false;
    }
private:
    std::function<void(double)> fn_;
    double a_, b_, d_;
};

}  // namespace

Tween::Tween(Node* bound) : bound_(bound), bound_life_(bound ? bound->life() : std::weak_ptr<void>{}) {}
Tween::~Tween() = default;

Tween::Step* Tween::push(std::unique_ptr<Step> s) {
    if (def_trans_set_ && !s->trans_set) s->trans = def_trans_;
    if (def_ease_set_ && !s->ease_set) s->ease_ = def_ease_;
    Step* raw = s.get();
    // A one-time parallel request wins over a one-time chain request, which in turn overrides the
    // all-parallel setting for this step. The very first step always opens a group, as there is
    // none to join.
    bool par = (next_parallel_ || (all_parallel_ && !next_chain_)) && !groups_.empty();
    if (!par) groups_.emplace_back();
    groups_.back().steps.push_back(std::move(s));
    groups_.back().done.push_back(false);
    next_parallel_ = false;
    next_chain_ = false;
    return raw;
}

Tween::Step* Tween::tween_interval(double seconds) { return push(std::make_unique<IntervalStep>(seconds)); }
Tween::Step* Tween::tween_callback(std::function<void()> fn) { return push(std::make_unique<CallbackStep>(std::move(fn))); }
Tween::Step* Tween::tween_method(std::function<void(double)> fn, double from, double to, double duration) {
    return push(std::make_unique<MethodStep>(std::move(fn), from, to, duration));
}

void Tween::add_waiter(Node* owner, std::uint64_t task) { waiters_.push_back({owner, owner->life(), task}); }

void Tween::kill() {
    if (killed_) return;
    killed_ = true;
    // Moved out first, so the loop walks a list that nothing else can change. The finished signal
    // is not emitted on this path.
    auto w = std::move(waiters_);
    for (auto& x : w)
        if (!x.life.expired()) x.owner->drop_task(x.task);
}

void Tween::finish() {
    finished_ = true;
    finished.emit();
    auto w = std::move(waiters_);
    // An earlier listener or resumed task may have freed a later waiter's owner, so each token is
    // checked just before use.
    for (auto& x : w)
        if (!x.life.expired()) x.owner->resume_task(x.task);
}

bool Tween::advance(double dt) {
    if (killed_ || finished_) return false;
    // The token is checked before bound_ is used, as the node may be gone. While the node cannot
    // process, the tween stays listed but no time passes.
    if (!bound_life_.expired() && bound_ && !bound_->can_process()) return true;
    if (paused_) return true;
    // An unbound tween has an empty token that also reads as expired; testing bound_ keeps it from
    // being killed here.
    if (bound_ && bound_life_.expired()) { kill(); return false; }
    auto self = shared_from_this();  // a callback may drop the last outside handle
    double budget = dt;
    // A loop of only zero-length steps must not spin forever within one frame.
    int guard = 0;
    while (!killed_ && current_ < groups_.size()) {
        Group& g = groups_[current_];
        double max_left = -1;
        bool all_done = true;
        for (std::size_t i = 0; i < g.steps.size(); ++i) {
            if (g.done[i]) continue;
            double left = 0;
            if (g.steps[i]->advance(budget, left)) {
                g.done[i] = true;
                // The smallest leftover belongs to the step that ended last: with a budget of 0.5,
                // steps of 0.1 and 0.3 leave 0.4 and 0.2, so 0.2 goes on.
                max_left = max_left < 0 ? left : std::min(max_left, left);
            } else {
                all_done = false;
            }
            if (killed_) return false;
        }
        if (!all_done) return true;
        budget = std::max(0.0, max_left);
        ++current_;
        if (current_ >= groups_.size()) {
            ++loops_done_;
            // A loops_ of 0 repeats without a limit.
            if (loops_ != 0 && loops_done_ >= loops_) break;
            if (++guard > 1000) return true;
            current_ = 0;
            for (auto& gg : groups_) {
                for (auto& s : gg.steps) s->reset();
                std::fill(gg.done.begin(), gg.done.end(), false);
            }
        }
    }
    if (killed_) return false;
    finish();
    return false;
}

}  // namespace qm
