/*
 * Keeps an owning tree of named nodes and carries them into and out of a SceneTree. Inside a tree,
 * add_child runs propagate_enter over the new subtree, parents first, and then propagate_ready,
 * children first; remove_child runs propagate_exit before it hands the child back. Each node also
 * holds suspended coroutines by id, which are destroyed with it unless they were resumed or
 * dropped before.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"

namespace qm {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    life_.reset();  // connections and waits owned by this node lapse first
    // Moved out first, so a coroutine whose locals call drop_task while being destroyed does not
    // change the map this loop walks.
    auto tasks = std::move(tasks_);
    for (auto& [id, h] : tasks) h.destroy();
    // Children go before the parent link is cut, deepest first.
    while (!children_.empty()) children_.pop_back();
}

int Node::index_in_parent() const {
    if (!parent_) return -1;
    const auto& sib = parent_->children_;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

Node* Node::add_child(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    Node* c = child.get();
    if (c->parent_) return nullptr;  // already has a parent: refuse rather than corrupt the tree
    c->parent_ = this;
    children_.push_back(std::move(child));
    // Parent link and ownership are already in place, so the hooks can use parent() and see their
    // siblings.
    if (tree_) {
        c->propagate_enter(tree_);
        c->propagate_ready();
    }
    return c;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<Node>& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    if (tree_) child->propagate_exit();
    // The exit hooks may have reordered the children: find it again.
    it = std::find_if(children_.begin(), children_.end(),
                      [child](const std::unique_ptr<Node>& p) { return p.get() == child; });
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

// to_index is the child's final position, counted after it was taken out; negative values count
// from the end. With 4 children, -1 becomes 3, which is the end of the 3 that remain, so the child
// lands last. A null child or one of another parent is ignored.
void Node::move_child(Node* child, int to_index) {
    int from = child ? child->index_in_parent() : -1;
    if (from < 0 || child->parent_ != this) return;
    int n = static_cast<int>(children_.size());
    if (to_index < 0) to_index += n;
    to_index = std::clamp(to_index, 0, n - 1);
    auto p = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to_index, std::move(p));
    if (tree_) tree_->node_entered(this);
}

// Walks one path part at a time. An empty path gives this node, "/root" gives the tree's root, and
// "../b" goes to the parent and then to its child b. A part that matches nothing, or ".." above
// the topmost node, makes cur null and ends the walk with null. Absolute paths need the node to be
// inside a tree.
Node* Node::get_node(std::string_view path) const {
    const Node* cur = this;
    if (path.starts_with("/")) {
        if (!tree_) return nullptr;
        cur = tree_->root();
        path.remove_prefix(1);
        if (path.starts_with("root")) {
            path.remove_prefix(4);
            if (path.starts_with("/")) path.remove_prefix(1);
        }
    }
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") { cur = cur->parent_; continue; }
        const Node* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) { next = c.get(); break; }
        cur = next;
    }
    return const_cast<Node*>(cur);
}

// Direct children are all checked before any descent, so a direct child wins over a deeper node of
// the same name under an earlier sibling.
Node* Node::find_child(std::string_view name, bool recursive) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    if (recursive)
        for (auto& c : children_)
            if (Node* f = c->find_child(name, true)) return f;
    return nullptr;
}

std::string Node::path() const {
    if (!parent_) return "/" + name_;
    return parent_->path() + "/" + name_;
}

bool Node::is_ancestor_of(const Node* n) const {
    for (const Node* p = n ? n->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

Node* Node::scene_owner() const {
    for (const Node* p = this; p; p = p->parent_)
        if (p->scene_root_) return const_cast<Node*>(p);
    return nullptr;
}

void Node::add_to_group(std::string_view g) {
    if (!is_in_group(g)) groups_.emplace_back(g);
}
void Node::remove_from_group(std::string_view g) {
    std::erase_if(groups_, [g](const std::string& s) { return s == g; });
}
bool Node::is_in_group(std::string_view g) const {
    return std::any_of(groups_.begin(), groups_.end(), [g](const std::string& s) { return s == g; });
}

// Outside a tree this does nothing and leaves the flag unset, so a call made after entering still
// takes effect.
void Node::queue_free() {
    if (queued_free_) return;
    if (tree_) {
        queued_free_ = true;
        tree_->queue_free(this);
    }
}

ProcessMode Node::resolved_mode() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->process_mode != ProcessMode::Inherit) return n->process_mode;
    return ProcessMode::Pausable;
}

bool Node::can_process() const {
    if (!tree_) return false;
    switch (resolved_mode()) {
        case ProcessMode::Always: return true;
        case ProcessMode::WhenPaused: return tree_->paused();
        case ProcessMode::Disabled: return false;
        default: return !tree_->paused();
    }
}

// Ids start at 1 and are not reused, so a stale id finds nothing in resume_task or drop_task.
std::uint64_t Node::adopt_task(std::coroutine_handle<> h) {
    auto id = ++next_task_;
    tasks_[id] = h;
    return id;
}

void Node::resume_task(std::uint64_t id) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return;
    auto h = it->second;
    // Erased before resuming: the coroutine may adopt a new task or even destroy this node, so no
    // member is touched after resume().
    tasks_.erase(it);
    h.resume();
}

void Node::drop_task(std::uint64_t id) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return;
    auto h = it->second;
    tasks_.erase(it);
    h.destroy();
}

std::shared_ptr<Tween> Node::create_tween() {
    auto t = std::make_shared<Tween>(this);
    if (tree_) tree_->add_tween(t);
    return t;
}

// tree_ is set before the hook, so children added in enter_tree enter at once and the test in the
// loop skips them. The loop goes by index because such an addition can reallocate children_.
void Node::propagate_enter(SceneTree* t) {
    tree_ = t;
    t->node_entered(this);
    enter_tree();
    // Copy: an enter hook may add children, which enter on their own.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->tree_ != t) children_[i]->propagate_enter(t);
}

void Node::propagate_ready() {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->ready_done_ && children_[i]->tree_) children_[i]->propagate_ready();
    if (!ready_done_ && tree_) {
        // Set before the hook, so a nested pass started from ready() does not call it again.
        // propagate_exit leaves it set, so entering a tree again does not repeat ready().
        ready_done_ = true;
        ready();
        ready_signal.emit();
    }
}

// tree_exiting fires parents first, exit_tree runs children first, last child to first. tree_ is
// cleared at the end so that both can still reach the tree.
void Node::propagate_exit() {
    tree_exiting.emit();
    for (std::size_t i = children_.size(); i-- > 0;)
        if (i < children_.size()) children_[i]->propagate_exit();
    exit_tree();
    if (tree_) tree_->node_exited(this);
    tree_ = nullptr;
}

}  // namespace qm
