#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace qm {

class Node;

// Steps end within this much of their length, so 1/60 frames land exactly.
inline constexpr double kTweenEpsilon = 1e-6;

// One animation handle. Steps run one after another; a step made after
// parallel() (or with set_parallel(true)) runs beside the step before it.
// The tween is bound to the node that made it: it stops when the node goes
// and pauses while the node cannot process.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    class Step {
    public:
        virtual ~Step() = default;
        Step* set_trans(Trans t) { trans = t; trans_set = true; return this; }
        Step* set_ease(Ease e) { ease_ = e; ease_set = true; return this; }
        Step* set_delay(double d) { delay = d; return this; }

        // Returns true once the step has used up its time; `left` is the time it did not need.
        virtual bool advance(double dt, double& left) = 0;
        virtual void start() {}
        virtual void reset() { elapsed = 0; started = false; }

        Trans trans = Trans::Linear;
        Ease ease_ = Ease::InOut;
        bool trans_set = false, ease_set = false;
        double delay = 0;
        double elapsed = 0;
        bool started = false;
    protected:
        double eased(double x) const { return ease(trans, ease_, x); }
    };

    template <class T>
    class PropertyStep : public Step {
    public:
        PropertyStep(std::function<T()> get, std::function<void(const T&)> set, T to, double duration)
            : get_(std::move(get)), set_(std::move(set)), to_(to), duration_(duration) {}
        PropertyStep* from(T v) { from_ = v; has_from_ = true; return this; }
        PropertyStep* as_relative() { relative_ = true; return this; }
        void start() override {
            start_ = has_from_ ? from_ : get_();
            end_ = relative_ ? start_ + to_ : to_;
        }
        bool advance(double dt, double& left) override {
            elapsed += dt;
            double t = elapsed - delay;
            if (t < 0) { left = 0; return false; }
            if (!started) { started = true; start(); }
            if (duration_ <= 0 || t + kTweenEpsilon >= duration_) {
                set_(end_);
                left = duration_ <= 0 ? t : std::max(0.0, t - duration_);
                return true;
            }
            double k = eased(t / duration_);
            set_(start_ + (end_ - start_) * k);
            left = 0;
            return false;
        }
    private:
        std::function<T()> get_;
        std::function<void(const T&)> set_;
        T to_, from_{}, start_{}, end_{};
        double duration_;
        bool has_from_ = false, relative_ = false;
    };

    explicit Tween(Node* bound);
    ~Tween();

    // Animate a value through a getter and a setter.
    template <class T, class G, class S>
    PropertyStep<T>* tween_property(G get, S set, T to, double duration) {
        auto s = std::make_unique<PropertyStep<T>>(std::function<T()>(std::move(get)),
                                                   std::function<void(const T&)>(std::move(set)), to, duration);
        return static_cast<PropertyStep<T>*>(push(std::move(s)));
    }
    // Animate a field of the bound node (or of anything that lives as long).
    template <class T>
    PropertyStep<T>* tween_ref(T& ref, T to, double duration) {
        T* p = &ref;
        return tween_property<T>([p] { return *p; }, [p](const T& v) { *p = v; }, to, duration);
    }
    Step* tween_interval(double seconds);
    Step* tween_callback(std::function<void()> fn);
    // Calls fn with the eased value from a to b.
    Step* tween_method(std::function<void(double)> fn, double from, double to, double duration);

    Tween* parallel() { next_parallel_ = true; return this; }
    // The next step runs after the ones before, also under set_parallel(true).
    Tween* chain() { next_parallel_ = false; next_chain_ = true; return this; }
    Tween* set_parallel(bool p = true) { all_parallel_ = p; return this; }
    Tween* set_loops(int loops = 0) { loops_ = loops; return this; }  // 0: forever
    Tween* set_trans(Trans t) { def_trans_ = t; def_trans_set_ = true; return this; }
    Tween* set_ease(Ease e) { def_ease_ = e; def_ease_set_ = true; return this; }

    // Stops the tween; it never advances again and anything waiting on its end is dropped.
    void kill();
    bool is_running() const { return !killed_ && !finished_; }
    bool is_valid() const { return !killed_; }
    bool is_finished() const { return finished_; }
    void pause() { paused_ = true; }
    void play() { paused_ = false; }

    Signal<> finished;

    // Internal: advanced by the scene tree. Returns false once it is done.
    bool advance(double dt);
    bool bound_alive() const { return !bound_life_.expired(); }
    Node* bound() const { return bound_; }
    void add_waiter(Node* owner, std::uint64_t task);

private:
    struct Group { std::vector<std::unique_ptr<Step>> steps; std::vector<bool> done; };
    Step* push(std::unique_ptr<Step> s);
    void finish();

    Node* bound_;
    std::weak_ptr<void> bound_life_;
    std::vector<Group> groups_;
    std::size_t current_ = 0;
    int loops_ = 1, loops_done_ = 0;
    bool next_parallel_ = false, all_parallel_ = false, next_chain_ = false;
    Trans def_trans_ = Trans::Linear;
    Ease def_ease_ = Ease::InOut;
    bool def_trans_set_ = false, def_ease_set_ = false;
    bool killed_ = false, finished_ = false, paused_ = false;
    struct Waiter { Node* owner; std::weak_ptr<void> life; std::uint64_t task; };
    std::vector<Waiter> waiters_;
};

// co_await finished(node, tween): resumes when the tween ends; killing the
// tween drops the waiting task.
struct TweenAwaiter {
    Node* node;
    std::shared_ptr<Tween> tween;
    bool await_ready() const noexcept { return !tween || tween->is_finished(); }
    void await_suspend(TaskHandle h) {
        Node* owner = detail::task_owner(h, node);
        auto id = owner->adopt_task(h);
        if (!tween->is_valid()) { owner->drop_task(id); return; }
        tween->add_waiter(owner, id);
    }
    void await_resume() const noexcept {}
};
inline TweenAwaiter finished(Node& n, std::shared_ptr<Tween> t) { return {&n, std::move(t)}; }

}  // namespace qm
