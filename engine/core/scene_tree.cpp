#include "engine/core/scene_tree.h"

#include <algorithm>

#include "engine/core/timer.h"
#include "engine/core/tween.h"

namespace qm {

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    // Free the scene while the tree still exists, so exit hooks can reach it.
    root_->propagate_exit();
    root_.reset();
}

void SceneTree::collect(Node* n, int parent, std::vector<Entry>& out) {
    int me = static_cast<int>(out.size());
    out.push_back({n, n->life(), parent});
    for (auto& c : n->children_) collect(c.get(), me, out);
}

std::shared_ptr<const std::vector<SceneTree::Entry>> SceneTree::order() {
    if (order_dirty_ || !order_) {
        auto fresh = std::make_shared<std::vector<Entry>>();
        fresh->reserve(order_ ? order_->size() + 16 : 64);
        collect(root_.get(), -1, *fresh);
        order_ = std::move(fresh);
        ++order_serial_;
        order_dirty_ = false;
    }
    return order_;
}

void SceneTree::frame(double dt) {
    ++frame_index_;
    time_ += dt;
    for (auto* s : std::vector<FrameServer*>(servers_)) s->begin_frame(*this, dt);
    for (auto* s : std::vector<FrameServer*>(servers_)) s->deliver_input(*this);

    physics_acc_ += dt;
    int steps = 0;
    while (physics_acc_ + kTimeEpsilon >= kPhysicsStep && steps < max_physics_steps) {
        physics_acc_ -= kPhysicsStep;
        ++steps;
        run_physics(kPhysicsStep);
    }
    if (steps == max_physics_steps && physics_acc_ > kPhysicsStep) physics_acc_ = 0;  // drop what we cannot catch up
    if (physics_acc_ < 0) physics_acc_ = 0;

    run_process(dt);
    run_timers(dt);
    free_queued();
    auto deferred = std::move(deferred_);
    deferred_.clear();
    for (auto& fn : deferred) fn();
    free_queued();
    for (auto* s : std::vector<FrameServer*>(servers_)) s->end_frame(*this);
}

// The exact walk over the snapshot from entry `from` on: process modes
// resolve top-down as it goes (a parent comes first; mode[] holds those
// before `from`), and a change made on the way is honoured at once.
// `exits` is the count of exits when the pass began: a node freed since then
// is passed over, also when the walk takes over half-way through a pass.
template <class Fn>
void SceneTree::walk_from(const std::vector<Entry>& list, std::size_t from, std::vector<ProcessMode>& mode,
                          std::uint64_t exits, bool Node::*enabled, Fn&& fn) {
    const std::uint64_t epoch = ProcessModeField::changes();
    for (std::size_t i = from; i < list.size(); ++i) {
        const Entry& e = list[i];
        if (exits != exits_ && e.life.expired()) continue;
        Node* n = e.node;
        ProcessMode m = n->process_mode;
        if (m == ProcessMode::Inherit) {
            // A node moved since the snapshot was taken resolves the slow way.
            bool same_parent = e.parent < 0 ? n->parent_ == nullptr : n->parent_ == list[e.parent].node;
            m = same_parent ? (e.parent < 0 ? ProcessMode::Pausable : mode[e.parent]) : n->resolved_mode();
        }
        mode[i] = m;
        if (n->tree_ != this || !(n->*enabled)) continue;
        // A pause or mode change made earlier in this pass is honoured at once.
        bool can;
        if (epoch != ProcessModeField::changes()) {
            can = n->can_process();
        } else {
            switch (m) {
                case ProcessMode::Always: can = true; break;
                case ProcessMode::WhenPaused: can = paused_; break;
                case ProcessMode::Disabled: can = false; break;
                default: can = !paused_; break;
            }
        }
        if (can) fn(n);
    }
}

template <class Fn>
void SceneTree::for_each_runnable(bool Node::*enabled, bool Node::*idle, Runnable& cache, Fn&& fn) {
    // Snapshot: nodes added during the pass start on the next one.
    const auto snapshot = order();
    const std::vector<Entry>& list = *snapshot;
    if (in_pass_) {
        // A pass inside another (a node stepping the tree) walks on its own.
        std::vector<ProcessMode> local(list.size(), ProcessMode::Pausable);
        walk_from(list, 0, local, exits_, enabled, fn);
        return;
    }
    in_pass_ = true;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{in_pass_};
    if (!cache.valid || cache.order != order_serial_ || cache.modes != ProcessModeField::changes() ||
        cache.switches != Node::switches()) {
        // Work out whom this pass calls: the walk above without the calls,
        // leaving out nodes whose hook is the plain, idle one.
        cache.mode.assign(list.size(), ProcessMode::Pausable);
        cache.nodes.clear();
        cache.at.clear();
        const std::uint32_t n = static_cast<std::uint32_t>(list.size());
        for (std::uint32_t i = 0; i < n; ++i) {
            const Entry& e = list[i];
            Node* node = e.node;
            ProcessMode m = node->process_mode;
            if (m == ProcessMode::Inherit) m = e.parent < 0 ? ProcessMode::Pausable : cache.mode[e.parent];
            cache.mode[i] = m;
            if (node->tree_ != this || !(node->*enabled) || node->*idle) continue;
            const bool can = m == ProcessMode::Always || (m == ProcessMode::WhenPaused && paused_) ||
                             ((m == ProcessMode::Pausable || m == ProcessMode::Inherit) && !paused_);
            if (can) {
                cache.nodes.push_back(node);
                cache.at.push_back(i);
            }
        }
        cache.order = order_serial_;
        cache.modes = ProcessModeField::changes();
        cache.switches = Node::switches();
        cache.valid = true;
    }
    // While nothing that decides the list changes, it is exactly whom the
    // walk would call. Once something does (a node left the tree, a mode,
    // the pause or a flag changed), the rest of the pass walks exactly.
    const std::uint64_t modes = cache.modes, exits = exits_, switches = cache.switches;
    for (std::size_t k = 0, n = cache.nodes.size(); k < n; ++k) {
        if (modes != ProcessModeField::changes() || exits != exits_ || switches != Node::switches()) {
            cache.valid = false;
            walk_from(list, cache.at[k - 1] + 1, cache.mode, exits, enabled, fn);  // k > 0: nothing changed before the first
            return;
        }
        fn(cache.nodes[k]);
    }
    // A hook found idle in this pass (a switch) is left out from the next one.
}

void SceneTree::run_physics(double step) {
    ++physics_index_;
    for_each_runnable(&Node::physics_enabled_, &Node::physics_idle_, physics_runnable_,
                      [step](Node* n) { n->physics_process(step); });
    for (auto* s : std::vector<FrameServer*>(servers_)) s->after_physics_step(*this, step);
}

void SceneTree::run_process(double dt) {
    for_each_runnable(&Node::process_enabled_, &Node::process_idle_, process_runnable_,
                      [dt](Node* n) { n->process(dt); });
}

void SceneTree::deliver_input_event(const InputEvent& ev) {
    const auto snapshot = order();
    for (auto& e : *snapshot) {
        if (e.life.expired()) continue;
        Node* n = e.node;
        if (n->tree_ != this || !n->input_enabled_ || !n->can_process()) continue;
        n->input(ev);
    }
}

std::vector<Node*> SceneTree::nodes_in_group(std::string_view group) const {
    std::vector<Node*> out;
    std::function<void(Node*)> walk = [&](Node* n) {
        if (n->is_in_group(group)) out.push_back(n);
        for (auto& c : n->children_) walk(c.get());
    };
    walk(root_.get());
    return out;
}

void SceneTree::add_wait(Node* owner, double seconds, std::uint64_t task) {
    waits_.push_back({owner, owner->life(), seconds, task, 0});
}

void SceneTree::add_next_frame(Node* owner, std::uint64_t task) {
    waits_.push_back({owner, owner->life(), -1.0, task, frame_index_ + 1});
}

void SceneTree::add_tween(std::shared_ptr<Tween> t) { tweens_.push_back(std::move(t)); }

void SceneTree::add_timer(Timer* t) { timers_.emplace_back(t, t->life()); }

void SceneTree::run_timers(double dt) {
    // Timer nodes.
    {
        std::size_t n = timers_.size();
        for (std::size_t i = 0; i < n; ++i) {
            auto [t, life] = timers_[i];
            if (life.expired()) { timers_[i].first = nullptr; continue; }
            if (!t->tick(dt)) timers_[i].first = nullptr;
        }
        std::erase_if(timers_, [](const auto& p) { return p.first == nullptr; });
    }
    // Waits of tasks.
    {
        std::vector<Wait> due;
        std::size_t n = waits_.size();
        std::vector<Wait> keep;
        keep.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            Wait w = waits_[i];
            if (w.life.expired()) continue;
            if (!w.owner->can_process()) { keep.push_back(w); continue; }
            if (w.not_before_frame) {
                if (frame_index_ >= w.not_before_frame) due.push_back(w);
                else keep.push_back(w);
                continue;
            }
            w.left -= dt;
            if (w.left <= kTimeEpsilon) due.push_back(w);
            else keep.push_back(w);
        }
        // Waits added while the old ones were scanned (none yet) stay too.
        for (std::size_t i = n; i < waits_.size(); ++i) keep.push_back(waits_[i]);
        waits_ = std::move(keep);
        for (auto& w : due)
            if (!w.life.expired()) w.owner->resume_task(w.task);
    }
    // Tweens.
    {
        std::size_t n = tweens_.size();
        for (std::size_t i = 0; i < n; ++i) {
            auto t = tweens_[i];
            if (!t->advance(dt)) tweens_[i] = nullptr;
        }
        std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t == nullptr; });
    }
}

void SceneTree::queue_free(Node* n) { free_queue_.emplace_back(n, n->life()); }

void SceneTree::free_queued() {
    while (!free_queue_.empty()) {
        auto q = std::move(free_queue_);
        free_queue_.clear();
        for (auto& [n, life] : q) {
            if (life.expired()) continue;  // freed with an ancestor already
            if (Node* p = n->parent()) {
                auto owned = p->remove_child(n);
                owned.reset();
            }
        }
    }
}

}  // namespace qm
