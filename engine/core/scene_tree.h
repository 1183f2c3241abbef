#pragma once
#include <atomic>
#include <coroutine>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/node.h"

namespace qm {

class Tween;
class Timer;

// Servers hooked into the frame: the audio clock, input, physics, drawing.
class FrameServer {
public:
    virtual ~FrameServer() = default;
    virtual void begin_frame(SceneTree&, double /*dt*/) {}     // audio clock, finished notices
    virtual void deliver_input(SceneTree&) {}                  // input events and action state
    virtual void after_physics_step(SceneTree&, double /*step*/) {}  // overlap events
    virtual void end_frame(SceneTree&) {}
};

// The frame loop, written once. SceneTree::frame(dt) does, in this order:
//  1. servers' begin_frame (audio clock, finished notices)
//  2. servers' deliver_input (input events go to nodes' input())
//  3. the fixed 60 Hz steps that are due: physics_process in tree order, then
//     servers' after_physics_step
//  4. process(dt) in tree order, parent before children
//  5. timers, waits of tasks, tweens
//  6. nodes queued for freeing are freed
//  7. deferred calls (a requested scene change)
//  8. servers' end_frame
class SceneTree {
public:
    static constexpr double kPhysicsStep = 1.0 / 60.0;
    static constexpr double kTimeEpsilon = 1e-6;

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node* root() const { return root_.get(); }

    void frame(double dt);
    // Lockstep for tests: dt exactly 1/60 and exactly one fixed step.
    void step_lockstep() { frame(kPhysicsStep); }

    bool paused() const { return paused_; }
    void set_paused(bool p) { if (p != paused_) ++ProcessModeField::changes(); paused_ = p; }

    std::uint64_t frame_index() const { return frame_index_; }
    std::uint64_t physics_frame_index() const { return physics_index_; }
    double time() const { return time_; }
    // Largest number of fixed steps run in one frame (a long frame catches up to this many).
    int max_physics_steps = 8;

    void queue_free(Node* n);
    void call_deferred(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
    void deliver_input_event(const InputEvent& ev);
    std::vector<Node*> nodes_in_group(std::string_view group) const;

    // Waits owned by a node's task, counted in frame time.
    void add_wait(Node* owner, double seconds, std::uint64_t task);
    void add_next_frame(Node* owner, std::uint64_t task);
    void add_tween(std::shared_ptr<Tween> t);
    void add_timer(Timer* t);

    void add_server(FrameServer* s) { servers_.push_back(s); }
    void remove_server(FrameServer* s) { std::erase(servers_, s); }

    // Services by type (input, physics world, mixer, renderer...). Objects
    // ask for them every frame, so a type finds its slot without hashing.
    template <class T>
    void set_service(T* s) {
        const std::size_t slot = service_slot<T>();
        if (services_.size() <= slot) services_.resize(slot + 1, nullptr);
        services_[slot] = s;
    }
    template <class T>
    T* service() const {
        const std::size_t slot = service_slot<T>();
        return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
    }

    bool quit_requested() const { return quit_; }
    void quit() { quit_ = true; }

    // Called by nodes as they enter/exit, to keep the traversal snapshot valid.
    void node_entered(Node*) { order_dirty_ = true; }
    void node_exited(Node*) {
        order_dirty_ = true;
        ++exits_;
    }

private:
    struct Entry {
        Node* node;
        std::weak_ptr<void> life;
        int parent;  // index in the snapshot, -1 for the root
    };
    struct Wait {
        Node* owner;
        std::weak_ptr<void> life;
        double left;
        std::uint64_t task;
        std::uint64_t not_before_frame;
    };
    // The tree in pre-order; shared, so a pass keeps its snapshot while a
    // node added during it makes the next pass collect anew.
    std::shared_ptr<const std::vector<Entry>> order();
    void collect(Node* n, int parent, std::vector<Entry>& out);
    // The nodes one kind of pass calls, worked out from a snapshot while
    // nothing that decides it changes (the tree, process modes and pause,
    // processing flags).
    struct Runnable {
        std::uint64_t order = 0, modes = 0, switches = 0;
        bool valid = false;
        std::vector<ProcessMode> mode;     // resolved, per snapshot entry
        std::vector<Node*> nodes;          // whom to call, in order
        std::vector<std::uint32_t> at;     // their snapshot entries
    };
    template <class Fn>
    void for_each_runnable(bool Node::*enabled, bool Node::*idle, Runnable& cache, Fn&& fn);
    template <class Fn>
    void walk_from(const std::vector<Entry>& list, std::size_t from, std::vector<ProcessMode>& mode,
                   std::uint64_t exits, bool Node::*enabled, Fn&& fn);
    void run_physics(double step);
    void run_process(double dt);
    void run_timers(double dt);
    void free_queued();

    std::unique_ptr<Node> root_;
    std::shared_ptr<const std::vector<Entry>> order_;
    std::uint64_t order_serial_ = 0;  // grows with every new snapshot
    bool order_dirty_ = true;
    Runnable physics_runnable_, process_runnable_;
    // Counts nodes leaving the tree. A node is only destroyed after it left,
    // so while this stands still every node of a fresh snapshot is alive.
    std::uint64_t exits_ = 0;
    std::vector<Wait> waits_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::pair<Timer*, std::weak_ptr<void>>> timers_;
    std::vector<std::pair<Node*, std::weak_ptr<void>>> free_queue_;
    std::vector<std::function<void()>> deferred_;
    std::vector<FrameServer*> servers_;
    static std::size_t next_service_slot() {
        static std::atomic<std::size_t> next{0};
        return next.fetch_add(1);
    }
    template <class T>
    static std::size_t service_slot() {
        static const std::size_t slot = next_service_slot();
        return slot;
    }
    std::vector<void*> services_;
    bool in_pass_ = false;
    double physics_acc_ = 0;
    double time_ = 0;
    std::uint64_t frame_index_ = 0;
    std::uint64_t physics_index_ = 0;
    bool paused_ = false;
    bool quit_ = false;
};

}  // namespace qm
