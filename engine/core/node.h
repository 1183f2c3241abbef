#pragma once
#include <coroutine>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

namespace qm {

class SceneTree;
class Tween;
struct InputEvent;

enum class ProcessMode {
    Inherit,     // as the parent (the root counts as Pausable)
    Pausable,    // stops while the tree is paused
    Always,      // keeps running while the tree is paused
    WhenPaused,  // runs only while the tree is paused
    Disabled,    // never runs; children that say Always still do
};

// A node's process mode. Assigning it is noted, so the frame loop can resolve
// modes for the whole tree in one pass and still honour a change made mid-pass.
class ProcessModeField {
public:
    ProcessModeField() = default;
    ProcessModeField(ProcessMode m) : v_(m) {}
    ProcessModeField& operator=(ProcessMode m) { v_ = m; ++changes(); return *this; }
    operator ProcessMode() const { return v_; }
    static std::uint64_t& changes() { static std::uint64_t n = 0; return n; }

private:
    ProcessMode v_ = ProcessMode::Inherit;
};

// A named node with ordered children. Nodes own their children; the tree's
// frame loop calls the virtual hooks in the documented order.
class Node {
public:
    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- hierarchy
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    Node* parent() const { return parent_; }
    // Whether this node is a Node2D (a cheap test for the transform chains).
    bool is_node2d() const { return is_node2d_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::size_t child_count() const { return children_.size(); }
    Node* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    int index_in_parent() const;

    // Adds a whole (already built) subtree; inside the tree it enters at once
    // and its nodes are readied children first.
    Node* add_child(std::unique_ptr<Node> child);
    template <class T>
    T* add(std::unique_ptr<T> child) { return static_cast<T*>(add_child(std::move(child))); }
    template <class T, class... A>
    T* make_child(A&&... args) { return add(std::make_unique<T>(std::forward<A>(args)...)); }
    // Detaches a child (it exits the tree) and hands it back.
    std::unique_ptr<Node> remove_child(Node* child);
    void move_child(Node* child, int to_index);

    // Paths: "a/b/c", "..", "." and "/root/Name" from the tree's root.
    Node* get_node(std::string_view path) const;
    template <class T>
    T* get(std::string_view path) const { return dynamic_cast<T*>(get_node(path)); }
    Node* find_child(std::string_view name, bool recursive = true) const;
    std::string path() const;
    bool is_ancestor_of(const Node* n) const;

    // The nearest scene root at or above this node (what a factory made).
    Node* scene_owner() const;
    void mark_scene_root(bool v = true) { scene_root_ = v; }
    bool is_scene_root() const { return scene_root_; }

    // --- groups
    void add_to_group(std::string_view g);
    void remove_from_group(std::string_view g);
    bool is_in_group(std::string_view g) const;
    const std::vector<std::string>& groups() const { return groups_; }

    // --- life
    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    bool is_ready() const { return ready_done_; }
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }
    // Weak token that expires when the node is destroyed.
    std::weak_ptr<void> life() const { return life_; }

    // --- processing
    ProcessModeField process_mode;
    bool can_process() const;
    void set_process(bool on) { switch_to(process_enabled_, on); }
    void set_physics_process(bool on) { switch_to(physics_enabled_, on); }
    void set_process_input(bool on) { input_enabled_ = on; }
    bool is_processing() const { return process_enabled_; }
    bool is_physics_processing() const { return physics_enabled_; }
    bool is_processing_input() const { return input_enabled_; }

    // --- tasks and animations owned by this node
    std::uint64_t adopt_task(std::coroutine_handle<> h);
    void resume_task(std::uint64_t id);
    void drop_task(std::uint64_t id);
    std::size_t pending_task_count() const { return tasks_.size(); }
    // A tween bound to this node: it stops when the node goes and pauses with it.
    std::shared_ptr<Tween> create_tween();

    Signal<> tree_exiting;
    Signal<> ready_signal;

protected:
    bool is_node2d_ = false;  // set by Node2D
    virtual void enter_tree() {}
    virtual void ready() {}
    virtual void exit_tree() {}
    // The plain hooks do nothing: the frame loop stops calling a node that has
    // not overridden them (an override need never call them).
    virtual void process(double /*dt*/) { skip_once(process_idle_); }
    virtual void physics_process(double /*dt*/) { skip_once(physics_idle_); }
    virtual void input(const InputEvent& /*ev*/) {}

private:
    friend class SceneTree;
    // Counts switches of the processing flags and hooks found idle, so the
    // frame loop knows when the list of nodes it calls is out of date.
    static std::uint64_t& switches() {
        static std::uint64_t n = 0;
        return n;
    }
    static void switch_to(bool& flag, bool on) {
        if (flag != on) ++switches();
        flag = on;
    }
    static void skip_once(bool& idle) {
        if (!idle) ++switches();
        idle = true;
    }
    void propagate_enter(SceneTree* t);
    void propagate_ready();
    void propagate_exit();
    ProcessMode resolved_mode() const;

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::string> groups_;
    SceneTree* tree_ = nullptr;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
    std::map<std::uint64_t, std::coroutine_handle<>> tasks_;
    std::uint64_t next_task_ = 0;
    bool ready_done_ = false;
    bool queued_free_ = false;
    bool scene_root_ = false;
    bool process_enabled_ = true;
    bool physics_enabled_ = true;
    bool process_idle_ = false;  // process() is the plain one
    bool physics_idle_ = false;
    bool input_enabled_ = false;
};

}  // namespace qm
